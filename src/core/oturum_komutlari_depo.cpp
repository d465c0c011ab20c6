// The encrypted company store, by id: the raw documents and the files on disk.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

void depoKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    tablo.ekle(
        {"vt_durum", {}, false, [&o](const KomutIstegi&) { return jsonCevap(o.depoDurumu()); }});
    tablo.ekle({"vt_diskteki_firmalar", {}, false, [&o](const KomutIstegi&) {
                    json liste = json::array();
                    for (const auto& g : o.firmaDeposu().disktekiFirmalar())
                        liste.push_back(g.json());
                    return jsonCevap(liste);
                }});
    tablo.ekle({"vt_firma_oku", {{"id", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto belge = o.firmaDeposu().oku(metin(i, "id"));
                    if (!belge) return Sonuc<KomutCevabi>(belge.hata());
                    // The document comes back as a JSON string holding its dump, not as an object.
                    // A read that succeeds but yields nothing answers null, and broken UTF-8 is
                    // replaced instead of throwing.
                    return jsonCevap(*belge ? json((*belge)->dump(-1, ' ', false,
                                                                  json::error_handler_t::replace))
                                            : json(nullptr));
                }});
    tablo.ekle(
        {"vt_firma_yaz", {{"id", A::metin}, {"json", A::metin}}, false, [&o](const KomutIstegi& i) {
             // The document arrives as a text argument and is parsed here with the bounded reader;
             // oturumKomutlariniEkle marks this command as one that takes large bodies.
             const auto belge = sinirliJsonCoz(metin(i, "json"));
             if (!belge) {
                 // Bad syntax keeps the command's own answer; a limit says which.
                 const bool sinir = jsonSiniriAsildi(belge.hata());
                 return Sonuc<KomutCevabi>(sinir ? belge.hata()
                                                 : Hata::sistem("JSON: parse error"));
             }
             return bosCevap(o.depoyaYaz(metin(i, "id"), *belge));
         }});
    // The fifth field is degistirir, so deleting and restoring notify the change listeners after
    // success.
    tablo.ekle({"vt_firma_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.depodanSil(metin(i, "id"))); },
                true});
    tablo.ekle({"vt_firma_geri_getir",
                {{"dosya", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    // On success the answer is the id that geriGetir returns for the restored
                    // file.
                    auto id = o.firmaDeposu().geriGetir(metin(i, "dosya"));
                    if (!id) return Sonuc<KomutCevabi>(id.hata());
                    return jsonCevap(*id);
                },
                true});
}

} // namespace dengemat::oturum_komutu
