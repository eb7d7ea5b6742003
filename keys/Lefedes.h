#pragma once
// The search behind key generation: a covering code over `harmas` ternary and
// `kettes` binary coordinates, every word within `sugar` changed signs of
// some codeword, with as few codewords as the time allows.

#include "engine/SzuroMenet.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

struct TLefedesFeladat {
  int harmas = 0; // ternary coordinates, first
  int kettes = 0; // binary coordinates, after them
  int sugar = 1;  // covering radius: 13 minus the guarantee
};

struct TLefedesBeallitas {
  std::chrono::milliseconds idoKorlat{10000};
  int maxMeret = 50;     // larger codes are searched through but never reported
  int celMeret = 0;      // stop at a code of this size (0: only at the lower bound or the time limit)
  std::uint64_t mag = 1; // the seed of the random choices
  int szalak = 0;        // searches side by side, each with its own seed (0: one per core, at most MaxSzalak)
};

constexpr int MaxSzalak = 8;

// A codeword: the digit of each coordinate, ternary 0..2 then binary 0..1.
using TKodSzo = std::array<std::uint8_t, 13>;

struct TLefedesEredmeny {
  std::vector<TKodSzo> kod;    // the smallest code found within maxMeret; empty when none
  std::int64_t alsoKorlat = 0; // no code is smaller: words of the space over words one codeword covers
  bool megszakitva = false;    // the user stopped the search
  bool legkisebb = false;      // the exhaustive search went through every smaller code: none covers
  double masodperc = 0;        // when the reported code was found
};

// Heard of each new smallest code within maxMeret, on the caller's thread:
// its size and the seconds since the start.
using TLefedesJelzes = std::function<void(int meret, double masodperc)>;

std::int64_t LefedesTerMeret(const TLefedesFeladat& f);
std::int64_t LefedesGombMeret(const TLefedesFeladat& f);
std::int64_t LefedesAlsoKorlat(const TLefedesFeladat& f);

// Seeds a code greedily, then shrinks it one codeword at a time, each time
// moving codewords by tabu search until every word is covered again; the
// matrix method and, on small spaces, the exhaustive search and the search
// of symmetric codes take turns with it. Several such searches run side by
// side, each going on from the smallest code any of them found; only the
// caller's thread runs the exhaustive search and touches the gauge, which
// shows the time used. An abort keeps the best code found.
TLefedesEredmeny KeresLefedes(const TLefedesFeladat& f, const TLefedesBeallitas& b, IProgress* progress,
                              const TLefedesJelzes& ujLegjobb = {});

} // namespace kv
