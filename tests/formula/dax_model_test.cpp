// Building a model: declared columns, name matching, and the definitions
// a model refuses.
#include <gtest/gtest.h>

#include "dax_model_yardimci.h"

namespace dengemat::dax {
namespace {

using test::deger;
using test::m;
using test::s;

std::string kurulumHatasi(DaxModelTanimi tanim) {
    const auto model = DaxModel::kur(std::move(tanim));
    return model ? "(hata yok)" : model.hata().metin();
}

TEST(DaxModel, KurulumHatalari) {
    DaxModelTanimi kisaSatir;
    kisaSatir.tables.push_back({"T", {"a", "b"}, {{s(1), s(2)}, {s(3)}}});
    EXPECT_EQ(kurulumHatasi(kisaSatir),
              "DAX: \"T\" tablosunun 2. satırı 1 değer taşıyor, 2 bekleniyordu");

    DaxModelTanimi ikiKez = test::ornekTanim();
    ikiKez.tables.push_back({"HESAP", {"x"}, {}});
    EXPECT_EQ(kurulumHatasi(ikiKez), "DAX: \"HESAP\" tablosu iki kez tanımlı");

    DaxModelTanimi iliski = test::ornekTanim();
    iliski.relationships.push_back({"Hareket", "Yok", "Hesap", "Kod"});
    EXPECT_EQ(kurulumHatasi(iliski), "DAX: ilişkinin ucu bulunamadı: Hareket[Yok] → Hesap[Kod]");

    DaxModelTanimi olcu = test::ornekTanim();
    olcu.measures.push_back({"toplam", "1"});
    EXPECT_EQ(kurulumHatasi(olcu), "DAX: \"[toplam]\" ölçüsü iki kez tanımlı");
}

// Columns are the declared ones, even for a table without rows.
TEST(DaxModel, BosTabloSutunlariniBilir) {
    DaxModelTanimi tanim = test::ornekTanim();
    tanim.tables.push_back({"Bütçe", {"Kod", "Tutar"}, {}});
    const DaxModel model = *DaxModel::kur(std::move(tanim));
    EXPECT_EQ(deger("SUM(Bütçe[Tutar])", model), "∅");
    EXPECT_EQ(deger("COUNTROWS(Bütçe)", model), "∅");
    EXPECT_EQ(deger("COUNTROWS(VALUES(Bütçe[Kod]))", model), "∅");
    EXPECT_EQ(deger("SUM(Bütçe[Yok])", model), "HATA: DAX: \"Bütçe[Yok]\" sütunu bulunamadı");
}

// Table, column and measure names match without case, dotless i as i.
TEST(DaxModel, AdlarBuyukKucukHarfeBakmaz) {
    EXPECT_EQ(deger("SUM(HAREKET[tutar])"), "s:-325");
    EXPECT_EQ(deger("CALCULATE([TOPLAM], HESAP[SINIF] = \"1\")"), "s:150");
    EXPECT_EQ(deger("[sinif1]"), "s:150");
    EXPECT_EQ(deger("SUM('Hareket'[Tutar])"), "s:-325");
}

// With one table, every table name means it.
TEST(DaxModel, TekTabloHerAdaCevapVerir) {
    DaxModelTanimi tanim;
    tanim.tables.push_back({"Mizan", {"Tutar"}, {{s(2)}, {s(5)}}});
    const DaxModel model = *DaxModel::kur(std::move(tanim));
    EXPECT_EQ(deger("SUM(Tablo1[Tutar])", model), "s:7");
    EXPECT_EQ(deger("COUNTROWS(Herhangi)", model), "s:2");
}

} // namespace
} // namespace dengemat::dax
