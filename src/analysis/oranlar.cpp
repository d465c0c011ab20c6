// The ratio list as one table: each entry names its figures, computes its
// value from the base, says why it may be empty and how it is judged.
#include "analysis/oranlar.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/bilanco.h"
#include "analysis/gelir_tablosu.h"
#include "analysis/oran.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

using Deger = std::optional<double>;

// Reasons for an empty value.
const IkiDilliMetin kSebepKvyk{"Kısa vadeli yabancı kaynak sıfır — oran tanımsız",
                               "Current liabilities are zero — ratio undefined"};
const IkiDilliMetin kSebepAktif{"Toplam aktif sıfır — oran tanımsız",
                                "Total assets are zero — ratio undefined"};
const IkiDilliMetin kSebepOzkaynak{"Özkaynak sıfır — oran tanımsız",
                                   "Equity is zero — ratio undefined"};
const IkiDilliMetin kSebepSatis{"Net satış yok — oran tanımsız", "No net sales — ratio undefined"};
const IkiDilliMetin kSebepSmm{"Satışların maliyeti yok (62 grubu boş) — oran tanımsız",
                              "No cost of sales (group 62 empty) — ratio undefined"};
// Unlike the other reasons, this one describes a state rather than a gap: with no finance costs,
// the coverage ratio is empty because there is no interest to cover.
const IkiDilliMetin kSebepFinansman{"Finansman gideri yok (66 grubu boş) — faiz yükü yok",
                                    "No finance costs (group 66 empty) — no interest burden"};
const IkiDilliMetin kSebepStok{"Stok yok — oran tanımsız", "No inventory — ratio undefined"};
// ROE gives this reason only when equity is below zero; zero equity gives kSebepOzkaynak instead.
const IkiDilliMetin kSebepRoe{"Özkaynak eksi — ROE anlamsız",
                              "Negative equity — ROE not meaningful"};
// Altman Z'' gives this reason when total assets are positive but liabilities are zero or less.
const IkiDilliMetin kSebepX4{"Yabancı kaynak yok — X4 tanımsız", "No liabilities — X4 undefined"};

// Scales a flow from the period's months to a year: sales of 900 over 9 months become 1,200.
// oranTemeliKur keeps ay between 1 and 12, so the division always has a base.
double yillik(const OranTemeli& t, double x) {
    return x * 12.0 / t.ay;
}

// The outcome of judging a value. durum is iyi, dikkat or zayif from the helpers below, or notr,
// and an optional note describes the ranges.
struct Degerlendirme {
    std::string durum;
    std::optional<IkiDilliMetin> yorum;
};

Degerlendirme yuksekIyi(double x, double iyi, double dikkat) {
    return {x >= iyi ? "iyi" : x >= dikkat ? "dikkat" : "zayif", std::nullopt};
}

// Lower is better, with both bounds inclusive: with 0.5 and 0.7, a debt ratio of 0.6 or 0.7 is
// dikkat and 0.71 is zayif.
Degerlendirme dusukIyi(double x, double iyi, double dikkat) {
    return {x <= iyi ? "iyi" : x <= dikkat ? "dikkat" : "zayif", std::nullopt};
}

// Margins and returns have no target range: only a negative value is judged, and it is judged
// zayif.
Degerlendirme eksiZayif(double x) {
    return {x < 0 ? "zayif" : "notr", std::nullopt};
}

// One ratio: its display facts, how its value comes from the base, the reason shown when the value
// is empty, and its judgement. An empty sebep gives no reason.
struct OranTanimi {
    OranBilgisi bilgi;
    std::function<Deger(const OranTemeli&)> hesap;
    std::function<IkiDilliMetin(const OranTemeli&)> sebep;
    // None: always notr.
    std::function<Degerlendirme(double, const OranTemeli&)> degerlendir;
};

// Makes a reason that ignores the base. The text is captured by reference, so it must outlive the
// table, which holds for the namespace-level constants passed here.
std::function<IkiDilliMetin(const OranTemeli&)> sabit(const IkiDilliMetin& m) {
    return [&m](const OranTemeli&) { return m; };
}

