// The analysis model held by the session: built once per state of the
// active company, rebuilt when its periods or the language change, and read
// by other threads while a new one is built.
#include "oturum_fixture.h"

#include <atomic>
#include <thread>

namespace dengemat {
namespace {

using test::OturumTesti;

double deger(Oturum& o, const std::string& id, std::vector<OlcuSuzgeci> suzgecler = {}) {
    auto sonuc = o.olcuDegeri(id, suzgecler);
    EXPECT_TRUE(sonuc);
    if (!sonuc || (*sonuc)["deger"].is_null()) return -1;
    return (*sonuc)["deger"].get<double>();
}

TEST_F(OturumTesti, AnalysisModelFollowsThePeriodsAndTheLanguage) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    // No periods: the whole catalog, every measure blank.
    auto liste = o->olcuListesi();
    ASSERT_TRUE(liste);
    EXPECT_EQ((*liste)["olculer"].size(), 60u);
    EXPECT_EQ((*liste)["olculer"][30]["kategoriEtiketi"], "Oranlar");
    EXPECT_EQ(deger(*o, "tutarToplam"), -1);

    ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/12", "2025-12-31", 100)}));
    const auto ilk = o->modelAnligi();
    ASSERT_TRUE(ilk);
    EXPECT_EQ(*o->modelAnligi(), *ilk) << "unchanged state, same model";
    EXPECT_EQ(deger(*o, "donenVarlik"), 100);
    EXPECT_EQ(deger(*o, "ozkaynak", {{"Donem", "Dönem", {"2025/12"}}}), 100);

    ASSERT_TRUE(o->donemleriEkle(id, {donem("2026/06", "2026-06-30", 250)}));
    EXPECT_EQ(deger(*o, "donenVarlik"), 350);
    EXPECT_EQ(deger(*o, "oncekiTutar", {{"Donem", "Dönem", {"2026/06"}}}), 200);
    ASSERT_TRUE(o->ayarDegistir("en", std::nullopt));
    liste = o->olcuListesi();
    EXPECT_EQ((*liste)["olculer"][0]["ad"], "Total Debit");
    EXPECT_EQ(deger(*o, "donenVarlik", {{"Period", "Period", {"2026/06"}}}), 250);
    // An old snapshot stays readable after the change.
    EXPECT_EQ((*ilk)->model.donemler.size(), 1u);

    auto yok = o->olcuDegeri("yok", {});
    ASSERT_FALSE(yok);
    EXPECT_EQ(yok.hata().detay, "yok");
}

// Readers on two threads while the main thread changes the periods: each
// answer belongs to one whole state, never a half-built model.
TEST_F(OturumTesti, AnalysisModelIsReadWhileTheNextIsBuilt) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/01", "2025-01-31", 100)}));
    std::atomic<bool> bitti{false};
    std::atomic<int> tutarsiz{0};
    std::vector<std::thread> okuyucular;
    for (int i = 0; i < 2; ++i)
        okuyucular.emplace_back([&] {
            while (!bitti) {
                const auto anlik = o->modelAnligi();
                if (!anlik) continue;
                // Each period adds 100 to the current assets.
                const double x = deger(*o, "donenVarlik");
                const auto a = olcuHesapla((*anlik)->dax, "Dönen Varlıklar");
                const double beklenen = 100.0 * static_cast<double>((*anlik)->kaynak.size());
                if (!a.deger || a.deger->sayiDegeri() != beklenen || x < 100) ++tutarsiz;
            }
        });
    for (int ay = 2; ay <= 6; ++ay)
        ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/0" + std::to_string(ay),
                                                "2025-0" + std::to_string(ay) + "-28", 100)}));
    bitti = true;
    for (std::thread& t : okuyucular)
        t.join();
    EXPECT_EQ(tutarsiz.load(), 0);
    EXPECT_EQ(deger(*o, "donenVarlik"), 600);
}

// "Sına" tries without storing; "Sına ve ekle" stores only what passed,
// in the company's head, and the model then carries the measure.
TEST_F(OturumTesti, UserMeasureIsTestedThenStored) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/12", "2025-12-31", 100)}));
    auto veri = o->firmaVerisi(id);
    ASSERT_TRUE(veri);
    veri->ekTablolar = nlohmann::json::parse(R"([{"ad": "Butce",
        "sutunlar": [{"ad": "Kod", "tur": "metin"}, {"ad": "Tutar", "tur": "sayi"}],
        "satirlar": [["100", 40], ["500", 2.5]], "olculer": []}])");
    ASSERT_TRUE(o->depoyaYaz(id, firmaVerisiJsona(*veri)));

    const auto sina = [&](const std::string& dax, bool ekle) {
        auto s = o->olcuSina({"Butce", "Sapma", dax}, ekle);
        EXPECT_TRUE(s);
        return s ? *s : nlohmann::json();
    };
    const auto olculer = [&] { return o->firmaVerisi(id)->ekTablolar[0]["olculer"]; };
    EXPECT_EQ(sina("[Toplam Tutar] - [Dönen Varlıklar]", false),
              nlohmann::json({{"basari", true}, {"mesaj", "Sonuç: -57,5"}}));
    EXPECT_TRUE(olculer().empty()) << "a test alone stores nothing";
    EXPECT_FALSE(sina("[Yok]", true)["basari"]);
    EXPECT_TRUE(olculer().empty()) << "a failing measure is not stored";

    EXPECT_TRUE(sina("[Toplam Tutar] * 2", true)["basari"]);
    EXPECT_EQ(olculer(), nlohmann::json::parse(
                             R"([{"ad": "Sapma", "dax": "[Toplam Tutar] * 2", "bicim": "sayi",
                                  "otomatik": false}])"));
    EXPECT_EQ(deger(*o, "ek:Butce:Sapma"), 85);
    // Stored in the head: the periods are untouched and survive a reopen.
    o.reset();
    o = oturumAc();
    EXPECT_EQ(o->firmaVerisi(id)->donemler.size(), 1u);
    EXPECT_EQ(deger(*o, "ek:Butce:Sapma"), 85);
}

} // namespace
} // namespace dengemat
