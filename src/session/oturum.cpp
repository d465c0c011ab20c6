/*
 * Loads the settings and the company list from the interface store at start, makes one company
 * active and keeps that company's data in memory beside what the company store holds. Each change
 * is written to a store first and only then copied into memory, so a failed write leaves the
 * screens on the stored state. The public calls here take kilit_ around the shared state they read
 * or change, and the private helpers they call expect it to be held already. Making another
 * company active drops the cached resolutions and analyses and any import in progress.
 */
#include "session/oturum.h"
#include "session/gorunum_bicimi.h"

#include "workspace/donem_kurallari.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tarih.h"
#include "workspace/unicode.h"

#include <algorithm>

namespace dengemat {
namespace fs = std::filesystem;
using nlohmann::json;

// Only the optional fields that are set appear in the object; bilingual texts go through iki and
// the company through firmaJsona.
json DosyaIslemSonucu::json() const {
    nlohmann::json j = {{"durum", durum}};
    if (yol) j["yol"] = *yol;
    if (onerilenAd) j["onerilenAd"] = *onerilenAd;
    if (baslik) j["baslik"] = iki(*baslik);
    if (mesaj) j["mesaj"] = iki(*mesaj);
    if (firma) j["firma"] = firmaJsona(*firma);
    if (ekran) j["ekran"] = *ekran;
    return j;
}

// The password itself never goes to the screen; parolaVar tells only whether one is set, and a
// missing last date or error becomes null.
json YedekKaydi::ekranJsonu() const {
    return {{"otomatik", otomatik},
            {"klasor", klasor},
            {"son", son ? nlohmann::json(*son) : nlohmann::json(nullptr)},
            {"sonMetni", son ? zamanCifti(*son) : nlohmann::json(nullptr)},
            {"sonDosyalar", sonDosyalar},
            {"sonHata", sonHata ? nlohmann::json(*sonHata) : nlohmann::json(nullptr)},
            {"parolali", parolali},
            {"parolaVar", parola.has_value()}};
}

Oturum::Oturum(OturumBaglami baglam, ArayuzDeposu arayuz, std::unique_ptr<FirmaDeposu> firmaDeposu)
    : baglam_(std::move(baglam)), arayuz_(std::move(arayuz)), firmaDeposu_(std::move(firmaDeposu)) {
}

// saat is copied out before baglam is moved into the session, so the company store's clock, in
// whole seconds since the epoch, does not read the moved-from context. new is used because the
// constructor is private. If loading fails, the half-built session is dropped and only the error
// is returned.
Sonuc<std::unique_ptr<Oturum>> Oturum::ac(OturumBaglami baglam, KullaniciAnahtari ua) {
    auto arayuz = ArayuzDeposu::ac(baglam.veriKlasoru, ua);
    if (!arayuz) return arayuz.hata();
    auto saat = baglam.saat;
    auto firmaDeposu = std::make_unique<FirmaDeposu>(baglam.veriKlasoru, std::move(ua), [saat] {
        return std::chrono::duration_cast<std::chrono::seconds>(saat().time_since_epoch()).count();
    });
    std::unique_ptr<Oturum> oturum(
        new Oturum(std::move(baglam), std::move(*arayuz), std::move(firmaDeposu)));
    if (auto y = oturum->yukle(); !y) return y.hata();
    return oturum;
}

std::string Oturum::simdi() const {
    return zamanDamgasi(baglam_.saat());
}
std::string Oturum::yeniId() const {
    return yeniKimlik(baglam_.rastgele);
}

// The pointer points into firmalar_ and is invalidated by any push_back or erase on it.
Firma* Oturum::firmaBul(const std::string& id) {
    const auto f = std::find_if(firmalar_.begin(), firmalar_.end(),
                                [&](const Firma& x) { return x.id == id; });
    return f == firmalar_.end() ? nullptr : &*f;
}

// Order matters: settings first, then the company list, then the move from the single-company
// store, and activation last, which needs a non-empty list.
Durum Oturum::yukle() {
    auto ayar = arayuz_.oku("ayarlar");
    if (!ayar) return ayar.hata();
    if (*ayar) {
        // A damaged settings record must not keep the program from starting.
        if (auto okunan = ayarlarJsondan(**ayar)) ayarlar_ = std::move(*okunan);
        constexpr std::string_view onek = "sarili:";
        // rfind at position 0 is a prefix test: "sarili:abc" is unwrapped from "abc", and a key
        // without the prefix is kept as read.
        if (ayarlar_.apiAnahtar.rfind(onek, 0) == 0) {
            auto acik = arayuz_.sirAc(std::string_view(ayarlar_.apiAnahtar).substr(onek.size()));
            // A key that cannot be unwrapped is gone; the user sets a new one.
            ayarlar_.apiAnahtar = acik ? *acik : std::string();
        }
    }
    auto liste = arayuz_.oku("firmalar");
    if (!liste) return liste.hata();
    if (*liste) {
        // Unlike the settings, a company list that cannot be read stops start-up.
        auto okunan = firmalarJsondan(**liste);
        if (!okunan) return okunan.hata();
        firmalar_ = std::move(*okunan);
    }
    if (firmalar_.empty()) {
        // First start, or a store from the single-company days: one company
        // holding the old period list.
        Firma& ilk = firmaEkleKilitli("Firmam", "");
        FirmaVerisi veri;
        // A failed read, a missing old record or an unreadable period list all leave the first
        // company with no periods.
        if (auto eski = arayuz_.oku("donemler"); eski && *eski) {
            if (auto donemler = donemlerJsondan(**eski)) veri.donemler = std::move(*donemler);
        }
        ilk.donemSayisi = static_cast<int>(veri.donemler.size());
        if (auto y = veriYaz(ilk.id, veri); !y) return y;
        if (auto y = listeYaz(); !y) return y;
    }
    // Falls back to the first company when no active company was saved or the saved one is no
    // longer in the list.
    std::string hedef = firmalar_.front().id;
    if (ayarlar_.aktifFirma && firmaBul(*ayarlar_.aktifFirma) != nullptr)
        hedef = *ayarlar_.aktifFirma;
    // etkinlestirYazmadan may change aktifFirma, aktif and karsi, so the copy shows whether the
    // settings need writing at all.
    const Ayarlar onceki = ayarlar_;
    if (auto e = etkinlestirYazmadan(hedef); !e) return e;
    // Nothing changed, nothing written: a full disk still lets the program
    // start and show what is stored.
    if (ayarlar_ == onceki) return basarili();
    // Failing to write here becomes a start-up warning, not an error, so the session still opens.
    if (auto y = ayarlarYaz(); !y) baglam_.uyarilar.push_back(yazilamadiUyarisi(y.hata()));
    return basarili();
}

IkiDilliMetin Oturum::yazilamadiUyarisi(const Hata& hata) const {
    std::error_code e;
    // If the free space cannot be read, the disk is not treated as full and the general message is
    // used; the limit is 65536 bytes.
    const auto yer = fs::space(baglam_.veriKlasoru, e);
    // Less than a page or two left counts as full.
    const bool dolu = !e && yer.available < 64 * 1024;
    const std::string neden = hata.metin();
    if (dolu)
        return {"Disk dolu: program salt okunur açıldı, değişiklikler yer açılınca yazılır (" +
                    neden + ")",
                "The disk is full: the program opened read-only; changes are written once "
                "there is room (" +
                    neden + ")"};
    return {"Başlangıçta yazılamadı: program salt okunur açıldı (" + neden + ")",
            "Could not write at start-up: the program opened read-only (" + neden + ")"};
}

std::vector<IkiDilliMetin> Oturum::uyarilar() const {
    const std::scoped_lock kilit(kilit_);
    return baglam_.uyarilar;
}

Sonuc<FirmaVerisi> Oturum::veriOku(const std::string& id) {
    // The active company is answered from memory as a copy. A company with no stored document
    // reads as empty data, not as an error.
    if (aktifFirma_ == id) return aktifVeri_;
    auto belge = firmaDeposu_->oku(id);
    if (!belge) return belge.hata();
    if (!*belge) return FirmaVerisi{};
    return firmaVerisiJsondan(**belge);
}

// The caches are cleared because they were built from the data that was just replaced.
Durum Oturum::veriYaz(const std::string& id, const FirmaVerisi& veri) {
    // Stored first: the screens never show what a failed write lost.
    if (auto y = firmaDeposu_->yaz(id, firmaVerisiJsona(veri)); !y) return y;
    if (aktifFirma_ == id) {
        aktifVeri_ = veri;
        cozumler_.clear();
        analizler_.clear();
    }
    return basarili();
}

Durum Oturum::listeYaz() {
    return arayuz_.yaz("firmalar", firmalarJsona(firmalar_));
}

// The key is wrapped on a copy, so ayarlar_ keeps the plain key. yukle strips the same "sarili:"
// prefix. If wrapping fails, nothing is written.
Sonuc<json> Oturum::ayarlarKaydi() const {
    Ayarlar kayit = ayarlar_;
    // The live-data key is a secret: the record holds it wrapped.
    if (!kayit.apiAnahtar.empty()) {
        auto sarili = arayuz_.sirSar(kayit.apiAnahtar);
        if (!sarili) return sarili.hata();
        kayit.apiAnahtar = "sarili:" + *sarili;
    }
    return ayarlarJsona(kayit);
}

Durum Oturum::ayarlarYaz() {
    auto kayit = ayarlarKaydi();
    if (!kayit) return kayit.hata();
    return arayuz_.yaz("ayarlar", *kayit);
}

// Used by calls made after start-up; yukle uses etkinlestirYazmadan so that it can decide for
// itself whether to write.
Durum Oturum::etkinlestir(const std::string& id) {
    if (auto e = etkinlestirYazmadan(id); !e) return e;
    return ayarlarYaz();
}

// Nothing in memory changes until the document has been read and parsed, so a failure leaves the
// previous company active.
Durum Oturum::etkinlestirYazmadan(const std::string& id) {
    auto belge = firmaDeposu_->oku(id);
    if (!belge) return belge.hata();
    FirmaVerisi veri;
    if (*belge) {
        auto okunan = firmaVerisiJsondan(**belge);
        if (!okunan) return okunan.hata();
        veri = std::move(*okunan);
    }
    // An import in progress belongs to its company: another company's
    // screen must not offer to add it there.
    if (aktifFirma_ != id) {
        dosyaOkumasi_.reset();
        yapistirma_.reset();
    }
    aktifFirma_ = id;
    aktifVeri_ = std::move(veri);
    cozumler_.clear();
    analizler_.clear();
    ayarlar_.aktifFirma = id;
    ayarlar_.aktif = aktifVeri_.aktif;
    ayarlar_.karsi = aktifVeri_.karsi;
    return basarili();
}

// The new company's order index is the list size before the push, so the first company gets 0. The
// returned reference is valid only until the list changes again.
Firma& Oturum::firmaEkleKilitli(const std::string& ad, const std::string& vkn) {
    firmalar_.push_back(yeniFirma(ad, vkn, firmalar_.size(), yeniId(), simdi()));
    return firmalar_.back();
}

Ayarlar Oturum::ayarlar() const {
    const std::scoped_lock kilit(kilit_);
    return ayarlar_;
}

std::vector<Firma> Oturum::firmalar() const {
    const std::scoped_lock kilit(kilit_);
    return firmalar_;
}

std::optional<std::string> Oturum::aktifFirmaId() const {
    const std::scoped_lock kilit(kilit_);
    return aktifFirma_;
}

Sonuc<Firma> Oturum::firmaEkle(const std::string& ad, const std::string& vkn) {
    const std::scoped_lock kilit(kilit_);
    // A company is named by the user; a blank name is asked for again.
    if (ad.find_first_not_of(" \t\r\n") == std::string::npos)
        return Hata{"firma adı boş olamaz", "the company name cannot be empty", ""};
    // Copied by value, because the reference into firmalar_ would not survive pop_back.
    const Firma yeni = firmaEkleKilitli(ad, vkn);
    // Only a failed data write removes the new entry again. If a later step fails, the error is
    // returned with the company already stored.
    if (auto y = veriYaz(yeni.id, FirmaVerisi{}); !y) {
        firmalar_.pop_back();
        return y.hata();
    }
    if (auto y = listeYaz(); !y) return y.hata();
    if (auto y = etkinlestir(yeni.id); !y) return y.hata();
    return yeni;
}

Durum Oturum::firmaSec(const std::string& id) {
    const std::scoped_lock kilit(kilit_);
    if (firmaBul(id) == nullptr) return Hata{"firma bulunamadı", "company not found", id};
    return etkinlestir(id);
}

Durum Oturum::firmaSil(const std::string& id) {
    const std::scoped_lock kilit(kilit_);
    if (firmaBul(id) == nullptr) return Hata{"firma bulunamadı", "company not found", id};
    // The last company is refused, so there is always one left to make active.
    if (firmalar_.size() < 2)
        return Hata{"son firma silinemez", "the last company cannot be deleted", ""};
    // The store is deleted first; if that fails, the list and the passwords stay as they were.
    if (auto s = firmaDeposu_->sil(id); !s) return s;
    std::erase_if(firmalar_, [&](const Firma& f) { return f.id == id; });
    dosyaParolalari_.erase(id);
    if (auto y = listeYaz(); !y) return y;
    if (aktifFirma_ == id) {
        // Reset first, so that if activating the next company fails, aktifFirma_ does not name a
        // deleted company whose data veriOku would still answer from memory.
        aktifFirma_.reset();
        return etkinlestir(firmalar_.front().id);
    }
    return basarili();
}

Sonuc<FirmaVerisi> Oturum::firmaVerisi(const std::string& id) {
    const std::scoped_lock kilit(kilit_);
    if (firmaBul(id) == nullptr) return Hata{"firma bulunamadı", "company not found", id};
    return veriOku(id);
}

Sonuc<std::optional<std::string>> Oturum::donemleriEkle(const std::string& firmaId,
                                                        std::vector<Donem> donemler) {
    const std::scoped_lock kilit(kilit_);
    return donemleriEkleKilitli(firmaId, std::move(donemler));
}

Sonuc<std::optional<std::string>> Oturum::donemleriEkleKilitli(const std::string& firmaId,
                                                               std::vector<Donem> donemler) {
    Firma* firma = firmaBul(firmaId);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", firmaId};
    auto veri = veriOku(firmaId);
    if (!veri) return veri.hata();
    // Missing ids, add times and names are filled in before the merge; a blank name comes from the
    // period's end date.
    for (Donem& d : donemler) {
        if (d.id.empty()) d.id = yeniId();
        if (d.eklenme.empty()) d.eklenme = simdi();
        if (d.ad.empty()) d.ad = varsayilanDonemAdi(d.bitis);
    }
    DonemEklemeSonucu sonuc =
        dengemat::donemleriEkle(std::move(veri->donemler), std::move(donemler));
    veri->donemler = std::move(sonuc.donemler);
    if (sonuc.aktif) veri->aktif = sonuc.aktif;
    // A comparison period that is no longer valid against the new active period is dropped instead
    // of being stored.
    if (veri->karsi && !karsiDonemKimligi(veri->donemler, veri->aktif, veri->karsi))
        veri->karsi.reset();
    if (auto y = veriYaz(firmaId, *veri); !y) return y.hata();
    // firma still points into firmalar_: nothing since firmaBul has added to or removed from the
    // list.
    firma->donemSayisi = static_cast<int>(veri->donemler.size());
    firma->degisme = simdi();
    if (auto y = listeYaz(); !y) return y.hata();
    if (aktifFirma_ == firmaId) {
        ayarlar_.aktif = veri->aktif;
        ayarlar_.karsi = veri->karsi;
        if (auto y = ayarlarYaz(); !y) return y.hata();
    }
    // Empty when the merge did not pick a new active period.
    return sonuc.aktif;
}

Durum Oturum::depoyaYaz(const std::string& id, const json& belge) {
    const std::scoped_lock kilit(kilit_);
    // One reading of company documents: what the session would refuse on
    // opening is not stored either.
    auto veri = firmaVerisiJsondan(belge);
    if (!veri) return veri.hata();
    return veriYaz(id, *veri);
}

// A document that belongs to no listed company is only removed from the store; a listed one goes
// through firmaSil. The lock is released first because firmaSil takes the same std::mutex, which
// cannot be locked twice by one thread.
Durum Oturum::depodanSil(const std::string& id) {
    {
        const std::scoped_lock kilit(kilit_);
        if (firmaBul(id) == nullptr) return firmaDeposu_->sil(id);
    }
    return firmaSil(id);
}

json Oturum::depoDurumu() const {
    // The store's status is read before kilit_ is taken; only the warnings are read under the
    // lock.
    json durum = firmaDeposu_->durum();
    durum["rozet"] =
        iki({"🔒 Şifreli veritabanı (bu cihazda)", "🔒 Encrypted database on this device"});
    json uyarilar = json::array();
    const std::scoped_lock kilit(kilit_);
    for (const IkiDilliMetin& uyari : baglam_.uyarilar)
        uyarilar.push_back(iki(uyari));
    durum["uyarilar"] = std::move(uyarilar);
    return durum;
}

} // namespace dengemat
