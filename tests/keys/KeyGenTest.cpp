#include "keys/KeyGen.h"

#include "keys/KeyEditorCheck.h"
#include "support/KeyTableLiteral.h"
#include "support/KodLefedes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace kv {
namespace {

// The guarantee of a key measured without the key tables or the search:
// every outcome of its key matches against every column, the best hit count
// of the worst outcome (every other match hit).
int WorstBestHits(const TKulcs& k, const TKeyColumns& columns) {
  std::vector<std::vector<TTipp>> jelek;
  for (const std::string& a : k.alaptipp)
    if (a.size() >= 2) jelek.push_back({});
  for (std::size_t m = 0; m < jelek.size(); ++m)
    for (char c : k.alaptipp[m]) jelek[m].push_back(TextToTipp(std::string(1, c)));
  std::vector<std::size_t> allas(jelek.size(), 0);
  int legrosszabb = MatchCount;
  for (;;) {
    int legjobb = 0;
    for (const TOszlop& o : columns) {
      int talalat = MatchCount;
      for (std::size_t m = 0; m < jelek.size(); ++m) talalat -= o[m] != jelek[m][allas[m]];
      legjobb = std::max(legjobb, talalat);
    }
    legrosszabb = std::min(legrosszabb, legjobb);
    std::size_t m = 0;
    for (; m < jelek.size(); ++m) {
      if (++allas[m] < jelek[m].size()) break;
      allas[m] = 0;
    }
    if (m == jelek.size()) return legrosszabb;
  }
}

struct TEset {
  int harmas, kettes, garancia, oszlopok;
};

class KeyGenRecords : public ::testing::TestWithParam<TEset> {};

// The sizes of the best known covering codes: the search reaches each (eight
// triples for 10 hits and eleven doubles for 11 hits soonest through the
// matrix method: a union of cosets), and
// the key guarantees what it says by the literal tables and by comparison.
TEST_P(KeyGenRecords, ReachesTheBestKnownSize) {
  const TEset c = GetParam();
  TKeyGenFeladat f{c.harmas, c.kettes, c.garancia, 120};
  TKeyGenEredmeny e = GenerateKey(f, {7, c.oszlopok}, nullptr);
  ASSERT_TRUE(e.ok) << e.hiba.uzenet;
  EXPECT_EQ(e.columns.size(), static_cast<std::size_t>(c.oszlopok));
  EXPECT_EQ(e.header.normalDb, c.oszlopok);
  EXPECT_EQ(e.header.harmas, c.harmas);
  EXPECT_EQ(e.header.kettes, c.kettes);
  EXPECT_GE(WorstBestHits(e.header, e.columns), c.garancia);
  TKeyTableEredmeny t = literal::KeyTable(TKeyTableMode::MinimalisGarancia, e.header, e.columns);
  for (const TKeyTableRekord& r : t.rekordok) EXPECT_GE(r.s, c.garancia) << "G " << r.g;
}

INSTANTIATE_TEST_SUITE_P(KeyGen, KeyGenRecords,
                         ::testing::Values(TEset{3, 0, 12, 5}, TEset{4, 0, 12, 9}, TEset{5, 0, 12, 27},
                                           TEset{0, 5, 12, 7}, TEset{0, 6, 12, 12}, TEset{0, 7, 12, 16},
                                           TEset{5, 0, 11, 8}, TEset{6, 0, 10, 6}, TEset{2, 2, 12, 6},
                                           TEset{8, 0, 10, 27}, TEset{0, 11, 11, 44}));

// The key as the editor's OK accepts it, named and described as it was asked
// for; its 3 columns are as few as the bound of its space allows, and its notes say so.
TEST(KeyGen, KeyOfTheCode) {
  TKeyGenFeladat f{1, 2, 12, 5};
  TKeyGenEredmeny e = GenerateKey(f, {}, nullptr);
  ASSERT_TRUE(e.ok) << e.hiba.uzenet;
  EXPECT_TRUE(e.legkisebb);
  EXPECT_EQ(e.header.nev, "1-2-10, 12 találat");
  EXPECT_EQ(e.header.egyeb, "Garancia: 12 találat, ha a kulcson kívüli mérkőzések mind találnak.\r\nOszlopok száma: "
                            "3\r\nKevesebb oszloppal ez a garancia nem érhető el.");
  EXPECT_EQ(e.header.alaptipp[0], "1X2");
  EXPECT_EQ(e.header.alaptipp[1], "1X");
  EXPECT_EQ(e.header.alaptipp[2], "1X");
  EXPECT_EQ(e.header.alaptipp[3], "");
  EXPECT_EQ(e.header.oszlopHossz, 3);
  EXPECT_EQ(e.header.oszlopszam, 3);
  EXPECT_TRUE(std::is_sorted(e.columns.begin(), e.columns.end()));
  TKulcs elfogadott = e.header;
  TKeyColumns oszlopok = e.columns;
  THiba h;
  ASSERT_TRUE(AcceptKeyAsPrepared(elfogadott, oszlopok, h)) << h.uzenet;
  EXPECT_EQ(elfogadott, e.header);
  EXPECT_EQ(KeyTableGuarantee(e.header, e.columns), 12);
}

// Thirteen hits need every column of the system; 3 triples and a double have 54.
TEST(KeyGen, ThirteenHitsIsTheWholeSystem) {
  TKeyGenEredmeny e = GenerateKey({2, 1, 13, 5}, {}, nullptr);
  ASSERT_TRUE(e.ok) << e.hiba.uzenet;
  EXPECT_EQ(e.columns.size(), 18u);
  EXPECT_EQ(KeyTableGuarantee(e.header, e.columns), 13);
  e = GenerateKey({3, 1, 13, 5}, {}, nullptr);
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.hiba.uzenet, "Ehhez legalább 54 oszlop kell, ezért legfeljebb 50 oszlopos kulcs nem készíthető.");
}