// Days of inventory on annualised cost of sales: stock 100 and cost of sales 300 over 6 months
// give 100 × 365 / 600 ≈ 60.8 days. It is empty when the annualised cost is near zero. Both
// stokGun and nakitDonusum use it, and the two helpers below work the same way.
Deger stokGunu(const OranTemeli& t) {
    return oranHesapla(t.stok * 365.0, yillik(t, t.smm));
}
Deger alacakGunu(const OranTemeli& t) {
    return oranHesapla(t.ticariAlacak * 365.0, yillik(t, t.netSatis));
}
Deger borcGunu(const OranTemeli& t) {
    return oranHesapla(t.ticariBorc * 365.0, yillik(t, t.smm));
}

// The table is built once, on the first call, and never changes. Its order is the order of the
// results and of oranBilgileri; the ratios screen relies on that order to pair one period's
// results with the comparison period's by index.
const std::vector<OranTanimi>& tanimlar() {
    static const std::vector<OranTanimi> liste = [] {
        std::vector<OranTanimi> l;
        // Each lambda or function passed here is stored as a std::function in the definition.
        const auto ekle = [&l](OranBilgisi b, auto hesap, auto sebep, auto degerlendir) {
            l.push_back({std::move(b), hesap, sebep, degerlendir});
        };
        // Empty functions: yok leaves a value notr, and sebepsiz gives no reason for an empty
        // value.
        const std::function<Degerlendirme(double, const OranTemeli&)> yok;
        const std::function<IkiDilliMetin(const OranTemeli&)> sebepsiz;

        ekle(
            {"cariOran",
             {"Cari Oran", "Current Ratio"},
             "likidite",
             "kat",
             {"Dönen Varlıklar ÷ KVYK", "Current Assets ÷ Current Liabilities"},
             {"donenVarlik", "kvyk"}},
            [](const OranTemeli& t) { return oranHesapla(t.donenVarlik, t.kvyk); },
            sabit(kSebepKvyk),
            [](double x, const OranTemeli&) {
                // With these bounds, 1.2 is dikkat; the note is attached whatever the state.
                Degerlendirme d = yuksekIyi(x, 1.5, 1);
                d.yorum = IkiDilliMetin{
                    "Genel kabul: 1,5 ve üstü rahat; 1'in altı kısa vadeli borç baskısı",
                    "Rule of thumb: 1.5+ comfortable; below 1 signals short-term pressure"};
                return d;
            });
        ekle(
            {"asitTest",
             {"Asit-Test Oranı", "Quick Ratio"},
             "likidite",
             "kat",
             {"(Dönen Varlıklar − Stoklar) ÷ KVYK",
              "(Current Assets − Inventories) ÷ Current Liabilities"},
             {"donenVarlik", "stok", "kvyk"}},
            [](const OranTemeli& t) { return oranHesapla(t.donenVarlik - t.stok, t.kvyk); },
            sabit(kSebepKvyk), [](double x, const OranTemeli&) { return yuksekIyi(x, 1, 0.7); });
        ekle(
            {"nakitOran",
             {"Nakit Oranı", "Cash Ratio"},
             "likidite",
             "kat",
             {"(Hazır Değerler + Menkul Kıymetler) ÷ KVYK",
              "(Cash + Marketable Securities) ÷ Current Liabilities"},
             {"hazirDeger", "menkulKiymet", "kvyk"}},
            [](const OranTemeli& t) { return oranHesapla(t.hazirDeger + t.menkulKiymet, t.kvyk); },
            sabit(kSebepKvyk), [](double x, const OranTemeli&) { return yuksekIyi(x, 0.2, 0.1); });
        // Net working capital is a plain difference that always has a value, so it needs no
        // reason, and its sign alone decides between iyi and zayif.
        ekle(
            {"netIsletmeSermayesi",
             {"Net İşletme Sermayesi", "Net Working Capital"},
             "likidite",
             "tutar",
             {"Dönen Varlıklar − KVYK", "Current Assets − Current Liabilities"},
             {"donenVarlik", "kvyk"}},
            [](const OranTemeli& t) { return Deger(t.donenVarlik - t.kvyk); }, sebepsiz,
            [](double x, const OranTemeli&) {
                if (x >= 0) return Degerlendirme{"iyi", std::nullopt};
                return Degerlendirme{
                    "zayif", IkiDilliMetin{"Negatif: kısa vadeli borçlar dönen varlıkları aşıyor",
                                           "Negative: current liabilities exceed current assets"}};
            });
        ekle(
            {"kaldirac",
             {"Kaldıraç Oranı", "Debt Ratio"},
             "yapi",
             "yuzde",
             {"(KVYK + UVYK) ÷ Toplam Aktif", "(Current + Non-current Liabilities) ÷ Total Assets"},
             {"kvyk", "uvyk", "toplamAktif"}},
            [](const OranTemeli& t) { return oranHesapla(t.kvyk + t.uvyk, t.toplamAktif); },
            sabit(kSebepAktif), [](double x, const OranTemeli&) { return dusukIyi(x, 0.5, 0.7); });
        ekle(
            {"ozkaynakOrani",
             {"Özkaynak Oranı", "Equity Ratio"},
             "yapi",
             "yuzde",
             {"Özkaynaklar ÷ Toplam Aktif", "Equity ÷ Total Assets"},
             {"ozkaynak", "toplamAktif"}},
            [](const OranTemeli& t) { return oranHesapla(t.ozkaynak, t.toplamAktif); },
            sabit(kSebepAktif),
            [](double x, const OranTemeli&) {
                return x <= 0 ? Degerlendirme{"zayif", std::nullopt} : yuksekIyi(x, 0.4, 0.3);
            });
        ekle(
            {"borcOzkaynak",
             {"Borç / Özkaynak", "Debt to Equity"},
             "yapi",
             "kat",
             {"(KVYK + UVYK) ÷ Özkaynaklar", "Total Liabilities ÷ Equity"},
             {"kvyk", "uvyk", "ozkaynak"}},
            [](const OranTemeli& t) { return oranHesapla(t.kvyk + t.uvyk, t.ozkaynak); },
            sabit(kSebepOzkaynak),
            [](double x, const OranTemeli& t) {
                // With negative equity the ratio is negative, and dusukIyi would call it iyi:
                // debts of 500 and equity of -100 give -5. Equity is therefore checked first.
                // Equity near zero never reaches this point, because the value is then empty.
                if (t.ozkaynak <= 0)
                    return Degerlendirme{"zayif",
                                         IkiDilliMetin{"Özkaynak eksi: oran anlamını yitirir",
                                                       "Negative equity: ratio loses meaning"}};
                return dusukIyi(x, 1, 2);
            });
        ekle(
            {"finansalBorcOzkaynak",
             {"Finansal Borç / Özkaynak", "Financial Debt to Equity"},
             "yapi",
             "kat",
             {"(30 + 40 Mali Borçlar) ÷ Özkaynaklar",
              "(Groups 30 + 40 Financial Liabilities) ÷ Equity"},
             {"maliBorc", "ozkaynak"}},
            [](const OranTemeli& t) { return oranHesapla(t.maliBorc, t.ozkaynak); },
            sabit(kSebepOzkaynak),
            [](double x, const OranTemeli& t) {
                // The same guard as for debt to equity: a negative ratio caused by negative equity
                // is zayif, not iyi.
                return t.ozkaynak <= 0 ? Degerlendirme{"zayif", std::nullopt}
                                       : dusukIyi(x, 0.5, 1.5);
            });
        ekle(
            {"duranVarlikOzkaynak",
             {"Duran Varlık / Özkaynak", "Fixed Assets to Equity"},
             "yapi",
             "kat",
             {"Duran Varlıklar ÷ Özkaynaklar", "Non-current Assets ÷ Equity"},
             {"duranVarlik", "ozkaynak"}},
            [](const OranTemeli& t) { return oranHesapla(t.duranVarlik, t.ozkaynak); },
            sabit(kSebepOzkaynak),
            [](double x, const OranTemeli& t) {
                // The same negative-equity guard, applied to fixed assets against equity.
                return t.ozkaynak <= 0 ? Degerlendirme{"zayif", std::nullopt} : dusukIyi(x, 1, 1.5);
            });
        ekle(
            {"altmanZ",
             {"Altman Z'' (gelişen piyasa)", "Altman Z'' (emerging markets)"},
             "yapi",
             "kat",
             {"6,56·(DV−KVYK)/TA + 3,26·Birikmiş Kâr/TA + 6,72·Yıllık Faaliyet Kârı/TA + "
              "1,05·Özkaynak/Toplam Borç",
              "6.56·WC/TA + 3.26·Retained Earnings/TA + 6.72·Annualised EBIT/TA + "
              "1.05·Equity/Total Liabilities"},
             {"donenVarlik", "kvyk", "uvyk", "birikmisKar", "faaliyetKari", "ozkaynak",
              "toplamAktif", "ay"}},
            [](const OranTemeli& t) -> Deger {
                // The last term divides by total liabilities, so the score needs both positive
                // total assets and positive liabilities. The reason below names assets first when
                // both fail.
                const double borc = t.kvyk + t.uvyk;
                if (t.toplamAktif <= 0 || borc <= 0) return std::nullopt;
                return 6.56 * (t.donenVarlik - t.kvyk) / t.toplamAktif +
                       3.26 * t.birikmisKar / t.toplamAktif +
                       6.72 * yillik(t, t.faaliyetKari) / t.toplamAktif + 1.05 * t.ozkaynak / borc;
            },
            [](const OranTemeli& t) { return t.toplamAktif <= 0 ? kSebepAktif : kSebepX4; },
            [](double x, const OranTemeli&) {
                // Bounds are inclusive: a score of exactly 2.6 counts as iyi, and exactly 1.1 as
                // dikkat.
                Degerlendirme d = yuksekIyi(x, 2.6, 1.1);
                d.yorum = IkiDilliMetin{
                    "Z'' > 2,6 güvenli · 1,1–2,6 gri bölge · < 1,1 risk (yaklaşık; FVÖK yerine "
                    "faaliyet kârı; bilgi amaçlı)",
                    "Z'' > 2.6 safe · 1.1–2.6 grey zone · < 1.1 distress (approximate; operating "
                    "profit used for EBIT; informational)"};
                return d;
            });
        ekle(
            {"faizKarsilama",
             {"Faiz Karşılama Oranı", "Interest Coverage"},
             "yapi",
             "kat",
             {"Faaliyet Kârı ÷ Finansman Giderleri", "Operating Profit ÷ Finance Costs"},
             {"faaliyetKari", "finansmanGideri"}},
            [](const OranTemeli& t) { return oranHesapla(t.faaliyetKari, t.finansmanGideri); },
            sabit(kSebepFinansman),
            [](double x, const OranTemeli&) { return yuksekIyi(x, 3, 1.5); });
        ekle(
            {"stokDevir",
             {"Stok Devir Hızı", "Inventory Turnover"},
             "faaliyet",
             "kat",
             {"Yıllık SMM ÷ Dönem Sonu Stok", "Annualised Cost of Sales ÷ Closing Inventory"},
             {"smm", "stok", "ay"}},
            [](const OranTemeli& t) -> Deger {
                // Cost of sales of exactly zero is caught before the division and gets kSebepSmm;
                // any other empty value comes from stock too close to zero and gets kSebepStok.
                if (t.smm == 0) return std::nullopt;
                return oranHesapla(yillik(t, t.smm), t.stok);
            },
            [](const OranTemeli& t) { return t.smm != 0 ? kSebepStok : kSebepSmm; }, yok);
        ekle({"stokGun",
              {"Stokta Kalma Süresi (gün)", "Days Inventory Outstanding"},
              "faaliyet",
              "gun",
              {"Dönem Sonu Stok × 365 ÷ Yıllık SMM",
               "Closing Inventory × 365 ÷ Annualised Cost of Sales"},
              {"stok", "smm", "ay"}},
             stokGunu, sabit(kSebepSmm), yok);
        ekle({"alacakGun",
              {"Alacak Tahsil Süresi (gün)", "Days Sales Outstanding"},
              "faaliyet",
              "gun",
              {"Ticari Alacaklar × 365 ÷ Yıllık Net Satış",
               "Trade Receivables × 365 ÷ Annualised Net Sales"},
              {"ticariAlacak", "netSatis", "ay"}},
             alacakGunu, sabit(kSebepSatis), yok);
        ekle({"borcGun",
              {"Borç Ödeme Süresi (gün)", "Days Payables Outstanding"},
              "faaliyet",
              "gun",
              {"Ticari Borçlar × 365 ÷ Yıllık SMM",
               "Trade Payables × 365 ÷ Annualised Cost of Sales"},
              {"ticariBorc", "smm", "ay"}},
             borcGunu, sabit(kSebepSmm), yok);
        ekle(
            {"nakitDonusum",
             {"Nakit Dönüşüm Süresi (gün)", "Cash Conversion Cycle"},
             "faaliyet",
             "gun",
             {"Stok Süresi + Alacak Süresi − Borç Süresi", "DIO + DSO − DPO"},
             {"stok", "ticariAlacak", "ticariBorc", "smm", "netSatis", "ay"}},
            [](const OranTemeli& t) -> Deger {
                // The cycle needs all three day counts. The reason names cost of sales when net
                // sales are not zero, and names sales otherwise.
                const Deger s = stokGunu(t), a = alacakGunu(t), b = borcGunu(t);
                if (!s || !a || !b) return std::nullopt;
                return *s + *a - *b;
            },
            [](const OranTemeli& t) { return t.netSatis != 0 ? kSebepSmm : kSebepSatis; }, yok);
        ekle(
            {"aktifDevir",
             {"Aktif Devir Hızı", "Asset Turnover"},
             "faaliyet",
             "kat",
             {"Yıllık Net Satış ÷ Toplam Aktif", "Annualised Net Sales ÷ Total Assets"},
             {"netSatis", "toplamAktif", "ay"}},
            [](const OranTemeli& t) { return oranHesapla(yillik(t, t.netSatis), t.toplamAktif); },
            sabit(kSebepAktif), yok);
        // All four profitability ratios share this judgement, so a positive margin or return stays
        // notr.
        const auto marj = [](double x, const OranTemeli&) { return eksiZayif(x); };
        ekle(
            {"brutMarj",
             {"Brüt Kâr Marjı", "Gross Margin"},
             "karlilik",
             "yuzde",
             {"Brüt Satış Kârı ÷ Net Satış", "Gross Profit ÷ Net Sales"},
             {"brutKar", "netSatis"}},
            [](const OranTemeli& t) { return oranHesapla(t.brutKar, t.netSatis); },
            sabit(kSebepSatis), marj);
        ekle(
            {"faaliyetMarj",
             {"Faaliyet Kâr Marjı", "Operating Margin"},
             "karlilik",
             "yuzde",
             {"Faaliyet Kârı ÷ Net Satış", "Operating Profit ÷ Net Sales"},
             {"faaliyetKari", "netSatis"}},
            [](const OranTemeli& t) { return oranHesapla(t.faaliyetKari, t.netSatis); },
            sabit(kSebepSatis), marj);
        ekle(
            {"netMarj",
             {"Net Kâr Marjı", "Net Margin"},
             "karlilik",
             "yuzde",
             {"Dönem Net Kârı ÷ Net Satış", "Net Profit ÷ Net Sales"},
             {"netKar", "netSatis"}},
            [](const OranTemeli& t) { return oranHesapla(t.netKar, t.netSatis); },
            sabit(kSebepSatis), marj);
        ekle(
            {"roa",
             {"Aktif Kârlılığı (ROA)", "Return on Assets (ROA)"},
             "karlilik",
             "yuzde",
             {"Yıllık Net Kâr ÷ Toplam Aktif", "Annualised Net Profit ÷ Total Assets"},
             {"netKar", "toplamAktif", "ay"}},
            [](const OranTemeli& t) { return oranHesapla(yillik(t, t.netKar), t.toplamAktif); },
            sabit(kSebepAktif), marj);
        ekle(
            {"roe",
             {"Özkaynak Kârlılığı (ROE)", "Return on Equity (ROE)"},
             "karlilik",
             "yuzde",
             {"Yıllık Net Kâr ÷ Özkaynaklar", "Annualised Net Profit ÷ Equity"},
             {"netKar", "ozkaynak", "ay"}},
            [](const OranTemeli& t) -> Deger {
                // Equity at or below zero leaves ROE empty even though the division could be done;
                // the reason separates negative equity from zero equity.
                if (t.ozkaynak <= 0) return std::nullopt;
                return oranHesapla(yillik(t, t.netKar), t.ozkaynak);
            },
            [](const OranTemeli& t) { return t.ozkaynak < 0 ? kSebepRoe : kSebepOzkaynak; }, marj);
        return l;
    }();
    return liste;
}

