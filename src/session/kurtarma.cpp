// The recovery view: company databases found on disk, grouped as the screen
// shows them, and bringing one back into the company list.
#include "session/gorunum_bicimi.h"
#include "session/oturum.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"

#include <algorithm>

namespace dengemat {
using nlohmann::json;

json Oturum::kurtarmaListesi() {
    // Disk is scanned before kilit_ is taken, so the scan does not hold the session lock.
    const std::vector<FirmaDosyasiGirdisi> girdiler = firmaDeposu_->disktekiFirmalar();
    const std::scoped_lock kilit(kilit_);
    int listede = 0;
    json disarida = json::array();
    json silinenler = json::array();
    for (const FirmaDosyasiGirdisi& g : girdiler) {
        // A live file already in the company list is only counted, and only if it can be opened;
        // every other file goes to one of the two lists.
        if (!g.silinmis && firmaBul(g.id) != nullptr) {
            if (g.acilabilir) ++listede;
            continue;
        }
        json satir = g.json();
        const IkiDilliMetin boyut = boyutMetni(g.boyut);
        satir["boyutMetni"] = {{"tr", boyut.tr}, {"en", boyut.en}};
        // degisme is read as seconds since the epoch.
        satir["degismeMetni"] =
            zamanCifti(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(g.degisme)));
        (g.silinmis ? silinenler : disarida).push_back(std::move(satir));
    }
    return {{"listedeOkunabilen", listede},
            {"listedeYok", std::move(disarida)},
            {"silinenler", std::move(silinenler)},
            {"hicYok", girdiler.empty()}};
}

Sonuc<Firma> Oturum::kurtarmaListeyeEkle(const std::string& id) {
    const std::scoped_lock kilit(kilit_);
    // A company already listed is refused rather than added twice.
    if (firmaBul(id) != nullptr) return Hata{"firma zaten listede", "company already listed", id};
    auto belge = firmaDeposu_->oku(id);
    if (!belge) return belge.hata();
    // A read that succeeds but finds nothing is reported as a missing file.
    if (!*belge) return Hata{"dosya bulunamadı", "file not found", id};
    // The data is parsed so that unreadable files are refused and the period count can be taken.
    auto veri = firmaVerisiJsondan(**belge);
    if (!veri) return veri.hata();
    // The entry gets a fixed name and goes at the end of the list; the list is written at once.
    Firma f = yeniFirma("Kurtarılan firma", "", firmalar_.size(), id, simdi());
    f.donemSayisi = static_cast<int>(veri->donemler.size());
    firmalar_.push_back(f);
    if (auto y = listeYaz(); !y) return y.hata();
    return f;
}

Sonuc<Firma> Oturum::kurtarmaGeriGetir(const std::string& dosya) {
    // The store restores the file and returns its id, which is then added through
    // kurtarmaListeyeEkle under the lock.
    auto id = firmaDeposu_->geriGetir(dosya);
    if (!id) return id.hata();
    return kurtarmaListeyeEkle(*id);
}

} // namespace dengemat
