// Zip archives in memory through libzip and libdeflate, XML through pugixml.
#include "formats/zip_parca.h"

#include <libdeflate.h>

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
        // Any bytes that lack a zip directory: say what the file should be.
        std::string neden = zip_error_code_zip(&hata) == ZIP_ER_NOZIP
                                ? "zip arşivi değil; .xlsx ve .ods çalışma kitapları zip "
                                  "arşividir / not a zip archive; .xlsx and .ods workbooks are "
                                  "zip archives"
                                : zip_error_strerror(&hata);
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

struct CozucuBirak {
    void operator()(libdeflate_decompressor* cozucu) const { libdeflate_free_decompressor(cozucu); }
};

// The first allocation at most when the size is not known up front; a larger
// part grows as it comes.
constexpr zip_uint64_t kIlkAyirma = 64u * 1024u * 1024u;

// Deflate spends at least two bits (a length and a distance code) on at
// most 258 bytes, so a stream unpacks to at most 1032 times its size. A
// declared size beyond that is a lie, refused before any memory is set
// aside for it; the allowance covers a tiny part's block headers.
constexpr zip_uint64_t kEnBuyukAcilmaOrani = 1032;
constexpr zip_uint64_t kAcilmaPayi = 1024;

Hata sinirAsildi(const std::string& ad) {
    return bozukKitap(ad + ": > " + std::to_string(sinir::kParcaBaytlari) + " bayt/bytes");
}

// True for an entry libdeflate can unpack in one call: deflated, not
// encrypted, with its sizes and CRC known from the central directory.
bool tekSeferdeAcilir(const zip_stat_t& bilgi) {
    constexpr zip_uint64_t gerekli = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC |
                                     ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    return (bilgi.valid & gerekli) == gerekli && bilgi.comp_method == ZIP_CM_DEFLATE &&
           bilgi.encryption_method == ZIP_EM_NONE;
}

// Unpacks a deflated entry into `hedef` (anything with size(), resize() that
// keeps its bytes and does not zero new ones, and data()) sized once from the
// declared size. The size is checked against the limit and against what the
// packed bytes can hold before anything is allocated, and the unpacked bytes
// must match it and the CRC exactly, so a lying header gets no further.
template <typename Tampon>
Durum deflateAc(zip_t* arsiv, zip_uint64_t sira, const std::string& ad, const zip_stat_t& bilgi,
                Tampon& hedef) {
    if (bilgi.size > sinir::kParcaBaytlari) return sinirAsildi(ad);
    // The packed size is a header's word too: no entry can pack more than the whole file.
    if (bilgi.comp_size > sinir::kDosyaBaytlari)
        return bozukKitap(ad + ": bildirilen sıkıştırılmış boyut dosyadan büyük / the declared "
                               "packed size exceeds the file");
    if (bilgi.size > bilgi.comp_size * kEnBuyukAcilmaOrani + kAcilmaPayi)
        return bozukKitap(ad + ": bildirilen boyut sıkıştırılmış boyuta uymuyor / the declared "
                               "size does not fit the packed size");
    std::unique_ptr<zip_file_t, ZipDosyasiKapat> dosya(
        zip_fopen_index(arsiv, sira, ZIP_FL_COMPRESSED));
    if (!dosya) return bozukKitap(ad + ": " + zip_strerror(arsiv));
    const auto paketBoyu = static_cast<std::size_t>(bilgi.comp_size);
    const auto paket = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(paketBoyu, 1));
    for (std::size_t dolu = 0; dolu < paketBoyu;) {
        const zip_int64_t okunan = zip_fread(dosya.get(), paket.get() + dolu, paketBoyu - dolu);
        if (okunan < 0) return bozukKitap(ad + ": " + zip_file_strerror(dosya.get()));
        if (okunan == 0) return bozukKitap(ad + ": eksik / truncated");
        dolu += static_cast<std::size_t>(okunan);
    }

    const auto boyut = static_cast<std::size_t>(bilgi.size);
    hedef.resize(std::max<std::size_t>(boyut, 1));
    const std::unique_ptr<libdeflate_decompressor, CozucuBirak> cozucu(
        libdeflate_alloc_decompressor());
    if (!cozucu) throw std::bad_alloc();
    std::size_t acilan = 0;
    const libdeflate_result sonuc = libdeflate_deflate_decompress(
        cozucu.get(), paket.get(), paketBoyu, hedef.data(), boyut, &acilan);
    if (sonuc == LIBDEFLATE_INSUFFICIENT_SPACE || (sonuc == LIBDEFLATE_SUCCESS && acilan != boyut))
        return bozukKitap(ad + ": bildirilen boyuttan farklı açılıyor / unpacks to a size other "
                               "than declared");
    if (sonuc != LIBDEFLATE_SUCCESS)
        return bozukKitap(ad + ": sıkıştırılmış veri bozuk / damaged compressed data");
    if (libdeflate_crc32(0, hedef.data(), boyut) != bilgi.crc)
        return bozukKitap(ad + ": CRC tutmuyor / CRC mismatch");
    hedef.resize(boyut);
    return basarili();
}

