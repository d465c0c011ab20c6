#include "app/sinirli_json.h"

#include "base/dosya.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace dengemat {

namespace {

using nlohmann::json;

// A period document is a few dozen bytes per row; 512 MiB is far beyond any
// real trial balance and keeps the whole read within memory.
constexpr std::uintmax_t kEnBuyukDosya = 512ull * 1024 * 1024;
// JSON values, objects and arrays included (six per row of five members).
// The parsed tree takes around 100 bytes per value, so this bounds it near
// 400 MB even for a file made of tiny values.
constexpr std::size_t kEnCokJsonDegeri = 4'000'000;
// A period document nests four levels deep; anything deeper is not one.
constexpr int kEnDerinJson = 32;

// A first pass that builds nothing: checks the syntax, the nesting and the
// number of values, so the tree is only built for a document of sane size.
class JsonDenetcisi final : public json::json_sax_t {
public:
    std::optional<Hata> hata;

    bool null() override { return deger(); }
    bool boolean(bool) override { return deger(); }
    bool number_integer(number_integer_t) override { return deger(); }
    bool number_unsigned(number_unsigned_t) override { return deger(); }
    bool number_float(number_float_t, const string_t&) override { return deger(); }
    bool string(string_t&) override { return deger(); }
    bool binary(binary_t&) override { return deger(); }
    bool start_object(std::size_t) override { return ic(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return dis(); }
    bool start_array(std::size_t) override { return ic(); }
    bool end_array() override { return dis(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& istisna) override {
        hata = Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", istisna.what()};
        return false;
    }

private:
    std::size_t degerSayisi_ = 0;
    int derinlik_ = 0;

    bool deger() {
        if (++degerSayisi_ <= kEnCokJsonDegeri) return true;
        hata = Hata{"Belge çok büyük", "Document is too large",
                    "> " + std::to_string(kEnCokJsonDegeri) + " JSON"};
        return false;
    }
    bool ic() {
        if (++derinlik_ > kEnDerinJson) {
            hata = Hata{"Belge çok derin", "Document is nested too deeply",
                        "> " + std::to_string(kEnDerinJson)};
            return false;
        }
        return deger();
    }
    bool dis() {
        --derinlik_;
        return true;
    }
};

Sonuc<std::string> sinirliDosyaOku(const std::string& dosyaYolu) {
    const Hata okunamadi{"Dosya okunamadı", "File could not be read", {}};
    std::error_code hataKodu;
    const std::filesystem::path yol(dosyaYolu);
    const auto durum = std::filesystem::status(yol, hataKodu);
    if (!std::filesystem::exists(durum)) {
        return Hata{"Dosya bulunamadı", "File not found", dosyaYolu};
    }
    if (!std::filesystem::is_regular_file(durum)) {
        return okunamadi.ile(dosyaYolu + ": normal bir dosya değil / not a regular file");
    }
    const std::uintmax_t boyut = std::filesystem::file_size(yol, hataKodu);
    if (hataKodu) return okunamadi.ile(dosyaYolu + ": " + hataKodu.message());
    if (boyut > kEnBuyukDosya) {
        return Hata{"Dosya çok büyük", "File is too large",
                    dosyaYolu + ": " + std::to_string(boyut) + " > " +
                        std::to_string(kEnBuyukDosya) + " bayt/bytes"};
    }
    Sonuc<std::string> icerik = dosyaOku(yol);
    if (!icerik) return okunamadi.ile(dosyaYolu + ": " + icerik.hata().metin());
    if (icerik->size() > kEnBuyukDosya) { // grew while we looked
        return Hata{"Dosya çok büyük", "File is too large", dosyaYolu};
    }
    return icerik;
}

Sonuc<json> sinirliJsonCoz(const std::string& metin) {
    JsonDenetcisi denetci;
    if (!json::sax_parse(metin, &denetci)) {
        return denetci.hata.value_or(
            Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", {}});
    }
    try {
        return json::parse(metin);
    } catch (const json::parse_error& h) {
        return Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", h.what()};
    }
}

} // namespace

Sonuc<json> sinirliJsonOku(const std::string& dosyaYolu) {
    Sonuc<std::string> metin = sinirliDosyaOku(dosyaYolu);
    if (!metin) return metin.hata();
    return sinirliJsonCoz(*metin);
}

} // namespace dengemat