// A line missing from the income statement counts as 0.
double satirTutari(const GelirTablosu& g, std::string_view kod) {
    const GelirKalemi* k = gelirKalemi(g, kod);
    return k == nullptr ? 0.0 : k->tutar;
}

// Minus a line without turning a zero into -0.
double eksi(double x) {
    return 0.0 - x;
}

} // namespace

// The base fields that the ratio definitions name in kullanilan, each with a label and a getter.
// The array is static, so pointers returned by temelAlani stay valid.
std::span<const TemelAlani> temelAlanlari() {
    static const TemelAlani alanlar[] = {
        {"donenVarlik",
         {"Dönen varlıklar (1)", "Current assets (1)"},
         [](const OranTemeli& t) { return t.donenVarlik; }},
        {"duranVarlik",
         {"Duran varlıklar (2)", "Non-current assets (2)"},
         [](const OranTemeli& t) { return t.duranVarlik; }},
        {"toplamAktif",
         {"Toplam aktif", "Total assets"},
         [](const OranTemeli& t) { return t.toplamAktif; }},
        {"kvyk",
         {"Kısa vadeli yabancı kaynaklar (3)", "Current liabilities (3)"},
         [](const OranTemeli& t) { return t.kvyk; }},
        {"uvyk",
         {"Uzun vadeli yabancı kaynaklar (4)", "Non-current liabilities (4)"},
         [](const OranTemeli& t) { return t.uvyk; }},
        {"ozkaynak",
         {"Özkaynaklar (5, dönem kârı dahil)", "Equity (5, incl. period result)"},
         [](const OranTemeli& t) { return t.ozkaynak; }},
        {"hazirDeger",
         {"Hazır değerler (10)", "Cash and equivalents (10)"},
         [](const OranTemeli& t) { return t.hazirDeger; }},
        {"menkulKiymet",
         {"Menkul kıymetler (11)", "Marketable securities (11)"},
         [](const OranTemeli& t) { return t.menkulKiymet; }},
        {"ticariAlacak",
         {"Ticari alacaklar (12)", "Trade receivables (12)"},
         [](const OranTemeli& t) { return t.ticariAlacak; }},
        {"stok", {"Stoklar (15)", "Inventories (15)"}, [](const OranTemeli& t) { return t.stok; }},
        {"ticariBorc",
         {"Ticari borçlar (32)", "Trade payables (32)"},
         [](const OranTemeli& t) { return t.ticariBorc; }},
        {"maliBorc",
         {"Mali borçlar (30 + 40)", "Financial debt (30 + 40)"},
         [](const OranTemeli& t) { return t.maliBorc; }},
        {"netSatis", {"Net satışlar", "Net sales"}, [](const OranTemeli& t) { return t.netSatis; }},
        {"smm",
         {"Satışların maliyeti", "Cost of sales"},
         [](const OranTemeli& t) { return t.smm; }},
        {"brutKar",
         {"Brüt satış kârı", "Gross profit"},
         [](const OranTemeli& t) { return t.brutKar; }},
        {"faaliyetKari",
         {"Faaliyet kârı", "Operating profit"},
         [](const OranTemeli& t) { return t.faaliyetKari; }},
        {"finansmanGideri",
         {"Finansman giderleri (66)", "Finance costs (66)"},
         [](const OranTemeli& t) { return t.finansmanGideri; }},
        {"vergiOncesiKar",
         {"Vergi öncesi kâr", "Profit before tax"},
         [](const OranTemeli& t) { return t.vergiOncesiKar; }},
        {"netKar", {"Dönem net kârı", "Net profit"}, [](const OranTemeli& t) { return t.netKar; }},
        {"birikmisKar",
         {"Birikmiş kârlar (54+57+58+59)", "Retained earnings (54+57+58+59)"},
         [](const OranTemeli& t) { return t.birikmisKar; }},
        {"ay",
         {"Gelir tablosu ay sayısı", "Months in income statement"},
         [](const OranTemeli& t) { return static_cast<double>(t.ay); }},
    };
    return alanlar;
}

