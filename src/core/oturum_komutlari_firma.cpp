// Companies: the list, adding, choosing, deleting; their files and passwords.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

void firmaKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    tablo.ekle({"firma_listesi", {}, false, [&o](const KomutIstegi&) {
                    json liste = json::array();
                    for (const Firma& f : o.firmalar())
                        liste.push_back(firmaSatiri(f));
                    // aktif is null when no company is active. sonAcilanlar is taken from the
                    // settings' JSON form.
                    const auto aktif = o.aktifFirmaId();
                    return jsonCevap({{"firmalar", liste},
                                      {"aktif", aktif ? json(*aktif) : json(nullptr)},
                                      {"sonAcilanlar", ayarlarJsona(o.ayarlar())["sonAcilanlar"]}});
                }});
    tablo.ekle({"firma_ekle",
                {{"ad", A::metin}, {"vkn", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // A missing vkn is passed on as an empty string.
                    auto f =
                        o.firmaEkle(metin(i, "ad"), secimliMetin(i.argumanlar, "vkn").value_or(""));
                    // The unary + turns the capture-less lambda into a plain function pointer for
                    // cevap.
                    return cevap<Firma>(
                        f, +[](const Firma& x) { return firmaSatiri(x); });
                },
                true});
    tablo.ekle({"firma_sec",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.firmaSec(metin(i, "id"))); },
                true});
    tablo.ekle({"firma_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.firmaSil(metin(i, "id"))); },
                true});

    tablo.ekle({"firma_onerilen_yol", {{"id", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto yol = o.onerilenYol(metin(i, "id"));
                    if (!yol) return Sonuc<KomutCevabi>(yol.hata());
                    return jsonCevap(*yol);
                }});
    tablo.ekle({"firma_kaydet",
                {{"id", A::metin},
                 {"yol", A::metin, true},
                 {"parola", A::metin, true},
                 {"kilitsiz", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    KaydetmeIstegi istek{metin(i, "id"), secimliMetin(i.argumanlar, "yol"),
                                         secimliMetin(i.argumanlar, "parola"),
                                         secimliMantik(i.argumanlar, "kilitsiz")};
                    return cevap<DosyaIslemSonucu>(
                        o.firmaKaydet(istek), +[](const DosyaIslemSonucu& s) { return s.json(); });
                },
                true});
    // The three trailing flags are degistirir true, buyukGovde false and uzunSurer true. The table
    // therefore runs this command through uzunCalistir, and i.ilerleme is the published reporter,
    // registered under a job number for islem_iptal, that is handed to firmaDosyasiAc.
    tablo.ekle({"firma_dosyasi_ac",
                {{"yol", A::metin}, {"parola", A::metin, true}, {"onay", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    AcmaIstegi istek{metin(i, "yol"), secimliMetin(i.argumanlar, "parola"),
                                     secimliMantik(i.argumanlar, "onay")};
                    return cevap<DosyaIslemSonucu>(
                        o.firmaDosyasiAc(istek, i.ilerleme),
                        +[](const DosyaIslemSonucu& s) { return s.json(); });
                },
                true,
                false,
                true});
    // Captures nothing and touches no session state; it only scores the given text.
    tablo.ekle({"parola_denetle", {{"parola", A::metin}}, false, [](const KomutIstegi& i) {
                    const std::string parola = metin(i, "parola");
                    const auto kural = parolaKuraliDenetle(parola);
                    const int guc = parolaGucu(parola);
                    const IkiDilliMetin ad = parolaGucuAdi(guc);
                    // kural is null when the rule check returns nothing. The strength line is
                    // built in both languages, prefixing parolaGucuAdi's name for the score with
                    // Güç: or Strength:.
                    return jsonCevap({{"kural", kural ? iki(*kural) : json(nullptr)},
                                      {"guc", guc},
                                      {"gucSatiri", iki({"Güç: " + ad.tr, "Strength: " + ad.en})}});
                }});
}

} // namespace dengemat::oturum_komutu
