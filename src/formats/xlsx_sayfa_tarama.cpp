#include "formats/xlsx_sayfa_tarama.h"

#include <charconv>
#include <cstring>

#include "formats/xml_cekici.h"

namespace dengemat {

namespace {

// The attribute's decoded value; none when the tag does not have it. Only an
// unprefixed name counts.
std::optional<std::string> nitelik(std::string_view nitelikler, std::string_view aranan) {
    while (const auto a = sonrakiNitelik(nitelikler)) {
        if (a->ad == aranan) {
            std::string deger;
            xmlMetniEkle(deger, a->ham);
            return deger;
        }
    }
    return std::nullopt;
}

// An opening or closing tag as the walk sees it.
struct Etiket {
    std::string_view ad; // local name
    std::string_view nitelikler;
    bool kapanis = false;      // </x>
    bool kendiKapanir = false; // <x/>
};

// A row number as written in "r", none unless it is a positive integer.
std::optional<std::size_t> satirNumarasi(std::string_view nitelikler) {
    const auto r = nitelik(nitelikler, "r");
    if (!r) return std::nullopt;
    std::size_t n = 0;
    const auto [p, h] = std::from_chars(r->data(), r->data() + r->size(), n);
    if (h != std::errc() || p != r->data() + r->size() || n == 0) return std::nullopt;
    return n;
}

// A cell's attributes: column, type and style.
HamHucre hucreBasi(std::string_view nitelikler) {
    HamHucre hucre;
    if (const auto ref = nitelik(nitelikler, "r")) hucre.sutun = sutunSirasi(*ref);
    hucre.tur = nitelik(nitelikler, "t").value_or("");
    if (const auto s = nitelik(nitelikler, "s")) {
        unsigned stil = 0;
        const auto [p, h] = std::from_chars(s->data(), s->data() + s->size(), stil);
        if (h == std::errc()) hucre.stil = stil;
    }
    return hucre;
}

// Where the walk stands (inside sheetData, a row, a cell and, in the cell,
// its value, inline string, text run or phonetic run) and the cell read so
// far. It takes the pieces in order and hands rows, cells and merged ranges
// to the events as they end.
class SayfaTarayici {
public:
    explicit SayfaTarayici(const SayfaOlaylari& olaylar) : olaylar_(olaylar) {}

    // Text counts inside <v>, and inside <t> of an inline string that is
    // not a phonetic run.
    void metin(const XmlParcasi& parca) {
        if (!hucrede_ || !(degerde_ || (satirIci_ && metinde_ && !okunusta_))) return;
        if (parca.tur == XmlParcasi::Tur::Metin)
            xmlMetniEkle(hucre_.deger, parca.metin);
        else
            hucre_.deger.append(parca.metin);
        hucre_.degerVar = true;
    }

    [[nodiscard]] Durum etiket(const Etiket& e) {
        if (e.ad == "sheetData") {
            veride_ = !e.kapanis && !e.kendiKapanir;
            return basarili();
        }
        if (!veride_) return veriDisinda(e);
        if (e.ad == "row") return satir(e);
        if (!satirda_) return basarili();
        if (e.ad == "c") return hucre(e);
        hucreIcinde(e);
        return basarili();
    }

    // At the end of the part: a part cut short would lose rows without a word.
    [[nodiscard]] Durum bitir(const XmlCekici& cekici) {
        if (veride_ || hucrede_) return cekici.bozuk("sayfa yarım kalmış / sheet cut short");
        if (satirda_) return olaylar_.satirSonu();
        return basarili();
    }

private:
    const SayfaOlaylari& olaylar_;
    bool veride_ = false;
    bool satirda_ = false;
    bool hucrede_ = false;
    bool degerde_ = false;
    bool satirIci_ = false;
    bool okunusta_ = false;
    bool metinde_ = false;
    HamHucre hucre_;

