// gelirTablosuKur: lines, subtotals and the display order.
#include "analysis/gelir_tablosu.h"

#include <algorithm>
#include <array>
#include <optional>

#include "workspace/tutar.h"

namespace dengemat {

namespace {

struct KalemTanimi {
    std::string_view kod;
    // Empty for E and K, so the group search in kalemSirasi never lands on them: K receives only
    // 691, by its own check, and E receives only the class-7 remainder.
    std::string_view grup; // the two-digit group on the line; empty for E and K
    std::string_view tr;
    std::string_view en;
};

// The array order is the display order (A … J, then L, then K). kEKalemi, kKalemiK and the order
// of kAraToplamlar all depend on it, so reordering lines means updating all three.
constexpr std::array<KalemTanimi, 12> kKalemler = {{
    {"A", "60", "Brüt Satışlar", "Gross Sales"},
    {"B", "61", "Satış İndirimleri (-)", "Sales Deductions (-)"},
    {"C", "62", "Satışların Maliyeti (-)", "Cost of Sales (-)"},
    {"D", "63", "Faaliyet Giderleri (-)", "Operating Expenses (-)"},
    {"E", "", "Yansıtılmamış Maliyet — 7 Grubu (-)", "Unallocated Costs — Class 7 (-)"},
    {"F", "64", "Diğer Faaliyetlerden Olağan Gelir ve Kârlar", "Other Ordinary Income and Gains"},
    {"G", "65", "Diğer Faaliyetlerden Olağan Gider ve Zararlar (-)",
     "Other Ordinary Expenses and Losses (-)"},
    {"H", "66", "Finansman Giderleri (-)", "Finance Costs (-)"},
    {"I", "67", "Olağandışı Gelir ve Kârlar", "Extraordinary Income and Gains"},
    {"J", "68", "Olağandışı Gider ve Zararlar (-)", "Extraordinary Expenses and Losses (-)"},
    {"L", "69", "Kapanış ve Diğer 69 Hesapları", "Closing and Other Class-69 Accounts"},
    {"K", "", "Dönem Kârı Vergi ve Yasal Yükümlülük Karşılıkları (-)", "Corporate Tax Expense (-)"},
}};

// Each subtotal stands after the line `sonra` and adds the lines up to it
// onto the previous subtotal.
struct AraToplamTanimi {
    std::string_view id;
    // The letter of the line this subtotal follows. Entries must follow the order of kKalemler,
    // because gelirTablosuKur only checks the next unused subtotal against each line.
    std::string_view sonra;
    std::string_view tr;
    std::string_view en;
};

constexpr std::array<AraToplamTanimi, 6> kAraToplamlar = {{
    {"netSatis", "B", "NET SATIŞLAR", "NET SALES"},
    {"brutKar", "C", "BRÜT SATIŞ KÂRI (ZARARI)", "GROSS PROFIT (LOSS)"},
    {"faaliyetKari", "E", "FAALİYET KÂRI (ZARARI)", "OPERATING PROFIT (LOSS)"},
    {"olaganKar", "H", "OLAĞAN KÂR (ZARAR)", "ORDINARY PROFIT (LOSS)"},
    {"vergiOncesi", "L", "DÖNEM KÂRI (ZARARI) — VERGİ ÖNCESİ", "PROFIT (LOSS) BEFORE TAX"},
    {"netKar", "K", "DÖNEM NET KÂRI (ZARARI)", "NET PROFIT (LOSS)"},
}};

// Positions of E and K in kKalemler; they must stay in step with the array.
constexpr std::size_t kEKalemi = 4;
constexpr std::size_t kKKalemi = 11;

// The line of a class-6 account: 691 on K, the rest by group; none otherwise.
std::optional<std::size_t> kalemSirasi(std::string_view kod) {
    // Only class-6 codes map to a line. Class-7 accounts reach line E through the separate sum in
    // gelirTablosuKur, not through here.
    if (kod.empty() || kod.front() != '6') return std::nullopt;
    // Checked before the group search, otherwise 691 would match group "69" and land on L.
    if (kod == "691") return kKKalemi;
    // A one-character code "6" gives "6" here, which matches no group and yields none.
    const std::string_view grup = kod.substr(0, 2);
    for (std::size_t sira = 0; sira < kKalemler.size(); ++sira) {
        if (!kKalemler[sira].grup.empty() && kKalemler[sira].grup == grup) return sira;
    }
    return std::nullopt;
}

TabloHesabi gelirSatiri(const AnaHesap& hesap) {
    // The row amount is minus the balance, rounded to kuruş. For example, a credit balance of
    // -1000 on 600 becomes +1000 income, and a debit of 250 on 610 becomes -250.
    return {hesap.kod, hesap.ad, kurusaYuvarla(-hesap.bakiye), hesap.ters, hesap};
}

double bakiyesi(const HesapCozumu& cozum, const char* kod) {
    // An absent code reads as 0.
    const auto hesap = cozum.hesaplar.find(kod);
    return hesap == cozum.hesaplar.end() ? 0.0 : hesap->second.bakiye;
}

} // namespace

GelirTablosu gelirTablosuKur(const HesapCozumu& cozum) {
    GelirTablosu gelir;
    // All twelve lines exist up front, with amount 0, so indices from kalemSirasi and kEKalemi are
    // always valid and empty lines still appear in `sira`.
    for (const KalemTanimi& tanim : kKalemler)
        gelir.kalemler.push_back(
            {std::string(tanim.kod), std::string(tanim.tr), std::string(tanim.en), 0, {}});

    double yedinciSinif = 0;
    for (const auto& [kod, hesap] : cozum.hesaplar) {
        // Every class-7 account is summed whatever its line, rounding at each step so
        // floating-point error does not accumulate.
        if (hesap.sinif == "7") yedinciSinif = kurusaYuvarla(yedinciSinif + hesap.bakiye);
        const std::optional<std::size_t> sira = kalemSirasi(kod);
        if (!sira) continue;
        GelirKalemi& kalem = gelir.kalemler[*sira];
        kalem.hesaplar.push_back(gelirSatiri(hesap));
        kalem.tutar = kurusaYuvarla(kalem.tutar + kalem.hesaplar.back().tutar);
    }
    // Under option 7/A class 7 is emptied into class 6 or inventory at period
    // end; what is left is a cost not yet in any line, shown on its own.
    if (!sifirMi(yedinciSinif)) {
        // E carries minus the net class-7 balance. A debit remainder of 500 becomes -500, lowering
        // operating profit.
        GelirKalemi& e = gelir.kalemler[kEKalemi];
        e.tutar = kurusaYuvarla(-yedinciSinif);
        for (const auto& [kod, hesap] : cozum.hesaplar) {
            // Zero-balance class-7 accounts are left out of E's rows.
            if (hesap.sinif == "7" && !sifirMi(hesap.bakiye))
                e.hesaplar.push_back(gelirSatiri(hesap));
        }
    }

    // Running sum of every line so far; each subtotal is a snapshot of it. For example, at B it is
    // A+B (net sales), and after E it is A through E (operating profit).
    double birikmis = 0;
    std::size_t araSirasi = 0;
    for (const GelirKalemi& kalem : gelir.kalemler) {
        birikmis = kurusaYuvarla(birikmis + kalem.tutar);
        gelir.sira.push_back({"kalem", kalem.kod});
        // araSirasi advances only on a match, so each line pushes at most one subtotal. Twelve
        // lines plus six subtotals give the 18 entries.
        if (araSirasi < kAraToplamlar.size() && kAraToplamlar[araSirasi].sonra == kalem.kod) {
            const AraToplamTanimi& tanim = kAraToplamlar[araSirasi++];
            gelir.araToplamlar[std::string(tanim.id)] = {
                std::string(tanim.id), std::string(tanim.tr), std::string(tanim.en), birikmis};
            gelir.sira.push_back({"ara", std::string(tanim.id)});
        }
    }

    // The raw class-7 sum with debit positive, the opposite sign of line E's amount.
    gelir.yansitilmamis = yedinciSinif;
    gelir.kapanisYapilmis = !sifirMi(bakiyesi(cozum, "690")) || !sifirMi(bakiyesi(cozum, "692"));
    return gelir;
}

const GelirKalemi* gelirKalemi(const GelirTablosu& gelir, std::string_view kod) {
    // Linear search over the twelve lines. The pointer stays valid only while `gelir` is alive and
    // its `kalemler` is not resized.
    const auto bulunan = std::find_if(gelir.kalemler.begin(), gelir.kalemler.end(),
                                      [&](const GelirKalemi& k) { return k.kod == kod; });
    return bulunan == gelir.kalemler.end() ? nullptr : &*bulunan;
}

double araToplamTutari(const GelirTablosu& gelir, std::string_view id) {
    const auto bulunan = gelir.araToplamlar.find(std::string(id));
    return bulunan == gelir.araToplamlar.end() ? 0.0 : bulunan->second.tutar;
}

std::optional<GelirKalemAdi> hesabinGelirKalemi(std::string_view hesapKodu) {
    // Uses the same mapping as the build, so any class-7 code yields none even though line E holds
    // class-7 balances.
    const auto sira = kalemSirasi(hesapKodu);
    if (!sira) return std::nullopt;
    const KalemTanimi& k = kKalemler[*sira];
    return GelirKalemAdi{k.kod, k.tr, k.en};
}

std::optional<GelirKalemAdi> gelirKalemiAdi(std::string_view harf) {
    // Searches by letter, so E is found here although no account code maps to it.
    for (const KalemTanimi& k : kKalemler)
        if (k.kod == harf) return GelirKalemAdi{k.kod, k.tr, k.en};
    return std::nullopt;
}

} // namespace dengemat
