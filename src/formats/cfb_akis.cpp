// The container is read as the header describes it, but nothing it says is
// trusted: sector numbers are checked against the sectors the bytes hold, a
// chain that meets a sector twice is a cycle, and the directory tree is
// walked with each entry visited at most once.
#include "formats/cfb_akis.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/kitap_hatalari.h"

namespace dengemat {

namespace {

constexpr std::string_view kImza{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
constexpr std::size_t kBaslikBaytlari = 512;
constexpr std::size_t kBaslikDifatGirdileri = 109;
constexpr std::size_t kDizinGirdisiBaytlari = 128;
constexpr std::uint32_t kZincirSonu = 0xFFFFFFFE;
constexpr std::uint32_t kBosSektor = 0xFFFFFFFF;
constexpr std::uint32_t kEnBuyukSektor = 0xFFFFFFFA;
constexpr std::uint32_t kKardesYok = 0xFFFFFFFF;
constexpr std::uint8_t kAkisGirdisi = 2;
constexpr std::uint8_t kKokGirdisi = 5;

Hata kapHatasi(std::string neden) {
    return bozukKitap("CFB: " + std::move(neden));
}

std::uint16_t u16(std::string_view b, std::size_t yer) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[yer]) |
                                      static_cast<unsigned char>(b[yer + 1]) << 8);
}

std::uint32_t u32(std::string_view b, std::size_t yer) {
    return static_cast<std::uint32_t>(u16(b, yer)) | static_cast<std::uint32_t>(u16(b, yer + 2))
                                                         << 16;
}

// The container as its header describes it; `dosya` outlives it.
class Kap {
public:
    explicit Kap(std::string_view dosya) : dosya_(dosya) {}

    [[nodiscard]] Durum ac() {
        if (dosya_.size() < kBaslikBaytlari || dosya_.substr(0, kImza.size()) != kImza)
            return kapHatasi("imza yok / no signature");
        surum_ = u16(dosya_, 0x1A);
        const std::uint16_t sektorKaydirma = u16(dosya_, 0x1E);
        const std::uint16_t miniKaydirma = u16(dosya_, 0x20);
        // Version 3 uses 512-byte sectors, version 4 4096-byte ones; the mini
        // sector is 64 bytes in both.
        if (sektorKaydirma != 9 && sektorKaydirma != 12)
            return kapHatasi("sektör boyu / sector size " + std::to_string(sektorKaydirma));
        if (miniKaydirma != 6)
            return kapHatasi("mini sektör boyu / mini sector size " + std::to_string(miniKaydirma));
        sektorBaytlari_ = std::size_t{1} << sektorKaydirma;
        // The header takes the first sector; a last sector cut short still counts.
        if (dosya_.size() <= sektorBaytlari_) return kapHatasi("sektör yok / no sectors");
        sektorSayisi_ = (dosya_.size() - sektorBaytlari_ + sektorBaytlari_ - 1) / sektorBaytlari_;
        miniSinir_ = u32(dosya_, 0x38);
        if (auto fat = fatKur(); !fat) return fat;
        auto dizin = zincirOku(u32(dosya_, 0x30), fat_, sektorBaytlari_, SIZE_MAX);
        if (!dizin) return dizin.hata();
        dizin_ = std::move(*dizin);
        if (dizin_.size() < kDizinGirdisiBaytlari || dizin_[0x42] != kKokGirdisi)
            return kapHatasi("kök girdisi yok / no root entry");
        return basarili();
    }

