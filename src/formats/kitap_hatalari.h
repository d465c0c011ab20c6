// The errors every workbook reader (xlsx, ods, xls) gives, so a damaged or a
// locked file reads the same whatever its format.
#pragma once

#include <string>

#include "base/hata.h"

namespace dengemat {

// A damaged or hostile workbook; the detail says what was wrong.
[[nodiscard]] inline Hata bozukKitap(std::string detay) {
    return Hata{"Çalışma kitabı okunamadı", "The workbook could not be read", std::move(detay)};
}

// A workbook whose contents are encrypted behind a password.
[[nodiscard]] inline Hata parolaliKitap() {
    return Hata{"Çalışma kitabı parola korumalı; parolasız kaydedip yeniden deneyin",
                "The workbook is password-protected; save it without a password and try again", ""};
}

} // namespace dengemat
