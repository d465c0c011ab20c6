// xlsx workbooks through libzip and pugixml: sheets in workbook order, shared
// strings, and the styles that say which numbers show fixed digits.
#include "formats/xlsx_oku.h"

#include "formats/hucre_butcesi.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/zip_parca.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace dengemat {
namespace {

std::string metinleri(const pugi::xml_node& d) {
    // Text of <t> under the node and under its runs <r>; phonetic runs are left out.
    std::string metin;
    for (const pugi::xml_node& c : d.children()) {
        if (adi(c, "t"))
            metin += c.text().get();
        else if (adi(c, "r"))
            for (const pugi::xml_node& t : c.children())
                if (adi(t, "t")) metin += t.text().get();
    }
    return metin;
}

// "BC12" -> column 54 (zero-based); none when there are no letters.
std::optional<std::size_t> sutunSirasi(std::string_view ref) {
    std::size_t sutun = 0, harf = 0;
    for (const char c : ref) {
        if (c < 'A' || c > 'Z') break;
        sutun = sutun * 26 + static_cast<std::size_t>(c - 'A' + 1);
        if (++harf > 3) return std::nullopt;
    }
    if (harf == 0) return std::nullopt;
    return sutun - 1;
}

std::string hedefYolu(std::string hedef) {
    if (!hedef.empty() && hedef[0] == '/') return hedef.substr(1);
    return "xl/" + hedef;
}

// The fixed-digit format of each cell style, in cellXfs order; none where
// the format is General, an amount, a date or anything else. Built-in
// formats 1 and 2 are "0" and "0.00"; a file's own numFmts come first.
std::vector<std::optional<SabitBicim>> bicimleriOku(const pugi::xml_document& stiller) {
    std::map<unsigned, std::string> kodlar{{1u, "0"}, {2u, "0.00"}};
    const pugi::xml_node kok = stiller.document_element();
    for (const pugi::xml_node& liste : kok.children())
        if (adi(liste, "numFmts"))
            for (const pugi::xml_node& bicim : liste.children())
                if (adi(bicim, "numFmt"))
                    kodlar[bicim.attribute("numFmtId").as_uint()] =
                        bicim.attribute("formatCode").value();
    std::vector<std::optional<SabitBicim>> bicimler;
    for (const pugi::xml_node& liste : kok.children()) {
        if (!adi(liste, "cellXfs")) continue;
        for (const pugi::xml_node& xf : liste.children()) {
            if (!adi(xf, "xf")) continue;
            const auto kod = kodlar.find(xf.attribute("numFmtId").as_uint());
            bicimler.push_back(kod == kodlar.end() ? std::nullopt : sabitBicimCoz(kod->second));
        }
    }
    return bicimler;
}

} // namespace