    [[nodiscard]] Sonuc<std::string> akis(std::initializer_list<std::string_view> adlar) const {
        const std::size_t girdiSayisi = dizin_.size() / kDizinGirdisiBaytlari;
        // The root's children form a tree through left and right siblings.
        std::vector<bool> gorulen(girdiSayisi, false);
        std::vector<std::uint32_t> bekleyen{u32(dizin_, 0x4C)};
        std::vector<std::uint32_t> akislar;
        while (!bekleyen.empty()) {
            const std::uint32_t sira = bekleyen.back();
            bekleyen.pop_back();
            if (sira == kKardesYok) continue;
            if (sira >= girdiSayisi || gorulen[sira])
                return kapHatasi("dizin ağacı / directory tree " + std::to_string(sira));
            gorulen[sira] = true;
            const std::string_view girdi = girdiAl(sira);
            bekleyen.push_back(u32(girdi, 0x44));
            bekleyen.push_back(u32(girdi, 0x48));
            if (static_cast<std::uint8_t>(girdi[0x42]) == kAkisGirdisi) akislar.push_back(sira);
        }
        for (const std::string_view ad : adlar)
            for (const std::uint32_t sira : akislar)
                if (adiMi(girdiAl(sira), ad)) return akisOku(girdiAl(sira));
        return kapHatasi("akış yok / stream not found");
    }

private:
    [[nodiscard]] std::string_view girdiAl(std::uint32_t sira) const {
        return std::string_view(dizin_).substr(sira * kDizinGirdisiBaytlari, kDizinGirdisiBaytlari);
    }

