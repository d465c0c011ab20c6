#include "core/komutlar.h"

#include "core/dosya_komutlari.h"
#include "core/kimlik.h"

namespace dengemat {

KomutTablosu komutTablosunuKur() {
    KomutTablosu tablo;
    dosyaKomutlariniEkle(tablo);
    tablo.ekle({"uygulama_bilgisi", {}, false, [](const KomutIstegi&) {
                    return jsonCevap({{"ad", kimlik::urunAdi},
                                      {"surum", kimlik::surum},
                                      {"kimlik", kimlik::uygulamaKimligi},
                                      {"tanim", kimlik::tanim}});
                }});
    return tablo;
}

} // namespace dengemat
