// Zip archives in memory through libzip, XML through pugixml.
#include "formats/zip_parca.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <utility>

#include "formats/sinirlar.h"

namespace dengemat {

Sonuc<ZipArsivi> zipAc(std::string_view baytlar) {
    if (baytlar.size() > sinir::kDosyaBaytlari)
        return Hata{"Dosya çok büyük", "The file is too large",
                    std::to_string(baytlar.size()) + " > " + std::to_string(sinir::kDosyaBaytlari)};
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(baytlar.data(), baytlar.size(), 0, &hata);
    if (kaynak == nullptr) {
        std::string neden = zip_error_strerror(&hata);
        zip_error_fini(&hata);
        return bozukKitap(std::move(neden));
    }
    ZipArsivi arsiv(zip_open_from_source(kaynak, ZIP_RDONLY, &hata));
    if (!arsiv) {
        // The archive did not take the source over, so it is ours to free.
        zip_source_free(kaynak);
        std::string neden = zip_error_strerror(&hata);
        zip_error_fini(&hata);
        return bozukKitap(std::move(neden));
    }
    zip_error_fini(&hata);
    const zip_int64_t girdiler = zip_get_num_entries(arsiv.get(), 0);
    if (girdiler < 0 || static_cast<zip_uint64_t>(girdiler) > sinir::kArsivGirdileri)
        return bozukKitap("> " + std::to_string(sinir::kArsivGirdileri) + " girdi / entries");
    return arsiv;
}

namespace {

struct ZipDosyasiKapat {
    void operator()(zip_file_t* dosya) const { zip_fclose(dosya); }
};

} // namespace

namespace {

// The first allocation at most; a larger part grows as it comes.
constexpr zip_uint64_t kIlkAyirma = 64u * 1024u * 1024u;

// Reads an entry into `hedef` (anything with size(), resize() and data()).
// The declared size only sizes the first allocation; the limit applies to
// what actually comes out, so a lying header cannot get past it.
template <typename Tampon>
Durum girdiyiOku(zip_t* arsiv, zip_uint64_t sira, const std::string& ad, Tampon& hedef) {
    std::unique_ptr<zip_file_t, ZipDosyasiKapat> dosya(zip_fopen_index(arsiv, sira, 0));
    if (!dosya) return bozukKitap(ad + ": " + zip_strerror(arsiv));
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    std::size_t dolu = 0;
    std::size_t kapasite = 1 << 16;
    if (zip_stat_index(arsiv, sira, 0, &bilgi) == 0 && (bilgi.valid & ZIP_STAT_SIZE) != 0)
        kapasite = static_cast<std::size_t>(std::min<zip_uint64_t>(bilgi.size + 1, kIlkAyirma));
    hedef.resize(std::max<std::size_t>(kapasite, 1));
    for (;;) {
        if (dolu == hedef.size()) {
            if (hedef.size() > sinir::kParcaBaytlari)
                return bozukKitap(ad + ": > " + std::to_string(sinir::kParcaBaytlari) +
                                  " bayt/bytes");
            hedef.resize(std::min(hedef.size() * 2, sinir::kParcaBaytlari + 1));
        }
        const zip_int64_t okunan = zip_fread(dosya.get(), hedef.data() + dolu, hedef.size() - dolu);
        if (okunan < 0) return bozukKitap(ad + ": " + zip_file_strerror(dosya.get()));
        if (okunan == 0) break;
        dolu += static_cast<std::size_t>(okunan);
        if (dolu > sinir::kParcaBaytlari)
            return bozukKitap(ad + ": > " + std::to_string(sinir::kParcaBaytlari) + " bayt/bytes");
    }
    hedef.resize(dolu);
    return basarili();
}

// A buffer pugixml takes over and frees with its own deallocation function.
class PugiTamponu {
public:
    PugiTamponu() = default;
    PugiTamponu(const PugiTamponu&) = delete;
    PugiTamponu& operator=(const PugiTamponu&) = delete;
    ~PugiTamponu() {
        if (veri_ != nullptr) pugi::get_memory_deallocation_function()(veri_);
    }
    [[nodiscard]] std::size_t size() const { return boyut_; }
    [[nodiscard]] char* data() { return veri_; }
    void resize(std::size_t yeni) {
        if (yeni > kapasite_) {
            void* yer = pugi::get_memory_allocation_function()(yeni);
            if (yer == nullptr) throw std::bad_alloc();
            if (veri_ != nullptr) {
                std::memcpy(yer, veri_, boyut_);
                pugi::get_memory_deallocation_function()(veri_);
            }
            veri_ = static_cast<char*>(yer);
            kapasite_ = yeni;
        }
        boyut_ = yeni;
    }
    // Hands the memory over; the caller's parser now owns it.
    char* birak() { return std::exchange(veri_, nullptr); }

private:
    char* veri_ = nullptr;
    std::size_t boyut_ = 0;
    std::size_t kapasite_ = 0;
};

} // namespace

Sonuc<std::optional<std::string>> parcaOku(zip_t* arsiv, const std::string& ad) {
    const zip_int64_t sira = zip_name_locate(arsiv, ad.c_str(), ZIP_FL_NOCASE);
    if (sira < 0) return std::optional<std::string>{};
    std::string veri;
    if (Durum d = girdiyiOku(arsiv, static_cast<zip_uint64_t>(sira), ad, veri); !d) return d.hata();
    return std::optional<std::string>(std::move(veri));
}

Sonuc<pugi::xml_document> xmlOku(zip_t* arsiv, const std::string& ad, bool zorunlu,
                                 unsigned secenekler) {
    pugi::xml_document belge;
    const zip_int64_t sira = zip_name_locate(arsiv, ad.c_str(), ZIP_FL_NOCASE);
    if (sira < 0) {
        if (zorunlu) return bozukKitap(ad + ": yok / missing");
        return belge;
    }
    // Parsed where it was unpacked: a worksheet part is tens of megabytes and
    // a second copy of it would only cost time and memory.
    PugiTamponu tampon;
    if (Durum d = girdiyiOku(arsiv, static_cast<zip_uint64_t>(sira), ad, tampon); !d)
        return d.hata();
    const std::size_t boyut = tampon.size();
    // Without parse_doctype pugixml skips a DTD unread, and it never expands
    // entities a DTD declares.
    const auto sonuc =
        belge.load_buffer_inplace_own(tampon.birak(), boyut, secenekler & ~pugi::parse_doctype);
    if (!sonuc) return bozukKitap(ad + ": " + sonuc.description());
    return belge;
}

bool adi(const pugi::xml_node& dugum, std::string_view yerel) {
    std::string_view ad = dugum.name();
    const auto iki = ad.find(':');
    if (iki != std::string_view::npos) ad = ad.substr(iki + 1);
    return ad == yerel;
}

} // namespace dengemat