// Reads an entry into `hedef` as deflateAc does; other entries (stored, other
// methods) come through libzip. There the declared size only sizes the first
// allocation and the limit applies to what actually comes out, so a lying
// header cannot get past it.
template <typename Tampon>
Durum girdiyiOku(zip_t* arsiv, zip_uint64_t sira, const std::string& ad, Tampon& hedef) {
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    const bool bilgiVar = zip_stat_index(arsiv, sira, 0, &bilgi) == 0;
    if (bilgiVar && tekSeferdeAcilir(bilgi)) return deflateAc(arsiv, sira, ad, bilgi, hedef);

    std::unique_ptr<zip_file_t, ZipDosyasiKapat> dosya(zip_fopen_index(arsiv, sira, 0));
    if (!dosya) return bozukKitap(ad + ": " + zip_strerror(arsiv));
    std::size_t dolu = 0;
    std::size_t kapasite = 1 << 16;
    if (bilgiVar && (bilgi.valid & ZIP_STAT_SIZE) != 0)
        kapasite = static_cast<std::size_t>(std::min<zip_uint64_t>(bilgi.size + 1, kIlkAyirma));
    hedef.resize(std::max<std::size_t>(kapasite, 1));
    for (;;) {
        if (dolu == hedef.size()) {
            if (hedef.size() > sinir::kParcaBaytlari) return sinirAsildi(ad);
            hedef.resize(std::min(hedef.size() * 2, sinir::kParcaBaytlari + 1));
        }
        const zip_int64_t okunan = zip_fread(dosya.get(), hedef.data() + dolu, hedef.size() - dolu);
        if (okunan < 0) return bozukKitap(ad + ": " + zip_file_strerror(dosya.get()));
        if (okunan == 0) break;
        dolu += static_cast<std::size_t>(okunan);
        if (dolu > sinir::kParcaBaytlari) return sinirAsildi(ad);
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

void ParcaBaytlari::resize(std::size_t yeni) {
    if (yeni > kapasite_) {
        auto yer = std::make_unique_for_overwrite<char[]>(yeni);
        if (boyut_ > 0) std::memcpy(yer.get(), veri_.get(), boyut_);
        veri_ = std::move(yer);
        kapasite_ = yeni;
    }
    boyut_ = yeni;
}

Sonuc<std::optional<ParcaBaytlari>> parcaOku(zip_t* arsiv, const std::string& ad) {
    const zip_int64_t sira = zip_name_locate(arsiv, ad.c_str(), ZIP_FL_NOCASE);
    if (sira < 0) return std::optional<ParcaBaytlari>{};
    ParcaBaytlari veri;
    if (Durum d = girdiyiOku(arsiv, static_cast<zip_uint64_t>(sira), ad, veri); !d) return d.hata();
    return std::optional<ParcaBaytlari>(std::move(veri));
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