// Linear search by id; returns null for a name with no field.
const TemelAlani* temelAlani(std::string_view id) {
    for (const TemelAlani& a : temelAlanlari())
        if (a.id == id) return &a;
    return nullptr;
}

// Copies each definition's display facts once, in table order. The vector never changes
// afterwards, so pointers returned by oranBilgisi stay valid.
std::span<const OranBilgisi> oranBilgileri() {
    static const std::vector<OranBilgisi> bilgiler = [] {
        std::vector<OranBilgisi> b;
        for (const OranTanimi& t : tanimlar())
            b.push_back(t.bilgi);
        return b;
    }();
    return bilgiler;
}

const OranBilgisi* oranBilgisi(std::string_view id) {
    for (const OranBilgisi& b : oranBilgileri())
        if (b.id == id) return &b;
    return nullptr;
}

// An unknown group id is shown as itself in both languages.
IkiDilliMetin oranGrubuAdi(std::string_view grup) {
    if (grup == "likidite") return {"Likidite", "Liquidity"};
    if (grup == "yapi") return {"Finansal Yapı", "Financial Structure"};
    if (grup == "faaliyet") return {"Faaliyet (Devir)", "Activity (Turnover)"};
    if (grup == "karlilik") return {"Kârlılık", "Profitability"};
    return {std::string(grup), std::string(grup)};
}

