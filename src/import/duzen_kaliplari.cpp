// The layout table and the left-to-right header match.
#include "import/duzen_kaliplari.h"

#include <algorithm>

#include "import/desenler.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

// Only the first 40 rows are tried as header rows, so a header that starts lower down is never
// found and duzenEslestir returns none.
constexpr std::size_t kDuzenAramaSatiri = 40;
// A column found as a whole cell scores 1 and one found only as a leading or trailing word scores
// 0.6; the row score is their average, so six found columns with four whole and two partial give
// (4 + 1.2) / 6 ≈ 0.87.
constexpr double kTamPuan = 1.0;
constexpr double kKismiPuan = 0.6;

using Desenler = std::vector<std::string>;

// Shared by the classic and two-row layouts; the bare "hesap" also catches "hesap adi" as a
// partial match, but only when no cell in the rest of the row equals one of the code patterns
// outright.
const Desenler kKod5 = {"hesap kodu", "hesap kod", "hesap no", "kod", "hesap"};

// Each layout lists its columns in left-to-right table order, because the search for a column
// resumes after the previous one. In ciftBaslik6, for the row kod, ad, borc, alacak, borc, alacak
// this gives borc 2, alacak 3, borcBakiye 4 and alacakBakiye 5. The order of the layouts
// themselves is kept by kaynakTespit's stable sort when scores, found counts and sizes tie.
std::vector<DuzenKalibi> kaliplariKur() {
    return {
        {"kesinMizan",
         {"Kesin mizan düzeni (Borç/Alacak Toplamı + Kalanı)",
          "Final trial balance layout (totals + remaining)"},
         {{"kod", {"hesap kodu", "hesap kod", "kod"}, true},
          {"ad", {"hesap aciklamasi", "hesap adi", "aciklama"}, false},
          {"yok", {"dahil edilecek hesaplar"}, false},
          {"borc", {"borc toplami"}, true},
          {"alacak", {"alacak toplami"}, true},
          {"borcBakiye", {"borc kalani"}, true},
          {"alacakBakiye", {"alacak kalani"}, true}},
         std::nullopt},
        {"devirli",
         {"Devirli mizan (Devir Borç / Devir Alacak sütunlu)",
          "Trial balance with opening (carry-forward) columns"},
         {{"kod", {"hesap kodu", "hesap kod", "hesap no", "kod"}, true},
          {"ad", {"hesap adi", "hesap ismi", "hesap aciklamasi", "ad"}, false},
          {"yok", {"devir borc", "devir borç", "acilis borc", "onceki donem borc"}, true},
          {"yok", {"devir alacak", "acilis alacak", "onceki donem alacak"}, true},
          {"borc", {"borc", "donem borc", "borc toplami"}, true},
          {"alacak", {"alacak", "donem alacak", "alacak toplami"}, true},
          {"borcBakiye", {"borc bakiye", "borc bakiyesi", "borc kalani"}, false},
          {"alacakBakiye", {"alacak bakiye", "alacak bakiyesi", "alacak kalani"}, false}},
         IkiDilliMetin{"Devir (açılış) sütunları eşlenmez: kümülatif dönem sütunları kullanılır — "
                       "devir iki kez sayılmaz.",
                       "Opening (carry-forward) columns are not mapped: the cumulative period "
                       "columns are used so the opening is not counted twice."}},
        {"klasik6",
         {"Klasik TR mizan (6 sütun)", "Classic TR trial balance (6 columns)"},
         {{"kod", kKod5, true},
          {"ad", {"hesap adi", "hesap ismi", "hesap aciklamasi", "aciklama", "ad", "unvan"}, false},
          {"borc", {"borc", "borc toplami", "toplam borc", "borc tutari"}, true},
          {"alacak", {"alacak", "alacak toplami", "toplam alacak", "alacak tutari"}, true},
          {"borcBakiye", {"borc bakiye", "borc bakiyesi", "bakiye borc", "borclu bakiye"}, true},
          {"alacakBakiye",
           {"alacak bakiye", "alacak bakiyesi", "bakiye alacak", "alacakli bakiye"},
           true}},
         std::nullopt},
        {"ciftBaslik6",
         {"Çift başlıklı mizan (Tutar | Bakiye)",
          "Two-row header trial balance (Totals | Balance)"},
         {{"kod", kKod5, true},
          {"ad", {"hesap adi", "hesap ismi", "hesap aciklamasi", "aciklama", "ad"}, false},
          {"borc", {"borc"}, true},
          {"alacak", {"alacak"}, true},
          {"borcBakiye", {"borc"}, true},
          {"alacakBakiye", {"alacak"}, true}},
         IkiDilliMetin{"Üst başlık satırında \"Tutar\" ve \"Bakiye\" grupları vardır; ikinci "
                       "Borç/Alacak çifti bakiye sütunlarıdır.",
                       "The upper header row groups \"Totals\" and \"Balance\"; the second "
                       "debit/credit pair holds the balances."}},
        {"klasik5",
         {"Beş sütunlu mizan (tek bakiye)", "Five-column trial balance (single balance)"},
         {{"kod", {"hesap kodu", "hesap kod", "hesap no", "kod", "hesap", "account code"}, true},
          {"ad",
           {"hesap adi", "hesap ismi", "hesap aciklamasi", "ad", "aciklama", "account name"},
           false},
          {"borc", {"borc", "debit"}, true},
          {"alacak", {"alacak", "credit"}, true},
          {"bakiye", {"bakiye", "balance", "net bakiye", "kalan"}, true},
          {"yon",
           {"b a", "ba", "bakiye yonu", "yon", "d c", "b/a", "d/c", "borc/alacak", "dr/cr"},
           false}},
         std::nullopt},
        {"anahtar5",
         {"Anahtar başlıklı çıktı (hesap · ad · borc · alacak · bakiye)",
          "Key-named export (hesap · ad · borc · alacak · bakiye)"},
         {{"kod", {"hesap", "hesap kodu", "account code", "account_code"}, true},
          {"ad", {"ad", "hesap adi", "account name", "account_name"}, false},
          {"borc", {"borc", "total debit", "debit"}, true},
          {"alacak", {"alacak", "total credit", "credit"}, true},
          {"bakiye", {"bakiye", "balance"}, true}},
         std::nullopt},
    };
}

