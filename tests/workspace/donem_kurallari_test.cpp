// Period list rules and company list rules.
#include "workspace/donem_kurallari.h"
#include "workspace/firma_kurallari.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Builds a period with only the id, name, end date and sample flag set; every other field keeps
// its default.
Donem donem(std::string id, std::string ad, std::string bitis, bool demo = false) {
    Donem d;
    d.id = std::move(id);
    d.ad = std::move(ad);
    d.bitis = std::move(bitis);
    d.demo = demo;
    return d;
}

// Collects the ids in order, so a list result can be compared as a single vector.
std::vector<std::string> kimlikler(const std::vector<Donem>& donemler) {
    std::vector<std::string> sonuc;
    for (const Donem& d : donemler)
        sonuc.push_back(d.id);
    return sonuc;
}

TEST(DonemSirala, BitisSonraAd) {
    const std::vector<Donem> donemler = {
        donem("b", "b", "2026-06-30"), donem("x", "x", "2025-12-31"), donem("a", "a", "2026-06-30"),
        donem("a2", "a", "2026-06-30")};
    // Periods sort by end date as ISO text, then by name. a and a2 share both and keep their input
    // order.
    EXPECT_EQ(kimlikler(donemSirala(donemler)), (std::vector<std::string>{"x", "a", "a2", "b"}));
}

TEST(AktifVeKarsi, Yedekler) {
    const std::vector<Donem> donemler = {donem("d2", "2026/06", "2026-06-30"),
                                         donem("d1", "2025/12", "2025-12-31")};
    // An id that exists wins. An unknown or absent id falls back to the last period in sorted
    // order, and an empty list gives none.
    EXPECT_EQ(aktifDonemKimligi(donemler, std::string("d1")), "d1");
    EXPECT_EQ(aktifDonemKimligi(donemler, std::string("yok")), "d2"); // last in order
    EXPECT_EQ(aktifDonemKimligi(donemler, std::nullopt), "d2");
    EXPECT_EQ(aktifDonemKimligi({}, std::string("d1")), std::nullopt);
    // Among equal end dates and names, the one added last.
    const std::vector<Donem> esit = {donem("e1", "a", "2026-06-30"),
                                     donem("e2", "a", "2026-06-30")};
    EXPECT_EQ(aktifDonemKimligi(esit, std::nullopt), "e2");

    // The comparison period must exist and must differ from the active one; otherwise there is
    // none.
    EXPECT_EQ(karsiDonemKimligi(donemler, std::string("d2"), std::string("d1")), "d1");
    EXPECT_EQ(karsiDonemKimligi(donemler, std::string("d2"), std::string("d2")), std::nullopt);
    EXPECT_EQ(karsiDonemKimligi(donemler, std::string("d2"), std::string("yok")), std::nullopt);
    EXPECT_EQ(karsiDonemKimligi(donemler, std::string("d2"), std::nullopt), std::nullopt);
}

