#include "keys/KeyGen.h"

#include "keys/KeyTable.h"

#include <algorithm>
#include <optional>

namespace kv {

bool KeyGenCheck(const TKeyGenFeladat& f, THiba& hiba) {
  if (f.harmas < 0 || f.kettes < 0 || f.harmas + f.kettes < 1 || f.harmas + f.kettes > MatchCount) {
    hiba = UzenetHiba(KeyGenMsgIndex);
    return false;
  }
  if (f.garancia < MinWinHits || f.garancia > MatchCount) {
    hiba = UzenetHiba(KeyGenMsgGarancia);
    return false;
  }
  if (f.masodperc < KeyGenMinMasodperc || f.masodperc > KeyGenMaxMasodperc) {
    hiba = UzenetHiba(KeyGenMsgIdo);
    return false;
  }
  return true;
}

std::string KeyGenMsgLehetetlen(std::int64_t also) {
  return "Ehhez legalább " + std::to_string(also) + " oszlop kell, ezért legfeljebb 50 oszlopos kulcs nem készíthető.";
}

void KeyFromCode(const TKeyGenFeladat& f, const std::vector<TKodSzo>& kod, bool legkisebb, TKulcs& header,
                 TKeyColumns& columns) {
  const int n = f.harmas + f.kettes;
  header.nev = std::to_string(f.harmas) + "-" + std::to_string(f.kettes) + "-" + std::to_string(MatchCount - n) + ", " +
               std::to_string(f.garancia) + " találat";
  header.egyeb =
      "Garancia: " + std::to_string(f.garancia) +
      " találat, ha a kulcson kívüli mérkőzések mind találnak.\r\nOszlopok száma: " + std::to_string(kod.size());
  if (legkisebb) header.egyeb += "\r\n" + std::string(KeyGenMegjLegkisebb);
  header.alaptipp = {};
  for (int m = 0; m < n; ++m) header.alaptipp[static_cast<std::size_t>(m)] = m < f.harmas ? "1X2" : "1X";
  std::vector<TKodSzo> rendezett = kod;
  std::sort(rendezett.begin(), rendezett.end());
  columns.clear();
  for (const TKodSzo& s : rendezett) {
    TOszlop o{};
    for (int m = 0; m < n; ++m)
      o[static_cast<std::size_t>(m)] = static_cast<TTipp>(1 << s[static_cast<std::size_t>(m)]);
    columns.push_back(o);
  }
  ComputeKeyCounts(header, columns);
}

int KeyTableGuarantee(const TKulcs& header, const TKeyColumns& columns) {
  std::optional<TKeyTableEredmeny> t = ComputeKeyTable(TKeyTableMode::MinimalisGarancia, header, columns, nullptr);
  int g = MatchCount;
  for (const TKeyTableRekord& r : t->rekordok) g = std::min(g, r.s);
  return g;
}

TKeyGenEredmeny GenerateKey(const TKeyGenFeladat& f, const TKeyGenBeallitas& b, IProgress* progress,
                            const TLefedesJelzes& ujLegjobb) {
  TKeyGenEredmeny e;
  if (!KeyGenCheck(f, e.hiba)) return e;
  TLefedesFeladat feladat{f.harmas, f.kettes, MatchCount - f.garancia};
  TLefedesBeallitas beallitas;
  beallitas.idoKorlat = std::chrono::seconds(f.masodperc);
  beallitas.maxMeret = MaxKeyColumns;
  beallitas.celMeret = b.celMeret;
  beallitas.mag = b.mag;
  beallitas.szalak = b.szalak;
  TLefedesEredmeny l = KeresLefedes(feladat, beallitas, progress, ujLegjobb);
  e.alsoKorlat = l.alsoKorlat;
  e.megszakitva = l.megszakitva;
  e.masodperc = l.masodperc;
  if (l.kod.empty()) {
    e.hiba = l.alsoKorlat > MaxKeyColumns ? UzenetHiba(KeyGenMsgLehetetlen(l.alsoKorlat))
             : l.megszakitva              ? UzenetHiba(KeyGenMsgLeallitva)
                                          : UzenetHiba(KeyGenMsgIdoLejart);
    return e;
  }
  // A code no larger than the bound of the space is as small as one can be,
  // whether or not the exhaustive search had its turn.
  e.legkisebb = l.legkisebb || static_cast<std::int64_t>(l.kod.size()) <= l.alsoKorlat;
  KeyFromCode(f, l.kod, e.legkisebb, e.header, e.columns);
  if (KeyTableGuarantee(e.header, e.columns) < f.garancia) {
    e.hiba = UzenetHiba(KeyGenMsgEllenorzes);
    e.columns.clear();
    return e;
  }
  e.ok = true;
  return e;
}

} // namespace kv
