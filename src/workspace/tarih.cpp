// Date and time stamp texts through std::chrono's civil calendar.
#include "workspace/tarih.h"

#include <optional>

namespace dengemat {

namespace {

// Zero-padded decimal of a non-negative number, at least `genislik` digits.
std::string dolgulu(long long deger, int genislik) {
    // The magnitude is padded and then the sign is put back, so (-5, 4) gives "-0005".
    std::string rakamlar = std::to_string(deger < 0 ? -deger : deger);
    if (rakamlar.size() < static_cast<std::size_t>(genislik)) {
        rakamlar.insert(0, static_cast<std::size_t>(genislik) - rakamlar.size(), '0');
    }
    return deger < 0 ? "-" + rakamlar : rakamlar;
}

// The digits at [bas, bas + n) as a number; none when any is not a digit.
std::optional<int> rakamOku(std::string_view metin, std::size_t bas, std::size_t n) {
    // The length check comes first, so a short text returns none rather than being read past its
    // end. For example, ("2025-12-31", 5, 2) gives 12.
    if (metin.size() < bas + n) return std::nullopt;
    int deger = 0;
    for (std::size_t i = bas; i < bas + n; ++i) {
        if (metin[i] < '0' || metin[i] > '9') return std::nullopt;
        deger = deger * 10 + (metin[i] - '0');
    }
    return deger;
}

std::optional<std::chrono::year_month_day> isoTarih(std::string_view metin) {
    const auto yil = rakamOku(metin, 0, 4);
    const auto ay = rakamOku(metin, 5, 2);
    const auto gun = rakamOku(metin, 8, 2);
    // The day digits at 8..9 prove the text has at least 10 characters before [4] and [7] are
    // read. ok() then rejects dates like "2025-02-30".
    if (!yil || !ay || !gun || metin[4] != '-' || metin[7] != '-') return std::nullopt;
    const std::chrono::year_month_day tarih{std::chrono::year{*yil},
                                            std::chrono::month{static_cast<unsigned>(*ay)},
                                            std::chrono::day{static_cast<unsigned>(*gun)}};
    if (!tarih.ok()) return std::nullopt;
    return tarih;
}

std::string tarihYaz(const std::chrono::year_month_day& t, Dil dil) {
    const std::string yil = dolgulu(static_cast<int>(t.year()), 4);
    const std::string ay = dolgulu(static_cast<unsigned>(t.month()), 2);
    const std::string gun = dolgulu(static_cast<unsigned>(t.day()), 2);
    return dil == Dil::tr ? gun + "." + ay + "." + yil : yil + "-" + ay + "-" + gun;
}

} // namespace

std::string tarihBicimle(std::string_view iso, Dil dil) {
    const auto tarih = isoTarih(iso);
    // A date alone, or one followed by 'T' or ' ', is formatted with its time ignored.
    // "2025-12-31x", or any text that is not a date, comes back unchanged.
    if (!tarih || (iso.size() > 10 && iso[10] != 'T' && iso[10] != ' ')) return std::string(iso);
    return tarihYaz(*tarih, dil);
}

std::string zamanBicimle(std::chrono::system_clock::time_point an, Dil dil,
                         std::chrono::minutes yerelFark) {
    using namespace std::chrono;
    // The time is floored to whole minutes, shifted by the offset, then split into day and time of
    // day. For example, 2025-12-31T22:30Z at +180 minutes gives "01.01.2026 01:30" in Turkish.
    const auto yerel = floor<minutes>(an) + yerelFark;
    const auto gun = floor<days>(yerel);
    const hh_mm_ss saat{yerel - gun};
    return tarihYaz(year_month_day{gun}, dil) + " " + dolgulu(saat.hours().count(), 2) + ":" +
           dolgulu(saat.minutes().count(), 2);
}

std::string zamanBicimle(std::string_view damga, Dil dil, std::chrono::minutes yerelFark) {
    using namespace std::chrono;
    const auto tarih = isoTarih(damga);
    const auto saat = rakamOku(damga, 11, 2);
    const auto dakika = rakamOku(damga, 14, 2);
    // Reading the minutes proves at least 16 characters, so [10] and [13] are in range. Whatever
    // lies between the minutes and the final 'Z', such as seconds, is not read.
    if (!tarih || !saat || !dakika || damga[10] != 'T' || damga[13] != ':' || *saat > 23 ||
        *dakika > 59 || damga.back() != 'Z')
        return std::string(damga);
    const auto an = sys_days{*tarih} + hours{*saat} + minutes{*dakika};
    return zamanBicimle(time_point_cast<system_clock::duration>(an), dil, yerelFark);
}

// A month outside 1..12 rolls into the neighbouring years, using floor division for negatives.
// (2025, 13) gives "2026-01-31", and (2024, 2) gives "2024-02-29".
std::string ayinSonGunu(int yil, int ay) {
    const long long sifirdanAy = static_cast<long long>(yil) * 12 + (ay - 1);
    const long long yilNormal = sifirdanAy >= 0 ? sifirdanAy / 12 : (sifirdanAy - 11) / 12;
    const long long ayNormal = sifirdanAy - yilNormal * 12 + 1;
    const bool artik = (yilNormal % 4 == 0 && yilNormal % 100 != 0) || yilNormal % 400 == 0;
    constexpr int kGunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int gun = ayNormal == 2 && artik ? 29 : kGunler[ayNormal - 1];
    return dolgulu(yilNormal, 4) + "-" + dolgulu(ayNormal, 2) + "-" + dolgulu(gun, 2);
}

// UTC with milliseconds, such as "2026-06-30T09:05:07.042Z". This is a form the text overload of
// zamanBicimle accepts.
std::string zamanDamgasi(std::chrono::system_clock::time_point an) {
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(an);
    const auto gun = floor<days>(ms);
    const year_month_day tarih{gun};
    const hh_mm_ss saat{ms - gun};
    return dolgulu(static_cast<int>(tarih.year()), 4) + "-" +
           dolgulu(static_cast<unsigned>(tarih.month()), 2) + "-" +
           dolgulu(static_cast<unsigned>(tarih.day()), 2) + "T" + dolgulu(saat.hours().count(), 2) +
           ":" + dolgulu(saat.minutes().count(), 2) + ":" + dolgulu(saat.seconds().count(), 2) +
           "." + dolgulu(saat.subseconds().count(), 3) + "Z";
}

} // namespace dengemat