Sonuc<std::vector<Sayfa>> xlsxOku(std::string_view baytlar) {
    auto arsiv = zipAc(baytlar);
    if (!arsiv) return arsiv.hata();
    zip_t* const zip = arsiv->get();

    auto kitap = xmlOku(zip, "xl/workbook.xml", true);
    if (!kitap) return kitap.hata();
    auto iliskiler = xmlOku(zip, "xl/_rels/workbook.xml.rels", true);
    if (!iliskiler) return iliskiler.hata();
    auto paylasilan = xmlOku(zip, "xl/sharedStrings.xml", false);
    if (!paylasilan) return paylasilan.hata();

    std::map<std::string, std::string> hedefler;
    std::string stilYolu = "xl/styles.xml";
    for (const pugi::xml_node& r : iliskiler->document_element().children()) {
        if (!adi(r, "Relationship")) continue;
        hedefler[r.attribute("Id").value()] = r.attribute("Target").value();
        if (std::string_view(r.attribute("Type").value()).ends_with("/styles"))
            stilYolu = hedefYolu(r.attribute("Target").value());
    }
    auto stiller = xmlOku(zip, stilYolu, false);
    if (!stiller) return stiller.hata();
    const std::vector<std::optional<SabitBicim>> bicimler = bicimleriOku(*stiller);

    std::vector<std::string> metinler;
    if (paylasilan->document_element())
        for (const pugi::xml_node& si : paylasilan->document_element().children())
            if (adi(si, "si")) metinler.push_back(metinleri(si));

    HucreButcesi butce;
    std::vector<Sayfa> sayfalar;
    pugi::xml_node sayfaListesi;
    for (const pugi::xml_node& c : kitap->document_element().children())
        if (adi(c, "sheets")) sayfaListesi = c;
    for (const pugi::xml_node& s : sayfaListesi.children()) {
        if (!adi(s, "sheet")) continue;
        std::string rid;
        for (const pugi::xml_attribute& a : s.attributes()) {
            const std::string_view ad = a.name();
            if (ad == "r:id" || (ad.size() > 3 && ad.substr(ad.size() - 3) == ":id"))
                rid = a.value();
        }
        const auto hedef = hedefler.find(rid);
        if (hedef == hedefler.end()) continue;
        auto belge = xmlOku(zip, hedefYolu(hedef->second), true);
        if (!belge) return belge.hata();

        Sayfa sayfa;
        sayfa.ad = s.attribute("name").value();
        pugi::xml_node veri;
        for (const pugi::xml_node& c : belge->document_element().children())
            if (adi(c, "sheetData")) veri = c;
        for (const pugi::xml_node& satir : veri.children()) {
            if (!adi(satir, "row")) continue;
            if (sayfa.satirlar.size() >= sinir::kSatirlar)
                return Hata{"Sayfada çok fazla satır var", "The sheet has too many rows", sayfa.ad};
            std::vector<HucreDegeri> hucreler;
            // By column: a later cell for the same column replaces the entry.
            std::map<std::size_t, std::string> gorunenler;
            std::size_t sonraki = 0;
            for (const pugi::xml_node& c : satir.children()) {
                if (!adi(c, "c")) continue;
                const std::size_t sutun = sutunSirasi(c.attribute("r").value()).value_or(sonraki);
                if (sutun >= sinir::kSutunlar)
                    return Hata{"Sayfada çok fazla sütun var", "The sheet has too many columns",
                                sayfa.ad};
                sonraki = sutun + 1;
                const std::string_view tur = c.attribute("t").value();
                std::string v;
                bool vVar = false;
                for (const pugi::xml_node& alt : c.children()) {
                    if (adi(alt, "v")) {
                        v = alt.text().get();
                        vVar = true;
                    } else if (adi(alt, "is")) {
                        v = metinleri(alt);
                        vVar = true;
                    }
                }
                if (!vVar) continue;
                HucreDegeri deger;
                std::optional<std::string> gorunen;
                if (tur == "s") {
                    std::size_t sira = 0;
                    const auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), sira);
                    if (e == std::errc() && sira < metinler.size()) deger = metinler[sira];
                } else if (tur == "str" || tur == "inlineStr" || tur == "e") {
                    deger = v;
                } else if (tur == "b") {
                    deger = std::string(v == "1" ? "TRUE" : "FALSE");
                } else {
                    double sayi = 0;
                    const auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), sayi);
                    if (e == std::errc() && p == v.data() + v.size() && std::isfinite(sayi)) {
                        deger = sayi;
                        const std::size_t stil = c.attribute("s").as_uint();
                        if ((tur.empty() || tur == "n") && stil < bicimler.size() && bicimler[stil])
                            gorunen = bicimliGorunenMetin(sayi, *bicimler[stil]);
                    } else if (!v.empty()) {
                        deger = v;
                    }
                }
                if (std::holds_alternative<std::monostate>(deger)) continue;
                // Counted cell by cell: a shared string is copied into each.
                if (const auto* metin = std::get_if<std::string>(&deger))
                    if (auto sigdi = butce.ekle(sayfa.ad, 0, metin->size()); !sigdi)
                        return sigdi.hata();
                if (hucreler.size() <= sutun) hucreler.resize(sutun + 1);
                hucreler[sutun] = std::move(deger);
                if (gorunen)
                    gorunenler[sutun] = std::move(*gorunen);
                else
                    gorunenler.erase(sutun);
            }
            if (hucreler.empty()) continue;
            if (auto sigdi = butce.ekle(sayfa.ad, hucreler.size(), 0); !sigdi) return sigdi.hata();
            for (auto& [sutun, gorunen] : gorunenler)
                sayfa.gorunenMetinler[Sayfa::gorunenAnahtari(sayfa.satirlar.size(), sutun)] =
                    std::move(gorunen);
            sayfa.satirlar.push_back(std::move(hucreler));
        }
        sayfalar.push_back(std::move(sayfa));
    }
    if (sayfalar.empty()) return bozukKitap("sayfa yok / no sheet");
    return sayfalar;
}

} // namespace dengemat
