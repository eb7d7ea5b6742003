#include "keys/Lefedes.h"
#include "keys/LefedesTer.h"
#include "keys/SzimmetrikusKereses.h"
#include "keys/Szindromok.h"
#include "keys/TeljesKereses.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

namespace kv {

namespace {

// The largest code the exhaustive search looks for whenever its share of
// the time allows: beyond it, it seldom ends. A code of up to
// TeljesNagyMeret words gets a second, once the best code a word larger has
// stood for a second: enough for the larger keys it proves the smallest (24
// columns for three triples and three doubles at 12 hits take a tenth of
// that), and late and short enough to leave the other methods their pace
// while they still shrink the code; larger codes it never proved.
constexpr std::size_t TeljesMaxMeret = 12;
constexpr std::size_t TeljesNagyMeret = 24;
constexpr double TeljesNagyIdo = 1.0;
// The nodes the symmetric search gives one symmetry.
constexpr std::int64_t SzimCsomopontok = 20000;

// What a move would change: the uncovered count, and the same weighted by
// how long each word has stayed uncovered.
struct TValtozas {
  std::int64_t db = 0;
  std::int64_t suly = 0;
};

// The smallest of the values offered, ties broken uniformly at random: the
// k-th equal value takes over the choice with probability 1/k.
template <class V> class TLegkisebb {
public:
  explicit TLegkisebb(std::mt19937_64& rng) : rng_(rng) {}
  // True when the value offered becomes the choice.
  bool Ajanl(V v) {
    if (db_ == 0 || v < ertek_) {
      ertek_ = v;
      db_ = 1;
      return true;
    }
    return v == ertek_ && rng_() % static_cast<unsigned>(++db_) == 0;
  }
  bool Van() const { return db_ > 0; }
  V Ertek() const { return ertek_; }

private:
  std::mt19937_64& rng_;
  V ertek_{};
  int db_ = 0;
};

// A code with the coverage of every word, the uncovered words in a list that
// gives a random one in O(1), and the moves of the tabu search.
class TKod {
public:
  TKod(const TTer& ter, std::mt19937_64& rng)
      : ter_(ter), rng_(rng), fed_(ter.Meret(), 0), hely_(ter.Meret(), 0), suly_(ter.Meret(), 1) {
    Ures();
  }

  const std::vector<TSzo>& Szavak() const { return szavak_; }
  std::size_t Fedetlen() const { return fedetlen_.size(); }

  void Betolt(const std::vector<TSzo>& szavak) {
    Ures();
    std::fill(suly_.begin(), suly_.end(), 1);
    for (TSzo c : szavak) Hozzaad(c);
  }

  void Hozzaad(TSzo c) {
    szavak_.push_back(c);
    tabu_.push_back({});
    ter_.Gomb(c, [this](TSzo x) { Novel(x); });
  }

  void Torol(std::size_t s) {
    ter_.Gomb(szavak_[s], [this](TSzo x) { Csokkent(x); });
    szavak_[s] = szavak_.back();
    szavak_.pop_back();
    tabu_[s] = tabu_.back();
    tabu_.pop_back();
  }

  // The greedy seed: a random uncovered word, covered by the word of its
  // ball that covers most of the uncovered ones, until none is left.
  void Moho() {
    while (!fedetlen_.empty()) {
      const TSzo w = fedetlen_[rng_() % fedetlen_.size()];
      TSzo legjobb = w;
      TLegkisebb<int> valaszto(rng_);
      ter_.Gomb(w, [&](TSzo y) {
        int uj = 0;
        ter_.Gomb(y, [&](TSzo x) { uj += fed_[x] == 0; });
        if (valaszto.Ajanl(-uj)) legjobb = y;
      });
      Hozzaad(legjobb);
    }
  }

  // Drops the codeword whose ball leaves fewest words uncovered.
  void Csokkentes() {
    std::size_t legjobb = 0;
    TLegkisebb<int> valaszto(rng_);
    for (std::size_t s = 0; s < szavak_.size(); ++s) {
      int egyedul = 0;
      ter_.Gomb(szavak_[s], [&](TSzo x) { egyedul += fed_[x] == 1; });
      if (valaszto.Ajanl(egyedul)) legjobb = s;
    }
    Torol(legjobb);
  }

