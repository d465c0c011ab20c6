// Saving a company to a company file and opening one, as steps that tell the
// screen what to ask next (a place, a password, a confirmation).
#include "base/dosya.h"
#include "base/sifreleme.h"
#include "session/oturum.h"
#include "session/sistem_nedeni.h"
#include "workspace/firma_dosyasi.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"

#include <system_error>

namespace dengemat {
namespace fs = std::filesystem;

namespace {

// The company name made safe for a file name: the characters Windows and
// Linux refuse, as runs, become one blank; trimmed; "Firma" when empty.
std::string guvenliAd(const std::string& ad) {
    // bosluk is true while the previous character was a refused one, so a run of them adds only
    // one blank: "A//B" gives "A B" and "A:B" gives "A B". A blank already in the name clears
    // bosluk, so "A / B" keeps all three blanks.
    std::string sonuc;
    bool bosluk = false;
    for (const char c : ad) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            if (!bosluk) sonuc.push_back(' ');
            bosluk = true;
        } else {
            sonuc.push_back(c);
            bosluk = false;
        }
    }
    // Only blanks and tabs are trimmed. A name made only of refused characters, such as "::",
    // becomes " " and then falls back to "Firma".
    const auto bas = sonuc.find_first_not_of(" \t");
    if (bas == std::string::npos) return "Firma";
    // The length runs from the first to the last kept character: "  X Y " has bas 2 and last 5, so
    // it keeps 4 characters, "X Y".
    return sonuc.substr(bas, sonuc.find_last_not_of(" \t") - bas + 1);
}

// The error names the place that failed and the system's reason in both
// languages.
Durum dosyaYaz(const fs::path& yol, const std::string& bayt) {
    // One error template serves both failure paths, and ile adds the failing path and the system's
    // reason to it.
    const Hata kaydedilemedi{"Kaydedilemedi", "Could not save", ""};
    std::error_code hata;
    // A bare file name has no parent, so this step is skipped for it. Folders are created only
    // when the parent is not already a directory. The error_code overloads report through hata and
    // do not throw.
    if (yol.has_parent_path() && !fs::is_directory(yol.parent_path(), hata)) {
        // The check below reads the error left by create_directories, which clears hata on
        // success.
        fs::create_directories(yol.parent_path(), hata);
        if (hata)
            return kaydedilemedi.ile(yol.parent_path().string() + ": " +
                                     sistemNedeni(hata.value()));
    }
    // The bytes are written through dosyaYazAtomik, and its error text is turned into the system's
    // reason.
    if (auto y = dosyaYazAtomik(yol, bayt); !y)
        return kaydedilemedi.ile(yol.string() + ": " + sistemNedeni(y.hata().metin()));
    return basarili();
}

} // namespace

// The name is made safe first, then the date text and the extension are added: "A:B" becomes "A B
// " + tarih + ".dengemat".
std::string yedekDosyaAdi(const std::string& firmaAdi, const std::string& tarih) {
    return guvenliAd(firmaAdi) + " " + tarih + ".dengemat";
}

