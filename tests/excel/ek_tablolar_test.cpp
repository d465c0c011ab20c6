// User tables joining the analysis model: identifier-like names, automatic
// measures, ticked links in the model's language, renamed measures, and the
// figures they give through the model.
#include <gtest/gtest.h>

#include "excel/ek_tablolar.h"
#include "excel/olcu_hesapla.h"

namespace dengemat {
namespace {

using nlohmann::json;

TEST(EkTablolar, KimlikGibiAdlar) {
    for (const char* ad : {"Vergi No", "Hesap Kodu", "musteriId", "Sipariş No", "ID", "Fatura",
                           "Stok_Kod", "barcode key", "TC"})
        EXPECT_TRUE(kimlikGibiAd(ad)) << ad;
    for (const char* ad : {"Tutar", "Bütçe", "Adet", "Kodlama Saati", "Not", "Tarih"})
        EXPECT_FALSE(kimlikGibiAd(ad)) << ad;
}

json butceTablosu(const std::string& ad) {
    return {
        {"ad", ad},
        {"sutunlar",
         {{{"ad", "Hesap Kodu"}, {"tur", "sayi"}},
          {{"ad", "Tutar"}, {"tur", "sayi"}},
          {{"ad", "Adet Miktarı"}, {"tur", "sayi"}},
          {{"ad", "Not"}, {"tur", "metin"}}}},
        {"satirlar", {{"100", 1000, 2, "a"}, {"600", -5000, 1}, {"102", 250.5, 3, "b", "fazla"}}},
        {"iliskiler",
         {{{"kaynakSutun", "Hesap Kodu"},
           {"hedefTablo", "Hesap"},
           {"hedefSutun", "Hesap Kodu"},
           {"yon", "ekCok"},
           {"onayli", true}},
          {{"kaynakSutun", "Not"},
           {"hedefTablo", "Hesap"},
           {"hedefSutun", "Hesap"},
           {"yon", "ekCok"},
           {"onayli", true}},
          {{"kaynakSutun", "Tutar"},
           {"hedefTablo", "Donem"},
           {"hedefSutun", "Dönem"},
           {"yon", "ekCok"},
           {"onayli", false}},
          {{"kaynakSutun", "Yok"},
           {"hedefTablo", "Account"},
           {"hedefSutun", "Account Code"},
           {"yon", "ekCok"},
           {"onayli", true}}}},
        {"olculer",
         {{{"ad", "Eski Otomatik"}, {"dax", "1"}, {"bicim", "sayi"}, {"otomatik", true}},
          {{"ad", "Aktif Bütçe"},
           {"dax", "CALCULATE([Toplam Tutar], Hesap[Taraf] = \"Aktif\")"},
           {"bicim", "para"},
           {"otomatik", false}}}}};
}

TEST(EkTablolar, ModeleKatilir) {
    const std::vector<EkTablo> tablolar =
        ekTablolarOku(json::array({butceTablosu("Bütçe"),
                                   butceTablosu("T2"),
                                   butceTablosu("Hesap"),
                                   {{"ad", "Bos"}, {"sutunlar", json::array()}},
                                   42}));
    ASSERT_EQ(tablolar.size(), 4u);
    EXPECT_EQ(tablolar[0].satirlar[2].size(), 4u) << "rows cut to the columns";

    Donem d;
    d.id = "d";
    d.ad = "2025/12";
    d.bitis = "2025-12-31";
    d.satirlar = {{"100", "Kasa", 10.0, 0.0, 10.0}, {"600", "Satış", 0.0, 10.0, -10.0}};
    for (const Dil dil : {Dil::tr, Dil::en}) {
        const AnalizModeli m = ekTablolariEkle(*modelKur({d}, dil), tablolar);
        // Bütçe and T2 join; a table named like a base table of the model's
        // language and one without columns do not.
        const std::size_t ekstra = dil == Dil::en ? 1 : 0;
        ASSERT_EQ(m.tablolar.size(), 5u + ekstra);
        EXPECT_EQ(m.tablolar[3].sutunlar[1].tur, SutunTuru::ondalik);
        // One link per table pair, only ticked ones, only existing columns,
        // the target in the model's language.
        ASSERT_EQ(m.iliskiler.size(), 4u + ekstra);
        const std::string hesap = dil == Dil::en ? "Account" : "Hesap";
        const std::string kod = dil == Dil::en ? "Account Code" : "Hesap Kodu";
        EXPECT_EQ(m.iliskiler[2], (ModelIliskisi{"Bütçe", "Hesap Kodu", hesap, kod}));
        EXPECT_EQ(m.iliskiler[3], (ModelIliskisi{"T2", "Hesap Kodu", hesap, kod}));

        std::vector<std::string> adlar;
        for (std::size_t i = 60; i < 68; ++i)
            adlar.push_back(m.olculer[i].ad);
        EXPECT_EQ(adlar, (std::vector<std::string>{"Toplam Tutar", "Toplam Adet Miktarı",
                                                   "Bütçe Satır Sayısı", "Aktif Bütçe",
                                                   "Toplam Tutar (T2)", "Toplam Adet Miktarı (T2)",
                                                   "T2 Satır Sayısı", "Aktif Bütçe (T2)"}));
        EXPECT_EQ(m.olculer[60].id, "ek:Bütçe:Toplam Tutar");
        EXPECT_EQ(m.olculer[60].dax, "SUM('Bütçe'[Tutar])");
        EXPECT_EQ(m.olculer[60].bicim, OlcuBicimi::para);
        EXPECT_EQ(m.olculer[61].bicim, OlcuBicimi::ondalik);
        EXPECT_EQ(m.olculer[62].dax, "COUNTROWS('Bütçe')");
        EXPECT_EQ(m.olculer[63].aciklama.en, "User-written measure (Bütçe).");

        const auto dm = daxModeli(m);
        ASSERT_TRUE(dm) << dm.hata().metin();
        const auto deger = [&](const std::string& ad) {
            const OlcuSonucu s = olcuHesapla(*dm, ad);
            EXPECT_FALSE(s.hata) << ad << ": " << s.hata.value_or("");
            return s.deger ? s.deger->sayiDegeri() : -1.0;
        };
        EXPECT_EQ(deger("Toplam Tutar"), 1000 - 5000 + 250.5);
        EXPECT_EQ(deger("Bütçe Satır Sayısı"), 3);
        // The user's measure, translated into the model's language, reaches
        // the budget through the link: of the budgeted accounts only 100 is
        // an asset the trial balance holds (102 has no account row).
        EXPECT_EQ(deger("Aktif Bütçe"), 1000) << m.olculer[63].dax;
    }
}

} // namespace
} // namespace dengemat
