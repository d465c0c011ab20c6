/*
 * Holds fixed Turkish–English name tables for the analysis model and looks names up in them. It
 * also quotes names and text for DAX. Lookups scan the arrays in order. The DAX helpers escape by
 * doubling the closing delimiter, and a table name is quoted unless it is a plain ASCII
 * identifier.
 */
#include "excel/model_adlari.h"

#include <algorithm>
#include <array>

namespace dengemat {

namespace {

// Each key appears once, and the array size must equal the entry count. Several keys share a
// display name: hesap and hesapAd are both "Hesap"/"Account", mDonem and dDonem are both
// "Dönem"/"Period". So a display name does not identify a single key.
constexpr std::array<ModelAdi, 38> kAdlar = {{
    {"mizan", "Mizan", "TrialBalance"},
    {"hesap", "Hesap", "Account"},
    {"donem", "Donem", "Period"},
    {"mDonem", "Dönem", "Period"},
    {"hesapKodu", "Hesap Kodu", "Account Code"},
    {"altKod", "Alt Hesap Kodu", "Sub-account Code"},
    {"altAd", "Alt Hesap Adı", "Sub-account Name"},
    {"borc", "Borç", "Debit"},
    {"alacak", "Alacak", "Credit"},
    {"bakiye", "Bakiye", "Balance"},
    {"tutar", "Tutar", "Amount"},
    {"kaynak", "Kaynak", "Source"},
    {"hesapAd", "Hesap", "Account"},
    {"grupKodu", "Grup Kodu", "Group Code"},
    {"grup", "Grup", "Group"},
    {"sinif", "Sınıf", "Class"},
    {"bolum", "Bölüm", "Section"},
    {"taraf", "Taraf", "Side"},
    {"gtKod", "GT Kod", "IS Code"},
    {"gtKalem", "GT Kalem", "IS Line"},
    {"gtGrup", "GT Grup", "IS Group"},
    {"duzenleyici", "Düzenleyici", "Contra"},
    {"dDonem", "Dönem", "Period"},
    {"tarih", "Tarih", "Date"},
    {"yil", "Yıl", "Year"},
    {"ay", "Ay", "Months"},
    {"sira", "Sıra", "Order"},
    {"demo", "Demo", "Demo"},
    {"aktif", "Aktif", "Assets"},
    {"pasif", "Pasif", "Liabilities"},
    {"gelirTablosu", "Gelir Tablosu", "Income Statement"},
    {"maliyet", "Maliyet", "Cost"},
    {"nazim", "Nazım", "Memorandum"},
    {"serbest", "Serbest", "Free"},
    {"mizanKaynak", "Mizan", "Trial balance"},
    {"hesaplanan", "Hesaplanan", "Calculated"},
    {"evet", "Evet", "Yes"},
    {"hayir", "Hayır", "No"},
}};

// The letters follow statement order with L before K, and the list has twelve entries; A and B
// share the Sales label.
constexpr std::array<GtGrubu, 12> kGtGruplari = {{
    {"A", "Satış", "Sales"},
    {"B", "Satış", "Sales"},
    {"C", "SMM", "COGS"},
    {"D", "Faaliyet Gideri", "Operating Expense"},
    {"E", "Faaliyet Gideri", "Operating Expense"},
    {"F", "Diğer Gelir", "Other Income"},
    {"G", "Diğer Gider", "Other Expense"},
    {"H", "Finansman", "Finance"},
    {"I", "Olağandışı Gelir", "Extraordinary Income"},
    {"J", "Olağandışı Gider", "Extraordinary Expense"},
    {"L", "Kapanış", "Closing"},
    {"K", "Vergi", "Tax"},
}};

// Accepts only characters that may start a bare DAX table name: ASCII letters and underscore.
bool asciiHarf(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Doubles every occurrence of c, so "a]b" with ']' becomes "a]]b".
std::string ikile(std::string_view metin, char c) {
    std::string sonuc;
    for (const char x : metin) {
        sonuc += x;
        if (x == c) sonuc += c;
    }
    return sonuc;
}

} // namespace

std::span<const ModelAdi> modelAdlari() {
    return kAdlar;
}

std::string_view modelAdi(std::string_view anahtar, Dil dil) {
    const auto yer = std::find_if(kAdlar.begin(), kAdlar.end(),
                                  [&](const ModelAdi& a) { return a.anahtar == anahtar; });
    if (yer == kAdlar.end()) return anahtar;
    return dil == Dil::en ? yer->en : yer->tr;
}

bool tabloAnahtariMi(std::string_view anahtar) {
    return anahtar == "mizan" || anahtar == "hesap" || anahtar == "donem";
}

std::span<const GtGrubu> gtGruplari() {
    return kGtGruplari;
}

std::optional<std::string_view> gtGrubu(std::string_view harf, Dil dil) {
    for (const GtGrubu& g : kGtGruplari)
        if (g.harf == harf) return dil == Dil::en ? g.en : g.tr;
    return std::nullopt;
}

std::string daxTabloAdi(std::string_view ad) {
    // "Mizan" and "Hesap2" stay bare, while "2Hesap" and "Gelir Tablosu" are quoted. Any non-ASCII
    // byte, such as one in "Dönem", fails the test and forces quotes. An empty name becomes "''".
    const bool yalin = !ad.empty() && asciiHarf(ad.front()) &&
                       std::all_of(ad.begin(), ad.end(),
                                   [](char c) { return asciiHarf(c) || (c >= '0' && c <= '9'); });
    return yalin ? std::string(ad) : "'" + ikile(ad, '\'') + "'";
}

std::string daxSutun(std::string_view tablo, std::string_view sutun) {
    // For example, ("Hesap", "GT Kod") gives "Hesap[GT Kod]".
    return daxTabloAdi(tablo) + "[" + ikile(sutun, ']') + "]";
}

std::string daxOlcu(std::string_view ad) {
    return "[" + ikile(ad, ']') + "]";
}

std::string daxMetin(std::string_view metin) {
    return "\"" + ikile(metin, '"') + "\"";
}

} // namespace dengemat
