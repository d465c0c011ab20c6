#include "app/sinirli_json.h"

#include "base/dosya.h"
#include "base/sinirli_json.h"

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

} // namespace

Sonuc<json> sinirliJsonOku(const std::string& dosyaYolu) {
    Sonuc<std::string> metin = sinirliDosyaOku(dosyaYolu);
    if (!metin) return metin.hata();
    return sinirliJsonCoz(*metin, {kEnDerinJson, kEnCokJsonDegeri});
}

} // namespace dengemat
