// Zip archives in memory through libzip, XML through pugixml.
#include "formats/zip_parca.h"

#include <array>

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

Sonuc<std::optional<std::string>> parcaOku(zip_t* arsiv, const std::string& ad) {
    const zip_int64_t sira = zip_name_locate(arsiv, ad.c_str(), ZIP_FL_NOCASE);
    if (sira < 0) return std::optional<std::string>{};
    std::unique_ptr<zip_file_t, ZipDosyasiKapat> dosya(
        zip_fopen_index(arsiv, static_cast<zip_uint64_t>(sira), 0));
    if (!dosya) return bozukKitap(ad + ": " + zip_strerror(arsiv));
    std::string veri;
    std::array<char, 1 << 16> parca;
    for (;;) {
        const zip_int64_t okunan = zip_fread(dosya.get(), parca.data(), parca.size());
        if (okunan < 0) return bozukKitap(ad + ": " + zip_file_strerror(dosya.get()));
        if (okunan == 0) break;
        // The declared size is not trusted: the limit applies to what comes out.
        if (veri.size() + static_cast<std::size_t>(okunan) > sinir::kParcaBaytlari)
            return bozukKitap(ad + ": > " + std::to_string(sinir::kParcaBaytlari) + " bayt/bytes");
        veri.append(parca.data(), static_cast<std::size_t>(okunan));
    }
    return std::optional<std::string>(std::move(veri));
}

Sonuc<pugi::xml_document> xmlOku(zip_t* arsiv, const std::string& ad, bool zorunlu,
                                 unsigned secenekler) {
    auto parca = parcaOku(arsiv, ad);
    if (!parca) return parca.hata();
    pugi::xml_document belge;
    if (!*parca) {
        if (zorunlu) return bozukKitap(ad + ": yok / missing");
        return belge;
    }
    // Without parse_doctype pugixml skips a DTD unread, and it never expands
    // entities a DTD declares.
    const auto sonuc =
        belge.load_buffer((*parca)->data(), (*parca)->size(), secenekler & ~pugi::parse_doctype);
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