// The lock is held for the whole save. The result is either a question for the screen
// ("yol_gerekli", "parola_gerekli") or "kaydedildi", and the screen calls again with the missing
// path or password.
Sonuc<DosyaIslemSonucu> Oturum::firmaKaydet(const KaydetmeIstegi& istek) {
    const std::scoped_lock kilit(kilit_);
    Firma* firma = firmaBul(istek.firmaId);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", istek.firmaId};
    // A path in the request wins over the company's last file. With neither, the screen is asked
    // for a place.
    const std::optional<std::string> hedef = istek.yol ? istek.yol : firma->dosya;
    if (!hedef) {
        DosyaIslemSonucu sor{"yol_gerekli"};
        sor.onerilenAd = guvenliAd(firma->ad) + ".dengemat";
        // The suggestion is the safe company name inside the documents folder, the same path that
        // onerilenYol returns.
        sor.yol = (baglam_.belgelerKlasoru / *sor.onerilenAd).string();
        return sor;
    }

    // A plain save keeps a locked file locked: with the password this
    // session knows, or by asking for one.
    std::optional<std::string> parola = istek.parola;
    // kilitsiz lets the caller save unlocked on purpose, and then no password is looked for.
    if (!parola && !istek.kilitsiz) {
        const auto bilinen = dosyaParolalari_.find(firma->id);
        // A remembered password is used only when saving back to the same file it belongs to.
        // Saving elsewhere checks the target file instead.
        if (bilinen != dosyaParolalari_.end() && firma->dosya == hedef) {
            parola = bilinen->second;
        } else if (auto mevcut = dosyaOku(*hedef); mevcut && parolaKilitliMi(*mevcut)) {
            DosyaIslemSonucu sor{"parola_gerekli"};
            sor.yol = hedef;
            sor.mesaj = IkiDilliMetin{
                "Bu dosya parolayla kilitli. Kilitli kalması için parolayı girin.",
                "This file is locked with a password. Enter the password to keep it locked."};
            return sor;
        }
    }

    auto veri = veriOku(firma->id);
    if (!veri) return veri.hata();
    std::optional<KilitGirdisi> kilitGirdisi;
    if (parola) {
        // A new 16-byte salt and 12-byte IV are drawn on every locked save, so two saves with one
        // password get different inputs.
        auto tuz = rastgeleBayt(16);
        auto iv = rastgeleBayt(12);
        if (!tuz || !iv) return Hata::sistem("random");
        kilitGirdisi = KilitGirdisi{*parola, *tuz, *iv};
    }
    // One time stamp goes into the file, into kaydedildi and into the recent list, so all three
    // agree.
    const std::string zaman = simdi();
    auto bayt = firmaDosyasiUret({firma->ad, firma->vkn}, *veri, zaman, kilitGirdisi);
    if (!bayt) return bayt.hata();
    if (auto y = dosyaYaz(*hedef, *bayt); !y) return y.hata();

    // The remembered password follows what was just written: a locked file keeps it and an
    // unlocked file forgets it.
    if (parola)
        dosyaParolalari_[firma->id] = *parola;
    else
        dosyaParolalari_.erase(firma->id);
    // Memory changes only after the file is written. If listeYaz or ayarlarYaz then fails, the
    // file and memory are already updated even though an error is returned.
    firma->dosya = *hedef;
    firma->kaydedildi = zaman;
    ayarlar_.sonAcilanlar = sonAcilanlaraEkle(ayarlar_.sonAcilanlar, {*hedef, firma->ad, zaman});
    if (auto y = listeYaz(); !y) return y.hata();
    if (auto y = ayarlarYaz(); !y) return y.hata();
    DosyaIslemSonucu tamam{"kaydedildi"};
    tamam.yol = hedef;
    tamam.firma = *firma;
    tamam.mesaj = IkiDilliMetin{"Kaydedildi: " + *hedef, "Saved: " + *hedef};
    return tamam;
}

Sonuc<std::string> Oturum::onerilenYol(const std::string& firmaId) {
    const std::scoped_lock kilit(kilit_);
    const Firma* firma = firmaBul(firmaId);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", firmaId};
    return (baglam_.belgelerKlasoru / (guvenliAd(firma->ad) + ".dengemat")).string();
}

