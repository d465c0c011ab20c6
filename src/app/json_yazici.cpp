#include "app/json_yazici.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace dengemat {
namespace {

// Flushed at this size: large enough that writes are few, small enough that
// the buffer never matters next to the rows it prints.
constexpr std::size_t kTamponBaytlari = 1u << 16;

// nlohmann's limits for fixed notation: the decimal point may stand up to
// four places before the first digit (0.000123) and at most fifteen after it.
constexpr int kEnKucukUs = -4;
constexpr int kEnBuyukUs = 15;

// Bytes of a well-formed UTF-8 sequence starting at `i`, or 0 when it is not
// one (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8Uzunlugu(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char ilk = b(i);
    const auto devam = [&](std::size_t k, unsigned char alt, unsigned char ust) {
        return k < s.size() && b(k) >= alt && b(k) <= ust;
    };
    if (ilk < 0x80) return 1;
    if (ilk >= 0xC2 && ilk <= 0xDF) return devam(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (ilk >= 0xE0 && ilk <= 0xEF) {
        const unsigned char alt = ilk == 0xE0 ? 0xA0 : 0x80;
        const unsigned char ust = ilk == 0xED ? 0x9F : 0xBF;
        return devam(i + 1, alt, ust) && devam(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (ilk >= 0xF0 && ilk <= 0xF4) {
        const unsigned char alt = ilk == 0xF0 ? 0x90 : 0x80;
        const unsigned char ust = ilk == 0xF4 ? 0x8F : 0xBF;
        return devam(i + 1, alt, ust) && devam(i + 2, 0x80, 0xBF) && devam(i + 3, 0x80, 0xBF) ? 4
                                                                                              : 0;
    }
    return 0;
}

bool gecerliUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t uzunluk = utf8Uzunlugu(s, i);
        if (uzunluk == 0) return false;
        i += uzunluk;
    }
    return true;
}

void usEkle(std::string& hedef, int us) {
    hedef += us < 0 ? '-' : '+';
    const int mutlak = us < 0 ? -us : us;
    if (mutlak < 10) hedef += '0';
    hedef += std::to_string(mutlak);
}

} // namespace

void jsonSayiEkle(std::string& hedef, double deger) {
    if (!std::isfinite(deger)) {
        hedef += "null";
        return;
    }
    if (std::signbit(deger)) {
        hedef += '-';
        deger = -deger;
    }
    if (deger == 0) {
        hedef += "0.0";
        return;
    }
    // Shortest round-trip digits as "d.ddde+XX", taken apart into the
    // digits and the place of the decimal point.
    char bilimsel[40];
    const auto [son, hata] =
        std::to_chars(bilimsel, bilimsel + sizeof bilimsel, deger, std::chars_format::scientific);
    (void)hata; // 40 bytes always hold a double
    std::string_view metin(bilimsel, static_cast<std::size_t>(son - bilimsel));
    const std::size_t e = metin.find('e');
    char rakamBaytlari[24];
    std::size_t rakamSayisi = 0;
    for (const char c : metin.substr(0, e))
        if (c != '.') rakamBaytlari[rakamSayisi++] = c;
    const std::string_view rakamlar(rakamBaytlari, rakamSayisi);
    int us = 0;
    const std::string_view usMetni = metin.substr(e + 1);
    const bool eksi = usMetni.front() == '-';
    std::from_chars(usMetni.data() + 1, usMetni.data() + usMetni.size(), us);
    if (eksi) us = -us;

    const int k = static_cast<int>(rakamlar.size());
    const int n = us + 1; // digits before the decimal point
    if (k <= n && n <= kEnBuyukUs) {
        hedef += rakamlar;
        hedef.append(static_cast<std::size_t>(n - k), '0');
        hedef += ".0";
    } else if (0 < n && n <= kEnBuyukUs) {
        hedef += rakamlar.substr(0, static_cast<std::size_t>(n));
        hedef += '.';
        hedef += rakamlar.substr(static_cast<std::size_t>(n));
    } else if (kEnKucukUs < n && n <= 0) {
        hedef += "0.";
        hedef.append(static_cast<std::size_t>(-n), '0');
        hedef += rakamlar;
    } else {
        hedef += rakamlar[0];
        if (k > 1) {
            hedef += '.';
            hedef += rakamlar.substr(1);
        }
        hedef += 'e';
        usEkle(hedef, n - 1);
    }
}

