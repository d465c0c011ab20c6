// OpenDocument spreadsheets through libzip and pugixml: content.xml's tables,
// rows and cells, with their repeat counts.
#include "formats/ods_oku.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "formats/birlesik_hucreler.h"
#include "formats/gun_sayisi.h"
#include "formats/hucre_butcesi.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/zip_parca.h"

namespace dengemat {

namespace {

// Positions past this only need to be known as past every limit; stopping
// there keeps sums of repeat counts from wrapping.
constexpr std::size_t kDoygunKonum = std::numeric_limits<std::size_t>::max() / 4;

std::size_t ileri(std::size_t konum, std::size_t adim) {
    return adim > kDoygunKonum - std::min(konum, kDoygunKonum) ? kDoygunKonum : konum + adim;
}

// The attribute names read, under the prefixes content.xml binds to their
// namespaces; the usual prefixes when it binds none.
struct Nitelikler {
    std::string satirTekrari;
    std::string sutunTekrari;
    std::string tabloAdi;
    std::string degerTuru;
    std::string deger;
    std::string tarihDegeri;
    std::string saatDegeri;
    std::string mantikDegeri;
    std::string metinDegeri;
    std::string hesapTuru; // the calc extension's, which marks error results
    std::string boslukSayisi;
    std::string satirYayilimi;
    std::string sutunYayilimi;
    std::string stilAdi;     // table:style-name of a table
    std::string stilAdiStil; // style:name of an automatic style
    std::string gorunum;     // table:display of its table properties
};

Nitelikler nitelikleriOku(const pugi::xml_node& kok) {
    std::string office = "office:", table = "table:", text = "text:", calcext = "calcext:",
                style = "style:";
    for (const pugi::xml_attribute& a : kok.attributes()) {
        const std::string_view ad = a.name();
        if (!ad.starts_with("xmlns:")) continue;
        const std::string onEk = std::string(ad.substr(6)) + ":";
        const std::string_view uri = a.value();
        if (uri == "urn:oasis:names:tc:opendocument:xmlns:office:1.0")
            office = onEk;
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:table:1.0")
            table = onEk;
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:text:1.0")
            text = onEk;
        else if (uri == "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0")
            calcext = onEk;
        else if (uri == "urn:oasis:names:tc:opendocument:xmlns:style:1.0")
            style = onEk;
    }
    return Nitelikler{table + "number-rows-repeated",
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

// A count attribute: 1 when missing, zero or unreadable (the default the
// format gives it), kDoygunKonum when larger.
std::size_t sayiNiteligi(const pugi::xml_node& dugum, const std::string& ad) {
    const std::string_view metin = dugum.attribute(ad.c_str()).value();
    std::size_t sayi = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), sayi);
    if (hata == std::errc::result_out_of_range) return kDoygunKonum;
    if (hata != std::errc() || sayi == 0) return 1;
    return std::min(sayi, kDoygunKonum);
}

const Hata uzunMetin{"Hücre metni çok uzun", "A cell's text is too long", ""};

// The text a cell shows: its paragraphs joined by line breaks, with space
// runs, tabs and line breaks written out and spans and links read through.
// White space in the XML itself collapses to one blank and is dropped at a
// paragraph's ends, as the format has it, so indented XML reads the same.
// Fails past kHucreMetniBaytlari.
Sonuc<std::string> gosterilenMetin(const pugi::xml_node& hucre, const Nitelikler& nitelik) {
    std::string metin;
    bool ilkParagraf = true;
    for (const pugi::xml_node& paragraf : hucre.children()) {
        if (!adi(paragraf, "p")) continue;
        if (!ilkParagraf) metin += '\n';
        ilkParagraf = false;
        bool oncekiBosluk = true; // a blank here would be leading or doubled
        bool sonuDaralan = false; // the last character is a collapsed blank
        // Walked in document order without recursion: spans nest as deep as
        // a file cares to make them.
        pugi::xml_node dugum = paragraf.first_child();
        while (dugum) {
            std::size_t ek = 0;
            char karakter = ' ';
            if (dugum.type() == pugi::node_pcdata || dugum.type() == pugi::node_cdata) {
                const std::string_view parca = dugum.value();
                if (parca.size() > sinir::kHucreMetniBaytlari - metin.size()) return uzunMetin;
                for (const char c : parca) {
                    const bool bosluk = c == ' ' || c == '\t' || c == '\r' || c == '\n';
                    if (bosluk && oncekiBosluk) continue;
                    metin += bosluk ? ' ' : c;
                    oncekiBosluk = sonuDaralan = bosluk;
                }
            } else if (dugum.type() == pugi::node_element) {
                if (adi(dugum, "s")) {
                    ek = sayiNiteligi(dugum, nitelik.boslukSayisi);
                } else if (adi(dugum, "tab")) {
                    ek = 1;
                    karakter = '\t';
                } else if (adi(dugum, "line-break")) {
                    ek = 1;
                    karakter = '\n';
                } else if ((adi(dugum, "span") || adi(dugum, "a")) && dugum.first_child()) {
                    dugum = dugum.first_child();
                    continue;
                }
            }
            if (ek > 0) {
                if (ek > sinir::kHucreMetniBaytlari - metin.size()) return uzunMetin;
                metin.append(ek, karakter);
                oncekiBosluk = true;
                sonuDaralan = false;
            }
            while (dugum != paragraf && !dugum.next_sibling())
                dugum = dugum.parent();
            if (dugum == paragraf) break;
            dugum = dugum.next_sibling();
        }
        if (sonuDaralan) metin.pop_back();
    }
    return metin;
}

struct OdsHucresi {
    HucreDegeri deger;
    std::optional<std::string> gorunen; // for gorunenMetinler
};

std::optional<double> sayiOku(std::string_view metin) {
    double sayi = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), sayi);
    if (hata != std::errc() || son != metin.data() + metin.size() || !std::isfinite(sayi))
        return std::nullopt;
    return sayi;
}

