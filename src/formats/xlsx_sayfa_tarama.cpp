#include "formats/xlsx_sayfa_tarama.h"

#include <charconv>
#include <cstring>

#include "formats/kitap_hatalari.h"
#include "formats/metin_coz.h"

namespace dengemat {

namespace {

// The character a reference names, or none for anything else (left as written).
std::optional<char32_t> referans(std::string_view ad) {
    if (ad == "lt") return U'<';
    if (ad == "gt") return U'>';
    if (ad == "amp") return U'&';
    if (ad == "quot") return U'"';
    if (ad == "apos") return U'\'';
    if (ad.size() < 2 || ad[0] != '#') return std::nullopt;
    const bool onaltili = ad[1] == 'x' || ad[1] == 'X';
    const std::string_view rakamlar = ad.substr(onaltili ? 2 : 1);
    std::uint32_t k = 0;
    const auto [son, hata] =
        std::from_chars(rakamlar.data(), rakamlar.data() + rakamlar.size(), k, onaltili ? 16 : 10);
    if (hata != std::errc() || son != rakamlar.data() + rakamlar.size() || rakamlar.empty())
        return std::nullopt;
    if (k == 0 || k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(k);
}

// Appends XML text decoded: references resolved, CR LF and lone CR made LF.
void metinEkle(std::string& hedef, std::string_view ham) {
    for (std::size_t i = 0; i < ham.size(); ++i) {
        const char c = ham[i];
        if (c == '&') {
            const std::size_t son = ham.find(';', i + 1);
            if (son != std::string_view::npos && son - i <= 12) {
                if (const auto k = referans(ham.substr(i + 1, son - i - 1))) {
                    utf8Ekle(hedef, *k);
                    i = son;
                    continue;
                }
            }
            hedef.push_back('&');
        } else if (c == '\r') {
            hedef.push_back('\n');
            if (i + 1 < ham.size() && ham[i + 1] == '\n') ++i;
        } else {
            hedef.push_back(c);
        }
    }
}

std::string_view yerelAd(std::string_view ad) {
    const std::size_t iki = ad.find(':');
    return iki == std::string_view::npos ? ad : ad.substr(iki + 1);
}

bool bosluk(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct Etiket {
    std::string_view ad; // local name
    std::string_view nitelikler;
    bool kapanis = false;      // </x>
    bool kendiKapanir = false; // <x/>
};

// The attribute's decoded value; none when the tag does not have it.
std::optional<std::string> nitelik(std::string_view nitelikler, std::string_view aranan) {
    std::size_t i = 0;
    while (i < nitelikler.size()) {
        while (i < nitelikler.size() && bosluk(nitelikler[i]))
            ++i;
        const std::size_t esit = nitelikler.find('=', i);
        if (esit == std::string_view::npos) return std::nullopt;
        std::string_view ad = nitelikler.substr(i, esit - i);
        while (!ad.empty() && bosluk(ad.back()))
            ad.remove_suffix(1);
        std::size_t j = esit + 1;
        while (j < nitelikler.size() && bosluk(nitelikler[j]))
            ++j;
        if (j >= nitelikler.size() || (nitelikler[j] != '"' && nitelikler[j] != '\''))
            return std::nullopt;
        const std::size_t son = nitelikler.find(nitelikler[j], j + 1);
        if (son == std::string_view::npos) return std::nullopt;
        if (yerelAd(ad) == aranan && ad.find(':') == std::string_view::npos) {
            std::string deger;
            metinEkle(deger, nitelikler.substr(j + 1, son - j - 1));
            return deger;
        }
        i = son + 1;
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
    const auto bozuk = [](const char* neden) {
        return bozukKitap(std::string("sayfa / sheet: ") + neden);
    };
    bool veride = false, satirda = false, hucrede = false, degerde = false;
    bool satirIci = false, okunusta = false, metinde = false;
    HamHucre hucre;
    std::size_t i = 0;
    while (i < xml.size()) {
        const std::size_t lt = xml.find('<', i);
        const std::size_t metinSonu = lt == std::string_view::npos ? xml.size() : lt;
        // Text counts inside <v>, and inside <t> of an inline string that is
        // not a phonetic run.
        if (metinSonu > i && hucrede && (degerde || (satirIci && metinde && !okunusta))) {
            metinEkle(hucre.deger, xml.substr(i, metinSonu - i));
            hucre.degerVar = true;
        }
        if (lt == std::string_view::npos) break;
        const std::string_view kalan = xml.substr(lt);
        if (kalan.starts_with("<!--")) {
            const std::size_t son = xml.find("-->", lt + 4);
            if (son == std::string_view::npos) return bozuk("yorum / comment");
            i = son + 3;
            continue;
        }
        if (kalan.starts_with("<![CDATA[")) {
            const std::size_t son = xml.find("]]>", lt + 9);
            if (son == std::string_view::npos) return bozuk("CDATA");
            if (hucrede && (degerde || (satirIci && metinde && !okunusta))) {
                hucre.deger.append(xml.substr(lt + 9, son - lt - 9));
                hucre.degerVar = true;
            }
            i = son + 3;
            continue;
        }
        if (kalan.starts_with("<?")) {
            const std::size_t son = xml.find("?>", lt + 2);
            if (son == std::string_view::npos) return bozuk("<?");
            i = son + 2;
            continue;
        }
        if (kalan.starts_with("<!")) {
            // A DTD, internal subset and all, is skipped unread.
            std::size_t son = xml.find('>', lt + 2);
            const std::size_t koseli = xml.find('[', lt + 2);
            if (koseli != std::string_view::npos && koseli < son) {
                const std::size_t kapanis = xml.find("]", koseli + 1);
                son = kapanis == std::string_view::npos ? kapanis : xml.find('>', kapanis);
            }
            if (son == std::string_view::npos) return bozuk("<!");
            i = son + 1;
            continue;
        }
        // A quoted '>' inside an attribute does not end the tag.
        std::size_t son = lt + 1;
        char tirnak = 0;
        for (; son < xml.size(); ++son) {
            const char c = xml[son];
            if (tirnak != 0) {
                if (c == tirnak) tirnak = 0;
            } else if (c == '"' || c == '\'') {
                tirnak = c;
            } else if (c == '>') {
                break;
            }
        }
        if (son >= xml.size()) return bozuk("etiket / tag");
        std::string_view govde = xml.substr(lt + 1, son - lt - 1);
        i = son + 1;
        Etiket e;
        if (!govde.empty() && govde.front() == '/') {
            e.kapanis = true;
            govde.remove_prefix(1);
        } else if (!govde.empty() && govde.back() == '/') {
            e.kendiKapanir = true;
            govde.remove_suffix(1);
        }
        std::size_t adSonu = 0;
        while (adSonu < govde.size() && !bosluk(govde[adSonu]))
            ++adSonu;
        e.ad = yerelAd(govde.substr(0, adSonu));
        e.nitelikler = govde.substr(adSonu);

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
    if (veride || hucrede) return bozuk("sayfa yarım kalmış / sheet cut short");
    if (satirda)
        if (Durum d = olaylar.satirSonu(); !d) return d;
    return basarili();
}

} // namespace dengemat
