#pragma once
// Key generation ("Generálás"): for a number of tripled and doubled matches
// and a guarantee, a key of as few columns as the search finds in the time
// given, verified by the key table computation before anyone sees it.

#include "engine/Hiba.h"
#include "engine/SzuroMenet.h"
#include "keys/Kulcs.h"
#include "keys/Lefedes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

constexpr int KeyGenMinMasodperc = 1;
constexpr int KeyGenMaxMasodperc = 3600;
constexpr int KeyGenAlapMasodperc = 10;

inline constexpr std::string_view KeyGenMsgIndex =
    "A háromesélyes és a kétesélyes mérkőzések száma együtt legalább 1, legfeljebb 13 lehet!";
inline constexpr std::string_view KeyGenMsgGarancia = "A garancia 13, 12, 11 vagy 10 találat lehet!";
inline constexpr std::string_view KeyGenMsgIdo = "Az időkorlát 1 és 3600 másodperc között lehet!";
inline constexpr std::string_view KeyGenMsgIdoLejart =
    "A megadott idő alatt nem található legfeljebb 50 oszlopos kulcs. Próbálja újra hosszabb időkorláttal!";
inline constexpr std::string_view KeyGenMsgLeallitva =
    "A keresés leállt, mielőtt legfeljebb 50 oszlopos kulcs készült volna.";
inline constexpr std::string_view KeyGenMsgEllenorzes =
    "Az előállított kulcs nem adja a kért garanciát, ezért nem készült kulcs.";
// The last line of the notes of a key no smaller key can replace.
inline constexpr std::string_view KeyGenMegjLegkisebb = "Kevesebb oszloppal ez a garancia nem érhető el.";

struct TKeyGenFeladat {
  int harmas = 0;
  int kettes = 0;
  int garancia = 12; // hits guaranteed when every match outside the key is hit
  int masodperc = KeyGenAlapMasodperc;
};

// The dialog's check of its fields, in their order.
bool KeyGenCheck(const TKeyGenFeladat& f, THiba& hiba);

// When even a perfect packing of the balls needs more than 50 columns:
// "Ehhez legalább 57 oszlop kell, ezért legfeljebb 50 oszlopos kulcs nem készíthető."
std::string KeyGenMsgLehetetlen(std::int64_t also);

struct TKeyGenEredmeny {
  bool ok = false; // header and columns hold the key, its guarantee verified
  TKulcs header;   // name, notes, base tip and every count
  TKeyColumns columns;
  double masodperc = 0; // when the key's size was reached
  bool megszakitva = false;
  bool legkisebb = false; // no key of fewer columns gives the guarantee
  std::int64_t alsoKorlat = 0;
  THiba hiba; // !ok: why there is no key
};

struct TKeyGenBeallitas {
  std::uint64_t mag = 1;
  int celMeret = 0; // stop at a key of this many columns (0: search the whole time)
  int szalak = 0;   // searches side by side (0: one per core)
};

// Searches, builds the key and checks it with the minimum-guarantee table.
TKeyGenEredmeny GenerateKey(const TKeyGenFeladat& f, const TKeyGenBeallitas& b, IProgress* progress,
                            const TLefedesJelzes& ujLegjobb = {});

// The key of a code: matches 1..harmas tripled "1X2", the next kettes doubled
// "1X", one normal column per codeword in ascending order, named by its index
// and guarantee, its guarantee and column count in its notes, and there too
// that no smaller key exists when the search has shown it (legkisebb).
void KeyFromCode(const TKeyGenFeladat& f, const std::vector<TKodSzo>& kod, bool legkisebb, TKulcs& header,
                 TKeyColumns& columns);

// The smallest best hit class the key's minimum-guarantee table shows (9: below 10).
int KeyTableGuarantee(const TKulcs& header, const TKeyColumns& columns);

} // namespace kv