// A cell's value by its value type; a value that does not read as its type
// falls back to the text the cell shows.
Sonuc<OdsHucresi> hucreOku(const pugi::xml_node& hucre, const Nitelikler& nitelik) {
    const std::string_view tur = hucre.attribute(nitelik.degerTuru.c_str()).value();
    const std::string_view hesap = hucre.attribute(nitelik.hesapTuru.c_str()).value();
    OdsHucresi sonuc;
    // An error result is written as an empty string; its text is "#DIV/0!".
    if (hesap != "error") {
        if (tur == "float" || tur == "percentage" || tur == "currency") {
            if (const auto sayi = sayiOku(hucre.attribute(nitelik.deger.c_str()).value())) {
                sonuc.deger = *sayi;
                if (tur == "float") {
                    auto gosterilen = gosterilenMetin(hucre, nitelik);
                    if (!gosterilen) return gosterilen.hata();
                    sonuc.gorunen = gosterilenGorunenMetin(*sayi, *gosterilen);
                }
                return sonuc;
            }
        } else if (tur == "date") {
            if (const auto seri =
                    tarihGunSayisi(hucre.attribute(nitelik.tarihDegeri.c_str()).value(), false)) {
                sonuc.deger = *seri;
                return sonuc;
            }
        } else if (tur == "time") {
            if (const auto kesir =
                    sureGunSayisi(hucre.attribute(nitelik.saatDegeri.c_str()).value())) {
                sonuc.deger = *kesir;
                return sonuc;
            }
        } else if (tur == "boolean") {
            const std::string_view mantik = hucre.attribute(nitelik.mantikDegeri.c_str()).value();
            if (mantik == "true" || mantik == "1" || mantik == "false" || mantik == "0") {
                sonuc.deger = std::string(mantik == "true" || mantik == "1" ? "TRUE" : "FALSE");
                return sonuc;
            }
        } else if (tur == "string") {
            // The value, when it is given apart from the shown text.
            if (const pugi::xml_attribute deger = hucre.attribute(nitelik.metinDegeri.c_str())) {
                if (std::string_view(deger.value()).size() > sinir::kHucreMetniBaytlari)
                    return uzunMetin;
                if (*deger.value() != '\0') sonuc.deger = std::string(deger.value());
                return sonuc;
            }
        }
    }
    auto gosterilen = gosterilenMetin(hucre, nitelik);
    if (!gosterilen) return gosterilen.hata();
    if (!gosterilen->empty()) sonuc.deger = std::move(*gosterilen);
    return sonuc;
}

const Hata cokSatir{"Sayfada çok fazla satır var", "The sheet has too many rows", ""};
const Hata cokSutun{"Sayfada çok fazla sütun var", "The sheet has too many columns", ""};

// One row's cells, before the row's own repeat.
struct OdsSatiri {
    std::vector<HucreDegeri> hucreler;                           // up to the last value
    std::vector<std::pair<std::size_t, std::string>> gorunenler; // column, shown text
    std::size_t metinBayti = 0;                                  // text across the cells
    std::vector<BirlesikAralik> birlesikler;                     // rows counted from this row as 1
};