  // One step of the tabu search: a random uncovered word w, and of the moves
  // that cover it by changing one coordinate of a codeword at distance R+1,
  // the best one that is not tabu (or beats the best count of the attempt).
  // Weighted, a move is judged by how long the words it uncovers and covers
  // have been uncovered, and every word still uncovered after it weighs more,
  // so that the words that keep escaping are covered in the end.
  void Lepes(std::int64_t iteracio, std::size_t legjobbFedetlen, int tartam, bool sulyozott) {
    const TSzo w = fedetlen_[rng_() % fedetlen_.size()];
    const int r = ter_.R();
    TLegkisebb<std::int64_t> lepes(rng_);
    std::size_t lepoSzo = 0;
    int lepoKoord = -1;
    TLegkisebb<int> legkozelebb(rng_);
    std::size_t kozeli = 0;
    for (std::size_t s = 0; s < szavak_.size(); ++s) {
      const TSzo c = szavak_[s];
      const std::uint32_t elteres = ter_.Elteres(c, w);
      const int d = std::popcount(elteres);
      if (legkozelebb.Ajanl(d)) kozeli = s;
      if (d != r + 1) continue;
      // Only the coordinates where c and w differ, in increasing order.
      for (std::uint32_t maradek = elteres; maradek != 0; maradek &= maradek - 1) {
        const int i = std::countr_zero(maradek) / 2;
        const int v = ter_.Jegy(w, i);
        const TValtozas valtozas = Valtozas(c, i, v);
        const bool tabu = tabu_[s][static_cast<std::size_t>(i)] > iteracio;
        if (tabu &&
            static_cast<std::int64_t>(fedetlen_.size()) + valtozas.db >= static_cast<std::int64_t>(legjobbFedetlen))
          continue;
        if (lepes.Ajanl(sulyozott ? valtozas.suly : valtozas.db)) {
          lepoSzo = s;
          lepoKoord = i;
        }
      }
    }
    if (lepoKoord >= 0) {
      Mozgat(lepoSzo, lepoKoord, ter_.Jegy(w, lepoKoord));
      tabu_[lepoSzo][static_cast<std::size_t>(lepoKoord)] = iteracio + tartam;
    } else {
      // No codeword one step from covering w (or every such move is tabu): the
      // nearest codeword walks over to w, coordinate by coordinate in random order.
      std::array<int, 13> kulonbozo{};
      int db = 0;
      for (int i = 0; i < ter_.N(); ++i)
        if (ter_.Jegy(szavak_[kozeli], i) != ter_.Jegy(w, i)) kulonbozo[static_cast<std::size_t>(db++)] = i;
      std::shuffle(kulonbozo.begin(), kulonbozo.begin() + db, rng_);
      for (int k = 0; k < legkozelebb.Ertek() - r; ++k) {
        const int i = kulonbozo[static_cast<std::size_t>(k)];
        Mozgat(kozeli, i, ter_.Jegy(w, i));
        tabu_[kozeli][static_cast<std::size_t>(i)] = iteracio + tartam;
      }
    }
    if (sulyozott)
      for (TSzo x : fedetlen_) ++suly_[x];
  }

private:
  void Ures() {
    std::fill(fed_.begin(), fed_.end(), 0);
    fedetlen_.resize(ter_.Meret());
    for (TSzo x = 0; x < ter_.Meret(); ++x) {
      fedetlen_[x] = x;
      hely_[x] = x;
    }
    szavak_.clear();
    tabu_.clear();
  }
  void Novel(TSzo x) {
    if (fed_[x]++ != 0) return;
    const TSzo utolso = fedetlen_.back();
    fedetlen_[hely_[x]] = utolso;
    hely_[utolso] = hely_[x];
    fedetlen_.pop_back();
  }
  void Csokkent(TSzo x) {
    if (--fed_[x] != 0) return;
    hely_[x] = static_cast<TSzo>(fedetlen_.size());
    fedetlen_.push_back(x);
  }

