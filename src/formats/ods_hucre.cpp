/*
 * Reads one ods cell from the attributes of its opening tag and from the text its paragraphs show.
 * odsNitelikAdlari is built once from the root element's namespace declarations. odsHucreBasi
 * matches each cell's attribute names against it, decodes the count, span and typed value
 * attributes, and says through OdsMetinKullanimi whether the shown text is still needed.
 * OdsGosterilenMetin gathers that text: paragrafBasi before each paragraph, metinEkle and ozelEkle
 * for its content, paragrafSonu after it, with every addition bounded by kHucreMetniBaytlari.
 */
#include "formats/ods_hucre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "formats/gun_sayisi.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/xml_cekici.h"

namespace dengemat {

Hata odsUzunMetin() {
    return Hata{"Hücre metni çok uzun", "A cell's text is too long", ""};
}

OdsNitelikAdlari odsNitelikAdlari(std::string_view kokNitelikleri) {
    // The defaults are the usual prefixes. A root declaration whose URI matches replaces one, so a
    // file that binds the table namespace to "t" yields "t:name".
    std::string office = "office:", table = "table:", text = "text:", calcext = "calcext:",
                style = "style:";
    while (const auto a = sonrakiNitelik(kokNitelikleri)) {
        // Only "xmlns:" declarations bind prefixes; a plain default-namespace declaration is
        // skipped and leaves the usual prefix.
        if (!a->ad.starts_with("xmlns:")) continue;
        std::string onEk = std::string(a->ad.substr(6)) + ":";
        const std::string uri = xmlNiteligiCoz(a->ham);
        if (uri == "urn:oasis:names:tc:opendocument:xmlns:office:1.0")
            office = std::move(onEk);
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:table:1.0")
            table = std::move(onEk);
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:text:1.0")
            text = std::move(onEk);
        else if (uri == "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0")
            calcext = std::move(onEk);
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:style:1.0")
            style = std::move(onEk);
    }
    // The order must follow the fields of OdsNitelikAdlari, which are filled by aggregate
    // initialisation; "text:c" fills boslukSayisi.
    return OdsNitelikAdlari{table + "number-rows-repeated",
                            table + "number-columns-repeated",
                            table + "name",
                            office + "value-type",
                            office + "value",
                            office + "date-value",
                            office + "time-value",
                            office + "boolean-value",
                            office + "string-value",
                            calcext + "value-type",
                            text + "c",
                            table + "number-rows-spanned",
                            table + "number-columns-spanned",
                            table + "style-name",
                            style + "name",
                            table + "display"};
}

// Names are compared with their prefix, and the first match wins.
std::optional<std::string> odsNiteligi(std::string_view nitelikler, std::string_view ad) {
    while (const auto a = sonrakiNitelik(nitelikler))
        if (a->ad == ad) return xmlNiteligiCoz(a->ham);
    return std::nullopt;
}

std::size_t odsSayisi(std::string_view metin) {
    std::size_t sayi = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), sayi);
    // Examples: "20" gives 20, "0", "" or "abc" give 1, and a number too large for size_t gives
    // kOdsDoygunKonum.
    if (hata == std::errc::result_out_of_range) return kOdsDoygunKonum;
    if (hata != std::errc() || sayi == 0) return 1;
    return std::min(sayi, kOdsDoygunKonum);
}

namespace {

std::optional<double> sayiOku(std::string_view metin) {
    double sayi = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), sayi);
    // The whole text must parse, so "1.5x" fails, and an infinite or NaN value is rejected.
    if (hata != std::errc() || son != metin.data() + metin.size() || !std::isfinite(sayi))
        return std::nullopt;
    return sayi;
}

// A cell's attributes as written; the first of each name counts.
struct HamNitelikler {
    std::optional<std::string_view> tur, hesap, deger, tarih, saat, mantik, metin;
    std::optional<std::string_view> tekrar, satirYayilimi, sutunYayilimi;
};

HamNitelikler hamNitelikler(std::string_view nitelikler, const OdsNitelikAdlari& adlar) {
    HamNitelikler ham;
    // Keeps only the first occurrence of each attribute name; later duplicates are ignored.
    const auto koy = [](std::optional<std::string_view>& yer, std::string_view deger) {
        if (!yer) yer = deger;
    };
    while (const auto a = sonrakiNitelik(nitelikler)) {
        if (a->ad == adlar.degerTuru)
            koy(ham.tur, a->ham);
        else if (a->ad == adlar.hesapTuru)
            koy(ham.hesap, a->ham);
        else if (a->ad == adlar.deger)
            koy(ham.deger, a->ham);
        else if (a->ad == adlar.tarihDegeri)
            koy(ham.tarih, a->ham);
        else if (a->ad == adlar.saatDegeri)
            koy(ham.saat, a->ham);
        else if (a->ad == adlar.mantikDegeri)
            koy(ham.mantik, a->ham);
        else if (a->ad == adlar.metinDegeri)
            koy(ham.metin, a->ham);
        else if (a->ad == adlar.sutunTekrari)
            koy(ham.tekrar, a->ham);
        else if (a->ad == adlar.satirYayilimi)
            koy(ham.satirYayilimi, a->ham);
        else if (a->ad == adlar.sutunYayilimi)
            koy(ham.sutunYayilimi, a->ham);
    }
    return ham;
}

