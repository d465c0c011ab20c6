// Trial-balance import: a file read, its sheet and mapping, the paste grid, adding.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

// Every lambda below captures the session by reference, so the session must outlive any use of
// these commands through the table.
void iceAktarmaKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    tablo.ekle(
        {"mizan_oku",
         {},
         true,
         [&o](const KomutIstegi& i) {
             // mizan_oku takes the file as the request's raw body, not as a JSON argument, so a
             // request without a body is refused before any header is read.
             if (!i.hamGovde)
                 return Sonuc<KomutCevabi>(Hata{"ham bayt bekleniyordu", "raw bytes expected", ""});
             // A header value is percent-decoded with yuzdeCoz before use, and a missing header
             // gives nullopt, so the sheet name may be left out but the file name may not.
             auto baslik = [&](const char* ad) -> std::optional<std::string> {
                 const auto b = i.basliklar.find(ad);
                 if (b == i.basliklar.end()) return std::nullopt;
                 return yuzdeCoz(b->second);
             };
             // Headers are looked up by the exact name given; the window's scheme handler stores
             // header names in lower case, so "dosya-adi" matches whatever case the page sent.
             const auto dosyaAdi = baslik("dosya-adi");
             if (!dosyaAdi)
                 return Sonuc<KomutCevabi>(
                     Hata{"dosya-adi başlığı yok", "missing file name header", ""});
             // The sheet header passes on as it is and stays nullopt when it was not sent; the
             // request's progress handle goes along with the file bytes.
             auto okuma = o.mizanOku(*dosyaAdi, *i.hamGovde, baslik("sayfa"), i.ilerleme);
             if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
             return jsonCevap(std::move(*okuma));
         },
         false,
         false,
         true});
    // Takes no arguments and never fails: the session's current import state is always answered as
    // JSON.
    tablo.ekle({"mizan_durumu", {}, false, [&o](const KomutIstegi&) {
                    return Sonuc<KomutCevabi>(jsonCevap(o.mizanDurumu()));
                }});
    tablo.ekle({"mizan_donem_tut",
                {{"yil", A::tamsayi},
                 {"ay", A::tamsayi},
                 {"kapsam", A::tamsayi},
                 {"ad", A::metin},
                 {"adElle", A::mantiksal}},
                false,
                [&o](const KomutIstegi& i) {
                    // Each integer is clamped to -1..100000 before it is narrowed to int, so a
                    // year of 5000000000 arrives as 100000 rather than overflowing, and an ay of
                    // -7 arrives as -1.
                    const auto sayi = [&i](const char* ad) {
                        return static_cast<int>(std::clamp<std::int64_t>(
                            i.argumanlar[ad].get<std::int64_t>(), -1, 100000));
                    };
                    // bosCevap answers JSON null when the period is stored and passes on the
                    // session's error otherwise.
                    return bosCevap(
                        o.mizanDonemiTut({sayi("yil"), sayi("ay"), sayi("kapsam"), metin(i, "ad"),
                                          i.argumanlar["adElle"].get<bool>()}));
                }});
    tablo.ekle({"mizan_sayfa", {{"sayfa", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto okuma = o.mizanSayfaSec(metin(i, "sayfa"));
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    tablo.ekle({"mizan_esleme",
                {{"alan", A::metin}, {"sutun", A::tamsayi, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // The column is optional: when it is missing, null or not an integer, nullopt
                    // is passed. A negative number is refused with its value in the detail, so -2
                    // gives the detail "-2", while 3 becomes column 3.
                    std::optional<std::size_t> sutun;
                    if (const auto u = i.argumanlar.find("sutun");
                        u != i.argumanlar.end() && u->is_number_integer()) {
                        const auto s = u->get<std::int64_t>();
                        if (s < 0)
                            return Sonuc<KomutCevabi>(Hata{"dosyada böyle bir sütun yok",
                                                           "the file has no such column",
                                                           std::to_string(s)});
                        sutun = static_cast<std::size_t>(s);
                    }
                    auto okuma = o.mizanEslemeDegistir(metin(i, "alan"), sutun);
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    // Applies a mapping taken from the source named by "kaynak" and answers with the resulting
    // read.
    tablo.ekle({"mizan_esleme_uygula", {{"kaynak", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto okuma = o.mizanEslemeUygula(metin(i, "kaynak"));
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    tablo.ekle({"mizan_izgara",
                {{"izgara", A::dizi},
                 {"metin", A::metin, true},
                 {"satir", A::isaretsizTamsayi, true},
                 {"sutun", A::isaretsizTamsayi, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // A row that is not an array becomes an empty row instead of being dropped, so
                    // row positions stay aligned with the sender's. Cells past kIzgaraSutunu are
                    // ignored, and non-string cells keep the row type's default.
                    MizanIzgarasi izgara;
                    for (const json& satir : i.argumanlar["izgara"]) {
                        MizanIzgaraSatiri hucreler;
                        if (satir.is_array())
                            for (std::size_t s = 0; s < satir.size() && s < kIzgaraSutunu; ++s)
                                if (satir[s].is_string()) hucreler[s] = satir[s].get<std::string>();
                        izgara.push_back(std::move(hucreler));
                    }
                    // A paste is built only when "metin" is a string. Its row and column fall back
                    // to 0 when they are missing or not unsigned, so {"metin": "x", "satir": 3}
                    // pastes at row 3, column 0.
                    std::optional<IzgaraYapistirmasi> yapistir;
                    if (const auto u = i.argumanlar.find("metin");
                        u != i.argumanlar.end() && u->is_string()) {
                        const auto konum = [&](const char* ad) -> std::size_t {
                            const auto k = i.argumanlar.find(ad);
                            return k != i.argumanlar.end() && k->is_number_unsigned()
                                       ? k->get<std::size_t>()
                                       : 0;
                        };
                        yapistir = IzgaraYapistirmasi{u->get<std::string>(), konum("satir"),
                                                      konum("sutun")};
                    }
                    // The grid moves into the session. yapistir is nullopt when only the grid was
                    // sent.
                    auto sonuc = o.mizanIzgara(std::move(izgara), yapistir);
                    if (!sonuc) return Sonuc<KomutCevabi>(sonuc.hata());
                    return jsonCevap(std::move(*sonuc));
                }});
    tablo.ekle({"mizan_ekle",
                {{"kaynak", A::metin},
                 {"ad", A::metin},
                 {"yil", A::tamsayi},
                 {"ay", A::tamsayi},
                 {"kapsam", A::tamsayi},
                 {"onay", A::mantiksal, true},
                 {"hatirla", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // at() is used here, so a missing argument throws instead of being inserted as
                    // null. The clamp rule is the same as in mizan_donem_tut.
                    const auto sayi = [&](const char* ad) {
                        const auto d = i.argumanlar.at(ad).get<std::int64_t>();
                        return static_cast<int>(std::clamp<std::int64_t>(d, -1, 100000));
                    };
                    // onay and hatirla are false unless they are sent as real booleans, so "onay":
                    // "true" sent as a string counts as false.
                    auto sonuc =
                        o.mizanEkle({metin(i, "kaynak"), metin(i, "ad"), sayi("yil"), sayi("ay"),
                                     sayi("kapsam"), secimliMantik(i.argumanlar, "onay"),
                                     secimliMantik(i.argumanlar, "hatirla")});
                    if (!sonuc) return Sonuc<KomutCevabi>(sonuc.hata());
                    return jsonCevap(std::move(*sonuc));
                },
                true});
}

} // namespace dengemat::oturum_komutu
