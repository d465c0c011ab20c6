// Year and month from a file name.
#include "import/dosya_adi_donem.h"

#include <array>
#include <string>

#include "workspace/metin.h"

namespace dengemat {

namespace {

bool rakam(char c) {
    return c >= '0' && c <= '9';
}

// A month number of 1-2 digits at [bas, son); 0 when it is not one.
int ayNumarasi(const std::string& metin, std::size_t bas, std::size_t son) {
    if (son <= bas || son - bas > 2) return 0;
    const int ay = std::stoi(metin.substr(bas, son - bas));
    return ay >= 1 && ay <= 12 ? ay : 0;
}

} // namespace

std::optional<YilAy> dosyaAdindanDonem(std::string_view dosyaAdi) {
    const std::string metin = baslikNormal(dosyaAdi);
    const std::size_t n = metin.size();

    // The year: a run of exactly four digits from 2000 to 2099.
    std::size_t yilBas = std::string::npos;
    for (std::size_t bas = 0; bas < n;) {
        if (!rakam(metin[bas])) {
            ++bas;
            continue;
        }
        std::size_t son = bas;
        while (son < n && rakam(metin[son]))
            ++son;
        if (son - bas == 4 && metin.compare(bas, 2, "20") == 0) {
            yilBas = bas;
            break;
        }
        bas = son;
    }
    if (yilBas == std::string::npos) return std::nullopt;
    const int yil = std::stoi(metin.substr(yilBas, 4));
    const std::size_t yilSon = yilBas + 4;

    static constexpr std::array<std::string_view, 12> kAylar = {
        "ocak",   "subat",   "mart",  "nisan", "mayis", "haziran",
        "temmuz", "agustos", "eylul", "ekim",  "kasim", "aralik"};
    for (std::size_t ay = 0; ay < kAylar.size(); ++ay)
        if (metin.find(kAylar[ay]) != std::string::npos)
            return YilAy{yil, static_cast<int>(ay) + 1};

    // After the year: one or two non-digits, then the number.
    for (std::size_t arada = 1; arada <= 2 && yilSon + arada < n; ++arada) {
        if (rakam(metin[yilSon + arada - 1])) break;
        const std::size_t bas = yilSon + arada;
        if (!rakam(metin[bas])) continue;
        std::size_t son = bas;
        while (son < n && rakam(metin[son]))
            ++son;
        if (const int ay = ayNumarasi(metin, bas, son)) return YilAy{yil, ay};
        break;
    }
    // Before the year: the number, one or two non-digits, then the year.
    for (std::size_t arada = 1; arada <= 2 && arada < yilBas; ++arada) {
        if (rakam(metin[yilBas - arada])) break;
        const std::size_t son = yilBas - arada;
        if (!rakam(metin[son - 1])) continue;
        std::size_t bas = son;
        while (bas > 0 && rakam(metin[bas - 1]))
            --bas;
        if (const int ay = ayNumarasi(metin, bas, son)) return YilAy{yil, ay};
        break;
    }
    return YilAy{yil, 12};
}

YilAy varsayilanDonem(std::chrono::system_clock::time_point simdi) {
    const auto bugun = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(simdi));
    const int ay = static_cast<int>(static_cast<unsigned>(bugun.month()));
    return {static_cast<int>(bugun.year()), ay > 1 ? ay - 1 : 1};
}

} // namespace dengemat
