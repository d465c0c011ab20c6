// Changes to the active company's periods and selection, and the period card.
#include "import/tutar_okuma.h"
#include "session/gorunum_bicimi.h"
#include "session/oturum.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/ornek.h"
#include "workspace/tutar.h"
#include "workspace/unicode.h"

#include <algorithm>

namespace dengemat {
using nlohmann::json;

namespace {

// The error carries the id that was looked for, in both languages.
Hata donemYok(const std::string& id) {
    return Hata{"dönem bulunamadı", "period not found", id};
}

bool donemVar(const FirmaVerisi& v, const std::string& id) {
    return std::any_of(v.donemler.begin(), v.donemler.end(),
                       [&](const Donem& d) { return d.id == id; });
}

// The raw value, or null when absent, together with its Turkish and English texts.
json tutarCifti(std::optional<double> x) {
    return {{"deger", x ? json(*x) : json(nullptr)},
            {"tr", tutarBicimle(x, Dil::tr)},
            {"en", tutarBicimle(x, Dil::en)}};
}

} // namespace

// Each period id's solution is computed from the rows on first request and then served from
// `cozumler_` for as long as the entry stays there.
const HesapCozumu& Oturum::cozum(const Donem& donem) {
    auto& yer = cozumler_[donem.id];
    if (!yer) yer = std::make_shared<const HesapCozumu>(mizanCoz(donem.satirlar));
    return *yer;
}

// The steps run in order: clean the selection, write the company data, update the list entry and
// write it, then copy the selection into the settings and write those. A failure returns at once
// and leaves the later steps undone.
Durum Oturum::aktifVeriDegisti(FirmaVerisi yeni) {
    if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
    Firma* firma = firmaBul(*aktifFirma_);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", *aktifFirma_};
    // A selection that no longer names a period is dropped, so nothing stale
    // is written.
    if (yeni.aktif && !donemVar(yeni, *yeni.aktif)) yeni.aktif.reset();
    // A comparison period equal to the active one counts as none. The active period is checked
    // first, so a dropped active id cannot match the comparison.
    if (yeni.karsi && (!donemVar(yeni, *yeni.karsi) || yeni.karsi == yeni.aktif))
        yeni.karsi.reset();
    if (auto y = veriYaz(*aktifFirma_, yeni); !y) return y;
    // Everything the company file carries counts as a change since the last
    // save, not only the period list.
    firma->donemSayisi = static_cast<int>(aktifVeri_.donemler.size());
    firma->degisme = simdi();
    if (auto y = listeYaz(); !y) return y;
    ayarlar_.aktif = aktifVeri_.aktif;
    ayarlar_.karsi = aktifVeri_.karsi;
    return ayarlarYaz();
}

// The ids are checked against the current data, and ones naming no period are dropped silently
// rather than returned as errors. The in-memory selection changes only after the head write
// succeeds.
Durum Oturum::secimDegisti(std::optional<std::string> aktif, std::optional<std::string> karsi) {
    if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
    Firma* firma = firmaBul(*aktifFirma_);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", *aktifFirma_};
    if (aktif && !donemVar(aktifVeri_, *aktif)) aktif.reset();
    if (karsi && (!donemVar(aktifVeri_, *karsi) || karsi == aktif)) karsi.reset();
    // Only the document's head is written: a selection must not rewrite
    // every row of every period.
    FirmaVerisi bas = aktifBasi();
    bas.aktif = aktif;
    bas.karsi = karsi;
    if (auto y = firmaDeposu_->ustBilgiYaz(*aktifFirma_, firmaUstBilgisiJsona(bas)); !y) return y;
    aktifVeri_.aktif = std::move(aktif);
    aktifVeri_.karsi = std::move(karsi);
    firma->degisme = simdi();
    ayarlar_.aktif = aktifVeri_.aktif;
    ayarlar_.karsi = aktifVeri_.karsi;
    auto ayarKaydi = ayarlarKaydi();
    if (!ayarKaydi) return ayarKaydi.hata();
    // The list (changed since saving) and the settings in one commit.
    return arayuz_.yaz({{"firmalar", firmalarJsona(firmalar_)}, {"ayarlar", *ayarKaydi}});
}

// Copies everything in the active data except the periods, for head-only writes.
FirmaVerisi Oturum::aktifBasi() const {
    FirmaVerisi bas;
    bas.aktif = aktifVeri_.aktif;
    bas.karsi = aktifVeri_.karsi;
    bas.amortismanHesaplari = aktifVeri_.amortismanHesaplari;
    bas.ekTablolar = aktifVeri_.ekTablolar;
    bas.digerUyeler = aktifVeri_.digerUyeler;
    return bas;
}

// Same head-only write as a selection change. The memory copy is replaced only after the store
// accepts it.
Durum Oturum::ekTablolariYaz(nlohmann::json ekTablolar) {
    if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
    Firma* firma = firmaBul(*aktifFirma_);
    if (firma == nullptr) return Hata{"firma bulunamadı", "company not found", *aktifFirma_};
    FirmaVerisi bas = aktifBasi();
    bas.ekTablolar = ekTablolar;
    if (auto y = firmaDeposu_->ustBilgiYaz(*aktifFirma_, firmaUstBilgisiJsona(bas)); !y) return y;
    aktifVeri_.ekTablolar = std::move(ekTablolar);
    firma->degisme = simdi();
    return listeYaz();
}

// The current comparison period is kept; secimDegisti drops it if it equals the new active one.
Durum Oturum::aktifDonemSec(const std::string& donemId) {
    const std::scoped_lock kilit(kilit_);
    if (!donemVar(aktifVeri_, donemId)) return donemYok(donemId);
    return secimDegisti(donemId, aktifVeri_.karsi);
}

// The active period passed on is resolved from the settings through aktifDonemKimligi, so a
// comparison equal to it is dropped in secimDegisti.
Durum Oturum::karsiDonemSec(const std::optional<std::string>& donemId) {
    const std::scoped_lock kilit(kilit_);
    if (donemId && !donemVar(aktifVeri_, *donemId)) return donemYok(*donemId);
    // The active period as the comparison is the same as none.
    return secimDegisti(aktifDonemKimligi(aktifVeri_.donemler, ayarlar_.aktif), donemId);
}

// Edits a copy, so `aktifVeri_` changes only through aktifVeriDegisti and stays as it was when a
// write fails.
Durum Oturum::donemDegistir(const std::string& donemId, const std::optional<std::string>& ad,
                            const std::optional<int>& ay) {
    const std::scoped_lock kilit(kilit_);
    FirmaVerisi yeni = aktifVeri_;
    auto donem = std::find_if(yeni.donemler.begin(), yeni.donemler.end(),
                              [&](const Donem& d) { return d.id == donemId; });
    if (donem == yeni.donemler.end()) return donemYok(donemId);
    DonemDegisikligi degisiklik;
    degisiklik.ad = ad;
    degisiklik.ay = ay;
    *donem = donemDuzenle(std::move(*donem), degisiklik);
    return aktifVeriDegisti(std::move(yeni));
}

// If the deleted period was selected, aktifVeriDegisti drops the selection.
Durum Oturum::donemSil(const std::string& donemId) {
    const std::scoped_lock kilit(kilit_);
    if (!donemVar(aktifVeri_, donemId)) return donemYok(donemId);
    FirmaVerisi yeni = aktifVeri_;
    std::erase_if(yeni.donemler, [&](const Donem& d) { return d.id == donemId; });
    return aktifVeriDegisti(std::move(yeni));
}

// The lock is already held, so the locked variant of adding periods is used. Each sample period
// gets a fresh id from yeniId.
Durum Oturum::ornekYukle() {
    const std::scoped_lock kilit(kilit_);
    if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
    auto sonuc =
        donemleriEkleKilitli(*aktifFirma_, ornekDonemler(simdi(), [this] { return yeniId(); }));
    if (!sonuc) return sonuc.hata();
    return basarili();
}

Durum Oturum::ornekKaldir() {
    const std::scoped_lock kilit(kilit_);
    FirmaVerisi yeni = aktifVeri_;
    yeni.donemler = ornekleriKaldir(std::move(yeni.donemler));
    return aktifVeriDegisti(std::move(yeni));
}

// Both values are validated before either is applied, so an invalid theme also leaves the language
// unchanged.
Durum Oturum::ayarDegistir(const std::optional<std::string>& dil,
                           const std::optional<std::string>& tema) {
    const std::scoped_lock kilit(kilit_);
    if (dil && *dil != "tr" && *dil != "en") return Hata{"geçersiz dil", "invalid language", *dil};
    if (tema && *tema != "sistem" && *tema != "acik" && *tema != "koyu")
        return Hata{"geçersiz tema", "invalid theme", *tema};
    if (dil) ayarlar_.dil = *dil;
    if (tema) ayarlar_.tema = *tema;
    return ayarlarYaz();
}

Durum Oturum::donemSatirlariKaydet(const std::string& donemId,
                                   const std::vector<IzgaraSatiri>& izgara,
                                   const std::optional<std::string>& hucreDili) {
    const std::scoped_lock kilit(kilit_);
    FirmaVerisi yeni = aktifVeri_;
    auto donem = std::find_if(yeni.donemler.begin(), yeni.donemler.end(),
                              [&](const Donem& d) { return d.id == donemId; });
    if (donem == yeni.donemler.end()) return donemYok(donemId);
    // Without a cell language the settings' language is used, and it must be "tr" or "en".
    const std::string dil = hucreDili.value_or(ayarlar_.dil);
    if (dil != "tr" && dil != "en") return Hata{"geçersiz dil", "invalid language", dil};
    // A typed cell is read in the language it was shown in; one that does
    // not read as a number stops the save rather than being dropped.
    std::optional<Hata> okunamayan;
    std::size_t satirNo = 0;
    // A value already numeric passes through, and an empty or blank text means no value. Otherwise
    // the text is tried as a number in `dil`, then as a trial-balance amount. Only the first
    // unreadable cell is kept for the error.
    const auto oku = [&](const HucreDegeri& h,
                         const IkiDilliMetin& sutun) -> std::optional<double> {
        if (const auto* sayi = std::get_if<double>(&h)) return *sayi;
        const auto* metin = std::get_if<std::string>(&h);
        if (metin == nullptr || kirp(*metin).empty()) return std::nullopt;
        if (auto x = sayiMetniOku(*metin, dil)) return x;
        if (auto t = mizanTutariOku(h); t.deger) return t.deger;
        if (!okunamayan)
            okunamayan =
                Hata{"Satır " + std::to_string(satirNo) + " " + sutun.tr + " hücresi sayı değil",
                     "Row " + std::to_string(satirNo) + " " + sutun.en + " cell is not a number",
                     *metin};
        return std::nullopt;
    };
    std::vector<MizanSatiri> satirlar;
    for (const IzgaraSatiri& g : izgara) {
        // The row number counts every grid row from 1, blank ones included, so the message points
        // at the row as it appears on screen.
        ++satirNo;
        // Rows without a code are left out of the saved period.
        if (kirp(g.kod).empty()) continue;
        // An unchanged row whose source index is in range is copied as stored, without reading its
        // texts again. An out-of-range index falls through to being read.
        if (!g.degisti && g.kaynak && *g.kaynak < donem->satirlar.size()) {
            satirlar.push_back(donem->satirlar[*g.kaynak]);
            continue;
        }
        MizanSatiri s;
        s.kod = kirp(g.kod);
        s.ad = kirp(g.ad);
        s.borc = oku(g.borc, {"Borç", "Debit"});
        s.alacak = oku(g.alacak, {"Alacak", "Credit"});
        // With debit or credit the balance follows from them and its cell is
        // not read.
        s.bakiye = (s.borc || s.alacak) ? s.borc.value_or(0) - s.alacak.value_or(0)
                                        : oku(g.bakiye, {"Bakiye", "Balance"}).value_or(0);
        s.bakiye = kurusaYuvarla(s.bakiye);
        satirlar.push_back(std::move(s));
    }
    // Rows are all read first, so the error reports the first unreadable cell in grid order.
    if (okunamayan) return *okunamayan;
    // A grid with only blank rows is refused instead of emptying the period.
    if (satirlar.empty()) return Hata{"kaydedilecek satır yok", "no rows to save", ""};
    donem->satirlar = std::move(satirlar);
    return aktifVeriDegisti(std::move(yeni));
}

Sonuc<json> Oturum::donemKarti(const std::string& donemId) {
    const std::scoped_lock kilit(kilit_);
    const auto donem = std::find_if(aktifVeri_.donemler.begin(), aktifVeri_.donemler.end(),
                                    [&](const Donem& d) { return d.id == donemId; });
    if (donem == aktifVeri_.donemler.end()) return donemYok(donemId);
    const HesapCozumu& c = cozum(*donem);
    // The grid's cells in the user's language, as they are edited and read
    // back; the language goes with them so an edit is read in it.
    const Dil dil = dilOku(ayarlar_.dil);
    // Absent amounts become empty cells, not zero.
    const auto hucre = [dil](const std::optional<double>& x) {
        return x ? duzenlemeBicimle(*x, dil) : std::string();
    };
    json satirlar = json::array();
    for (const MizanSatiri& s : donem->satirlar) {
        json j = mizanSatiriJsona(s);
        j["borcMetni"] = hucre(s.borc);
        j["alacakMetni"] = hucre(s.alacak);
        j["bakiyeMetni"] = hucre(s.bakiye);
        satirlar.push_back(std::move(j));
    }
    json tutarsizlik = json::array();
    for (const Tutarsizlik& t : c.tutarsizlik)
        tutarsizlik.push_back(
            {{"kod", t.kod}, {"ana", tutarCifti(t.ana)}, {"altToplam", tutarCifti(t.altToplam)}});
    json tanimsiz = json::array();
    // At most 30 undefined rows are sent, while "tanimsizSayisi" still reports the full count.
    for (size_t i = 0; i < c.tanimsiz.size() && i < 30; ++i)
        tanimsiz.push_back(mizanSatiriJsona(c.tanimsiz[i]));
    const bool denk = denkMi(c.bakiyeToplami);
    // The check passes only when the totals balance, no parent row mismatches its sub-accounts,
    // and no row is undefined.
    const bool gecti = denk && c.tutarsizlik.empty() && c.tanimsiz.empty();
    const auto sayi = [](std::size_t n) { return sayiCifti(static_cast<double>(n)); };
    // The rows go once, with the grid's texts, not again inside the period.
    json donemBilgisi = donemJsona(*donem);
    donemBilgisi.erase("satirlar");
    return json{{"donem", std::move(donemBilgisi)},
                {"dil", ayarlar_.dil},
                {"bitisMetni", tarihCifti(donem->bitis)},
                {"eklenmeMetni", zamanCifti(donem->eklenme)},
                {"ay", donemAyi(*donem)},
                {"satirSayisi", donem->satirlar.size()},
                {"yaprakSayisi", c.yapraklar.size()},
                {"anaHesapSayisi", c.hesaplar.size()},
                {"sayilar",
                 {{"satir", sayi(donem->satirlar.size())},
                  {"yaprak", sayi(c.yapraklar.size())},
                  {"anaHesap", sayi(c.hesaplar.size())}}},
                {"satirlar", satirlar},
                {"denetim",
                 {{"toplamBorc", tutarCifti(c.toplamBorc)},
                  {"toplamAlacak", tutarCifti(c.toplamAlacak)},
                  {"bakiyeToplami", tutarCifti(c.bakiyeToplami)},
                  {"denk", denk},
                  {"tutarsizlik", tutarsizlik},
                  {"tanimsiz", tanimsiz},
                  {"tanimsizSayisi", c.tanimsiz.size()},
                  {"gecti", gecti}}},
                {"baslikDurumu", denk ? iki({"Denk", "Balanced"})
                                      : iki({"Σ " + tutarBicimle(c.bakiyeToplami, Dil::tr),
                                             "Σ " + tutarBicimle(c.bakiyeToplami, Dil::en)})}};
}

} // namespace dengemat