class TAzonnalLeall : public IProgress {
public:
  void SetPercent(std::uint8_t) override {}
  bool AbortRequested() override { return true; }
};

// Six triples for 12 hits need at least 57 columns: said at once. Five
// triples and a double have no known key within 50: the time runs out, or
// the user stops the search, and the message says which.
TEST(KeyGen, NoKeyWithinFiftyColumns) {
  TKeyGenEredmeny e = GenerateKey({6, 0, 12, 3600}, {}, nullptr);
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.alsoKorlat, 57);
  EXPECT_EQ(e.hiba.uzenet, "Ehhez legalább 57 oszlop kell, ezért legfeljebb 50 oszlopos kulcs nem készíthető.");
  e = GenerateKey({5, 1, 12, 1}, {}, nullptr);
  EXPECT_FALSE(e.ok);
  EXPECT_FALSE(e.megszakitva);
  EXPECT_EQ(e.hiba.uzenet, KeyGenMsgIdoLejart);
  TAzonnalLeall leall;
  e = GenerateKey({5, 1, 12, 60}, {}, &leall);
  EXPECT_FALSE(e.ok);
  EXPECT_TRUE(e.megszakitva);
  EXPECT_EQ(e.hiba.uzenet, KeyGenMsgLeallitva);
}

// Stopped at once, the search keeps the greedy cover it started from, and
// does not call it the smallest.
TEST(KeyGen, StoppedSearchKeepsItsBestKey) {
  TAzonnalLeall leall;
  TKeyGenEredmeny e = GenerateKey({4, 1, 12, 60}, {}, &leall);
  ASSERT_TRUE(e.ok) << e.hiba.uzenet;
  EXPECT_TRUE(e.megszakitva);
  EXPECT_FALSE(e.legkisebb);
  EXPECT_EQ(e.header.egyeb, "Garancia: 12 találat, ha a kulcson kívüli mérkőzések mind találnak.\r\nOszlopok száma: " +
                                std::to_string(e.columns.size()));
  EXPECT_GE(WorstBestHits(e.header, e.columns), 12);
}

// Three triples for 12 hits: the bound of the space allows 4 columns, and
// only the exhaustive search can tell that 5 are needed; the search ends
// well before its minute and the notes say that no smaller key exists.
TEST(KeyGen, NotesSayWhenTheSearchProvedTheKeySmallest) {
  TKeyGenEredmeny e = GenerateKey({3, 0, 12, 60}, {}, nullptr);
  ASSERT_TRUE(e.ok) << e.hiba.uzenet;
  EXPECT_EQ(e.columns.size(), 5u);
  EXPECT_EQ(e.alsoKorlat, 4);
  EXPECT_TRUE(e.legkisebb);
  EXPECT_TRUE(e.header.egyeb.ends_with("\r\nKevesebb oszloppal ez a garancia nem érhető el.")) << e.header.egyeb;
}

TEST(KeyGen, FieldChecks) {
  struct TRossz {
    TKeyGenFeladat f;
    std::string_view uzenet;
  };
  const TRossz esetek[] = {{{0, 0, 12, 10}, KeyGenMsgIndex},    {{7, 7, 12, 10}, KeyGenMsgIndex},
                           {{-1, 3, 12, 10}, KeyGenMsgIndex},   {{3, 0, 9, 10}, KeyGenMsgGarancia},
                           {{3, 0, 14, 10}, KeyGenMsgGarancia}, {{3, 0, 12, 0}, KeyGenMsgIdo},
                           {{3, 0, 12, 3601}, KeyGenMsgIdo}};
  for (const TRossz& r : esetek) {
    THiba h;
    EXPECT_FALSE(KeyGenCheck(r.f, h));
    EXPECT_EQ(h.uzenet, r.uzenet);
    EXPECT_FALSE(h.VanCella());
    EXPECT_FALSE(GenerateKey(r.f, {}, nullptr).ok);
  }
  THiba h;
  EXPECT_TRUE(KeyGenCheck({13, 0, 10, 1}, h));
  EXPECT_TRUE(KeyGenCheck({0, 1, 13, 3600}, h));
}

