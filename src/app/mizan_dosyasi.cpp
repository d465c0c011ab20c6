#include "app/mizan_dosyasi.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "base/dosya.h"
#include "formats/dosya_oku.h"
#include "formats/sinirlar.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kimlik.h"
#include "workspace/tarih.h"

namespace dengemat {

Sonuc<std::string> baytlariOku(const std::string& yol) {
    const Hata okunamadi{"Dosya okunamadı", "Could not read the file", {}};
    std::error_code hataKodu;
    const auto durum = std::filesystem::status(yol, hataKodu);
    if (!std::filesystem::exists(durum)) return Hata{"Dosya bulunamadı", "File not found", yol};
    if (!std::filesystem::is_regular_file(durum))
        return okunamadi.ile(yol + ": normal bir dosya değil / not a regular file");
    const std::uintmax_t boyut = std::filesystem::file_size(yol, hataKodu);
    if (hataKodu) return okunamadi.ile(yol + ": " + hataKodu.message());
    // Checked before reading so a huge file is never loaded.
    if (boyut > sinir::kDosyaBaytlari) {
        return Hata{"Dosya çok büyük", "The file is too large",
                    yol + " (" + std::to_string(boyut) + " > " +
                        std::to_string(sinir::kDosyaBaytlari) + ")"};
    }
    Sonuc<std::string> icerik = dosyaOku(yol);
    if (!icerik) return okunamadi.ile(yol + ": " + icerik.hata().metin());
    return icerik;
}

Donem okumadanDonem(const SayfaOkumasi& okuma, const std::string& kaynak) {
    std::random_device rastgele;
    const RastgeleDoldur doldur = [&](std::span<std::uint8_t> baytlar) {
        for (std::uint8_t& bayt : baytlar)
            bayt = static_cast<std::uint8_t>(rastgele() & 0xFF);
    };
    const YilAy yilAy =
        okuma.dosyaDonemi.value_or(varsayilanDonem(std::chrono::system_clock::now()));
    Donem donem;
    donem.id = yeniKimlik(doldur);
    donem.bitis = ayinSonGunu(yilAy.yil, yilAy.ay);
    donem.ad = varsayilanDonemAdi(donem.bitis);
    donem.ay = yilAy.ay;
    donem.kaynak = kaynak;
    donem.satirlar = okuma.kurulan.satirlar;
    donem.eklenme = zamanDamgasi(std::chrono::system_clock::now());
    return donem;
}

Sonuc<Donem> mizanDosyasindanDonem(const std::string& yol) {
    const Sonuc<std::string> baytlar = baytlariOku(yol);
    if (!baytlar) return baytlar.hata();
    const std::string dosyaAdi = std::filesystem::path(yol).filename().string();
    const Sonuc<std::vector<Sayfa>> sayfalar = dosyaSayfalariOku(dosyaAdi, *baytlar);
    if (!sayfalar)
        return Hata{"Dosya okunamadı", "Could not read the file", sayfalar.hata().metin()};
    const auto onizleme = onizlemeHazirla(*sayfalar, std::nullopt, dosyaAdi, {});
    if (!onizleme) return Hata{"Dosyada sayfa yok", "The file has no sheet", dosyaAdi};
    if (onizleme->okuma.kurulan.satirlar.empty())
        return Hata{"Hiç satır okunamadı", "No rows could be read", dosyaAdi};
    return okumadanDonem(onizleme->okuma, dosyaAdi);
}

} // namespace dengemat
