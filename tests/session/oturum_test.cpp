#include "oturum_fixture.h"

namespace dengemat {
namespace {

using test::OturumTesti;

TEST_F(OturumTesti, FirstStartCreatesOneCompanyAndLaterStartsKeepIt) {
    std::string id;
    {
        auto o = oturumAc();
        ASSERT_EQ(o->firmalar().size(), 1u);
        EXPECT_EQ(o->firmalar()[0].ad, "Firmam");
        EXPECT_EQ(o->firmalar()[0].renk, "#1f7a5c");
        id = o->firmalar()[0].id;
        EXPECT_EQ(o->aktifFirmaId(), id);
    }
    auto o = oturumAc();
    ASSERT_EQ(o->firmalar().size(), 1u);
    EXPECT_EQ(o->firmalar()[0].id, id);
    EXPECT_EQ(o->ayarlar().aktifFirma, id);
}

TEST_F(OturumTesti, PeriodsOfTheSingleCompanyDaysMoveIntoFirmam) {
    {
        auto ua = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana-anahtar");
        auto depo = ArayuzDeposu::ac(klasor / "veri", ua);
        ASSERT_TRUE(depo);
        Donem eski = donem("2024/12", "2024-12-31", 5);
        eski.id = "eski1";
        ASSERT_TRUE(depo->yaz("donemler", donemlerJsona({eski})));
    }
    auto o = oturumAc();
    const Firma f = o->firmalar()[0];
    EXPECT_EQ(f.ad, "Firmam");
    EXPECT_EQ(f.donemSayisi, 1);
    const FirmaVerisi veri = *o->firmaVerisi(f.id);
    ASSERT_EQ(veri.donemler.size(), 1u);
    EXPECT_EQ(veri.donemler[0].id, "eski1");
    EXPECT_FALSE(veri.aktif.has_value()) << "moved periods get no active period";
}

TEST_F(OturumTesti, EveryChangeIsWrittenBackBeforeTheCallReturns) {
    std::string id;
    {
        auto o = oturumAc();
        auto yeni = o->firmaEkle("  Deniz Ticaret A.Ş. ", " 123 ");
        ASSERT_TRUE(yeni);
        id = yeni->id;
        EXPECT_EQ(yeni->ad, "Deniz Ticaret A.Ş.");
        EXPECT_EQ(yeni->vkn, "123");
        EXPECT_EQ(yeni->renk, "#2563eb") << "second palette colour";
        EXPECT_EQ(o->aktifFirmaId(), id);
        ilerlet(std::chrono::seconds(60));
        auto aktif = o->donemleriEkle(
            id, {donem("2025/12", "2025-12-31", 100), donem("2025/06", "2025-06-30", 50)});
        ASSERT_TRUE(aktif);
    }
    auto o = oturumAc();
    EXPECT_EQ(o->aktifFirmaId(), id);
    const auto firmalar = o->firmalar();
    ASSERT_EQ(firmalar.size(), 2u);
    EXPECT_EQ(firmalar[1].donemSayisi, 2);
    EXPECT_EQ(firmalar[1].degisme, "2025-12-15T12:01:00.000Z");
    const FirmaVerisi veri = *o->firmaVerisi(id);
    ASSERT_EQ(veri.donemler.size(), 2u);
    EXPECT_EQ(veri.aktif, veri.donemler[0].id) << "the latest incoming period becomes active";
    EXPECT_FALSE(veri.donemler[0].id.empty());
    EXPECT_EQ(o->ayarlar().aktif, veri.aktif);
}

TEST_F(OturumTesti, AddingARealPeriodRemovesSampleData) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    ASSERT_TRUE(o->donemleriEkle(
        id, {donem("2025/12", "2025-12-31", 1, true), donem("2026/06", "2026-06-30", 2, true)}));
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2026/06", "2026-06-30", 3)}));
    const FirmaVerisi veri = *o->firmaVerisi(id);
    ASSERT_EQ(veri.donemler.size(), 1u);
    EXPECT_FALSE(veri.donemler[0].demo);
    EXPECT_EQ(o->firmalar()[0].donemSayisi, 1);
}

TEST_F(OturumTesti, DeletingCompanies) {
    auto o = oturumAc();
    const std::string ilk = *o->aktifFirmaId();
    EXPECT_EQ(o->firmaSil(ilk).hata().metin(),
              "son firma silinemez / the last company cannot be deleted");
    const std::string ikinci = o->firmaEkle("İkinci", "")->id;
    ASSERT_TRUE(o->firmaSil(ikinci));
    EXPECT_EQ(o->aktifFirmaId(), ilk) << "the first remaining company becomes active";
    EXPECT_EQ(o->firmalar().size(), 1u);
    EXPECT_FALSE(o->firmaSec("yok"));

    // The deleted company is in the recycle folder and can come back.
    const nlohmann::json liste = o->kurtarmaListesi();
    ASSERT_EQ(liste["silinenler"].size(), 1u);
    EXPECT_EQ(liste["listedeOkunabilen"], 1);
    const std::string dosya = liste["silinenler"][0]["id"];
    auto geri = o->kurtarmaGeriGetir(dosya);
    ASSERT_TRUE(geri) << geri.hata().metin();
    EXPECT_EQ(geri->id, ikinci);
    EXPECT_EQ(geri->ad, "Kurtarılan firma");
    EXPECT_EQ(o->firmalar().size(), 2u);
}

TEST(BoyutMetni, Units) {
    const std::tuple<std::int64_t, const char*, const char*> durumlar[] = {
        {0, "0 B", "0 B"},
        {1023, "1023 B", "1023 B"},
        {1024, "1 KB", "1 KB"},
        {1535, "1 KB", "1 KB"},
        {1536, "2 KB", "2 KB"},
        {1048575, "1024 KB", "1024 KB"},
        {1048576, "1,0 MB", "1.0 MB"},
        {1572864, "1,5 MB", "1.5 MB"},
    };
    for (const auto& [bayt, tr, en] : durumlar) {
        EXPECT_EQ(boyutMetni(bayt).tr, tr) << bayt;
        EXPECT_EQ(boyutMetni(bayt).en, en) << bayt;
    }
}

} // namespace
} // namespace dengemat
