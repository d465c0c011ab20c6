// The two file commands: `dosya_oku` answers a file's bytes, `dosya_yaz`
// writes a raw body to the path named in the percent-encoded `dosya-yolu`
// header. Paths come from the user's own dialog choices, so neither command
// limits where it reads or writes.
#pragma once

#include "core/komut.h"

namespace dengemat {

void dosyaKomutlariniEkle(KomutTablosu& tablo);

} // namespace dengemat
