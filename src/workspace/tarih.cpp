// Date and time stamp texts through std::chrono's civil calendar.
#include "workspace/tarih.h"

namespace dengemat {

namespace {

// Zero-padded decimal of a non-negative number, at least `genislik` digits.
std::string dolgulu(long long deger, int genislik) {
    std::string rakamlar = std::to_string(deger < 0 ? -deger : deger);
    if (rakamlar.size() < static_cast<std::size_t>(genislik)) {
        rakamlar.insert(0, static_cast<std::size_t>(genislik) - rakamlar.size(), '0');
    }
    return deger < 0 ? "-" + rakamlar : rakamlar;
}

} // namespace

std::string ayinSonGunu(int yil, int ay) {
    const long long sifirdanAy = static_cast<long long>(yil) * 12 + (ay - 1);
    const long long yilNormal = sifirdanAy >= 0 ? sifirdanAy / 12 : (sifirdanAy - 11) / 12;
    const long long ayNormal = sifirdanAy - yilNormal * 12 + 1;
    const bool artik = (yilNormal % 4 == 0 && yilNormal % 100 != 0) || yilNormal % 400 == 0;
    constexpr int kGunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int gun = ayNormal == 2 && artik ? 29 : kGunler[ayNormal - 1];
    return dolgulu(yilNormal, 4) + "-" + dolgulu(ayNormal, 2) + "-" + dolgulu(gun, 2);
}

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