// Any other state, notr included, is shown as Info.
IkiDilliMetin oranDurumuAdi(std::string_view durum) {
    if (durum == "iyi") return {"İyi", "Good"};
    if (durum == "dikkat") return {"Dikkat", "Watch"};
    if (durum == "zayif") return {"Zayıf", "Weak"};
    return {"Bilgi", "Info"};
}

// Reads each base figure from the balance sheet and the income statement: sections 1 to 5 give the
// main totals, groups give the detail figures, and named subtotals and lines give the flows.
OranTemeli oranTemeliKur(const DonemAnalizi& a) {
    const Bilanco& b = a.bilanco;
    const GelirTablosu& g = a.gelir;
    OranTemeli t;
    t.donenVarlik = bolumToplami(b, "1");
    t.duranVarlik = bolumToplami(b, "2");
    t.toplamAktif = b.aktifToplam;
    t.kvyk = bolumToplami(b, "3");
    t.uvyk = bolumToplami(b, "4");
    t.ozkaynak = bolumToplami(b, "5");
    t.hazirDeger = grupToplami(b, "10");
    t.menkulKiymet = grupToplami(b, "11");
    t.ticariAlacak = grupToplami(b, "12");
    t.stok = grupToplami(b, "15");
    t.ticariBorc = grupToplami(b, "32");
    t.maliBorc = kurusaYuvarla(grupToplami(b, "30") + grupToplami(b, "40"));
    t.netSatis = araToplamTutari(g, "netSatis");
    // Cost of sales and finance costs are the C and H lines with their sign turned, through eksi,
    // so a missing line stays +0.
    t.smm = eksi(satirTutari(g, "C"));
    t.brutKar = araToplamTutari(g, "brutKar");
    t.faaliyetKari = araToplamTutari(g, "faaliyetKari");
    t.finansmanGideri = eksi(satirTutari(g, "H"));
    t.vergiOncesiKar = araToplamTutari(g, "vergiOncesi");
    t.netKar = araToplamTutari(g, "netKar");
    t.birikmisKar = kurusaYuvarla(grupToplami(b, "54") + grupToplami(b, "57") +
                                  grupToplami(b, "58") + grupToplami(b, "59"));
    const std::optional<int> ay = a.donem.ay;
    // A missing or zero month count means a full year. Other values are held to 1..12, so 15
    // becomes 12 and -3 becomes 1, which keeps yillik's division valid.
    t.ay = ay && *ay != 0 ? std::clamp(*ay, 1, 12) : 12;
    return t;
}

