// Reading one stream out of a Compound File Binary container, the file
// format of Excel 97-2003 workbooks: header, FAT (with its DIFAT chain),
// directory, and streams stored in sectors or in the mini stream.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/hata.h"

namespace dengemat {

// The bytes of the first stream among the root storage's children whose name
// is one of `adlar` (ASCII, compared without case), tried in the order given.
// Every sector index, chain and size is checked against the file, and a
// chain that meets a sector twice is a cycle, so a damaged or hostile
// container fails with "tr / en: detail" and never reads past the
// bytes. The view is read only during the call.
[[nodiscard]] Sonuc<std::string> cfbAkisi(std::string_view dosya,
                                          std::initializer_list<std::string_view> adlar);

} // namespace dengemat
