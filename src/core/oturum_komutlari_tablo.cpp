// The statement screens.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

// ekran is copied into each lambda that uses it. It passes a session error through, or wraps the
// screen's JSON as the answer.
void tabloKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    const auto ekran = [](Sonuc<json> sonuc) -> Sonuc<KomutCevabi> {
        if (!sonuc) return sonuc.hata();
        return jsonCevap(std::move(*sonuc));
    };
    tablo.ekle({"bilanco_ekrani",
                {{"tersBakiyeSinifla", A::mantiksal, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
                    // Only a real boolean true switches this on; this is the secimliMantik rule
                    // written inline.
                    const auto u = i.argumanlar.find("tersBakiyeSinifla");
                    return ekran(o.bilancoEkrani(u != i.argumanlar.end() && u->is_boolean() &&
                                                 u->get<bool>()));
                }});
    tablo.ekle(
        {"gelir_ekrani", {{"alislar", A::metin, true}}, false, [&o, ekran](const KomutIstegi& i) {
             // The box as typed: the engine reads amounts, in the user's language.
             std::optional<std::string> alislar;
             // A non-string alislar, such as a number, is treated as absent rather than refused.
             if (const auto u = i.argumanlar.find("alislar");
                 u != i.argumanlar.end() && u->is_string())
                 alislar = u->get<std::string>();
             return ekran(o.gelirEkrani(alislar));
         }});
    tablo.ekle({"karsilastirma_ekrani",
                {{"endeks", A::metin, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
                    // When endeks is missing or null, the session receives "yiufe".
                    return ekran(o.karsilastirmaEkrani(
                        secimliMetin(i.argumanlar, "endeks").value_or("yiufe")));
                }});
    tablo.ekle({"oranlar_ekrani", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.oranlarEkrani());
                }});
    tablo.ekle({"denetim_ekrani", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.denetimEkrani());
                }});
    tablo.ekle({"nakit_akis_ekrani",
                {{"onceki", A::metin, true}, {"simdiki", A::metin, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
                    // Either side may be missing or null; each such side reaches the session as
                    // nullopt.
                    return ekran(o.nakitAkisEkrani({secimliMetin(i.argumanlar, "onceki"),
                                                    secimliMetin(i.argumanlar, "simdiki")}));
                }});
    tablo.ekle({"pano_ekrani", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.panoEkrani());
                }});
    tablo.ekle({"olcu_listesi", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.olcuListesi());
                }});
    tablo.ekle({"olcu_hesapla",
                {{"olcu", A::metin}, {"suzgecler", A::dizi, true}},
                false,
                [&o, ekran](const KomutIstegi& i) -> Sonuc<KomutCevabi> {
                    // [{"tablo", "sutun", "degerler": [texts]}]
                    std::vector<OlcuSuzgeci> suzgecler;
                    // Filters are optional. Each one must be an object with a string tablo, a
                    // string sutun and an array degerler. The first bad filter fails the whole
                    // command, with that filter's JSON as the detail, so no partial list reaches
                    // the session.
                    if (const auto u = i.argumanlar.find("suzgecler"); u != i.argumanlar.end())
                        for (const json& f : *u) {
                            const auto metinMi = [&](const char* ad) {
                                return f.is_object() && f.contains(ad) && f[ad].is_string();
                            };
                            if (!metinMi("tablo") || !metinMi("sutun") || !f.contains("degerler") ||
                                !f["degerler"].is_array())
                                return Hata{"Süzgeç {tablo, sutun, degerler} olmalı",
                                            "A filter is {tablo, sutun, degerler}", f.dump()};
                            OlcuSuzgeci s{
                                f["tablo"].get<std::string>(), f["sutun"].get<std::string>(), {}};
                            // Values are not converted: a number such as 5 fails with the detail
                            // "5".
                            for (const json& d : f["degerler"]) {
                                if (!d.is_string())
                                    return Hata{"Süzgeç değerleri metin olmalı",
                                                "Filter values are texts", d.dump()};
                                s.degerler.push_back(d.get<std::string>());
                            }
                            suzgecler.push_back(std::move(s));
                        }
                    return ekran(o.olcuDegeri(metin(i, "olcu"), suzgecler));
                }});
    tablo.ekle(
        {"olcu_sina",
         {{"tablo", A::metin}, {"ad", A::metin}, {"dax", A::metin}, {"ekle", A::mantiksal, true}},
         false,
         [&o, ekran](const KomutIstegi& i) {
             // tablo, ad and dax are all required. ekle is false unless it is sent as a real
             // boolean.
             return ekran(o.olcuSina({metin(i, "tablo"), metin(i, "ad"), metin(i, "dax")},
                                     secimliMantik(i.argumanlar, "ekle")));
         }});
    // Gives nullopt when dil is missing or null; otherwise it gives the result of dilOku on the
    // text.
    const auto kitapDili = [](const KomutIstegi& i) -> std::optional<Dil> {
        const auto d = secimliMetin(i.argumanlar, "dil");
        if (!d) return std::nullopt;
        return dilOku(*d);
    };
    tablo.ekle({"excel_ekrani",
                {{"firma", A::metin, true}, {"dil", A::metin, true}},
                false,
                [&o, ekran, kitapDili](const KomutIstegi& i) {
                    // A missing firma is passed as an empty text.
                    return ekran(o.excelEkrani(secimliMetin(i.argumanlar, "firma").value_or(""),
                                               kitapDili(i)));
                }});
    tablo.ekle({"excel_kitabi",
                {{"firma", A::metin, true}, {"dil", A::metin, true}},
                false,
                [&o, kitapDili](const KomutIstegi& i) -> Sonuc<KomutCevabi> {
                    // The workbook is answered as raw bytes instead of JSON, and the request's
                    // progress handle goes to the session.
                    auto bayt = o.excelKitabi(secimliMetin(i.argumanlar, "firma").value_or(""),
                                              kitapDili(i), i.ilerleme);
                    if (!bayt) return bayt.hata();
                    return KomutCevabi{HamBaytlar{std::move(*bayt)}};
                },
                false,
                false,
                true});
    tablo.ekle({"hesap_listesi",
                {{"arama", A::nesne, true}, {"siralama", A::nesne, true}},
                false,
                [&o, ekran](const KomutIstegi& i) -> Sonuc<KomutCevabi> {
                    // {"sutun": n, "islec": name, "metin": text} and {"sutun": n, "azalan": bool}.
                    const auto sutunMu = [](const json& j) {
                        // A column must be a non-negative integer; -1 and 1.5 are both refused.
                        return j.is_number_integer() && j.get<std::int64_t>() >= 0;
                    };
                    std::optional<AramaOlcutu> olcut;
                    std::optional<AramaSiralamasi> siralama;
                    // value() returns a temporary, and binding it to a const reference keeps it
                    // alive for the whole lambda. Any arama that is not an object, null included,
                    // means no search.
                    const json& a = i.argumanlar.value("arama", json());
                    if (a.is_object()) {
                        // The operator defaults to "icerir" and the column to 0, so {"metin":
                        // "100"} searches column 0 with icerir. An unknown operator is refused
                        // with the whole search object as the detail. The language is always
                        // Dil::tr.
                        const std::optional<AramaIslec> islec =
                            aramaIslecOku(a.value("islec", std::string("icerir")));
                        if (!islec || !sutunMu(a.value("sutun", json(0))))
                            return Hata{"Geçersiz arama", "Invalid search", a.dump()};
                        olcut = AramaOlcutu{a.value("sutun", std::size_t{0}), *islec,
                                            a.value("metin", std::string()), Dil::tr};
                    }
                    const json& r = i.argumanlar.value("siralama", json());
                    if (r.is_object()) {
                        // The column rule is the same as for the search. azalan defaults to false,
                        // so {"sutun": 2} sorts column 2 with azalan false.
                        if (!sutunMu(r.value("sutun", json(0))))
                            return Hata{"Geçersiz sıralama", "Invalid sort", r.dump()};
                        siralama = AramaSiralamasi{r.value("sutun", std::size_t{0}),
                                                   r.value("azalan", false)};
                    }
                    return ekran(o.hesapListesiEkrani(olcut, siralama));
                }});
    tablo.ekle({"hesap_karti", {{"kod", A::metin}}, false, [&o, ekran](const KomutIstegi& i) {
                    return ekran(o.hesapKartiEkrani(metin(i, "kod")));
                }});
    tablo.ekle({"alt_hesaplar", {{"kod", A::metin}}, false, [&o, ekran](const KomutIstegi& i) {
                    return ekran(o.altHesapListesi(metin(i, "kod")));
                }});
    tablo.ekle({"amortisman_hesaplari",
                {{"kodlar", A::dizi}},
                false,
                [&o](const KomutIstegi& i) {
                    // Non-string codes are skipped without error, so ["100", 5] passes only "100".
                    std::vector<std::string> kodlar;
                    for (const json& k : i.argumanlar["kodlar"])
                        if (k.is_string()) kodlar.push_back(k.get<std::string>());
                    return bosCevap(o.amortismanHesaplariDegistir(std::move(kodlar)));
                },
                true});
}

} // namespace dengemat::oturum_komutu