// A real period removes every sample period.
TEST(DonemleriEkle, GercekDonemOrnekleriKaldirir) {
    const std::vector<Donem> mevcut = {donem("s1", "2025/12", "2025-12-31", true),
                                       donem("s2", "2026/06", "2026-06-30", true)};
    // Adding even one real period drops every sample period, and the added period becomes active.
    const DonemEklemeSonucu sonuc = donemleriEkle(mevcut, {donem("r1", "2024/12", "2024-12-31")});
    EXPECT_EQ(kimlikler(sonuc.donemler), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(sonuc.aktif, "r1");
    EXPECT_FALSE(ornekVarMi(sonuc.donemler));
}

// Sample periods added beside real ones replace only the sample of the same name.
TEST(DonemleriEkle, OrnekYalnizOrnegiDegistirir) {
    const std::vector<Donem> mevcut = {donem("r1", "2026/06", "2026-06-30"),
                                       donem("s1", "2025/12", "2025-12-31", true),
                                       donem("s2", "2026/06", "2026-06-30", true)};
    const DonemEklemeSonucu sonuc =
        donemleriEkle(mevcut, {donem("s3", "2026/06", "2026-06-30", true)});
    // s2 has the same name as the incoming s3 and is replaced. r1 has that name too but is real,
    // so it stays.
    EXPECT_EQ(kimlikler(sonuc.donemler), (std::vector<std::string>{"r1", "s1", "s3"}));
    EXPECT_EQ(sonuc.aktif, "s3");
}

// A real period replaces the real one of the same name; the active period is
// the last incoming one in period order, not in list order.
TEST(DonemleriEkle, AyniAdVeAktif) {
    const std::vector<Donem> mevcut = {donem("r1", "2026/06", "2026-06-30"),
                                       donem("r2", "2025/12", "2025-12-31")};
    const DonemEklemeSonucu sonuc = donemleriEkle(
        mevcut, {donem("n1", "2026/06", "2026-06-30"), donem("n2", "2024/12", "2024-12-31")});
    // n1 replaces r1 by name. n2 sorts earlier by end date, so n1 is last in period order and
    // becomes active.
    EXPECT_EQ(kimlikler(sonuc.donemler), (std::vector<std::string>{"r2", "n1", "n2"}));
    EXPECT_EQ(sonuc.aktif, "n1");

    // When nothing is added the list is unchanged and no active period is chosen.
    const DonemEklemeSonucu bos = donemleriEkle(mevcut, {});
    EXPECT_EQ(kimlikler(bos.donemler), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(bos.aktif, std::nullopt);
}

TEST(OrnekleriKaldir, YalnizOrnekler) {
    const std::vector<Donem> donemler = {donem("s1", "a", "2025-12-31", true),
                                         donem("r1", "b", "2025-12-31")};
    EXPECT_TRUE(ornekVarMi(donemler));
    EXPECT_EQ(kimlikler(ornekleriKaldir(donemler)), (std::vector<std::string>{"r1"}));
}

TEST(DonemDuzenle, AdAyVeSatirlar) {
    Donem d = donem("d1", "2026/06", "2026-06-30");
    d.ay = 6;
    d.satirlar = {{"100", "Kasa", 1.0, 0.0, 1.0}};

    // Edits are partial: a field left unset leaves the period as it is. A new name is trimmed, an
    // empty row list is ignored, and the month is clamped to 1 through 12.
    EXPECT_EQ(donemDuzenle(d, {.ad = "  Haziran  "}).ad, "Haziran");
    EXPECT_EQ(donemDuzenle(d, {.ad = " \t "}).ad, "2026/06"); // blank keeps the old name
    EXPECT_EQ(donemDuzenle(d, {.ay = 3}).ay, 3);
    EXPECT_EQ(donemDuzenle(d, {.ay = 0}).ay, 1);
    EXPECT_EQ(donemDuzenle(d, {.ay = 13}).ay, 12);
    const std::vector<MizanSatiri> yeni = {{"102", "Bankalar", std::nullopt, std::nullopt, 5.0}};
    EXPECT_EQ(donemDuzenle(d, {.satirlar = yeni}).satirlar, yeni);
    EXPECT_EQ(donemDuzenle(d, {.satirlar = std::vector<MizanSatiri>{}}).satirlar, d.satirlar);
    EXPECT_EQ(donemDuzenle(d, {}), d);
}

TEST(DonemAyi, SinirlarVeVarsayilan) {
    Donem d;
    // A period with no month set reads as month 12, and a set month is clamped in the same way as
    // an edit.
    EXPECT_EQ(donemAyi(d), 12);
    d.ay = 0;
    EXPECT_EQ(donemAyi(d), 1);
    d.ay = 15;
    EXPECT_EQ(donemAyi(d), 12);
    d.ay = 6;
    EXPECT_EQ(donemAyi(d), 6);
    // The default name is the year and month taken from the end date.
    EXPECT_EQ(varsayilanDonemAdi("2026-06-30"), "2026/06");
}

TEST(YeniFirma, AdRenkZaman) {
    const Firma f =
        yeniFirma("  Deneme A.Ş. ", " 1234567890 ", 0, "f1", "2026-01-01T00:00:00.000Z");
    // The name and tax number are trimmed, and an empty name becomes Firma. The third argument
    // selects the colour, and the creation and change times start out equal.
    EXPECT_EQ(f.ad, "Deneme A.Ş.");
    EXPECT_EQ(f.vkn, "1234567890");
    EXPECT_EQ(f.renk, "#1f7a5c");
    EXPECT_EQ(f.olusturma, "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(f.degisme, f.olusturma);
    EXPECT_EQ(f.donemSayisi, 0);
    EXPECT_EQ(yeniFirma("", "", 9, "f2", "t").ad, "Firma");
    EXPECT_EQ(yeniFirma("", "", 9, "f2", "t").renk, "#2563eb");
    EXPECT_EQ(yeniFirma("", "", 7, "f2", "t").renk, "#4d7c0f");
}

TEST(SonAcilanlar, EnYeniBasta) {
    std::vector<SonAcilan> liste;
    // Nine paths go into a list capped at eight, so /y/0, the oldest, is dropped and the newest
    // comes first.
    for (int i = 0; i < 9; ++i) {
        liste = sonAcilanlaraEkle(liste, {"/y/" + std::to_string(i), "F", "t"});
    }
    ASSERT_EQ(liste.size(), 8u);
    EXPECT_EQ(liste.front().yol, "/y/8");
    EXPECT_EQ(liste.back().yol, "/y/1");
    // Adding a path that is already listed moves it to the front with its new name and time. The
    // list neither holds a duplicate nor grows.
    liste = sonAcilanlaraEkle(liste, {"/y/5", "Yeni ad", "t2"});
    ASSERT_EQ(liste.size(), 8u);
    EXPECT_EQ(liste.front(), (SonAcilan{"/y/5", "Yeni ad", "t2"}));
    EXPECT_EQ(std::count_if(liste.begin(), liste.end(),
                            [](const SonAcilan& s) { return s.yol == "/y/5"; }),
              1);
}

TEST(KaydedilmemisDegisiklik, Zamanlar) {
    Firma f;
    // Timestamps compare as ISO text. With no save time, or a save before the change, there are
    // unsaved changes; a save at or after the change time means there are none.
    f.degisme = "2026-01-02T00:00:00.000Z";
    EXPECT_TRUE(kaydedilmemisDegisiklikVar(f));
    f.kaydedildi = "2026-01-01T23:59:59.999Z";
    EXPECT_TRUE(kaydedilmemisDegisiklikVar(f));
    f.kaydedildi = "2026-01-02T00:00:00.000Z";
    EXPECT_FALSE(kaydedilmemisDegisiklikVar(f));
    f.kaydedildi = "2026-01-03T00:00:00.000Z";
    EXPECT_FALSE(kaydedilmemisDegisiklikVar(f));
}

} // namespace
} // namespace dengemat
