// Workbook archives built for a test: parts zipped with libzip, answered as bytes.
#pragma once

#include <map>
#include <string>

#include <zip.h>

#include "base/dosya.h"
#include "ortak/gecici_klasor.h"

namespace dengemat::test {

inline std::string zipYap(const std::map<std::string, std::string>& parcalar) {
    GeciciKlasor klasor;
    const std::string yol = (klasor / "k.zip").string();
    int hata = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    for (const auto& [ad, icerik] : parcalar) {
        zip_source_t* s = zip_source_buffer(z, icerik.data(), icerik.size(), 0);
        zip_file_add(z, ad.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    return *dosyaOku(yol);
}

} // namespace dengemat::test