// Position of the first cell at or after `bas` that is one of the patterns
// (tam) or, failing that, starts or ends with one as a separate word.
std::optional<std::pair<std::size_t, bool>> hucreBul(const std::vector<std::string>& hucreler,
                                                     std::size_t bas, const Desenler& desenler) {
    // The whole-cell pass runs over all remaining cells first, so an exact match far to the right
    // beats a partial match nearer to `bas`.
    for (std::size_t sutun = bas; sutun < hucreler.size(); ++sutun)
        for (const std::string& desen : desenler)
            if (hucreler[sutun] == desen) return std::pair{sutun, true};
    // The pattern must be separated from the rest by a space: "borc" matches "borc toplami" and
    // "toplam borc" but not "borclu", nor a cell where it stands only in the middle. The leftmost
    // qualifying cell wins whichever pattern it matched.
    for (std::size_t sutun = bas; sutun < hucreler.size(); ++sutun) {
        const std::string& hucre = hucreler[sutun];
        for (const std::string& desen : desenler)
            if (hucre.starts_with(desen + " ") || hucre.ends_with(" " + desen))
                return std::pair{sutun, false};
    }
    return std::nullopt;
}

} // namespace

// Built once on first call; the vector is never changed afterwards, so the DuzenKalibi pointers
// stored in DuzenEslesmesi stay valid.
const std::vector<DuzenKalibi>& duzenKaliplari() {
    static const std::vector<DuzenKalibi> kaliplar = kaliplariKur();
    return kaliplar;
}

std::optional<DuzenEslesmesi> duzenEslestir(std::span<const HucreSatiri> satirlar,
                                            const DuzenKalibi& duzen) {
    // Strict `>` below keeps the topmost row when two rows score the same.
    std::optional<DuzenEslesmesi> enIyi;
    const std::size_t bakilan = std::min(satirlar.size(), kDuzenAramaSatiri);
    for (std::size_t satirNo = 0; satirNo < bakilan; ++satirNo) {
        std::vector<std::string> hucreler;
        std::size_t dolu = 0;
        // One normalised string per cell, so a found position is the zero-based column index in
        // the table row.
        for (const HucreDegeri& hucre : satirlar[satirNo]) {
            hucreler.push_back(baslikNormal(hucreMetni(hucre)));
            dolu += hucreler.back().empty() ? 0 : 1;
        }
        // Rows with fewer than two non-empty cells, such as titles and blank lines, cannot be a
        // header.
        if (dolu < 2) continue;

        DuzenEslesmesi eslesme{&duzen, static_cast<int>(satirNo), {}, 0, 0, {}};
        double toplam = 0;
        std::size_t bas = 0;
        bool uydu = true;
        // An optional column that is not found leaves `bas` where it was, so the next column may
        // still match cells to its left.
        for (const DuzenSutunu& sutun : duzen.sutunlar) {
            const auto bulunan = hucreBul(hucreler, bas, sutun.desenler);
            if (!bulunan) {
                if (sutun.zorunlu) {
                    uydu = false;
                    break;
                }
                continue;
            }
            const auto [konum, tam] = *bulunan;
            bas = konum + 1;
            ++eslesme.bulunan;
            toplam += tam ? kTamPuan : kKismiPuan;
            // Every "yok" position is collected; other fields use try_emplace, so if a field name
            // repeats, its first position stays.
            if (sutun.alan == "yok")
                eslesme.atlanan.push_back(konum);
            else
                eslesme.esleme.try_emplace(sutun.alan, konum);
        }
        if (!uydu) continue;
        // Missing optional columns do not lower the score: klasik5 with kod, borc and alacak whole
        // and bakiye partial gives 3.6 / 4 = 0.9. The max with 1 keeps the division defined when
        // nothing was found.
        eslesme.puan = toplam / static_cast<double>(std::max<std::size_t>(1, eslesme.bulunan));
        if (!enIyi || eslesme.puan > enIyi->puan) enIyi = std::move(eslesme);
    }
    return enIyi;
}

} // namespace dengemat