    // A directory name is UTF-16 with its length in bytes, terminator included.
    [[nodiscard]] static bool adiMi(std::string_view girdi, std::string_view ad) {
        const std::size_t adBaytlari = u16(girdi, 0x40);
        if (adBaytlari != (ad.size() + 1) * 2) return false;
        for (std::size_t i = 0; i < ad.size(); ++i) {
            const std::uint16_t karakter = u16(girdi, i * 2);
            const auto kucuk = [](unsigned int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            if (kucuk(karakter) != kucuk(static_cast<unsigned char>(ad[i]))) return false;
        }
        return true;
    }

    // A stream's size: version 3 files may leave junk in the high half.
    [[nodiscard]] std::uint64_t boyut(std::string_view girdi) const {
        const std::uint64_t alt = u32(girdi, 0x78);
        return surum_ == 3 ? alt : alt | static_cast<std::uint64_t>(u32(girdi, 0x7C)) << 32;
    }

    [[nodiscard]] Sonuc<std::string> akisOku(std::string_view girdi) const {
        const std::uint64_t akisBoyutu = boyut(girdi);
        if (akisBoyutu > dosya_.size()) return kapHatasi("akış boyu / stream size");
        const auto bayt = static_cast<std::size_t>(akisBoyutu);
        if (akisBoyutu >= miniSinir_)
            return zincirOku(u32(girdi, 0x74), fat_, sektorBaytlari_, bayt);

        // Small streams live in 64-byte sectors inside the root's own stream.
        const std::string_view kok = girdiAl(0);
        const std::uint64_t miniBoyut = boyut(kok);
        if (miniBoyut > dosya_.size()) return kapHatasi("mini akış boyu / mini stream size");
        auto mini =
            zincirOku(u32(kok, 0x74), fat_, sektorBaytlari_, static_cast<std::size_t>(miniBoyut));
        if (!mini) return mini.hata();
        auto miniFatBaytlari = zincirOku(u32(dosya_, 0x3C), fat_, sektorBaytlari_, SIZE_MAX);
        if (!miniFatBaytlari) return miniFatBaytlari.hata();
        std::vector<std::uint32_t> miniFat(miniFatBaytlari->size() / 4);
        for (std::size_t i = 0; i < miniFat.size(); ++i)
            miniFat[i] = u32(*miniFatBaytlari, i * 4);
        Kap miniKap(*mini);
        miniKap.sektorBaytlari_ = 64;
        miniKap.sektorSayisi_ = (mini->size() + 63) / 64;
        // Mini sectors have no header before them.
        miniKap.ilkSektor_ = 0;
        return miniKap.zincirOku(u32(girdi, 0x74), miniFat, 64, bayt);
    }

    // Follows a chain from `ilk` through `tablo`, reading `bayt` bytes, or the
    // whole chain when `bayt` is SIZE_MAX.
    [[nodiscard]] Sonuc<std::string> zincirOku(std::uint32_t ilk,
                                               const std::vector<std::uint32_t>& tablo,
                                               std::size_t sektorBaytlari, std::size_t bayt) const {
        std::string cikti;
        std::uint32_t sektor = ilk;
        // A sector met twice is a cycle, even one a stream's size would cut.
        std::vector<bool> gorulen(tablo.size(), false);
        while (cikti.size() < bayt && sektor != kZincirSonu) {
            if (sektor >= tablo.size() || sektor >= sektorSayisi_)
                return kapHatasi("sektör / sector " + std::to_string(sektor));
            if (gorulen[sektor]) return kapHatasi("zincir döngüsü / chain cycle");
            gorulen[sektor] = true;
            const std::size_t yer = (sektor + ilkSektor_) * sektorBaytlari;
            const std::size_t alinan =
                std::min({sektorBaytlari, dosya_.size() - yer, bayt - cikti.size()});
            cikti.append(dosya_.substr(yer, alinan));
            if (alinan < sektorBaytlari && cikti.size() < bayt)
                return kapHatasi("kesik sektör / truncated sector");
            sektor = tablo[sektor];
        }
        if (bayt != SIZE_MAX && cikti.size() < bayt)
            return kapHatasi("kısa zincir / chain too short");
        return cikti;
    }

    // The FAT's sectors are listed in the header's 109 slots, then in a chain
    // of DIFAT sectors whose last slot names the next.
    [[nodiscard]] Durum fatKur() {
        const std::uint32_t fatSayisi = u32(dosya_, 0x2C);
        if (fatSayisi > sektorSayisi_) return kapHatasi("FAT boyu / FAT size");
        std::vector<std::uint32_t> fatSektorleri;
        for (std::size_t i = 0; i < kBaslikDifatGirdileri && fatSektorleri.size() < fatSayisi; ++i)
            fatSektorleri.push_back(u32(dosya_, 0x4C + i * 4));
        std::uint32_t difat = u32(dosya_, 0x44);
        const std::size_t slotlar = sektorBaytlari_ / 4 - 1;
        std::size_t adim = 0;
        while (fatSektorleri.size() < fatSayisi) {
            if (difat > kEnBuyukSektor || difat >= sektorSayisi_)
                return kapHatasi("DIFAT " + std::to_string(difat));
            if (++adim > sektorSayisi_) return kapHatasi("DIFAT döngüsü / DIFAT cycle");
            const std::string_view sektor = sektorAl(difat);
            if (sektor.size() < sektorBaytlari_) return kapHatasi("kesik DIFAT / truncated DIFAT");
            for (std::size_t i = 0; i < slotlar && fatSektorleri.size() < fatSayisi; ++i)
                fatSektorleri.push_back(u32(sektor, i * 4));
            difat = u32(sektor, slotlar * 4);
        }
        fat_.reserve(fatSektorleri.size() * (sektorBaytlari_ / 4));
        for (const std::uint32_t fatSektoru : fatSektorleri) {
            if (fatSektoru == kBosSektor) break;
            if (fatSektoru >= sektorSayisi_)
                return kapHatasi("FAT sektörü / FAT sector " + std::to_string(fatSektoru));
            const std::string_view sektor = sektorAl(fatSektoru);
            for (std::size_t i = 0; i + 4 <= sektor.size(); i += 4)
                fat_.push_back(u32(sektor, i));
        }
        return basarili();
    }

    [[nodiscard]] std::string_view sektorAl(std::uint32_t sektor) const {
        return dosya_.substr((sektor + ilkSektor_) * sektorBaytlari_, sektorBaytlari_);
    }

    std::string_view dosya_;
    std::uint16_t surum_ = 0;
    std::size_t sektorBaytlari_ = 512;
    std::size_t sektorSayisi_ = 0;
    // Sector 0 follows the header, which fills one sector.
    std::size_t ilkSektor_ = 1;
    std::uint32_t miniSinir_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::string dizin_;
};

} // namespace

Sonuc<std::string> cfbAkisi(std::string_view dosya, std::initializer_list<std::string_view> adlar) {
    Kap kap(dosya);
    if (auto acildi = kap.ac(); !acildi) return acildi.hata();
    return kap.akis(adlar);
}

} // namespace dengemat
