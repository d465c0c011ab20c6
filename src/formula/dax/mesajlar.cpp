// Texts of the DAX reader's messages.
#include "formula/dax/mesajlar.h"

#include "formula/dax/sinirlar.h"

namespace dengemat::dax {

namespace {

// 100000 → "100.000", the Turkish grouping.
std::string grupla(std::size_t sayi) {
    const std::string rakamlar = std::to_string(sayi);
    std::string sonuc;
    for (std::size_t i = 0; i < rakamlar.size(); ++i) {
        if (i > 0 && (rakamlar.size() - i) % 3 == 0) sonuc.push_back('.');
        sonuc.push_back(rakamlar[i]);
    }
    return sonuc;
}

} // namespace

std::string tirnakla(std::string_view metin) {
    // Built forward: prepending to a temporary trips GCC 12's -Wrestrict at -O2.
    std::string sonuc;
    sonuc.reserve(metin.size() + 2);
    sonuc += '"';
    sonuc += metin;
    sonuc += '"';
    return sonuc;
}

Hata daxHatasi(std::string mesaj) {
    return Hata::sistem(std::move(mesaj));
}

Hata beklenmeyenKarakter(std::string_view karakter, std::size_t konum) {
    return daxHatasi("DAX: beklenmeyen karakter " + tirnakla(karakter) + " (konum " +
                     std::to_string(konum) + ")");
}

Hata kapanmadi(std::string_view ne, std::size_t konum) {
    return daxHatasi("DAX: " + std::string(ne) + " kapanmadı (konum " + std::to_string(konum) +
                     ")");
}

Hata gecersizSayi(std::string_view yazilis, std::size_t konum) {
    return daxHatasi("DAX: geçersiz sayı " + tirnakla(yazilis) + " (konum " +
                     std::to_string(konum) + ")");
}

Hata bekleniyordu(std::string_view ne, std::string_view bulunan) {
    return daxHatasi("DAX: " + std::string(ne) + " bekleniyordu, " + tirnakla(bulunan) +
                     " bulundu");
}

Hata ifadeSonundaBeklenmeyen(std::string_view bulunan) {
    return daxHatasi("DAX: ifade sonunda beklenmeyen " + tirnakla(bulunan));
}

Hata varSonrasiEsittir() {
    return daxHatasi("DAX: VAR sonrası \"=\" bekleniyordu");
}

Hata varBlokuReturnIleBitmeli() {
    return daxHatasi("DAX: VAR bloğu RETURN ile bitmeli");
}

Hata beklenmeyen(std::string_view bulunan) {
    return daxHatasi("DAX: beklenmeyen " + tirnakla(bulunan));
}

Hata metinCokUzun() {
    return daxHatasi("DAX: ifade çok uzun (en fazla " + grupla(enUzunMetin) + " karakter)");
}

Hata cokDerin() {
    return daxHatasi("DAX: ifade çok derin (en fazla " +
                     grupla(static_cast<std::size_t>(enDerinIcIce)) + " düzey iç içe)");
}

} // namespace dengemat::dax
