// Text forms and coercions of DAX values.
#include "formula/dax/deger.h"

#include <charconv>
#include <cmath>

#include "base/sayi_metni.h"

namespace dengemat::dax {

std::string metne(const DaxDeger& deger) {
    if (deger.sayiMi()) return sayiMetni(deger.sayiDegeri());
    if (deger.metinMi()) return deger.metinDegeri();
    if (deger.mantikMi()) return deger.mantikDegeri() ? "TRUE" : "FALSE";
    // Blank and table values both reach this line and give empty text.
    return {};
}

std::string anahtarMetni(const DaxDeger& deger) {
    // Blank and "" share one key, so in keys and comparisons they count as equal.
    if (deger.bosVeyaBosMetinMi()) return std::string(bosAnahtar);
    return metne(deger);
}

std::optional<double> metniSayiOku(std::string_view metin) {
    const auto bas = metin.find_first_not_of(" \t\r\n");
    if (bas == std::string_view::npos) return std::nullopt;
    // Trims both ends: "  12 " becomes "12".
    metin = metin.substr(bas, metin.find_last_not_of(" \t\r\n") - bas + 1);
    std::string duz(metin);
    // Only the first comma is turned into a point. "1,5" reads as 1.5, but "1,000,5" fails at its
    // second comma.
    if (const auto virgul = duz.find(','); virgul != std::string::npos) duz[virgul] = '.';
    // from_chars takes no leading "+".
    const std::size_t atla = duz[0] == '+' && duz.size() > 1 && duz[1] != '-' ? 1 : 0;
    double sonuc = 0;
    const char* son = duz.data() + duz.size();
    const auto [ptr, hata] = std::from_chars(duz.data() + atla, son, sonuc);
    // The whole rest of the text must be consumed, so "12abc" gives none.
    if (hata != std::errc() || ptr != son) return std::nullopt;
    return sonuc;
}

std::optional<double> sayiOku(const DaxDeger& deger) {
    if (deger.sayiMi()) return deger.sayiDegeri();
    if (deger.mantikMi()) return deger.mantikDegeri() ? 1.0 : 0.0;
    // Tested before the text case, which would give none for "".
    if (deger.bosVeyaBosMetinMi()) return 0.0;
    if (deger.metinMi()) return metniSayiOku(deger.metinDegeri());
    return std::nullopt;
}

double sayiya(const DaxDeger& deger) {
    return sayiOku(deger).value_or(0.0);
}

bool mantiga(const DaxDeger& deger) {
    if (deger.mantikMi()) return deger.mantikDegeri();
    if (deger.sayiMi()) return deger.sayiDegeri() != 0.0;
    // Any non-empty text is true, including "0" and "FALSE".
    if (deger.metinMi()) return !deger.metinDegeri().empty();
    return false;
}

} // namespace dengemat::dax