// Computes one result per definition in table order, so callers can pair two sets by index.
OranSeti oranlariHesapla(const OranTemeli& temel) {
    OranSeti set{temel, {}};
    for (const OranTanimi& t : tanimlar()) {
        OranSonucu s;
        s.id = std::string(t.bilgi.id);
        s.ad = t.bilgi.ad;
        s.grup = std::string(t.bilgi.grup);
        s.birim = std::string(t.bilgi.birim);
        s.formul = t.bilgi.formul;
        Deger deger = t.hesap(temel);
        // A NaN or infinite value is treated like a missing one.
        if (deger && !std::isfinite(*deger)) deger.reset();
        // An empty value is always notr, and carries the definition's reason when it has one.
        if (!deger) {
            s.durum = "notr";
            if (t.sebep) s.sebep = t.sebep(temel);
        } else {
            s.deger = *deger + 0.0; // never -0
            // A definition without a judgement leaves every value notr.
            if (t.degerlendir) {
                Degerlendirme d = t.degerlendir(*s.deger, temel);
                s.durum = std::move(d.durum);
                s.yorum = std::move(d.yorum);
            } else {
                s.durum = "notr";
            }
        }
        set.oranlar.push_back(std::move(s));
    }
    return set;
}

OranSeti oranlariHesapla(const DonemAnalizi& analiz) {
    return oranlariHesapla(oranTemeliKur(analiz));
}

