// xlsx workbooks through libzip and pugixml: sheets in workbook order, shared
// strings, and the styles that say which numbers show fixed digits.
#include "formats/xlsx_oku.h"

#include "formats/birlesik_hucreler.h"
#include "formats/hucre_butcesi.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/xlsx_sayfa_tarama.h"
#include "formats/zip_parca.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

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
    // The shared strings' tree is let go as soon as its texts are taken: for
    // 100,000 names it is ~45 MB, more than the sheet's own XML.
    std::vector<std::string> metinler;
    {
        auto paylasilan = xmlOku(zip, "xl/sharedStrings.xml", false);
        if (!paylasilan) return paylasilan.hata();
        if (paylasilan->document_element())
            for (const pugi::xml_node& si : paylasilan->document_element().children())
                if (adi(si, "si")) metinler.push_back(metinleri(si));
    }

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
        auto xml = parcaOku(zip, hedefYolu(hedef->second));
        if (!xml) return xml.hata();
        if (!*xml) return bozukKitap(hedefYolu(hedef->second) + ": yok / missing");

        Sayfa sayfa;
        sayfa.ad = s.attribute("name").value();
        const std::string_view durum = s.attribute("state").value();
        sayfa.gizli = durum == "hidden" || durum == "veryHidden";
        std::vector<HucreDegeri> hucreler;
        // By column: a later cell for the same column replaces the entry.
        std::map<std::size_t, std::string> gorunenler;
        std::set<std::size_t> sonucsuzlar;
        std::vector<BirlesikAralik> birlesikler;
        std::size_t sonraki = 0;
        std::size_t satirNo = 0; // the sheet's own number of the row being read
        SayfaOlaylari olaylar;
        olaylar.satirBasi = [&](std::optional<std::size_t> no) -> Durum {
            if (sayfa.satirlar.size() >= sinir::kSatirlar)
                return Hata{"Sayfada çok fazla satır var", "The sheet has too many rows", sayfa.ad};
            satirNo = no.value_or(satirNo + 1);
            hucreler.clear();
            gorunenler.clear();
            sonucsuzlar.clear();
            sonraki = 0;
            return basarili();
        };
        olaylar.hucre = [&](HamHucre& c) -> Durum {
            const std::size_t sutun = c.sutun.value_or(sonraki);
            if (sutun >= sinir::kSutunlar)
                return Hata{"Sayfada çok fazla sütun var", "The sheet has too many columns",
                            sayfa.ad};
            sonraki = sutun + 1;
            if (!c.degerVar || (c.formul && c.deger.empty() && c.tur != "str")) {
                if (c.formul) {
                    if (hucreler.size() <= sutun) hucreler.resize(sutun + 1);
                    sonucsuzlar.insert(sutun);
                }
                return basarili();
            }
            const std::string_view tur = c.tur;
            std::string& v = c.deger;
            HucreDegeri deger;
            std::optional<std::string> gorunen;
            if (tur == "s") {
                std::size_t sira = 0;
                const auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), sira);
                if (e != std::errc() || p != v.data() + v.size() || sira >= metinler.size())
                    return bozukKitap(sayfa.ad + " " + sutunHarfi(sutun) + std::to_string(satirNo) +
                                      ": paylaşılan metin yok / no such shared string");
                deger = metinler[sira];
            } else if (tur == "str" || tur == "inlineStr" || tur == "e") {
                deger = std::move(v);
            } else if (tur == "b") {
                deger = std::string(v == "1" ? "TRUE" : "FALSE");
            } else {
                double sayi = 0;
                const auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), sayi);
                if (e == std::errc() && p == v.data() + v.size() && std::isfinite(sayi)) {
                    deger = sayi;
                    if ((tur.empty() || tur == "n") && c.stil < bicimler.size() && bicimler[c.stil])
                        gorunen = bicimliGorunenMetin(sayi, *bicimler[c.stil]);
                } else if (!v.empty()) {
                    deger = std::move(v);
                }
            }
            if (std::holds_alternative<std::monostate>(deger)) return basarili();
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
            return basarili();
        };
        olaylar.satirSonu = [&]() -> Durum {
            if (hucreler.empty()) return basarili();
            // A recorded shown text costs about what a cell does.
            if (auto sigdi = butce.ekle(sayfa.ad, hucreler.size() + gorunenler.size(), 0); !sigdi)
                return sigdi.hata();
            const std::size_t sira = sayfa.satirlar.size();
            for (auto& [sutun, gorunen] : gorunenler)
                sayfa.gorunenMetinler[Sayfa::gorunenAnahtari(sira, sutun)] = std::move(gorunen);
            for (const std::size_t sutun : sonucsuzlar)
                if (std::holds_alternative<std::monostate>(hucreler[sutun]))
                    sayfa.sonucsuzFormuller.insert(Sayfa::gorunenAnahtari(sira, sutun));
            sayfa.satirNumarasiKoy(satirNo);
            sayfa.satirlar.push_back(std::move(hucreler));
            // Rows of a sheet are mostly as wide as the one before: room for
            // that many cells saves regrowing each row cell by cell.
            hucreler = {};
            hucreler.reserve(sayfa.satirlar.back().size());
            return basarili();
        };
        olaylar.birlesik = [&](std::string_view ref) -> Durum {
            if (birlesikler.size() >= sinir::kBirlesikAraliklar)
                return bozukKitap(sayfa.ad + ": > " + std::to_string(sinir::kBirlesikAraliklar) +
                                  " birleştirilmiş aralık / merged ranges");
            const std::size_t iki = ref.find(':');
            const auto ilk = hucreAdresi(ref.substr(0, iki));
            const auto son = iki == std::string_view::npos ? ilk : hucreAdresi(ref.substr(iki + 1));
            if (ilk && son) birlesikler.push_back({ilk->satir, ilk->sutun, son->satir, son->sutun});
            return basarili();
        };
        if (Durum d = sayfaXmlTara(**xml, olaylar); !d)
            return d.hata().ile(hedefYolu(hedef->second) + ": " + d.hata().detay);
        if (Durum d = birlesikleriDoldur(sayfa, birlesikler, butce); !d) return d.hata();
        sayfalar.push_back(std::move(sayfa));
    }
    if (sayfalar.empty()) return bozukKitap("sayfa yok / no sheet");
    return sayfalar;
}

} // namespace dengemat
