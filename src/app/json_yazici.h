// JSON written straight to a stream, laid out exactly as nlohmann's
// dump(2) lays out the same document (two-space indent, "key": value, a
// whole number as 100.0, an invalid UTF-8 byte as U+FFFD), so a verb can
// print a hundred thousand rows without first building them as a JSON tree,
// which costs more time and memory than reading the file.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dengemat {

class JsonYazici {
public:
    // Writes to `hedef`, which must outlive the writer; output is buffered
    // and flushed by bitir().
    explicit JsonYazici(std::ostream& hedef);
    JsonYazici(const JsonYazici&) = delete;
    JsonYazici& operator=(const JsonYazici&) = delete;

    void nesneBasla();
    void nesneBitir();
    void diziBasla();
    void diziBitir();
    // The next member's name; objects list their members in the order the
    // caller gives (nlohmann's own objects keep them sorted).
    void anahtar(std::string_view ad);

    void metin(std::string_view deger);
    // Shortest text that reads back as the same double; null when not finite.
    void sayi(double deger);
    void bos();
    // A value from a JSON tree, indented where it stands.
    void deger(const nlohmann::json& deger);

    // Writes what is buffered to the stream.
    void bitir();

private:
    struct Kap {
        bool bosMu = true;
    };
    void degerOncesi();
    void girinti();
    void gerekirseBosalt();

    std::ostream& hedef_;
    std::string tampon_;
    std::vector<Kap> kaplar_;
    bool anahtarSonrasi_ = false;
};

// `deger` as nlohmann's serializer writes a double: shortest round trip,
// fixed notation (".0" after a whole number) from 1e-4 up to below 1e15,
// otherwise an exponent of at least two digits ("1e+15", "1.5e-07").
void jsonSayiEkle(std::string& hedef, double deger);

// `deger` as a JSON string with the quotes, escaped as nlohmann escapes it
// (UTF-8 kept, control characters as \b \f \n \r \t or \u00XX) and any
// invalid UTF-8 replaced with U+FFFD.
void jsonMetinEkle(std::string& hedef, std::string_view deger);

} // namespace dengemat
