// Reading date texts and counting days in the proleptic Gregorian calendar.
#include "formula/dax/tarih.h"

#include <array>

namespace dengemat::dax {

namespace {

// This is the Gregorian rule: 1900 is not a leap year and 2000 is. A zero remainder stays zero for
// negative years, so those work too.
bool artikYil(std::int64_t yil) {
    return (yil % 4 == 0 && yil % 100 != 0) || yil % 400 == 0;
}

int ayinGunleri(std::int64_t yil, int ay) {
    static constexpr std::array<int, 12> gunler = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Callers must pass ay in 1..12, since it indexes the table directly; gecerliGun checks that
    // first.
    return ay == 2 && artikYil(yil) ? 29 : gunler[static_cast<std::size_t>(ay - 1)];
}

// Days since 1970-01-01, counting whole 400-year eras of 146097 days.
std::int64_t gunSayisi(std::int64_t yil, int ay, int gun) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end of a year.
    const std::int64_t y = ay <= 2 ? yil - 1 : yil;
    // This is floor division: y = -1 gives era -1, not 0.
    const std::int64_t devir = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t devirYili = y - devir * 400;
    // This is the day within the March-based year: 1 March is 0, and 1 January (ay + 9 = 10) is
    // (1530 + 2) / 5 = 306.
    const std::int64_t yilGunu = (153 * (ay > 2 ? ay - 3 : ay + 9) + 2) / 5 + gun - 1;
    const std::int64_t devirGunu = devirYili * 365 + devirYili / 4 - devirYili / 100 + yilGunu;
    // For 1970-01-01 the count comes to 4 * 146097 + 135080 = 719468, so subtracting it makes that
    // day 0.
    return devir * 146097 + devirGunu - 719468;
}

// The number with zeros in front up to `genislik` digits.
std::string sifirli(std::int64_t sayi, std::size_t genislik) {
    std::string rakamlar = std::to_string(sayi);
    if (rakamlar.size() < genislik) rakamlar.insert(0, genislik - rakamlar.size(), '0');
    return rakamlar;
}

// Reads 1 to `enCok` digits at `i`.
std::optional<int> rakamlar(std::string_view metin, std::size_t& i, std::size_t enCok) {
    const std::size_t bas = i;
    int deger = 0;
    // At most enCok digits are read, here at most four, so the int cannot overflow; the run stops
    // early at any non-digit.
    while (i < metin.size() && i - bas < enCok && metin[i] >= '0' && metin[i] <= '9')
        deger = deger * 10 + (metin[i++] - '0');
    if (i == bas) return std::nullopt;
    return deger;
}

std::optional<std::int64_t> gecerliGun(int yil, int ay, int gun) {
    if (ay < 1 || ay > 12 || gun < 1 || gun > ayinGunleri(yil, ay)) return std::nullopt;
    return gunSayisi(yil, ay, gun);
}

} // namespace

std::optional<std::int64_t> tarihGunu(std::string_view metin) {
    std::size_t i = 0;
    const auto ilk = rakamlar(metin, i, 4);
    if (!ilk || i >= metin.size()) return std::nullopt;
    if (metin[i] == '.') {
        // day.month.year, the whole text.
        ++i;
        const auto ay = rakamlar(metin, i, 2);
        // The day is read as up to four digits and is only bounded by 31 here; gecerliGun checks
        // it against the month.
        if (!ay || i >= metin.size() || metin[i] != '.' || *ilk > 31) return std::nullopt;
        ++i;
        const std::size_t yilBasi = i;
        const auto yil = rakamlar(metin, i, 4);
        if (!yil || i - yilBasi != 4 || i != metin.size()) return std::nullopt;
        return gecerliGun(*yil, *ay, *ilk);
    }
    const char ayrac = metin[i];
    if (ayrac != '-' && ayrac != '/') return std::nullopt;
    ++i;
    const auto ay = rakamlar(metin, i, 2);
    if (!ay || i >= metin.size() || (metin[i] != '-' && metin[i] != '/')) return std::nullopt;
    ++i;
    const auto gun = rakamlar(metin, i, 2);
    // A digit right after the day is refused, but any other tail is left unread, so
    // "2026-01-05T00:00" counts as a date.
    if (!gun || (i < metin.size() && metin[i] >= '0' && metin[i] <= '9')) return std::nullopt;
    return gecerliGun(*ilk, *ay, *gun);
}

std::string tarihMetni(std::int64_t gun) {
    // The inverse of gunSayisi.
    const std::int64_t z = gun + 719468;
    const std::int64_t devir = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t devirGunu = z - devir * 146097;
    const std::int64_t devirYili =
        (devirGunu - devirGunu / 1460 + devirGunu / 36524 - devirGunu / 146096) / 365;
    const std::int64_t yilGunu = devirGunu - (365 * devirYili + devirYili / 4 - devirYili / 100);
    // mp numbers months from March: yilGunu 306 gives mp 10, so ay is 1 and the year goes up by
    // one.
    const std::int64_t mp = (5 * yilGunu + 2) / 153;
    const std::int64_t gunu = yilGunu - (153 * mp + 2) / 5 + 1;
    const std::int64_t ay = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t yil = devirYili + devir * 400 + (ay <= 2 ? 1 : 0);
    return sifirli(yil, 4) + "-" + sifirli(ay, 2) + "-" + sifirli(gunu, 2);
}

} // namespace dengemat::dax
