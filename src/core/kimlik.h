// The program's fixed identity.
#pragma once

#include <string_view>

namespace dengemat::kimlik {

inline constexpr std::string_view urunAdi = "Dengemat";
inline constexpr std::string_view surum = "1.0.6";
inline constexpr std::string_view uygulamaKimligi = "com.norvikon.dengemat";
inline constexpr std::string_view tanim =
    "Dengemat — mizan analizi, bilanço, oranlar, Excel Power Pivot";

// Sent with every page. Nothing here runs WebAssembly, so it is not allowed;
// the page talks only to its own origin.
inline constexpr std::string_view icerikGuvenligi =
    "default-src 'self'; img-src 'self' data: blob:; style-src 'self' 'unsafe-inline'; "
    "font-src 'self' data:; script-src 'self'; connect-src 'self'";

} // namespace dengemat::kimlik
