/*
 * Builds the command table: the file commands always, the session's commands only when a session
 * is given, and then the app-information command.
 */
#include "core/komutlar.h"

#include "core/dosya_komutlari.h"
#include "core/kimlik.h"
#include "core/oturum_komutlari.h"

namespace dengemat {

KomutTablosu komutTablosunuKur(Oturum* oturum) {
    KomutTablosu tablo;
    dosyaKomutlariniEkle(tablo);
    if (oturum != nullptr) oturumKomutlariniEkle(tablo, *oturum);
    tablo.ekle({"uygulama_bilgisi", {}, false, [](const KomutIstegi&) {
                    return jsonCevap({{"ad", kimlik::urunAdi},
                                      {"surum", kimlik::surum},
                                      {"kimlik", kimlik::uygulamaKimligi},
                                      {"tanim", kimlik::tanim}});
                }});
    // Names must be distinct across all groups, because ekle asserts on a repeated name.
    return tablo;
}

} // namespace dengemat
