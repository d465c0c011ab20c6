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

} // namespace

Sonuc<std::vector<Sayfa>> xlsxOku(std::string_view baytlar) {
    if (baytlar.size() > sinir::kDosyaBaytlari)
        return Hata{"Dosya çok büyük", "File is too large", std::to_string(baytlar.size())};
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(baytlar.data(), baytlar.size(), 0, &hata);
    if (kaynak == nullptr) return bozukKitap.ile(zip_error_strerror(&hata));
    Arsiv arsiv(zip_open_from_source(kaynak, ZIP_RDONLY, &hata));
    if (!arsiv) {
        zip_source_free(kaynak);
        const std::string neden = zip_error_strerror(&hata);
        zip_error_fini(&hata);
        return bozukKitap.ile(neden);
    }
    zip_error_fini(&hata);
    if (zip_get_num_entries(arsiv.get(), 0) > kArsivGirdileri)
        return bozukKitap.ile("> " + std::to_string(kArsivGirdileri) + " girdi / entries");

    auto kitap = xmlOku(arsiv.get(), "xl/workbook.xml", true);
    if (!kitap) return kitap.hata();
    auto iliskiler = xmlOku(arsiv.get(), "xl/_rels/workbook.xml.rels", true);
    if (!iliskiler) return iliskiler.hata();
    auto paylasilan = xmlOku(arsiv.get(), "xl/sharedStrings.xml", false);
    if (!paylasilan) return paylasilan.hata();

    std::map<std::string, std::string> hedefler;
    for (const pugi::xml_node& r : iliskiler->document_element().children())
        if (adi(r, "Relationship"))
            hedefler[r.attribute("Id").value()] = r.attribute("Target").value();
    std::vector<std::string> metinler;
    if (paylasilan->document_element())
        for (const pugi::xml_node& si : paylasilan->document_element().children())
            if (adi(si, "si")) metinler.push_back(metinleri(si));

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
        auto belge = xmlOku(arsiv.get(), hedefYolu(hedef->second), true);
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
            bool dolu = false;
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
                    if (e == std::errc() && p == v.data() + v.size() && std::isfinite(sayi))
                        deger = sayi;
                    else if (!v.empty())
                        deger = v;
                }
                if (std::holds_alternative<std::monostate>(deger)) continue;
                if (hucreler.size() <= sutun) hucreler.resize(sutun + 1);
                hucreler[sutun] = std::move(deger);
                dolu = true;
            }
            if (dolu) sayfa.satirlar.push_back(std::move(hucreler));
        }
        sayfalar.push_back(std::move(sayfa));
    }
    if (sayfalar.empty()) return bozukKitap.ile("sayfa yok / no sheet");
    return sayfalar;
}

} // namespace dengemat
