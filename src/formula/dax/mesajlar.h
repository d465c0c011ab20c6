// The messages of the DAX reader, one named constructor each. Every DAX
// message is Turkish only and starts with "DAX: "; it travels as a Hata with
// the message as its whole text (Hata::metin() gives it back unchanged).
// Positions are 0-based and count characters (code points), not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/hata.h"

namespace dengemat::dax {

// The text in double quotes, as messages show names and tokens.
[[nodiscard]] std::string tirnakla(std::string_view metin);

// Any DAX message, as the Hata that carries it.
[[nodiscard]] Hata daxHatasi(std::string mesaj);

// DAX: beklenmeyen karakter "‹c›" (konum ‹i›)
[[nodiscard]] Hata beklenmeyenKarakter(std::string_view karakter, std::size_t konum);
// DAX: ‹ne› kapanmadı (konum ‹i›) — a text, quoted table name, bracketed name
// or block comment that runs to the end; the position is its opening.
[[nodiscard]] Hata kapanmadi(std::string_view ne, std::size_t konum);
// DAX: geçersiz sayı "‹yazılış›" (konum ‹i›) — "1.2.3", or out of range.
[[nodiscard]] Hata gecersizSayi(std::string_view yazilis, std::size_t konum);

// DAX: ‹ne› bekleniyordu, "‹bulunan›" bulundu
[[nodiscard]] Hata bekleniyordu(std::string_view ne, std::string_view bulunan);
// DAX: ifade sonunda beklenmeyen "‹x›"
[[nodiscard]] Hata ifadeSonundaBeklenmeyen(std::string_view bulunan);
// DAX: VAR sonrası "=" bekleniyordu
[[nodiscard]] Hata varSonrasiEsittir();
// DAX: VAR bloğu RETURN ile bitmeli
[[nodiscard]] Hata varBlokuReturnIleBitmeli();
// DAX: beklenmeyen "‹x›"
[[nodiscard]] Hata beklenmeyen(std::string_view bulunan);

// DAX: ifade çok uzun (en fazla 100.000 karakter)
[[nodiscard]] Hata metinCokUzun();
// DAX: ifade çok derin (en fazla 256 düzey iç içe)
[[nodiscard]] Hata cokDerin();

} // namespace dengemat::dax
