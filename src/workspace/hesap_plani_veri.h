// The chart of accounts as data texts, one entry per line, fields joined by
// "|": classes "digit|tr|en|bolum|taraf", groups "code|tr|en", main accounts
// "code|tr|en" with a fourth field "t" for a contra account.
#pragma once

#include <string_view>

namespace dengemat::veri {

extern const std::string_view kSiniflarMetni;
extern const std::string_view kGruplarMetni;
extern const std::string_view kHesaplarMetni;

} // namespace dengemat::veri
