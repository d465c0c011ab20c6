// Exports as accounting programs write them, with amounts as they really
// are: thousands, decimals, round sums and zero-filled companion columns.
// Amounts like "250000" or "1500" have the shape of an account code, so a
// column of them must still read as amounts, in every layout and whether
// the cells hold numbers (xlsx) or dot-decimal text (csv).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "import/sayfa_okuma.h"

namespace dengemat {
namespace {

// One account of the fixture; the expected balance of its row is borc - alacak.
struct Hesap {
    const char* kod;
    const char* ad;
    double borc;
    double alacak;
};

// Debit minus credit gives each balance; sorted by code as exports are.
const std::vector<Hesap> kHesaplar = {
    {"100", "Kasa", 15234.50, 12000.25},
    {"102.01", "Ziraat Bankası", 250000, 180500.75},
    {"120.01.001", "Alıcı A", 98000.10, 45000},
    {"153", "Ticari Mallar", 120000, 100000},
    {"191", "İndirilecek KDV", 24000, 24000},
    {"320.01", "Satıcı B", 40000, 95000},
    {"335", "Personele Borçlar", 150000, 152500},
    {"500", "Sermaye", 5000, 75733.60},
    {"600", "Yurtiçi Satışlar", 3500, 128500},
    {"621", "Satılan Ticari Mallar Maliyeti", 100000, 0},
    {"770", "Genel Yönetim Giderleri", 26000, 1200},
};

// Negative values are clamped to zero, so a balance lands on the debit column when it is positive
// and on the credit column when it is negative: 15234.50 - 12000.25 = 3234.25 goes to debit, and
// the credit side gets 0.
double artiKisim(double x) {
    return x > 0 ? x : 0;
}

// A cell of an amount: the number itself, or its text with a dot decimal.
using Tutar = std::function<HucreDegeri(double)>;
// The cell holds the double itself, the way an xlsx number cell would.
HucreDegeri sayiHucresi(double x) {
    return x;
}
HucreDegeri metinHucresi(double x) {
    std::string metin = std::to_string(x);
    // std::to_string prints six decimals, and the trailing zeros are cut: 180500.75 becomes
    // "180500.750000" and then "180500.75", while 250000 becomes "250000." before the dot goes.
    metin.erase(metin.find_last_not_of('0') + 1);
    // A whole amount is left without its dot, e.g. "250000", which has the shape of an account
    // code that the reader must still take as an amount.
    if (metin.back() == '.') metin.pop_back();
    return metin;
}

// An empty C string becomes an empty cell rather than empty text, so blank header cells stay truly
// blank.
HucreSatiri metinSatiri(std::initializer_list<const char*> hucreler) {
    HucreSatiri satir;
    for (const char* h : hucreler)
        satir.emplace_back(*h == '\0' ? HucreDegeri{} : HucreDegeri(std::string(h)));
    return satir;
}

// Code, name, totals, then the balances on their sides (zero on the other).
HucreSatiri altiSutun(const Hesap& h, const Tutar& t) {
    // Column order is code, name, debit, credit, debit balance, credit balance.
    return HucreSatiri{std::string(h.kod),
                       std::string(h.ad),
                       t(h.borc),
                       t(h.alacak),
                       t(artiKisim(h.borc - h.alacak)),
                       t(artiKisim(h.alacak - h.borc))};
}

// One export layout: a label for messages, the file name handed to the reader, the header rows, a
// builder for each account's row and the mapping expected back.
struct Duzen {
    const char* ad;
    const char* dosya;
    std::vector<HucreSatiri> baslik;
    std::function<HucreSatiri(const Hesap&, const Tutar&)> satir;
    // Only the listed fields are checked; any extra field the reader maps is ignored.
    Esleme beklenen; // the amount fields at least
};

// Header depth varies: one layout has two header rows and the others have one.
std::vector<Duzen> duzenler() {
    return {
        {"Logo Kesin Mizan",
         "logo_kesin_mizan.xlsx",
         {metinSatiri({"Hesap Kodu", "Hesap Açıklaması", "Dahil Edilecek Hesaplar", "Borç Toplamı",
                       "Alacak Toplamı", "Borç Kalanı", "Alacak Kalanı"})},
         [](const Hesap& h, const Tutar& t) {
             // The third column is left empty, so the reader has to skip it and map the debit to
             // column 3.
             return HucreSatiri{std::string(h.kod),
                                std::string(h.ad),
                                HucreDegeri{},
                                t(h.borc),
                                t(h.alacak),
                                t(artiKisim(h.borc - h.alacak)),
                                t(artiKisim(h.alacak - h.borc))};
         },
         {{"kod", 0},
          {"ad", 1},
          {"borc", 3},
          {"alacak", 4},
          {"borcBakiye", 5},
          {"alacakBakiye", 6}}},
        {"two-row header Tutar | Bakiye",
         "mizan.xlsx",
         {metinSatiri({"", "", "Tutar", "Tutar", "Bakiye", "Bakiye"}),
          metinSatiri({"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç", "Alacak"})},
         altiSutun,
         {{"kod", 0},
          {"ad", 1},
          {"borc", 2},
          {"alacak", 3},
          {"borcBakiye", 4},
          {"alacakBakiye", 5}}},
        {"opening columns (Devirli)",
         "mikro_mizan.xlsx",
         {metinSatiri({"Hesap Kodu", "Hesap Adı", "Devir Borç", "Devir Alacak", "Borç", "Alacak",
                       "Borç Bakiye", "Alacak Bakiye"})},
         [](const Hesap& h, const Tutar& t) {
             // The opening is part of the cumulative totals; zero for most.
             const double devir = h.kod[0] == '1' ? 10000 : 0;
             // Codes starting with '1' get a 10000 opening debit, but the expected balance is
             // still borc - alacak, so the opening columns 2 and 3 must stay unmapped and must not
             // be added in.
             return HucreSatiri{std::string(h.kod),
                                std::string(h.ad),
                                t(devir),
                                t(0),
                                t(h.borc),
                                t(h.alacak),
                                t(artiKisim(h.borc - h.alacak)),
                                t(artiKisim(h.alacak - h.borc))};
         },
         {{"kod", 0},
          {"ad", 1},
          {"borc", 4},
          {"alacak", 5},
          {"borcBakiye", 6},
          {"alacakBakiye", 7}}},
        {"classic six columns",
         "luca_mizan.xlsx",
         {metinSatiri(
             {"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye"})},
         altiSutun,
         {{"kod", 0},
          {"ad", 1},
          {"borc", 2},
          {"alacak", 3},
          {"borcBakiye", 4},
          {"alacakBakiye", 5}}},
        {"single balance with a B/A column, verified program",
         "tarvena_mizan.xlsx",
         {metinSatiri({"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Bakiye", "B/A"})},
         [](const Hesap& h, const Tutar& t) {
             // The balance is written as an absolute value with a side letter, "A" when credit
             // exceeds debit and "B" otherwise: 40000 - 95000 gives 55000 and "A", which must read
             // back as -55000.
             const double fark = h.borc - h.alacak;
             return HucreSatiri{std::string(h.kod), std::string(h.ad),
                                t(h.borc),          t(h.alacak),
                                t(std::fabs(fark)), std::string(fark < 0 ? "A" : "B")};
         },
         {{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}, {"bakiye", 4}, {"yon", 5}}},
    };
}

// Every layout is tried with both cell forms, checking the mapping, that there are no error rows,
// the row count, and each code and balance.
TEST(GercekciDuzenler, EveryLayoutReadsRealisticAmountsRight) {
    const std::pair<const char*, Tutar> bicimler[] = {{"number cells", sayiHucresi},
                                                      {"dot-decimal text", metinHucresi}};
    for (const Duzen& d : duzenler()) {
        for (const auto& [bicimAdi, tutar] : bicimler) {
            Sayfa sayfa{"Sayfa1", d.baslik};
            for (const Hesap& h : kHesaplar)
                sayfa.satirlar.push_back(d.satir(h, tutar));
            const SayfaOkumasi okuma = sayfaOku(sayfa, d.dosya, {});
            const std::string neden = std::string(d.ad) + ", " + bicimAdi;
            for (const auto& [alan, sutun] : d.beklenen) {
                const auto bulunan = okuma.esleme.find(alan);
                // The field must be mapped, and to exactly the expected column.
                EXPECT_TRUE(bulunan != okuma.esleme.end() && bulunan->second == sutun)
                    << neden << ": " << alan << " not on column " << sutun;
            }
            EXPECT_TRUE(okuma.kurulan.hatalar.empty()) << neden;
            EXPECT_EQ(okuma.kurulan.satirlar.size(), kHesaplar.size()) << neden;
            // If the counts differ the per-row checks are skipped, so indexing stays within range.
            if (okuma.kurulan.satirlar.size() != kHesaplar.size()) continue;
            for (std::size_t i = 0; i < kHesaplar.size(); ++i) {
                const Hesap& h = kHesaplar[i];
                EXPECT_EQ(okuma.kurulan.satirlar[i].kod, h.kod) << neden;
                // The 0.001 tolerance absorbs floating-point rounding in values such as 5000 -
                // 75733.60.
                EXPECT_NEAR(okuma.kurulan.satirlar[i].bakiye, h.borc - h.alacak, 0.001)
                    << neden << ": " << h.kod;
            }
        }
    }
}

// The side of a single balance: every way exports write it, and a side no
// rule reads is an error row rather than a debit.
TEST(GercekciDuzenler, SideColumnWordsAndUnreadableSides) {
    // The side word goes on the second data row; a value gives the signed balance expected, and
    // none means that row must become an error.
    const struct {
        const char* yon;
        std::optional<double> bakiye; // none: an error row
    } durumlar[] = {
        {"A", -55000},       {"B", 55000},         {"Alacaklı", -55000}, {"Borçlu", 55000},
        {"ALACAK", -55000},  {"Borç", 55000},      {"Cr", -55000},       {"", 55000},
        {"X", std::nullopt}, {"??", std::nullopt},
    };
    for (const auto& d : durumlar) {
        const Sayfa sayfa{
            "Sayfa1",
            {metinSatiri({"Hesap Kodu", "Hesap Adı", "Bakiye", "Bakiye Yönü"}),
             HucreSatiri{std::string("100"), std::string("Kasa"), 1500.0, std::string("B")},
             HucreSatiri{std::string("320"), std::string("Satıcılar"), 55000.0,
                         *d.yon == '\0' ? HucreDegeri{} : std::string(d.yon)}}};
        const SayfaOkumasi okuma = sayfaOku(sayfa, "mizan.csv", {});
        // The "Bakiye Yönü" header must map to yon in every case.
        ASSERT_EQ(okuma.esleme.count("yon"), 1u) << d.yon;
        if (d.bakiye) {
            ASSERT_EQ(okuma.kurulan.satirlar.size(), 2u) << d.yon;
            EXPECT_EQ(okuma.kurulan.satirlar[1].bakiye, *d.bakiye) << d.yon;
        } else {
            // An unreadable side drops that row, leaving the first row as the only result.
            ASSERT_EQ(okuma.kurulan.satirlar.size(), 1u) << d.yon;
            ASSERT_EQ(okuma.kurulan.hatalar.size(), 1u) << d.yon;
            // The error names row 3: the bad row is the third row of the sheet, counted from 1
            // with the header as row 1.
            EXPECT_EQ(okuma.kurulan.hatalar[0].satir, 3u);
        }
    }
}

// A verified program's layout without a side column keeps the side column
// the generic engine found.
TEST(GercekciDuzenler, AnAppliedLayoutKeepsTheEnginesSideColumn) {
    // The lowercase headers match no fuller layout, and the file name carries a verified program's
    // mark; that layout has no side column.
    const Sayfa sayfa{"Sayfa1",
                      {metinSatiri({"hesap", "ad", "borc", "alacak", "bakiye", "B/A"}),
                       HucreSatiri{std::string("100"), std::string("Kasa"), 15234.5, 12000.25,
                                   3234.25, std::string("B")},
                       HucreSatiri{std::string("320"), std::string("Satıcılar"), 40000.0, 95000.0,
                                   55000.0, std::string("A")}}};
    const SayfaOkumasi okuma = sayfaOku(sayfa, "pelinor_mizan.xlsx", {});
    // The mapping came from the program layout, yet yon is still mapped, so the side column found
    // by the generic engine survives.
    EXPECT_EQ(okuma.tespit.eslemeKaynagi, "program");
    EXPECT_EQ(okuma.esleme.count("yon"), 1u);
    ASSERT_EQ(okuma.kurulan.satirlar.size(), 2u);
    // Side "A" turns the 55000 cell into a credit balance.
    EXPECT_EQ(okuma.kurulan.satirlar[1].bakiye, -55000);
}

} // namespace
} // namespace dengemat
