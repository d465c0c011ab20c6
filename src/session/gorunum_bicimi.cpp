/*
 * Builds the two-language JSON pairs {"tr", "en"} that the screens show for dates, time stamps,
 * numbers and percentages. Each pair is made by formatting the same value once per language
 * through the workspace formatters. Time stamps also get the local offset from UTC at their own
 * moment, found with localtime_r, so a stamp from summer shows summer time even when read in
 * winter.
 */
#include "session/gorunum_bicimi.h"

#include "workspace/bicim.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tarih.h"

#include <ctime>

namespace dengemat {
using nlohmann::json;

namespace {

// The local offset from UTC at that moment, summer time included.
std::chrono::minutes yerelFark(std::chrono::system_clock::time_point an) {
    const std::time_t t = std::chrono::system_clock::to_time_t(an);
    std::tm yerel{};
    // If localtime_r fails, the offset is 0 and the time is shown as UTC.
    if (localtime_r(&t, &yerel) == nullptr) return std::chrono::minutes(0);
    // tm_gmtoff is in seconds east of UTC: 10800 becomes 180 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(yerel.tm_gmtoff));
}

json cift(std::string tr, std::string en) {
    return {{"tr", std::move(tr)}, {"en", std::move(en)}};
}

} // namespace

json iki(const IkiDilliMetin& m) {
    return ikiDilliMetinJsona(m);
}

json tarihCifti(std::string_view iso) {
    return cift(tarihBicimle(iso, Dil::tr), tarihBicimle(iso, Dil::en));
}

json zamanCifti(std::string_view damga) {
    // The offset of the day itself; a stamp that does not read keeps its text.
    std::tm utc{};
    std::chrono::minutes fark{0};
    // Only the first 19 characters are parsed, as a UTC date and time. A shorter stamp, or one
    // that fails to parse, keeps an offset of 0.
    if (damga.size() >= 19 &&
        strptime(std::string(damga.substr(0, 19)).c_str(), "%Y-%m-%dT%H:%M:%S", &utc) != nullptr)
        fark = yerelFark(std::chrono::system_clock::from_time_t(timegm(&utc)));
    return cift(zamanBicimle(damga, Dil::tr, fark), zamanBicimle(damga, Dil::en, fark));
}

json zamanCifti(std::chrono::system_clock::time_point an) {
    const auto fark = yerelFark(an);
    return cift(zamanBicimle(an, Dil::tr, fark), zamanBicimle(an, Dil::en, fark));
}

json sayiCifti(double x, int ondalik) {
    return cift(sayiBicimle(x, Dil::tr, ondalik), sayiBicimle(x, Dil::en, ondalik));
}

json yuzdeCifti(double oran) {
    return cift(yuzdeBicimle(oran, Dil::tr, 0), yuzdeBicimle(oran, Dil::en, 0));
}

} // namespace dengemat
