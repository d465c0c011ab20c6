// The built-in chart of accounts: sizes, sample rows, and the fallbacks for
// codes it does not list.
#include "workspace/hesap_plani.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// The data texts yield exactly the uniform chart's tables.
TEST(HesapPlani, TabloBoyutlari) {
    EXPECT_EQ(sinifTanimlari().size(), 9u);
    EXPECT_EQ(grupTanimlari().size(), 57u);
    EXPECT_EQ(hesapTanimlari().size(), 250u);
    std::size_t ters = 0;
    for (const auto& [kod, tanim] : hesapTanimlari())
        ters += tanim.ters ? 1 : 0;
    EXPECT_EQ(ters, 60u);
}

// Every contra account says so in its name, and every account sits in a known group.
TEST(HesapPlani, TablolarBirbirineUyar) {
    for (const auto& [kod, tanim] : hesapTanimlari()) {
        EXPECT_EQ(kod, tanim.kod);
        EXPECT_EQ(kod.size(), 3u) << kod;
        EXPECT_EQ(tanim.ters, tanim.tr.ends_with("(-)")) << kod << " " << tanim.tr;
        EXPECT_TRUE(grupTanimlari().count(kod.substr(0, 2))) << kod << " has no group";
        EXPECT_FALSE(tanim.en.empty()) << kod;
    }
    for (const auto& [kod, grup] : grupTanimlari()) {
        EXPECT_EQ(grup.sinif, kod.substr(0, 1)) << kod;
        EXPECT_TRUE(sinifTanimlari().count(grup.sinif)) << kod;
    }
}

struct HesapOrnegi {
    const char* kod;
    const char* tr;
    const char* en;
    bool ters;
};

// Rows taken from the start, middle and end of the table, with names that
// carry Turkish letters, commas and parentheses.
TEST(HesapPlani, OrnekSatirlar) {
    const HesapOrnegi ornekler[] = {
        {"100", "Kasa", "Cash on Hand", false},
        {"103", "Verilen Çekler ve Ödeme Emirleri (-)", "Cheques Issued and Payment Orders (-)",
         true},
        {"151", "Yarı Mamuller - Üretim", "Work in Process", false},
        {"257", "Birikmiş Amortismanlar (-)", "Accumulated Depreciation (-)", true},
        {"259", "Verilen Avanslar (MDV)", "Advances Given (PP&E)", false},
        {"368", "Vadesi Geçmiş, Ertelenmiş veya Taksitlendirilmiş Vergi ve Diğer Yükümlülükler",
         "Overdue, Deferred or Instalment Taxes", false},
        {"570", "Geçmiş Yıllar Kârları", "Prior Years' Profits", false},
        {"591", "Dönem Net Zararı (-)", "Net Loss for the Period (-)", true},
        {"691", "Dönem Kârı Vergi ve Diğer Yasal Yükümlülük Karşılıkları (-)",
         "Corporate Tax Expense (-)", true},
        {"799", "Üretim Maliyet Hesabı", "Production Cost Account", false},
    };
    for (const HesapOrnegi& o : ornekler) {
        const HesapTanimi tanim = hesapTanimiBul(o.kod);
        EXPECT_EQ(tanim, (HesapTanimi{o.kod, o.tr, o.en, o.ters})) << o.kod;
    }
    EXPECT_EQ(grupTanimiBul("58"),
              (GrupTanimi{"58", "Geçmiş Yıllar Zararları (-)", "Prior Years' Losses (-)", "5"}));
    const SinifTanimi& dokuz = sinifTanimlari().at("9");
    EXPECT_EQ(dokuz.tr, "Nazım Hesaplar");
    EXPECT_EQ(dokuz.bolum, "nazim");
    EXPECT_EQ(dokuz.taraf, "Nazım");
    EXPECT_EQ(sinifTanimlari().at("3").bolum, "kvyk");
}

// Codes missing from the chart get a name from their group, or a generic
// one, and are contra exactly in the deducted income-statement groups.
TEST(HesapPlani, BilinmeyenHesap) {
    const HesapOrnegi ornekler[] = {
        {"999", "Hesap 999", "Account 999", false},
        {"617", "Satış İndirimleri (-) — 617", "Sales Deductions (-) — 617", true},
        {"638", "Faaliyet Giderleri (-) — 638", "Operating Expenses (-) — 638", true},
        {"669", "Finansman Giderleri (-) — 669", "Finance Costs (-) — 669", true},
        {"609", "Brüt Satışlar — 609", "Gross Sales — 609", false},
        {"699", "Dönem Net Kârı veya Zararı (Kapanış) — 699",
         "Period Profit or Loss (Closing) — 699", false},
        {"140", "Hesap 140", "Account 140", false},
        {"683", "Olağandışı Gider ve Zararlar (-) — 683",
         "Extraordinary Expenses and Losses (-) — 683", true},
    };
    for (const HesapOrnegi& o : ornekler) {
        EXPECT_EQ(hesapTanimiBul(o.kod), (HesapTanimi{o.kod, o.tr, o.en, o.ters})) << o.kod;
    }
}

TEST(HesapPlani, BilinmeyenGrupVeSinif) {
    EXPECT_EQ(grupTanimiBul("99"), (GrupTanimi{"99", "Grup 99", "Group 99", "9"}));
    EXPECT_EQ(grupTanimiBul("14"), (GrupTanimi{"14", "Grup 14", "Group 14", "1"}));
    EXPECT_EQ(sinifAdi("1", Dil::tr), "Dönen Varlıklar");
    EXPECT_EQ(sinifAdi("1", Dil::en), "Current Assets");
    EXPECT_EQ(sinifAdi("0", Dil::en), "0");
    EXPECT_EQ(sinifAdi("x", Dil::tr), "x");
}

} // namespace
} // namespace dengemat