// A row's cells with their repeats expanded, counted against `butce` as
// they are added; empty repeats only move the column. Fails for a value
// past the column limit and past the workbook's limits.
Sonuc<OdsSatiri> satirOku(const pugi::xml_node& satir, const Nitelikler& nitelik,
                          const std::string& sayfaAdi, HucreButcesi& butce) {
    OdsSatiri sonuc;
    std::size_t sutunKonumu = 0;
    for (const pugi::xml_node& hucre : satir.children()) {
        const bool ortulu = adi(hucre, "covered-table-cell");
        if (!ortulu && !adi(hucre, "table-cell")) continue;
        const std::size_t tekrar = sayiNiteligi(hucre, nitelik.sutunTekrari);
        // A cell hidden under a merged one holds its place; what it may
        // still hold is not on screen, so it is not read.
        if (ortulu) {
            sutunKonumu = ileri(sutunKonumu, tekrar);
            continue;
        }
        auto okunan = hucreOku(hucre, nitelik);
        if (!okunan) return okunan.hata().ile(sayfaAdi);
        const std::size_t satirYayilimi = sayiNiteligi(hucre, nitelik.satirYayilimi);
        const std::size_t sutunYayilimi = sayiNiteligi(hucre, nitelik.sutunYayilimi);
        if ((satirYayilimi > 1 || sutunYayilimi > 1) && sutunKonumu < sinir::kSutunlar) {
            if (sonuc.birlesikler.size() >= sinir::kBirlesikAraliklar)
                return bozukKitap(sayfaAdi + ": > " + std::to_string(sinir::kBirlesikAraliklar) +
                                  " birleştirilmiş aralık / merged ranges");
            sonuc.birlesikler.push_back({1, sutunKonumu, std::min(satirYayilimi, sinir::kSatirlar),
                                         ileri(sutunKonumu, sutunYayilimi) - 1});
        }
        if (std::holds_alternative<std::monostate>(okunan->deger)) {
            sutunKonumu = ileri(sutunKonumu, tekrar);
            continue;
        }
        if (sutunKonumu > sinir::kSutunlar || tekrar > sinir::kSutunlar - sutunKonumu)
            return cokSutun.ile(sayfaAdi);
        // Counted before anything is copied: the repeat may be a long text.
        const auto* metin = std::get_if<std::string>(&okunan->deger);
        const std::size_t metinBayti = metin != nullptr ? metin->size() : 0;
        const std::size_t yeniHucre = sutunKonumu + tekrar - sonuc.hucreler.size();
        if (auto sigdi = butce.ekle(sayfaAdi, yeniHucre, metinBayti); !sigdi) return sigdi.hata();
        if (auto sigdi = butce.ekle(sayfaAdi, 0, metinBayti, tekrar - 1); !sigdi)
            return sigdi.hata();
        sonuc.metinBayti += metinBayti * tekrar;
        sonuc.hucreler.resize(sutunKonumu);
        sonuc.hucreler.insert(sonuc.hucreler.end(), tekrar, okunan->deger);
        if (okunan->gorunen)
            for (std::size_t kopya = 0; kopya < tekrar; ++kopya)
                sonuc.gorunenler.emplace_back(sutunKonumu + kopya, *okunan->gorunen);
        sutunKonumu += tekrar;
    }
    return sonuc;
}

