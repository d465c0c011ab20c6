// The session's commands, area by area (one file each).
#include "core/oturum_komutlari.h"
#include "core/oturum_komutlari_ortak.h"

#include <string_view>

namespace dengemat {

void oturumKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    using namespace oturum_komutu;
    depoKomutlariniEkle(tablo, o);
    firmaKomutlariniEkle(tablo, o);
    donemKomutlariniEkle(tablo, o);
    tabloKomutlariniEkle(tablo, o);
    iceAktarmaKomutlariniEkle(tablo, o);
    yedekKomutlariniEkle(tablo, o);
    // A company document, a period's rows, a pasted trial balance.
    for (const std::string_view ad : {"vt_firma_yaz", "donem_satirlari_kaydet", "mizan_izgara"})
        tablo.buyukGovdeli(ad);
}

} // namespace dengemat