  // The change of the uncovered count if coordinate i of c became v: the
  // words c covers only just through i, lost where c alone covers them, and
  // their twins with v at i, gained where nothing covers them.
  TValtozas Valtozas(TSzo c, int i, int v) const {
    const TSzo eltolas = static_cast<TSzo>(v - ter_.Jegy(c, i)) * ter_.Lepes(i);
    TValtozas valtozas;
    ter_.Hej(c, i, [&](TSzo x) {
      if (fed_[x] == 1) {
        ++valtozas.db;
        valtozas.suly += suly_[x];
      }
      const TSzo y = x + eltolas;
      if (fed_[y] == 0) {
        --valtozas.db;
        valtozas.suly -= suly_[y];
      }
    });
    return valtozas;
  }
  void Mozgat(std::size_t s, int i, int v) {
    const TSzo c = szavak_[s], eltolas = static_cast<TSzo>(v - ter_.Jegy(c, i)) * ter_.Lepes(i);
    ter_.Hej(c, i, [&](TSzo x) {
      Novel(x + eltolas);
      Csokkent(x);
    });
    szavak_[s] = c + eltolas;
  }

  const TTer& ter_;
  std::mt19937_64& rng_;
  std::vector<std::uint16_t> fed_; // codewords covering each word
  std::vector<TSzo> fedetlen_;     // the uncovered words
  std::vector<TSzo> hely_;         // each uncovered word's place in fedetlen_
  std::vector<std::int64_t> suly_; // the weighted search's price of leaving each word uncovered
  std::vector<TSzo> szavak_;
  std::vector<std::array<std::int64_t, 13>> tabu_; // per codeword and coordinate: tabu up to this step
};

TKodSzo KodSzo(const TTer& ter, TSzo x) {
  TKodSzo s{};
  for (int i = 0; i < ter.N(); ++i) s[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(ter.Jegy(x, i));
  return s;
}

// The matrix method: a check matrix maps every word to its syndrome, and the
// code is every word whose syndrome lies in a small set S. An error pattern
// moves a word's syndrome by its own, so the code covers the whole space
// within R exactly when S plus the syndromes of the patterns of weight at
// most R is every syndrome: a covering in a space smaller by the size of the
// matrix's kernel, each element of S standing for a whole coset of it. The
// records of several sizes are such unions of cosets, out of reach of a
// search that moves single codewords.
class TMatrixModszer {
public:
  TMatrixModszer(const TTer& ter, const TSzindromok& g, std::mt19937_64& rng) : ter_(ter), g_(g), rng_(rng) {
    const int harmas = HarmasDb();
    // In systematic form, so that the syndromes are the whole space.
    for (int i = 0; i < ter.N(); ++i) {
      const bool h = i < harmas;
      const int j = h ? i : i - harmas;
      const TSzo c = j < (h ? g.R3() : g.R2()) ? g_.Egyseg(h, j) : g_.Veletlen(h, rng);
      tobbszoros_[static_cast<std::size_t>(i)] = {0, c, g_.Osszeg(c, c)};
    }
    std::vector<char> benne(g_.Meret(), 0);
    Hibak(0, ter.R(), 0, benne);
    for (TSzo y = 0; y < g_.Meret(); ++y)
      if (benne[y]) d_.push_back(y);
    kozel_.assign(g_.Meret(), 0);
    for (TSzo a : d_)
      for (TSzo b : d_) kozel_[g_.Osszeg(a, b)] = 1;
  }

  // A set of m syndromes covering all, by tabu search at that size; empty
  // when `latogatas` syndrome visits do not find one or `folytat` says stop.
  template <class F> std::vector<TSzo> Fedes(int m, std::int64_t latogatas, F&& folytat) {
    const std::int64_t lepesek =
        std::max<std::int64_t>(100, latogatas / (static_cast<std::int64_t>(d_.size()) * (Minta + 1) * (m + 1)));
    Kezd(m);
    std::size_t legkevesebb = fedetlen_.size();
    for (std::int64_t it = 0; !fedetlen_.empty() && it < lepesek; ++it) {
      if ((it & 255) == 255 && !folytat()) return {};
      Lepes(it, legkevesebb);
      legkevesebb = std::min(legkevesebb, fedetlen_.size());
    }
    if (!fedetlen_.empty()) return {};
    return s_;
  }

  // The code of a covering set: every word with its syndrome in it.
  std::vector<TSzo> Kod(const std::vector<TSzo>& s) const {
    std::vector<char> benne(g_.Meret(), 0);
    for (TSzo y : s) benne[y] = 1;
    std::vector<TSzo> kod;
    for (TSzo x = 0; x < ter_.Meret(); ++x) {
      TSzo y = 0;
      for (int i = 0; i < ter_.N(); ++i)
        y = g_.Osszeg(y, tobbszoros_[static_cast<std::size_t>(i)][static_cast<std::size_t>(ter_.Jegy(x, i))]);
      if (benne[y]) kod.push_back(x);
    }
    return kod;
  }

private:
  int HarmasDb() const {
    int h = 0;
    while (h < ter_.N() && ter_.Q(h) == 3) ++h;
    return h;
  }
  // Marks the syndromes of every pattern of at most `maradek` errors on the coordinates from i.
  void Hibak(int i, int maradek, TSzo y, std::vector<char>& benne) const {
    benne[y] = 1;
    if (maradek == 0) return;
    for (int j = i; j < ter_.N(); ++j)
      for (int v = 1; v < ter_.Q(j); ++v)
        Hibak(j + 1, maradek - 1, g_.Osszeg(y, tobbszoros_[static_cast<std::size_t>(j)][static_cast<std::size_t>(v)]),
              benne);
  }

  void Kezd(int m) {
    fed_.assign(g_.Meret(), 0);
    hely_.assign(g_.Meret(), 0);
    fedetlen_.resize(g_.Meret());
    for (TSzo y = 0; y < g_.Meret(); ++y) fedetlen_[y] = hely_[y] = y;
    jelolt_.assign(g_.Meret(), 0);
    tabu_.assign(g_.Meret(), -1);
    s_.clear();
    for (int k = 0; k < m; ++k) Tesz(static_cast<TSzo>(rng_() % g_.Meret()));
  }
  void Tesz(TSzo s) {
    s_.push_back(s);
    for (TSzo e : d_) {
      const TSzo z = g_.Osszeg(s, e);
      if (fed_[z]++ != 0) continue;
      const TSzo utolso = fedetlen_.back();
      fedetlen_[hely_[z]] = utolso;
      hely_[utolso] = hely_[z];
      fedetlen_.pop_back();
    }
  }
  void Vesz(std::size_t k) {
    for (TSzo e : d_) {
      const TSzo z = g_.Osszeg(s_[k], e);
      if (--fed_[z] != 0) continue;
      hely_[z] = static_cast<TSzo>(fedetlen_.size());
      fedetlen_.push_back(z);
    }
    s_[k] = s_.back();
    s_.pop_back();
  }

  // A random uncovered syndrome w; of the moves of an element of S onto a
  // syndrome that covers w (a sample of them when there are many), the one
  // leaving fewest uncovered that is not tabu, unless it beats the attempt's best.
  void Lepes(std::int64_t it, std::size_t legkevesebb) {
    const TSzo w = fedetlen_[rng_() % fedetlen_.size()];
    std::vector<int> veszt(s_.size(), 0); // what each element covers alone
    for (std::size_t k = 0; k < s_.size(); ++k)
      for (TSzo e : d_) veszt[k] += fed_[g_.Osszeg(s_[k], e)] == 1;
    TLegkisebb<int> valaszto(rng_);
    std::size_t honnan = 0;
    TSzo hova = 0;
    for (std::size_t c = 0; c < std::min(Minta, d_.size()); ++c) {
      const TSzo y = g_.Osszeg(w, d_.size() <= Minta ? d_[c] : d_[rng_() % d_.size()]);
      ++jel_;
      int nyer = 0;
      for (TSzo e : d_) {
        const TSzo z = g_.Osszeg(y, e);
        nyer += fed_[z] == 0;
        jelolt_[z] = jel_;
      }
      for (std::size_t k = 0; k < s_.size(); ++k) {
        int marad = 0; // what s_[k] covers alone and y covers too
        if (kozel_[g_.Kulonbseg(s_[k], y)])
          for (TSzo e : d_) {
            const TSzo z = g_.Osszeg(s_[k], e);
            marad += fed_[z] == 1 && jelolt_[z] == jel_;
          }
        const int valtozas = veszt[k] - marad - nyer;
        if (tabu_[y] > it &&
            static_cast<std::int64_t>(fedetlen_.size()) + valtozas >= static_cast<std::int64_t>(legkevesebb))
          continue;
        if (valaszto.Ajanl(valtozas)) {
          honnan = k;
          hova = y;
        }
      }
    }
    if (!valaszto.Van()) return;
    tabu_[s_[honnan]] = it + 2 + static_cast<std::int64_t>(rng_() % 4);
    Vesz(honnan);
    Tesz(hova);
  }

  static constexpr std::size_t Minta = 32; // the moves weighed in a step

  const TTer& ter_;
  const TSzindromok& g_;
  std::mt19937_64& rng_;
  std::array<std::array<TSzo, 3>, 13> tobbszoros_{}; // per coordinate: 0, 1 and 2 times its column
  std::vector<TSzo> d_;                              // the syndromes of the patterns of weight at most R
  std::vector<char> kozel_;                          // the differences of two of them
  std::vector<std::uint16_t> fed_;
  std::vector<TSzo> fedetlen_, hely_;
  std::vector<std::uint32_t> jelolt_;
  std::uint32_t jel_ = 0;
  std::vector<std::int64_t> tabu_; // a syndrome just left: not to be taken again before this step
  std::vector<TSzo> s_;
};

// A shape of the matrix method: the syndrome space and how many cosets of
// the kernel make the code.
struct TMatrixAlak {
  int r3 = 0, r2 = 0;
  int mellekosztalyok = 0;
  std::int64_t meret = 0; // words of the code
};

// The shapes whose code has at most `legfeljebb` words, a syndrome space
// small enough for the table of sums and a chance of covering it, the
// largest codes first, as they are the likeliest to exist, and of those the
// smallest syndrome space, as it is the quickest to search.
std::vector<TMatrixAlak> MatrixAlakok(const TLefedesFeladat& f, std::int64_t legfeljebb) {
  std::vector<TMatrixAlak> alakok;
  const std::int64_t ter = LefedesTerMeret(f), gomb = LefedesGombMeret(f);
  for (int r3 = 0; r3 <= f.harmas; ++r3)
    for (int r2 = 0; r2 <= f.kettes; ++r2) {
      if (r3 == f.harmas && r2 == f.kettes) continue; // the kernel is one word: the plain search's own problem
      const TLefedesFeladat sz{r3, r2, 0};
      const std::int64_t g = LefedesTerMeret(sz), mag = ter / g;
      const std::int64_t m = legfeljebb / mag;
      if (g > TSzindromok::MaxMeret || LefedesTerMeret({r3, 0, 0}) > TSzindromok::MaxHarmas || m < 1 || m * gomb < g)
        continue;
      alakok.push_back({r3, r2, static_cast<int>(m), m * mag});
    }
  std::stable_sort(alakok.begin(), alakok.end(), [](const TMatrixAlak& a, const TMatrixAlak& b) {
    return a.meret != b.meret ? a.meret > b.meret : a.r3 + a.r2 < b.r3 + b.r2;
  });
  return alakok;
}

} // namespace

std::int64_t LefedesTerMeret(const TLefedesFeladat& f) {
  std::int64_t n = 1;
  for (int i = 0; i < f.harmas + f.kettes; ++i) n *= i < f.harmas ? 3 : 2;
  return n;
}

// Words within R of a word: a choice of k coordinates to change, each to any
// other sign, for k = 0..R, counted by the number of ternary ones among them.
std::int64_t LefedesGombMeret(const TLefedesFeladat& f) {
  auto c = [](int n, int k) {
    if (k < 0 || k > n) return std::int64_t{0};
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  };
  std::int64_t db = 0;
  for (int k = 0; k <= f.sugar; ++k)
    for (int t = 0; t <= k; ++t) db += c(f.harmas, t) * (std::int64_t{1} << t) * c(f.kettes, k - t);
  return db;
}

std::int64_t LefedesAlsoKorlat(const TLefedesFeladat& f) {
  const std::int64_t n = LefedesTerMeret(f), g = LefedesGombMeret(f);
  return (n + g - 1) / g;
}

namespace {

using TOra = std::chrono::steady_clock;

// What the searches side by side share: the smallest code any of them found,
// whether the exhaustive search proved it the smallest, and the word to stop.
class TKozos {
public:
  TKozos(TOra::time_point kezdet, std::int64_t alsoKorlat, int celMeret)
      : kezdet_(kezdet), alsoKorlat_(alsoKorlat), celMeret_(celMeret) {}