// The three factors multiply back to annualised ROE. Net profit 100, sales 1,000, assets 2,000 and
// equity 500 over 12 months give 0.1 × 0.5 × 4 = 0.2, the same as 100 / 500, and the screen shows
// this as the check.
DuPontSonucu duPontHesapla(const OranTemeli& t) {
    // Drops NaN and infinities and turns -0 into +0, as oranlariHesapla does for ratios.
    const auto sonlu = [](Deger x) -> Deger {
        if (!x || !std::isfinite(*x)) return std::nullopt;
        return *x + 0.0;
    };
    DuPontSonucu d;
    d.netMarj = sonlu(oranHesapla(t.netKar, t.netSatis));
    d.aktifDevir = sonlu(oranHesapla(yillik(t, t.netSatis), t.toplamAktif));
    // The equity multiplier and ROE exist only with positive equity, so carpim is also empty when
    // equity is zero or negative.
    if (t.ozkaynak > 0) {
        d.ozkaynakCarpani = sonlu(oranHesapla(t.toplamAktif, t.ozkaynak));
        d.roe = sonlu(oranHesapla(yillik(t, t.netKar), t.ozkaynak));
    }
    if (d.netMarj && d.aktifDevir && d.ozkaynakCarpani)
        d.carpim = sonlu(*d.netMarj * *d.aktifDevir * *d.ozkaynakCarpani);
    // Only one reason is kept, and missing sales come before non-positive equity.
    if (std::fabs(t.netSatis) < kEnKucukPayda)
        d.sebep = kSebepSatis;
    else if (t.ozkaynak <= 0)
        d.sebep = IkiDilliMetin{"Özkaynak sıfır ya da eksi — DuPont ayrıştırması yapılamaz",
                                "Equity is zero or negative — DuPont cannot be decomposed"};
    return d;
}

} // namespace dengemat
