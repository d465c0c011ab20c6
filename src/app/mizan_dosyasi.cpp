#include "app/mizan_dosyasi.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

#include "formats/dosya_oku.h"
#include "formats/sinirlar.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kimlik.h"
#include "workspace/tarih.h"

namespace dengemat {
namespace {

// Closes a descriptor when it goes out of scope.
struct Tanitici {
    explicit Tanitici(int tanitici) : fd(tanitici) {}
    Tanitici(const Tanitici&) = delete;
    Tanitici& operator=(const Tanitici&) = delete;
    ~Tanitici() {
        if (fd >= 0) ::close(fd);
    }
    const int fd;
};

// The file read into a buffer of the size it had when looked at: growing
// one chunk by chunk copies the bytes and touches fresh memory at every
// doubling, which for a workbook of ten megabytes costs more than reading
// it. A file that grew since is still read to its end, within the limit.
Sonuc<std::string> tekSeferdeOku(const std::string& yol, std::size_t boyut) {
    const Tanitici dosya(::open(yol.c_str(), O_RDONLY | O_CLOEXEC));
    if (dosya.fd < 0) return Hata::sistem(std::strerror(errno));
    // One byte more, so the end of the file shows without a regrowth.
    std::string icerik(std::min(boyut, sinir::kDosyaBaytlari) + 1, '\0');
    std::size_t dolu = 0;
    for (;;) {
        if (dolu == icerik.size()) {
            if (dolu > sinir::kDosyaBaytlari)
                return Hata{"Dosya çok büyük", "The file is too large",
                            yol + " (> " + std::to_string(sinir::kDosyaBaytlari) + ")"};
            icerik.resize(std::min(icerik.size() * 2, sinir::kDosyaBaytlari + 1));
        }
        const ssize_t okunan = ::read(dosya.fd, icerik.data() + dolu, icerik.size() - dolu);
        if (okunan < 0) {
            if (errno == EINTR) continue;
            return Hata::sistem(std::strerror(errno));
        }
        if (okunan == 0) break;
        dolu += static_cast<std::size_t>(okunan);
    }
    icerik.resize(dolu);
    return icerik;
}

} // namespace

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
    Sonuc<std::string> icerik = tekSeferdeOku(yol, static_cast<std::size_t>(boyut));
    if (!icerik) return okunamadi.ile(yol + ": " + icerik.hata().metin());
    return icerik;
}

Donem okumadanDonem(const SayfaOkumasi& okuma, std::vector<MizanSatiri> satirlar,
                    const std::string& kaynak) {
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
    donem.satirlar = std::move(satirlar);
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
    auto onizleme = onizlemeHazirla(*sayfalar, std::nullopt, dosyaAdi, {});
    if (!onizleme) return Hata{"Dosyada sayfa yok", "The file has no sheet", dosyaAdi};
    if (onizleme->okuma.kurulan.satirlar.empty())
        return Hata{"Hiç satır okunamadı", "No rows could be read", dosyaAdi};
    return okumadanDonem(onizleme->okuma, std::move(onizleme->okuma.kurulan.satirlar), dosyaAdi);
}

} // namespace dengemat