void jsonMetinEkle(std::string& hedef, std::string_view deger) {
    if (!gecerliUtf8(deger)) {
        // Rare enough to leave to nlohmann, whose replacement rules are the
        // ones to match.
        hedef += nlohmann::json(std::string(deger))
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    hedef += '"';
    std::size_t duz = 0; // start of the run copied as it is
    for (std::size_t i = 0; i < deger.size(); ++i) {
        const auto c = static_cast<unsigned char>(deger[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        hedef.append(deger, duz, i - duz);
        duz = i + 1;
        switch (c) {
        case '"':
            hedef += "\\\"";
            break;
        case '\\':
            hedef += "\\\\";
            break;
        case '\b':
            hedef += "\\b";
            break;
        case '\f':
            hedef += "\\f";
            break;
        case '\n':
            hedef += "\\n";
            break;
        case '\r':
            hedef += "\\r";
            break;
        case '\t':
            hedef += "\\t";
            break;
        default: {
            constexpr char onaltilik[] = "0123456789abcdef";
            hedef += "\\u00";
            hedef += onaltilik[c >> 4];
            hedef += onaltilik[c & 0xF];
        }
        }
    }
    hedef.append(deger, duz);
    hedef += '"';
}

JsonYazici::JsonYazici(std::ostream& hedef) : hedef_(hedef) {
    tampon_.reserve(kTamponBaytlari + 4096);
}

void JsonYazici::girinti() {
    tampon_.append(2 * kaplar_.size(), ' ');
}

void JsonYazici::degerOncesi() {
    if (anahtarSonrasi_) {
        anahtarSonrasi_ = false;
        return;
    }
    if (kaplar_.empty()) return;
    tampon_ += kaplar_.back().bosMu ? "\n" : ",\n";
    kaplar_.back().bosMu = false;
    girinti();
}

void JsonYazici::gerekirseBosalt() {
    if (tampon_.size() >= kTamponBaytlari) bitir();
}

void JsonYazici::nesneBasla() {
    degerOncesi();
    tampon_ += '{';
    kaplar_.push_back({});
}

void JsonYazici::diziBasla() {
    degerOncesi();
    tampon_ += '[';
    kaplar_.push_back({});
}

void JsonYazici::nesneBitir() {
    const bool bos = kaplar_.back().bosMu;
    kaplar_.pop_back();
    if (!bos) {
        tampon_ += '\n';
        girinti();
    }
    tampon_ += '}';
    gerekirseBosalt();
}

void JsonYazici::diziBitir() {
    const bool bos = kaplar_.back().bosMu;
    kaplar_.pop_back();
    if (!bos) {
        tampon_ += '\n';
        girinti();
    }
    tampon_ += ']';
    gerekirseBosalt();
}

void JsonYazici::anahtar(std::string_view ad) {
    degerOncesi();
    jsonMetinEkle(tampon_, ad);
    tampon_ += ": ";
    anahtarSonrasi_ = true;
}

void JsonYazici::metin(std::string_view deger) {
    degerOncesi();
    jsonMetinEkle(tampon_, deger);
    gerekirseBosalt();
}

void JsonYazici::sayi(double deger) {
    degerOncesi();
    jsonSayiEkle(tampon_, deger);
}

void JsonYazici::bos() {
    degerOncesi();
    tampon_ += "null";
}

void JsonYazici::deger(const nlohmann::json& deger) {
    degerOncesi();
    const std::string metin = deger.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump is indented from column 0; every line after its first moves
    // in to where the value stands. A JSON text has no raw line break inside
    // a string, so each one is layout.
    const std::string girintiMetni(2 * kaplar_.size(), ' ');
    std::size_t bas = 0;
    for (std::size_t satir = metin.find('\n'); satir != std::string::npos;
         satir = metin.find('\n', bas)) {
        tampon_.append(metin, bas, satir + 1 - bas);
        tampon_ += girintiMetni;
        bas = satir + 1;
    }
    tampon_.append(metin, bas);
    gerekirseBosalt();
}

void JsonYazici::bitir() {
    hedef_.write(tampon_.data(), static_cast<std::streamsize>(tampon_.size()));
    tampon_.clear();
}

} // namespace dengemat