// Runs as steps: read, ask for a password, decode, ask before dropping unsaved changes, store,
// activate. Each question returns early, and the screen calls again with parola or onay set.
Sonuc<DosyaIslemSonucu> Oturum::firmaDosyasiAc(const AcmaIstegi& istek, const Ilerleme& ilerleme) {
    const std::scoped_lock kilit(kilit_);
    ilerleme.asama({"Dosya okunuyor", "Reading the file"}, 0, true);
    auto bayt = dosyaOku(istek.yol);
    if (!bayt) {
        // A recent file that is gone leaves the list.
        const auto once = ayarlar_.sonAcilanlar.size();
        // Only entries with exactly the same path are removed. Settings are rewritten only when
        // something was removed, and a failed write is ignored so the open error is what gets
        // reported.
        std::erase_if(ayarlar_.sonAcilanlar,
                      [&](const SonAcilan& s) { return s.yol == istek.yol; });
        if (ayarlar_.sonAcilanlar.size() != once) (void)ayarlarYaz();
        return Hata{"Açılamadı", "Could not open",
                    istek.yol + ": " + sistemNedeni(bayt.hata().metin())};
    }
    // The password is asked for only when none was given. A wrong one surfaces as the error from
    // firmaDosyasiOku.
    if (parolaKilitliMi(*bayt) && !istek.parola) {
        DosyaIslemSonucu sor{"parola_gerekli"};
        sor.yol = istek.yol;
        sor.mesaj =
            IkiDilliMetin{"Bu dosya kilitli. Kaydedilirken kullanılan parolayı girin.",
                          "This file is locked. Enter the password used when it was saved."};
        return sor;
    }
    // Cancelling is checked between steps, before any company list or store changes.
    if (ilerleme.iptalIstendi()) return iptalEdildi();
    ilerleme.asama({"Firma verisi çözülüyor", "Decoding the company data"}, 0, true);
    auto okunan = firmaDosyasiOku(*bayt, istek.parola);
    if (!okunan) return okunan.hata();
    if (ilerleme.iptalIstendi()) return iptalEdildi();

    Firma* mevcut = nullptr;
    // Every company is scanned, so if several name the same file the last one is taken.
    for (Firma& f : firmalar_)
        if (f.dosya == istek.yol) mevcut = &f;
    if (mevcut != nullptr && kaydedilmemisDegisiklikVar(*mevcut) && !istek.onay) {
        DosyaIslemSonucu sor{"onay_gerekli"};
        sor.yol = istek.yol;
        sor.baslik = IkiDilliMetin{"Dosyadan yeniden yüklensin mi?", "Reload from file?"};
        sor.mesaj = IkiDilliMetin{
            "\"" + mevcut->ad +
                "\" firmasında dosyaya kaydedilmemiş değişiklik var. Dosyadan yeniden yüklenip bu "
                "değişiklikler atılsın mı?",
            "\"" + mevcut->ad +
                "\" has changes not saved to this file. Reload from the file and discard them?"};
        return sor;
    }

    const std::string zaman = simdi();
    // The list in memory changes only once the company is stored.
    const std::vector<Firma> oncekiListe = firmalar_;
    Firma* hedef = mevcut;
    if (hedef == nullptr) {
        Firma yeni =
            yeniFirma(okunan->firma.ad, okunan->firma.vkn, firmalar_.size(), yeniId(), zaman);
        yeni.renk.clear();
        yeni.dosya = istek.yol;
        firmalar_.push_back(std::move(yeni));
        // hedef is taken after push_back, because growing the vector can move its elements.
        hedef = &firmalar_.back();
    } else {
        // An empty name in the file keeps the company's current name.
        hedef->ad = okunan->firma.ad.empty() ? hedef->ad : okunan->firma.ad;
        hedef->vkn = okunan->firma.vkn;
        hedef->degisme = zaman;
    }
    hedef->kaydedildi = zaman;
    hedef->donemSayisi = static_cast<int>(okunan->veri.donemler.size());
    const std::string id = hedef->id;
    // The total row count of all periods is the progress total for storing. For example, periods
    // of 300 and 500 rows give 800.
    std::uint64_t satirSayisi = 0;
    for (const Donem& d : okunan->veri.donemler)
        satirSayisi += d.satirlar.size();
    // Storing is not cancelled half-way: the store keeps all of it or none.
    ilerleme.asama({"Firma kaydediliyor", "Storing the company"}, satirSayisi, false);
    if (auto y = firmaDeposu_->yaz(id, firmaVerisiJsona(okunan->veri), ilerleme); !y) {
        firmalar_ = oncekiListe;
        return y.hata();
    }
    // The same rule as saving: a file opened with a password keeps it remembered, and one opened
    // without forgets any old one.
    if (istek.parola)
        dosyaParolalari_[id] = *istek.parola;
    else
        dosyaParolalari_.erase(id);
    ayarlar_.sonAcilanlar = sonAcilanlaraEkle(ayarlar_.sonAcilanlar, {istek.yol, hedef->ad, zaman});
    if (auto y = listeYaz(); !y) return y.hata();
    if (auto y = etkinlestir(id); !y) return y.hata();

    DosyaIslemSonucu tamam{"acildi"};
    tamam.yol = istek.yol;
    tamam.firma = *firmaBul(id);
    // A file with no periods opens on the data screen; otherwise it opens on the balance sheet.
    tamam.ekran = okunan->veri.donemler.empty() ? "veri" : "bilanco";
    tamam.mesaj = IkiDilliMetin{"Açıldı: " + istek.yol, "Opened: " + istek.yol};
    return tamam;
}

} // namespace dengemat
