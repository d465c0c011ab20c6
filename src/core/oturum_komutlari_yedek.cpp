// Backups and the recovery list.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

// Registers the backup and recovery commands; each lambda holds the session by reference.
void yedekKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    tablo.ekle({"yedek_ayarlari", {}, false, [&o](const KomutIstegi&) {
                    // The screen JSON comes from the stored backup record, and the folder
                    // currently in effect is added to it as a path text.
                    json j = o.yedekKaydi().ekranJsonu();
                    j["gecerliKlasor"] = o.yedekKlasoru().string();
                    return jsonCevap(j);
                }});
    tablo.ekle({"yedek_ayarla",
                {{"otomatik", A::mantiksal},
                 {"klasor", A::metin},
                 {"parolali", A::mantiksal},
                 {"parola", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // otomatik and parolali must be present booleans, because at() and get<bool>
                    // throw otherwise. parola may be missing or null, and then it arrives as
                    // nullopt.
                    return bosCevap(o.yedekAyarla(i.argumanlar.at("otomatik").get<bool>(),
                                                  metin(i, "klasor"),
                                                  i.argumanlar.at("parolali").get<bool>(),
                                                  secimliMetin(i.argumanlar, "parola")));
                },
                true});
    tablo.ekle(
        {"yedek_al",
         {},
         false,
         [&o](const KomutIstegi&) { return cevap<YedekSonucu>(o.yedekAl(), yedekSonucuJson); },
         true});
    tablo.ekle({"otomatik_yedek",
                {},
                false,
                [&o](const KomutIstegi&) {
                    // When the outer result is empty the answer is JSON null rather than an error.
                    // Otherwise the backup's own result goes through cevap, so a failed backup
                    // still answers with its error.
                    auto sonuc = o.otomatikYedek();
                    if (!sonuc) return jsonCevap(nullptr);
                    return cevap<YedekSonucu>(*sonuc, yedekSonucuJson);
                },
                true});
    tablo.ekle({"kurtarma_listesi", {}, false, [&o](const KomutIstegi&) {
                    return jsonCevap(o.kurtarmaListesi());
                }});
    tablo.ekle({"kurtarma_listeye_ekle",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    // The unary + turns the capture-less lambda into the function pointer that
                    // cevap needs. The added firm is answered as a firmaSatiri row.
                    return cevap<Firma>(
                        o.kurtarmaListeyeEkle(metin(i, "id")),
                        +[](const Firma& f) { return firmaSatiri(f); });
                },
                true});
    tablo.ekle({"kurtarma_geri_getir",
                {{"dosya", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    // The firm restored from the named file is answered in the same row form, with
                    // its saved state and labels.
                    return cevap<Firma>(
                        o.kurtarmaGeriGetir(metin(i, "dosya")),
                        +[](const Firma& f) { return firmaSatiri(f); });
                },
                true});
}

} // namespace dengemat::oturum_komutu
