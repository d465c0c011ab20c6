// The statement screens.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

void tabloKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    const auto ekran = [](Sonuc<json> sonuc) -> Sonuc<KomutCevabi> {
        if (!sonuc) return sonuc.hata();
        return jsonCevap(std::move(*sonuc));
    };
    tablo.ekle({"bilanco_ekrani",
                {{"tersBakiyeSinifla", A::mantiksal, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
                    const auto u = i.argumanlar.find("tersBakiyeSinifla");
                    return ekran(o.bilancoEkrani(u != i.argumanlar.end() && u->is_boolean() &&
                                                 u->get<bool>()));
                }});
    tablo.ekle(
        {"gelir_ekrani", {{"alislar", A::metin, true}}, false, [&o, ekran](const KomutIstegi& i) {
             // The box as typed: the engine reads amounts, in the user's language.
             std::optional<std::string> alislar;
             if (const auto u = i.argumanlar.find("alislar");
                 u != i.argumanlar.end() && u->is_string())
                 alislar = u->get<std::string>();
             return ekran(o.gelirEkrani(alislar));
         }});
    tablo.ekle({"karsilastirma_ekrani",
                {{"endeks", A::metin, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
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
                    return ekran(o.nakitAkisEkrani({secimliMetin(i.argumanlar, "onceki"),
                                                    secimliMetin(i.argumanlar, "simdiki")}));
                }});
    tablo.ekle({"pano_ekrani", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.panoEkrani());
                }});
    tablo.ekle({"alt_hesaplar", {{"kod", A::metin}}, false, [&o, ekran](const KomutIstegi& i) {
                    return ekran(o.altHesapListesi(metin(i, "kod")));
                }});
    tablo.ekle({"amortisman_hesaplari",
                {{"kodlar", A::dizi}},
                false,
                [&o](const KomutIstegi& i) {
                    std::vector<std::string> kodlar;
                    for (const json& k : i.argumanlar["kodlar"])
                        if (k.is_string()) kodlar.push_back(k.get<std::string>());
                    return bosCevap(o.amortismanHesaplariDegistir(std::move(kodlar)));
                },
                true});
}

} // namespace dengemat::oturum_komutu