std::string coz(const std::optional<std::string_view>& ham) {
    return ham ? xmlNiteligiCoz(*ham) : std::string();
}

} // namespace

Sonuc<OdsHucreBasi> odsHucreBasi(std::string_view nitelikler, const OdsNitelikAdlari& adlar) {
    const HamNitelikler ham = hamNitelikler(nitelikler, adlar);
    OdsHucreBasi bas;
    bas.tekrar = odsSayisi(coz(ham.tekrar));
    bas.satirYayilimi = odsSayisi(coz(ham.satirYayilimi));
    bas.sutunYayilimi = odsSayisi(coz(ham.sutunYayilimi));
    // An error result leaves the value empty and the text use at Deger, so the cell takes its
    // shown text, such as "#DIV/0!".
    if (coz(ham.hesap) == "error") return bas;
    const std::string tur = coz(ham.tur);
    if (tur == "float" || tur == "percentage" || tur == "currency") {
        if (const auto sayi = sayiOku(coz(ham.deger))) {
            bas.deger = *sayi;
            // Percentage and currency keep only the number. A float also asks for the shown text,
            // so digits the value lost can be kept.
            bas.metin = tur == "float" ? OdsMetinKullanimi::Gorunen : OdsMetinKullanimi::Yok;
        }
    } else if (tur == "date") {
        // ods dates carry no invented 29 February, so the flag is off. Example: "2024-01-15" gives
        // 45306.
        if (const auto seri = tarihGunSayisi(coz(ham.tarih), false)) {
            bas.deger = *seri;
            bas.metin = OdsMetinKullanimi::Yok;
        }
    } else if (tur == "time") {
        // time-value is an ISO duration, e.g. "PT12H30M00S" gives 0.5208.
        if (const auto kesir = sureGunSayisi(coz(ham.saat))) {
            bas.deger = *kesir;
            bas.metin = OdsMetinKullanimi::Yok;
        }
    } else if (tur == "boolean") {
        const std::string mantik = coz(ham.mantik);
        // Only these four spellings count; any other value falls back to the shown text.
        if (mantik == "true" || mantik == "1" || mantik == "false" || mantik == "0") {
            bas.deger = std::string(mantik == "true" || mantik == "1" ? "TRUE" : "FALSE");
            bas.metin = OdsMetinKullanimi::Yok;
        }
    } else if (tur == "string" && ham.metin) {
        // The value, when it is given apart from the shown text.
        std::string deger = coz(ham.metin);
        // A text that is too long fails instead of being cut.
        if (deger.size() > sinir::kHucreMetniBaytlari) return odsUzunMetin();
        // An empty string-value leaves the cell empty, yet still marks the shown text as not
        // needed.
        if (!deger.empty()) bas.deger = std::move(deger);
        bas.metin = OdsMetinKullanimi::Yok;
    }
    return bas;
}

Durum OdsGosterilenMetin::paragrafBasi() {
    if (!ilkParagraf_) {
        // Uses >= since the line break itself adds one byte.
        if (metin_.size() >= sinir::kHucreMetniBaytlari) return odsUzunMetin();
        metin_ += '\n';
    }
    ilkParagraf_ = false;
    oncekiBosluk_ = true;
    sonuDaralan_ = false;
    return basarili();
}

Durum OdsGosterilenMetin::metinEkle(std::string_view parca) {
    // The whole chunk is measured by its raw size before anything is appended, so a chunk that
    // fails adds nothing.
    if (parca.size() > sinir::kHucreMetniBaytlari - metin_.size()) return odsUzunMetin();
    for (const char c : parca) {
        const bool bosluk = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // XML white space collapses to one blank, and a blank right after the paragraph start is
        // dropped. Example: "a \n  b" becomes "a b".
        if (bosluk && oncekiBosluk_) continue;
        metin_ += bosluk ? ' ' : c;
        // Remembers whether the last character is a collapsed blank, so paragrafSonu can remove
        // it.
        oncekiBosluk_ = sonuDaralan_ = bosluk;
    }
    return basarili();
}

Durum OdsGosterilenMetin::ozelEkle(std::size_t kez, char karakter) {
    if (kez > sinir::kHucreMetniBaytlari - metin_.size()) return odsUzunMetin();
    metin_.append(kez, karakter);
    // After a written-out run, a following XML blank is dropped, and the run itself is never
    // trimmed at the paragraph end.
    oncekiBosluk_ = true;
    sonuDaralan_ = false;
    return basarili();
}

void OdsGosterilenMetin::paragrafSonu() {
    // sonuDaralan_ is only true right after a character was appended, so metin_ is not empty here.
    // Example: "abc " becomes "abc".
    if (sonuDaralan_) metin_.pop_back();
    sonuDaralan_ = false;
}

} // namespace dengemat