    // Outside sheetData only the merged ranges count.
    Durum veriDisinda(const Etiket& e) const {
        if (e.ad != "mergeCell" || e.kapanis || !olaylar_.birlesik) return basarili();
        if (const auto ref = nitelik(e.nitelikler, "ref")) return olaylar_.birlesik(*ref);
        return basarili();
    }

    // A row that opens ends the one left open; <row/> is a whole empty row.
    Durum satir(const Etiket& e) {
        const std::optional<std::size_t> satirNo =
            e.kapanis ? std::nullopt : satirNumarasi(e.nitelikler);
        if (e.kapanis || e.kendiKapanir) {
            if (e.kendiKapanir)
                if (Durum d = olaylar_.satirBasi(satirNo); !d) return d;
            satirda_ = false;
            return olaylar_.satirSonu();
        }
        if (satirda_)
            if (Durum d = olaylar_.satirSonu(); !d) return d;
        satirda_ = true;
        return olaylar_.satirBasi(satirNo);
    }

    Durum hucre(const Etiket& e) {
        if (e.kapanis) {
            const bool acikti = hucrede_;
            hucrede_ = degerde_ = satirIci_ = okunusta_ = metinde_ = false;
            return acikti ? olaylar_.hucre(hucre_) : basarili();
        }
        hucre_ = hucreBasi(e.nitelikler);
        if (e.kendiKapanir) return olaylar_.hucre(hucre_);
        hucrede_ = true;
        return basarili();
    }

    // The elements inside a cell that carry or mark its value.
    void hucreIcinde(const Etiket& e) {
        if (hucrede_ && e.ad == "f" && !e.kapanis) hucre_.formul = true;
        if (!hucrede_ || e.kendiKapanir) return;
        if (e.ad == "v") {
            // A later <v> replaces an earlier one, as a tree walk would.
            if (!e.kapanis && !satirIci_) hucre_.deger.clear();
            degerde_ = !e.kapanis;
            if (!e.kapanis) hucre_.degerVar = true;
        } else if (e.ad == "is") {
            satirIci_ = !e.kapanis;
            if (!e.kapanis) {
                hucre_.deger.clear();
                hucre_.degerVar = true;
            }
        } else if (e.ad == "rPh") {
            okunusta_ = !e.kapanis;
        } else if (e.ad == "t") {
            metinde_ = !e.kapanis;
        }
    }
};

} // namespace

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

std::optional<HucreAdresi> hucreAdresi(std::string_view ref) {
    const auto sutun = sutunSirasi(ref);
    if (!sutun) return std::nullopt;
    std::size_t harf = 0;
    while (harf < ref.size() && ref[harf] >= 'A' && ref[harf] <= 'Z')
        ++harf;
    std::size_t satir = 0;
    const auto [son, hata] = std::from_chars(ref.data() + harf, ref.data() + ref.size(), satir);
    if (hata != std::errc() || son != ref.data() + ref.size() || satir == 0) return std::nullopt;
    return HucreAdresi{*sutun, satir};
}

Durum sayfaXmlTara(std::string_view xml, const SayfaOlaylari& olaylar) {
    XmlCekici cekici(xml, "sayfa / sheet");
    SayfaTarayici tarayici(olaylar);
    for (;;) {
        auto parca = cekici.sonraki();
        if (!parca) return parca.hata();
        switch (parca->tur) {
        case XmlParcasi::Tur::Son:
            return tarayici.bitir(cekici);
        case XmlParcasi::Tur::Metin:
        case XmlParcasi::Tur::CData:
            tarayici.metin(*parca);
            break;
        case XmlParcasi::Tur::Acilis:
        case XmlParcasi::Tur::Kapanis:
            if (Durum d =
                    tarayici.etiket({yerelAd(parca->ad), parca->nitelikler,
                                     parca->tur == XmlParcasi::Tur::Kapanis, parca->kendiKapanir});
                !d)
                return d;
            break;
        }
    }
}

} // namespace dengemat
