/*
 * Builds the built-in price-index series from text tables compiled into the program and answers
 * month lookups on them. Each table is parsed once, on the first call to endeksSerileri, into a
 * month-to-value map whose first and last keys give the covered range. endeksAyi reduces a date to
 * its "YYYY-MM" key, and endeksDegeri looks that key up, letting a user's own positive value take
 * precedence over the table's.
 */
#include "analysis/endeks.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace dengemat {

namespace {

struct SeriMetni {
    const char* seriKodu;
    const char* satirlar; // "YYYY-MM|value\n"...
};

constexpr SeriMetni kSeriMetinleri[] = {
#include "endeks_verisi.inc"
};

std::map<std::string, double> degerleriOku(std::string_view kod) {
    std::map<std::string, double> degerler;
    // Every entry whose code matches is merged into one map, so a series may be split over several
    // table entries.
    for (const SeriMetni& s : kSeriMetinleri) {
        if (kod != s.seriKodu) continue;
        std::string_view metin = s.satirlar;
        while (!metin.empty()) {
            const std::size_t son = metin.find('\n');
            const std::string_view satir = metin.substr(0, son);
            // With no further newline the rest of the text is the last line, so a trailing "\n"
            // ends the loop without adding an empty entry.
            metin = son == std::string_view::npos ? std::string_view() : metin.substr(son + 1);
            const std::size_t ayrac = satir.find('|');
            double x = 0;
            const std::string_view sayi = satir.substr(ayrac + 1);
            std::from_chars(sayi.data(), sayi.data() + sayi.size(), x);
            // emplace keeps the first value seen for a month, so a repeated month later in the
            // text is ignored.
            degerler.emplace(std::string(satir.substr(0, ayrac)), x);
        }
    }
    return degerler;
}

EndeksSerisi seriKur(std::string kod, IkiDilliMetin ad, std::string baz, std::string seriKodu) {
    EndeksSerisi s{std::move(kod),
                   std::move(ad),
                   std::move(baz),
                   std::move(seriKodu),
                   {"TÜİK (dağıtım: TCMB EVDS)", "TurkStat (distributed by CBRT EVDS)"},
                   "2026-12-15",
                   "",
                   "",
                   {}};
    s.degerler = degerleriOku(s.seriKodu);
    if (!s.degerler.empty()) {
        // Keys are zero-padded "YYYY-MM", so string order is date order and the first and last
        // keys are the earliest and latest months.
        s.ilkAy = s.degerler.begin()->first;
        s.sonAy = s.degerler.rbegin()->first;
    }
    return s;
}

} // namespace

std::span<const EndeksSerisi> endeksSerileri() {
    // A function-local static, so the tables are parsed once and pointers returned by endeksSerisi
    // stay valid for the whole run. seriSec in the restatement code relies on Yİ-ÜFE being first.
    static const std::vector<EndeksSerisi> seriler = {
        seriKur(
            "yiufe",
            {"Yİ-ÜFE — Yurt İçi Üretici Fiyat Endeksi", "D-PPI — Domestic Producer Price Index"},
            "2003=100", "TP.TUFE1YI.T1"),
        seriKur(
            "tufe",
            {"TÜFE — Tüketici Fiyat Endeksi (2003=100)", "CPI — Consumer Price Index (2003=100)"},
            "2003=100", "TP.GENENDEKS.T1"),
        seriKur(
            "tufe2025",
            {"TÜFE — Tüketici Fiyat Endeksi (2025=100)", "CPI — Consumer Price Index (2025=100)"},
            "2025=100", "TP.TUKFIY2025.GENEL"),
    };
    return seriler;
}

const EndeksSerisi* endeksSerisi(std::string_view kod) {
    for (const EndeksSerisi& s : endeksSerileri())
        if (s.kod == kod) return &s;
    return nullptr;
}

// Only the shape is checked: "2024-12-31" gives "2024-12", but a month such as "13" still passes.
std::string endeksAyi(std::string_view tarih) {
    if (tarih.size() < 7) return {};
    const auto rakam = [&](std::size_t i) { return tarih[i] >= '0' && tarih[i] <= '9'; };
    if (!(rakam(0) && rakam(1) && rakam(2) && rakam(3) && tarih[4] == '-' && rakam(5) && rakam(6)))
        return {};
    return std::string(tarih.substr(0, 7));
}

std::optional<double> endeksDegeri(const EndeksSerisi& seri, const std::string& ay,
                                   const OzelEndeks* ozel) {
    // A user value that is zero, negative or not finite is skipped, and the table's value for the
    // month is used instead.
    if (ozel != nullptr)
        if (const auto i = ozel->find(ay);
            i != ozel->end() && std::isfinite(i->second) && i->second > 0)
            return i->second;
    if (const auto i = seri.degerler.find(ay); i != seri.degerler.end()) return i->second;
    return std::nullopt;
}

} // namespace dengemat
