/*
 * Builds the column letters and the export file name of a workbook. The file name is made from the
 * cleaned company name and the period that sorts last under donemSirala, with "/" turned to "-"
 * before cleaning.
 */
#include "excel/kitap_adlari.h"

#include "workspace/donem_kurallari.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

// Every run of the characters a file name cannot hold as one blank, trimmed.
std::string temizle(std::string_view ad) {
    std::string sonuc;
    bool boslukta = false;
    for (const char c : ad) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            if (!boslukta) sonuc += ' ';
            boslukta = true;
            continue;
        }
        boslukta = false;
        sonuc += c;
    }
    return kirp(sonuc);
}

} // namespace

std::string harf(std::size_t sutun) {
    std::string s;
    // This is base-26 numbering with no zero digit. n starts at sutun+1, and each step prepends
    // (n-1)%26 as a letter, then moves on with (n-1)/26. For sutun 27: n=28 gives 'B', then n=1
    // gives 'A', so the result is "AB".
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

std::string excelDosyaAdi(std::string_view firma, const std::vector<Donem>& donemler, Dil dil) {
    const bool en = dil == Dil::en;
    std::string ad = temizle(firma);
    if (ad.empty()) ad = en ? "Company" : "Firma";
    ad += en ? "_FinancialAnalysis_" : "_FinansalAnaliz_";
    if (!donemler.empty()) {
        std::string donem = donemSirala(donemler).back().ad;
        for (char& c : donem)
            if (c == '/') c = '-';
        ad += temizle(donem);
    }
    return ad + ".xlsx";
}

} // namespace dengemat