// Reads one table into `sayfa`, counting against `butce`. Rows with a value
// are repeated as often as they say, within the row limit; blank rows,
// however many, only move the position.
Durum tabloOku(const pugi::xml_node& tablo, const Nitelikler& nitelik, Sayfa& sayfa,
               HucreButcesi& butce) {
    std::size_t satirKonumu = 0;
    std::vector<BirlesikAralik> birlesikler;
    // Rows in document order, read through the groups and header blocks
    // that may hold them; walked without recursion, as groups nest freely.
    pugi::xml_node dugum = tablo.first_child();
    while (dugum) {
        const bool grup = adi(dugum, "table-row-group") || adi(dugum, "table-header-rows") ||
                          adi(dugum, "table-rows");
        if (grup && dugum.first_child()) {
            dugum = dugum.first_child();
            continue;
        }
        if (adi(dugum, "table-row")) {
            const std::size_t tekrar = sayiNiteligi(dugum, nitelik.satirTekrari);
            auto satir = satirOku(dugum, nitelik, sayfa.ad, butce);
            if (!satir) return satir.hata();
            if (satir->hucreler.empty()) {
                satirKonumu = ileri(satirKonumu, tekrar);
            } else {
                if (satirKonumu > sinir::kSatirlar || tekrar > sinir::kSatirlar - satirKonumu)
                    return cokSatir.ile(sayfa.ad);
                if (auto sigdi =
                        butce.ekle(sayfa.ad, satir->hucreler.size(), satir->metinBayti, tekrar - 1);
                    !sigdi)
                    return sigdi;
                for (std::size_t kopya = 0; kopya < tekrar; ++kopya) {
                    const std::size_t sira = sayfa.satirlar.size();
                    for (const auto& [sutun, gorunen] : satir->gorunenler)
                        sayfa.gorunenMetinler[Sayfa::gorunenAnahtari(sira, sutun)] = gorunen;
                    sayfa.satirNumarasiKoy(satirKonumu + kopya + 1);
                    sayfa.satirlar.push_back(satir->hucreler);
                }
                // A merged range starts on this row; only its first copy counts.
                for (BirlesikAralik a : satir->birlesikler) {
                    if (birlesikler.size() >= sinir::kBirlesikAraliklar)
                        return bozukKitap(sayfa.ad + ": > " +
                                          std::to_string(sinir::kBirlesikAraliklar) +
                                          " birleştirilmiş aralık / merged ranges");
                    a.sonSatir = satirKonumu + std::min(a.sonSatir, sinir::kSatirlar);
                    a.ilkSatir = satirKonumu + 1;
                    birlesikler.push_back(a);
                }
                satirKonumu += tekrar;
            }
        }
        while (dugum != tablo && !dugum.next_sibling())
            dugum = dugum.parent();
        if (dugum == tablo) break;
        dugum = dugum.next_sibling();
    }
    return birlesikleriDoldur(sayfa, birlesikler, butce);
}

// Names of the table styles that hide their table.
std::set<std::string> gizliStiller(const pugi::xml_node& kok, const Nitelikler& nitelik) {
    std::set<std::string> gizli;
    for (const pugi::xml_node& bolum : kok.children()) {
        if (!adi(bolum, "automatic-styles")) continue;
        for (const pugi::xml_node& stil : bolum.children())
            for (const pugi::xml_node& ozellik : stil.children())
                if (adi(ozellik, "table-properties") &&
                    std::string_view(ozellik.attribute(nitelik.gorunum.c_str()).value()) == "false")
                    gizli.insert(stil.attribute(nitelik.stilAdiStil.c_str()).value());
    }
    return gizli;
}

// True when the manifest lists content.xml as encrypted.
bool parolali(const pugi::xml_document& manifest) {
    for (const pugi::xml_node& girdi : manifest.document_element().children()) {
        if (!adi(girdi, "file-entry")) continue;
        for (const pugi::xml_node& alt : girdi.children())
            if (adi(alt, "encryption-data")) return true;
    }
    return false;
}

} // namespace

Sonuc<std::vector<Sayfa>> odsOku(std::string_view baytlar) {
    auto arsiv = zipAc(baytlar);
    if (!arsiv) return arsiv.hata();
    auto manifest = xmlOku(arsiv->get(), "META-INF/manifest.xml", false);
    if (!manifest) return manifest.hata();
    if (parolali(*manifest)) return parolaliKitap();
    // Whitespace-only text is kept: the blank between two spans is a space
    // the cell shows.
    auto icerik =
        xmlOku(arsiv->get(), "content.xml", true, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!icerik) return icerik.hata();

    const pugi::xml_node kok = icerik->document_element();
    const Nitelikler nitelik = nitelikleriOku(kok);
    pugi::xml_node hesapTablosu;
    for (const pugi::xml_node& govde : kok.children())
        if (adi(govde, "body"))
            for (const pugi::xml_node& alt : govde.children())
                if (adi(alt, "spreadsheet")) hesapTablosu = alt;

    const std::set<std::string> gizli = gizliStiller(kok, nitelik);
    HucreButcesi butce;
    std::vector<Sayfa> sayfalar;
    for (const pugi::xml_node& tablo : hesapTablosu.children()) {
        if (!adi(tablo, "table")) continue;
        Sayfa sayfa;
        sayfa.ad = tablo.attribute(nitelik.tabloAdi.c_str()).value();
        sayfa.gizli = gizli.contains(tablo.attribute(nitelik.stilAdi.c_str()).value());
        if (auto okundu = tabloOku(tablo, nitelik, sayfa, butce); !okundu) return okundu.hata();
        sayfalar.push_back(std::move(sayfa));
    }
    if (sayfalar.empty()) return bozukKitap("content.xml: sayfa yok / no sheet");
    return sayfalar;
}

} // namespace dengemat
