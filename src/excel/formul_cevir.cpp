/*
 * Converts an Excel formula written with Turkish function names and separators into its English
 * form. It first decides whether the formula uses Turkish separators, that is, a semicolon outside
 * quotes. It then scans once: quoted text is copied, each word is upper-cased the Turkish way and
 * looked up in kIsimler when "(" follows, and DOĞRU and YANLIŞ are translated even without a call.
 * With Turkish separators, ";" becomes "," and a comma between two digits becomes a decimal point.
 */
#include "excel/formul_cevir.h"

#include <array>
#include <utility>

#include "workspace/metin.h"

namespace dengemat {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 107> kIsimler = {{
    {"TOPLA", "SUM"}, {"ORTALAMA", "AVERAGE"}, {"MAK", "MAX"}, {"MİN", "MIN"}, {"MIN", "MIN"},
    {"BAĞ_DEĞ_SAY", "COUNT"}, {"BAĞ_DEĞ_DOLU_SAY", "COUNTA"}, {"BOŞLUKSAY", "COUNTBLANK"},
    {"EĞER", "IF"}, {"EĞERHATA", "IFERROR"}, {"EĞERYOKSA", "IFNA"}, {"ÇOKEĞER", "IFS"},
    {"EĞERSAY", "COUNTIF"}, {"ÇOKEĞERSAY", "COUNTIFS"}, {"ETOPLA", "SUMIF"},
    {"ÇOKETOPLA", "SUMIFS"}, {"EĞERORTALAMA", "AVERAGEIF"}, {"ÇOKEĞERORTALAMA", "AVERAGEIFS"},
    {"ÇOKEĞERMAK", "MAXIFS"}, {"ÇOKEĞERMİN", "MINIFS"}, {"VE", "AND"}, {"YADA", "OR"},
    {"DEĞİL", "NOT"}, {"ÖZDEŞ", "EXACT"}, {"DÜŞEYARA", "VLOOKUP"}, {"YATAYARA", "HLOOKUP"},
    {"ÇAPRAZARA", "XLOOKUP"}, {"ÇAPRAZEŞLEŞTİR", "XMATCH"}, {"İNDİS", "INDEX"},
    {"KAÇINCI", "MATCH"}, {"KAYDIR", "OFFSET"}, {"SEÇ", "CHOOSE"}, {"YUVARLA", "ROUND"},
    {"YUKARIYUVARLA", "ROUNDUP"}, {"AŞAĞIYUVARLA", "ROUNDDOWN"}, {"TAVANAYUVARLA", "CEILING"},
    {"TABANAYUVARLA", "FLOOR"}, {"NSAT", "TRUNC"}, {"TAMSAYI", "INT"}, {"MUTLAK", "ABS"},
    {"KAREKÖK", "SQRT"}, {"MOD", "MOD"}, {"ÇARPIM", "PRODUCT"}, {"TOPLA.ÇARPIM", "SUMPRODUCT"},
    {"KUVVET", "POWER"}, {"BİRLEŞTİR", "CONCATENATE"}, {"METİNBİRLEŞTİR", "TEXTJOIN"},
    {"SOLDAN", "LEFT"}, {"SAĞDAN", "RIGHT"}, {"PARÇAAL", "MID"}, {"UZUNLUK", "LEN"},
    {"KIRP", "TRIM"}, {"BÜYÜKHARF", "UPPER"}, {"KÜÇÜKHARF", "LOWER"}, {"YAZIM", "PROPER"},
    {"YERİNEKOY", "SUBSTITUTE"}, {"DEĞİŞTİR", "REPLACE"}, {"BUL", "FIND"}, {"MBUL", "SEARCH"},
    {"METNEÇEVİR", "TEXT"}, {"SAYIYAÇEVİR", "VALUE"}, {"YİNELE", "REPT"}, {"BUGÜN", "TODAY"},
    {"ŞİMDİ", "NOW"}, {"TARİH", "DATE"}, {"YIL", "YEAR"}, {"AY", "MONTH"}, {"GÜN", "DAY"},
    {"HAFTANINGÜNÜ", "WEEKDAY"}, {"SERİAY", "EOMONTH"}, {"SERİTARİH", "EDATE"},
    {"TAMİŞGÜNÜ", "NETWORKDAYS"}, {"İŞGÜNÜ", "WORKDAY"}, {"ETARİHLİ", "DATEDIF"},
    {"EBOŞSA", "ISBLANK"}, {"ESAYIYSA", "ISNUMBER"}, {"EMETİNSE", "ISTEXT"},
    {"EHATALIYSA", "ISERROR"}, {"BENZERSİZ", "UNIQUE"}, {"SIRALA", "SORT"}, {"FİLTRE", "FILTER"},
    {"SIRALI", "SEQUENCE"}, {"ÇOKETOPLA.", "SUMIFS"}, {"ORTANCA", "MEDIAN"},
    {"ENÇOK_OLAN", "MODE"}, {"STDSAPMA", "STDEV"}, {"BÜYÜK", "LARGE"}, {"KÜÇÜK", "SMALL"},
    {"RANK", "RANK"}, {"YÜZDEBİRLİK", "PERCENTILE"}, {"DOĞRU", "TRUE"}, {"YANLIŞ", "FALSE"},
    {"TUTARYAZIYLA", "TUTAR_YAZIYLA"}, {"VKN_GEÇERLİ", "VKN_GECERLI"},
    {"TCKN_GEÇERLİ", "TCKN_GECERLI"}, {"IBAN_GEÇERLİ", "IBAN_GECERLI"},
    {"İBAN_GEÇERLİ", "IBAN_GECERLI"}, {"İBAN_BANKA_KODU", "IBAN_BANKA_KODU"},
    {"EAN13_GEÇERLİ", "EAN13_GECERLI"}, {"EAN13_KONTROL_HANESİ", "EAN13_KONTROL_HANESI"},
    {"KDV_DAHİL", "KDV_DAHIL"}, {"KDV_HARİÇ", "KDV_HARIC"}, {"TEVKİFAT", "TEVKIFAT"},
    {"İŞGÜNÜ_TR", "ISGUNU_TR"}, {"İŞGÜNLERİ_TR", "ISGUNLERI_TR"}, {"TATİL_Mİ_TR", "TATIL_MI_TR"},
    {"TATİL_ADI_TR", "TATIL_ADI_TR"},
}};
// clang-format on

bool rakamMi(char c) {
    return c >= '0' && c <= '9';
}

// The Turkish letters beyond ASCII, as their two UTF-8 bytes.
bool turkceHarfMi(std::string_view s, std::size_t i) {
    // Needs two bytes at i, so a lone lead byte at the end of s is not a letter.
    if (i + 1 >= s.size()) return false;
    for (const std::string_view h : {"Ç", "Ğ", "İ", "Ö", "Ş", "Ü", "ç", "ğ", "ı", "ö", "ş", "ü"})
        if (s.substr(i, 2) == h) return true;
    return false;
}

// Bytes of the word character at i: 0 when none. Digits and "." only
// continue a word.
std::size_t kelimeKarakteri(std::string_view s, std::size_t i, bool ilk) {
    // Digits and "." continue a word, so TOPLA.ÇARPIM and a cell reference such as A1 are each
    // read as one word.
    const char c = s[i];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return 1;
    if (!ilk && (rakamMi(c) || c == '.')) return 1;
    return turkceHarfMi(s, i) ? 2 : 0;
}

// Text in quotes from i (at the quote) to its closing quote, "" inside "...".
std::size_t tirnakSonu(std::string_view s, std::size_t i) {
    // A doubled quote is an escape only inside double quotes. A single-quoted sheet name ends at
    // its first closing quote, and an unclosed quote runs to the end.
    const char q = s[i];
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == q) {
            if (q == '"' && j + 1 < s.size() && s[j + 1] == '"') {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

bool turkceAyrilmis(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Semicolons inside quotes are skipped, so ="a;b" alone is not taken as Turkish.
        if (s[i] == '"' || s[i] == '\'') {
            i = tirnakSonu(s, i);
        } else if (s[i] == ';') {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace

std::string formulCevir(std::string_view s) {
    // Decided once for the whole formula, before any rewriting.
    const bool turkce = turkceAyrilmis(s);
    std::string sonuc;
    sonuc.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const std::size_t son = tirnakSonu(s, i);
            sonuc.append(s.substr(i, son - i));
            i = son;
            continue;
        }
        if (const std::size_t n = kelimeKarakteri(s, i, true); n > 0) {
            std::size_t j = i + n;
            bool rakamli = false;
            while (j < s.size()) {
                const std::size_t m = kelimeKarakteri(s, j, false);
                if (m == 0) break;
                rakamli = rakamli || rakamMi(s[j]);
                j += m;
            }
            const std::string_view kelime = s.substr(i, j - i);
            const std::string buyuk = turkceBuyukHarf(kelime);
            // The "(" must follow at once; "TOPLA (" with a blank keeps its Turkish name.
            const bool cagri = j < s.size() && s[j] == '(';
            std::string_view yerine = kelime;
            if (cagri) {
                for (const auto& [tr, en] : kIsimler)
                    if (tr == buyuk) yerine = en;
            } else if (!rakamli && buyuk == "DOĞRU") {
                yerine = "TRUE";
            } else if (!rakamli && buyuk == "YANLIŞ") {
                yerine = "FALSE";
            }
            sonuc += yerine;
            i = j;
            continue;
        }
        if (turkce && c == ';') {
            sonuc += ',';
        } else if (turkce && c == ',' && i > 0 && i + 1 < s.size() && rakamMi(s[i - 1]) &&
                   rakamMi(s[i + 1])) {
            sonuc += '.';
        } else {
            sonuc += c;
        }
        ++i;
    }
    return sonuc;
}

} // namespace dengemat
