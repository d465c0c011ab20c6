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
    bool veride = false, satirda = false, hucrede = false, degerde = false;
    bool satirIci = false, okunusta = false, metinde = false;
    HamHucre hucre;
    for (;;) {
        auto parca = cekici.sonraki();
        if (!parca) return parca.hata();
        if (parca->tur == XmlParcasi::Tur::Son) break;
        // Text counts inside <v>, and inside <t> of an inline string that is
        // not a phonetic run.
        if (parca->tur == XmlParcasi::Tur::Metin || parca->tur == XmlParcasi::Tur::CData) {
            if (hucrede && (degerde || (satirIci && metinde && !okunusta))) {
                if (parca->tur == XmlParcasi::Tur::Metin)
                    xmlMetniEkle(hucre.deger, parca->metin);
                else
                    hucre.deger.append(parca->metin);
                hucre.degerVar = true;
            }
            continue;
        }
        struct {
            std::string_view ad; // local name
            std::string_view nitelikler;
            bool kapanis = false;      // </x>
            bool kendiKapanir = false; // <x/>
        } const e{yerelAd(parca->ad), parca->nitelikler, parca->tur == XmlParcasi::Tur::Kapanis,
                  parca->kendiKapanir};

        if (e.ad == "sheetData") {
            veride = !e.kapanis && !e.kendiKapanir;
            continue;
        }
        if (!veride) {
            if (e.ad == "mergeCell" && !e.kapanis && olaylar.birlesik)
                if (const auto ref = nitelik(e.nitelikler, "ref"))
                    if (Durum d = olaylar.birlesik(*ref); !d) return d;
            continue;
        }
        if (e.ad == "row") {
            std::optional<std::size_t> satirNo;
            if (!e.kapanis)
                if (const auto r = nitelik(e.nitelikler, "r")) {
                    std::size_t n = 0;
                    const auto [p, h] = std::from_chars(r->data(), r->data() + r->size(), n);
                    if (h == std::errc() && p == r->data() + r->size() && n > 0) satirNo = n;
                }
            if (e.kapanis || e.kendiKapanir) {
                if (e.kendiKapanir)
                    if (Durum d = olaylar.satirBasi(satirNo); !d) return d;
                if (Durum d = olaylar.satirSonu(); !d) return d;
                satirda = false;
            } else {
                if (satirda)
                    if (Durum d = olaylar.satirSonu(); !d) return d;
                if (Durum d = olaylar.satirBasi(satirNo); !d) return d;
                satirda = true;
            }
            continue;
        }
        if (!satirda) continue;
        if (e.ad == "c") {
            if (e.kapanis) {
                if (hucrede)
                    if (Durum d = olaylar.hucre(hucre); !d) return d;
                hucrede = degerde = satirIci = okunusta = metinde = false;
                continue;
            }
            hucre = HamHucre{};
            const auto ref = nitelik(e.nitelikler, "r");
            if (ref) hucre.sutun = sutunSirasi(*ref);
            hucre.tur = nitelik(e.nitelikler, "t").value_or("");
            if (const auto s = nitelik(e.nitelikler, "s")) {
                unsigned stil = 0;
                const auto [p, h] = std::from_chars(s->data(), s->data() + s->size(), stil);
                if (h == std::errc()) hucre.stil = stil;
            }
            if (e.kendiKapanir) {
                if (Durum d = olaylar.hucre(hucre); !d) return d;
                continue;
            }
            hucrede = true;
            continue;
        }
        if (hucrede && e.ad == "f" && !e.kapanis) hucre.formul = true;
        if (!hucrede || e.kendiKapanir) continue;
        if (e.ad == "v") {
            // A later <v> replaces an earlier one, as a tree walk would.
            if (!e.kapanis && !satirIci) hucre.deger.clear();
            degerde = !e.kapanis;
            if (!e.kapanis) hucre.degerVar = true;
        } else if (e.ad == "is") {
            satirIci = !e.kapanis;
            if (!e.kapanis) {
                hucre.deger.clear();
                hucre.degerVar = true;
            }
        } else if (e.ad == "rPh") {
            okunusta = !e.kapanis;
        } else if (e.ad == "t") {
            metinde = !e.kapanis;
        }
    }
    // A part cut short would lose rows without a word.
    if (veride || hucrede) return cekici.bozuk("sayfa yarım kalmış / sheet cut short");
    if (satirda)
        if (Durum d = olaylar.satirSonu(); !d) return d;
    return basarili();
}

} // namespace dengemat