// Sizes of the space, of a ball and the bound they give.
TEST(Lefedes, CountsOfTheSpace) {
  TLefedesFeladat f{3, 2, 1};
  EXPECT_EQ(LefedesTerMeret(f), 108);
  EXPECT_EQ(LefedesGombMeret(f), 1 + 3 * 2 + 2);
  EXPECT_EQ(LefedesAlsoKorlat(f), 12);
  f = {13, 0, 3};
  EXPECT_EQ(LefedesGombMeret(f), 1 + 26 + 78 * 4 + 286 * 8);
  f = {4, 0, 0};
  EXPECT_EQ(LefedesAlsoKorlat(f), 81);
}

// Above the bound of the space, the search still ends long before its time
// when the exhaustive search shows that no smaller code covers, also for a
// key of more than twelve columns (four triples and a double at 12 hits: 18,
// the bound 17); and two triples with six doubles at 10 hits get the 6
// columns that moving single codewords never reaches.
TEST(Lefedes, EndsWhenNoSmallerCodeCovers) {
  const std::vector<std::pair<TLefedesFeladat, std::size_t>> esetek{
      {{3, 0, 1}, 5}, {{0, 6, 1}, 12}, {{2, 6, 3}, 6}, {{4, 1, 1}, 18}};
  for (const auto& [f, meret] : esetek) {
    SCOPED_TRACE(::testing::Message() << f.harmas << " triples, " << f.kettes << " doubles, radius " << f.sugar);
    TLefedesBeallitas b;
    b.idoKorlat = std::chrono::seconds(30);
    const TLefedesEredmeny e = KeresLefedes(f, b, nullptr);
    EXPECT_EQ(e.kod.size(), meret);
    EXPECT_LT(e.alsoKorlat, static_cast<std::int64_t>(meret));
    EXPECT_TRUE(e.legkisebb);
  }
}

// Stops after a number of looks, and notes whether anyone but the caller's thread looked.
class TKesobbLeall : public IProgress {
public:
  explicit TKesobbLeall(int hatra) : hatra_(hatra) {}
  void SetPercent(std::uint8_t) override { Nez(); }
  bool AbortRequested() override {
    Nez();
    return --hatra_ < 0;
  }
  bool masSzal = false;

private:
  void Nez() { masSzal = masSzal || std::this_thread::get_id() != sajat_; }
  int hatra_;
  const std::thread::id sajat_ = std::this_thread::get_id();
};

std::vector<std::uint32_t> Szavak(const TLefedesFeladat& f, const std::vector<TKodSzo>& kod) {
  std::vector<std::uint32_t> szavak;
  for (const TKodSzo& s : kod) {
    std::uint32_t x = 0, hely = 1;
    for (int i = 0; i < f.harmas + f.kettes; ++i) {
      x += s[static_cast<std::size_t>(i)] * hely;
      hely *= i < f.harmas ? 3 : 2;
    }
    szavak.push_back(x);
  }
  return szavak;
}

// Four searches side by side: the caller hears of each new smallest code,
// and is asked for the gauge, on its own thread only, the sizes shrinking
// and the last one heard the code returned, which covers; stopped, all four
// end (else this waits out the hour).
TEST(Lefedes, SearchesSideBySide) {
  const TLefedesFeladat f{6, 0, 2};
  TLefedesBeallitas b;
  b.szalak = 4;
  b.celMeret = 17;
  b.idoKorlat = std::chrono::seconds(3600);
  const std::thread::id sajat = std::this_thread::get_id();
  std::vector<int> hallott;
  bool masSzal = false;
  TKesobbLeall soha(1 << 30);
  TLefedesEredmeny e = KeresLefedes(f, b, &soha, [&](int meret, double) {
    hallott.push_back(meret);
    masSzal = masSzal || std::this_thread::get_id() != sajat;
  });
  EXPECT_FALSE(masSzal);
  EXPECT_FALSE(soha.masSzal);
  ASSERT_FALSE(hallott.empty());
  EXPECT_TRUE(std::adjacent_find(hallott.begin(), hallott.end(), std::less_equal<>()) == hallott.end());
  EXPECT_EQ(hallott.back(), static_cast<int>(e.kod.size()));
  EXPECT_LE(e.kod.size(), 17u);
  EXPECT_TRUE(test::KodLefed(f, Szavak(f, e.kod)));

  const TLefedesFeladat nagy{5, 1, 1};
  TKesobbLeall leall(50);
  e = KeresLefedes(nagy, b, &leall);
  EXPECT_TRUE(e.megszakitva);
  EXPECT_FALSE(leall.masSzal);
}

} // namespace
} // namespace kv