  double Eltelt() const { return std::chrono::duration<double>(TOra::now() - kezdet_).count(); }

  // Kept when smaller than every code before it.
  void Ajanl(const std::vector<TSzo>& kod) {
    const double t = Eltelt();
    const std::lock_guard zar(mutex_);
    if (kod.size() >= meret_.load()) return;
    kod_ = kod;
    masodperc_ = t;
    meret_.store(kod.size());
  }
  std::size_t Meret() const { return meret_.load(); }
  std::vector<TSzo> Kod(double* masodperc = nullptr) const {
    const std::lock_guard zar(mutex_);
    if (masodperc) *masodperc = masodperc_;
    return kod_;
  }
  // The code found is as small as needed, or no smaller one exists.
  bool Kesz() const {
    const std::int64_t m = static_cast<std::int64_t>(Meret());
    return legkisebb.load() || m <= alsoKorlat_ || (celMeret_ > 0 && m <= celMeret_);
  }

  std::atomic<bool> legkisebb{false}; // the exhaustive search went through every smaller code
  std::atomic<bool> vege{false};      // the caller's search has ended: the others end too

private:
  const TOra::time_point kezdet_;
  const std::int64_t alsoKorlat_;
  const int celMeret_;
  mutable std::mutex mutex_;
  std::vector<TSzo> kod_;
  double masodperc_ = 0;
  std::atomic<std::size_t> meret_{std::numeric_limits<std::size_t>::max()};
};

// One search: the plain search with the other methods taking turns, until
// the time is up, the code is done or `kint` says stop. Only the caller's
// search (`fo`) runs the exhaustive search, which would be the same in every
// search: the others give its share to their own.
void Kereses(const TLefedesFeladat& f, const TLefedesBeallitas& b, const TTer& ter, std::uint64_t mag, bool fo,
             TKozos& kozos, const std::function<bool()>& kint) {
  std::mt19937_64 rng(mag);
  TKod kod(ter, rng);
  std::vector<TSzo> legjobb;
  double masodperc = 0; // when legjobb was found, here or elsewhere
  auto eltelt = [&] { return kozos.Eltelt(); };
  auto feljegyez = [&] {
    legjobb = kod.Szavak();
    masodperc = eltelt();
    kozos.Ajanl(legjobb);
  };
  // Goes on from a smaller code another search found.
  auto atvesz = [&] {
    if (kozos.Meret() >= legjobb.size()) return false;
    legjobb = kozos.Kod(&masodperc);
    return true;
  };
  auto kesz = [&] { return kozos.Kesz(); };
  const double korlat = std::chrono::duration<double>(b.idoKorlat).count();
  // Asked every few hundred steps; false when time is up or the search is to stop.
  auto folytat = [&] { return kint() && eltelt() < korlat; };

  kod.Moho();
  feljegyez();
  // Each shrink gets a budget of steps; a failed attempt starts again from
  // the best cover less a codeword, with a larger budget, so that a hard
  // size is given ever more time while an easy one passes quickly. The
  // attempts take turns: plain and weighted, with a short and a longer tabu
  // tenure, as each of the four finds codes the others miss.
  std::int64_t iteracio = 0, keret = 2000 + 20 * static_cast<std::int64_t>(ter.Meret());
  bool fut = true;
  // Three other methods take turns with the plain search, each up to a
  // quarter of the time once the plain search has had a twentieth of a
  // second (which is all most keys need); a better code any of them finds is
  // where the plain search goes on from.
  auto soronVan = [&](double ido) { return eltelt() - ido >= 0.05 && 3 * ido < eltelt() - ido; };
  // The matrix method tries the three largest shapes below the best code in turn.
  std::map<std::pair<int, int>, std::unique_ptr<TSzindromok>> szindromok;
  // An attempt starts with some 10^8 syndrome visits, a fraction of a
  // second whatever the shape, as the next matrix may suit better than more
  // steps on this one; each round of the shapes that finds nothing gives
  // the next half as much again, as some records need ten times that, up
  // to some seconds, so that a long search still tries many matrices.
  double matrixIdo = 0;
  int matrixKiserlet = 0;
  std::int64_t matrixKeret = 100'000'000;
  bool vanAlak = true;
  auto matrixModszer = [&] {
    // A code larger than maxMeret is never reported, so none is looked for.
    const std::vector<TMatrixAlak> alakok =
        MatrixAlakok(f, std::min<std::int64_t>(static_cast<std::int64_t>(legjobb.size()) - 1, b.maxMeret));
    if (alakok.empty()) {
      vanAlak = false;
      return false;
    }
    const TMatrixAlak& a = alakok[static_cast<std::size_t>(matrixKiserlet++) % std::min<std::size_t>(3, alakok.size())];
    std::unique_ptr<TSzindromok>& g = szindromok[{a.r3, a.r2}];
    if (!g) g = std::make_unique<TSzindromok>(a.r3, a.r2);
    TMatrixModszer m(ter, *g, rng);
    const std::vector<TSzo> s = m.Fedes(a.mellekosztalyok, matrixKeret, [&] { return fut = folytat(); });
    if (s.empty()) {
      if (matrixKiserlet % 3 == 0) matrixKeret = std::min<std::int64_t>(matrixKeret + matrixKeret / 2, 4'000'000'000);
      return false;
    }
    kod.Betolt(m.Kod(s));
    feljegyez();
    return true;
  };
  // Runs the matrix method while its share is due; true when it found a better code.
  auto matrixKor = [&] {
    bool jobb = false;
    while (vanAlak && fut && !kesz() && soronVan(matrixIdo)) {
      const double kezd = eltelt();
      jobb = matrixModszer() || jobb;
      matrixIdo += eltelt() - kezd;
    }
    return jobb;
  };
  // The exhaustive search looks, on a space small enough for it, for a code
  // a size smaller than the best: small enough that it may end, proving the
  // best the smallest (and the search done), or finding the smaller code
  // that no move of single codewords reaches (6 columns for two triples and
  // six doubles at 10 hits).
  std::unique_ptr<TTeljesKereses> teljes;
  double teljesIdo = 0, teljesCelIdo = 0; // the latter on the size it searches now
  auto teljesSoron = [&] {
    const std::size_t cel = legjobb.size() - 1;
    if (!fo || ter.Meret() > TTeljesKereses::MaxTer || !soronVan(teljesIdo)) return false;
    if (cel <= TeljesMaxMeret) return true;
    if (cel > TeljesNagyMeret || cel >= static_cast<std::size_t>(b.maxMeret) || eltelt() - masodperc < TeljesNagyIdo)
      return false;
    return !teljes || static_cast<std::size_t>(teljes->Meret()) != cel || teljesCelIdo < TeljesNagyIdo;
  };
  auto teljesKor = [&] {
    bool jobb = false;
    while (fut && !kesz() && teljesSoron()) {
      const double kezd = eltelt();
      const int cel = static_cast<int>(legjobb.size()) - 1;
      if (!teljes || teljes->Meret() != cel) {
        teljes = std::make_unique<TTeljesKereses>(f, cel);
        teljesCelIdo = 0;
      }
      const TTeljesKereses::TAllapot allapot = teljes->Keres(4096);
      if (allapot == TTeljesKereses::TAllapot::Nincs) kozos.legkisebb.store(true);
      if (allapot == TTeljesKereses::TAllapot::Van) {
        kod.Betolt(teljes->Kod());
        feljegyez();
        jobb = true;
      }
      teljesIdo += eltelt() - kezd;
      teljesCelIdo += eltelt() - kezd;
      fut = folytat();
    }
    return jobb;
  };
  // The symmetric search draws a new symmetry each turn and tries every
  // code of its orbits a size smaller than the best, within some thousands
  // of nodes: most symmetries have none, and the next may.
  double szimIdo = 0;
  auto szimKor = [&] {
    bool jobb = false;
    while (fut && !kesz() && ter.Meret() <= TSzimmetrikusKereses::MaxTer && soronVan(szimIdo)) {
      const double kezd = eltelt();
      const int cel =
          static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(legjobb.size()) - 1, b.maxMeret));
      TSzimmetrikusKereses szim(ter, rng);
      const std::vector<TSzo> s = szim.Keres(cel, SzimCsomopontok);
      if (!s.empty()) {
        kod.Betolt(s);
        feljegyez();
        jobb = true;
      }
      szimIdo += eltelt() - kezd;
      fut = folytat();
    }
    return jobb;
  };
  for (int kiserlet = 0; fut && !kesz(); ++kiserlet) {
    const bool sulyozott = kiserlet % 2 == 1;
    const int tartam = kiserlet / 2 % 2 == 0 ? 1 : 2 + ter.N() / 3;
    atvesz();
    kod.Betolt(legjobb);
    kod.Csokkentes();
    std::size_t legkevesebb = kod.Fedetlen();
    const std::int64_t vege = iteracio + keret;
    bool masikJobb = false; // another method found a better code
    while (kod.Fedetlen() > 0 && iteracio < vege) {
      // Only the other methods end the search between two steps: asked here, not at every step.
      if ((iteracio & 255) == 0 &&
          (!(fut = folytat()) || (masikJobb = atvesz() || matrixKor() || teljesKor() || szimKor()) || kesz()))
        break;
      kod.Lepes(iteracio++, legkevesebb, tartam + static_cast<int>(rng() % 3), sulyozott);
      legkevesebb = std::min(legkevesebb, kod.Fedetlen());
    }
    if (masikJobb) {
      kiserlet = -1;
    } else if (kod.Fedetlen() == 0) {
      feljegyez();
      kiserlet = -1;
    } else if (kiserlet % 4 == 3) {
      keret += keret / 2;
    }
  }
}

} // namespace

TLefedesEredmeny KeresLefedes(const TLefedesFeladat& f, const TLefedesBeallitas& b, IProgress* progress,
                              const TLefedesJelzes& ujLegjobb) {
  TLefedesEredmeny e;
  e.alsoKorlat = LefedesAlsoKorlat(f);
  if (f.harmas < 0 || f.kettes < 0 || f.harmas + f.kettes < 1 || f.harmas + f.kettes > 13 || f.sugar < 0 ||
      e.alsoKorlat > b.maxMeret)
    return e;

  const TTer ter(f);
  TKozos kozos(TOra::now(), e.alsoKorlat, b.celMeret);
  const double korlat = std::chrono::duration<double>(b.idoKorlat).count();
  int jelzett = -1;
  std::size_t hallott = std::numeric_limits<std::size_t>::max();
  // The caller hears of a new smallest code and sees the gauge move on its
  // own thread, whichever search found the code.
  auto jelez = [&] {
    const std::size_t m = kozos.Meret();
    if (!ujLegjobb || m >= hallott || m > static_cast<std::size_t>(b.maxMeret)) return;
    // Size and time of one and the same code, should a smaller one come in between.
    double masodperc = 0;
    hallott = kozos.Kod(&masodperc).size();
    ujLegjobb(static_cast<int>(hallott), masodperc);
  };
  auto kint = [&] {
    jelez();
    if (!progress) return true;
    const int szazalek = std::clamp(static_cast<int>(100 * kozos.Eltelt() / std::max(korlat, 1e-9)), 0, 100);
    if (szazalek != jelzett) {
      jelzett = szazalek;
      progress->SetPercent(static_cast<std::uint8_t>(szazalek));
    }
    if (!progress->AbortRequested()) return true;
    e.megszakitva = true;
    return false;
  };

  const unsigned magok = std::thread::hardware_concurrency();
  const int szalak = std::clamp(b.szalak > 0 ? b.szalak : static_cast<int>(magok), 1, MaxSzalak);
  std::vector<std::thread> tobbiek;
  std::vector<std::exception_ptr> hibak(static_cast<std::size_t>(szalak));
  auto tobbiKint = [&] { return !kozos.vege.load(); };
  for (int k = 1; k < szalak; ++k) {
    try {
      tobbiek.emplace_back([&, k] {
        try {
          Kereses(f, b, ter, b.mag + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(k), false, kozos, tobbiKint);
        } catch (...) {
          hibak[static_cast<std::size_t>(k)] = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      break; // no thread to be had: fewer searches, the same result
    }
  }
  try {
    Kereses(f, b, ter, b.mag, true, kozos, kint);
  } catch (...) {
    hibak[0] = std::current_exception();
  }
  kozos.vege.store(true);
  for (std::thread& t : tobbiek) t.join();
  for (const std::exception_ptr& h : hibak)
    if (h) std::rethrow_exception(h);

  jelez();
  double masodperc = 0;
  const std::vector<TSzo> legjobb = kozos.Kod(&masodperc);
  if (legjobb.size() <= static_cast<std::size_t>(b.maxMeret)) {
    for (TSzo x : legjobb) e.kod.push_back(KodSzo(ter, x));
    e.masodperc = masodperc;
  }
  e.legkisebb = kozos.legkisebb.load();
  if (progress && !e.megszakitva) progress->SetPercent(100);
  return e;
}

} // namespace kv
