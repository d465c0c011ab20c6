// Reading a trial-balance file for the import screen and adding it as a
// period, asking before a real period of the same name is replaced.
#include "formats/dosya_oku.h"
#include "import/baslik.h"
#include "import/desenler.h"
#include "import/mizan_semasi.h"
#include "import/okuma_json.h"
#include "import/sayfa_okuma.h"
#include "import/yapistirma.h"
#include "session/gorunum_bicimi.h"
#include "session/ice_aktarma_gorunumu.h"
#include "session/oturum.h"
#include "workspace/cozum.h"
#include "workspace/dil.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tarih.h"
#include "workspace/unicode.h"

#include <algorithm>

namespace dengemat {
using nlohmann::json;

namespace {

// Period settings: a cumulative year to date ending in that month.
json donemOnerisi(const YilAy& donem) {
    // kapsam is the number of months covered, so ay 6 gives kapsam 6: January through June.
    return {{"yil", donem.yil}, {"ay", donem.ay}, {"kapsam", donem.ay}};
}

std::string uzantisiz(const std::string& dosyaAdi) {
    const std::size_t nokta = dosyaAdi.rfind('.');
    // "mizan.xlsx" gives "mizan" and "a.b.c" gives "a.b". A name whose only dot is first, such as
    // ".gizli", is kept whole.
    return nokta == std::string::npos || nokta == 0 ? dosyaAdi : dosyaAdi.substr(0, nokta);
}

constexpr const char* kEslemelerAnahtari = "eslemeler";

} // namespace

// The paste works on the grid passed by value, before the lock is taken. The grid is sent back
// only when something was pasted. The built rows replace any earlier pasted trial balance, with a
// source name in the interface language.
Sonuc<json> Oturum::mizanIzgara(MizanIzgarasi izgara,
                                const std::optional<IzgaraYapistirmasi>& yapistir) {
    json cevap = json::object();
    if (yapistir) {
        auto yeni =
            izgarayaYapistir(std::move(izgara), yapistir->metin, yapistir->satir, yapistir->sutun);
        if (!yeni) return yeni.hata();
        izgara = std::move(*yeni);
        json satirlar = json::array();
        for (const MizanIzgaraSatiri& satir : izgara)
            satirlar.push_back(satir);
        cevap["izgara"] = std::move(satirlar);
    }
    KurulanSatirlar kurulan = izgaraSatirlari(izgara);
    const std::scoped_lock kilit(kilit_);
    cevap["onizleme"] = satirOnizlemesi(kurulan.satirlar, dilOku(ayarlar_.dil));
    cevap["hatalar"] = satirHatalari(kurulan.hatalar);
    yapistirma_ =
        Yapistirma{ayarlar_.dil == "en" ? "pasted" : "yapıştırma", std::move(kurulan.satirlar)};
    return cevap;
}

// Takes no lock itself, and every caller shown already holds kilit_. A missing or null stored
// document gives an empty list.
std::vector<KayitliEsleme> Oturum::kayitliEslemeler() const {
    const auto belge = arayuz_.oku(kEslemelerAnahtari);
    if (!belge || !*belge) return {};
    return kayitliEslemelerJsondan(**belge);
}

// Needs dosyaOkumasi_ to be set, and its callers check this. A saved mapping in use is announced
// first. Otherwise the automatic program mapping is announced only while it is still applied
// unchanged and no field was chosen by hand.
json Oturum::dosyaOkumasiCevabi() const {
    json cevap = dosyaOkumasiGorunumu(*dosyaOkumasi_, dilOku(ayarlar_.dil));
    const auto& tespit = dosyaOkumasi_->okuma.tespit;
    if (dosyaOkumasi_->kayitliKullaniliyor())
        cevap["duyuru"] = ikiDilliMetinJsona(
            {"Kayıtlı sütun eşlemesi uygulandı.", "Saved column mapping applied."});
    else if (tespit.otomatikUygula && dosyaOkumasi_->okuma.esleme == tespit.programEslemesi &&
             dosyaOkumasi_->elleSecilen.empty())
        cevap["duyuru"] = ikiDilliMetinJsona(
            tespit.program == "genel"
                ? IkiDilliMetin{"Kaynak program tanınmadı; genel sütun eşlemesi uygulandı.",
                                "Source program not recognised; the general column mapping was "
                                "applied."}
                : IkiDilliMetin{"Kaynak program tanındı (" + tespit.programAdi.tr +
                                    "); sütun eşlemesi uygulandı.",
                                "Source program recognised (" + tespit.programAdi.en +
                                    "); its column mapping was applied."});
    const auto& donem = dosyaOkumasi_->okuma.dosyaDonemi;
    cevap["dosyaDonemi"] = donem ? donemOnerisi(*donem) : json(nullptr);
    const auto& tutulan = dosyaOkumasi_->tutulanDonem;
    cevap["tutulanDonem"] = tutulan ? json{{"yil", tutulan->yil},
                                           {"ay", tutulan->ay},
                                           {"kapsam", tutulan->kapsam},
                                           {"ad", tutulan->ad},
                                           {"adElle", tutulan->adElle}}
                                    : json(nullptr);
    return cevap;
}

Durum Oturum::mizanDonemiTut(const TutulanDonem& donem) {
    const std::scoped_lock kilit(kilit_);
    if (!dosyaOkumasi_) return Hata{"okunmuş dosya yok", "no file has been read", ""};
    // Year, month and span are checked the same way as in mizanEkle: a year of 1899, or a span of
    // 0 or 13, is refused.
    if (donem.yil < 1900 || donem.yil > 9999 || donem.ay < 1 || donem.ay > 12 || donem.kapsam < 1 ||
        donem.kapsam > 12)
        return Hata{"geçersiz dönem", "invalid period",
                    std::to_string(donem.yil) + "/" + std::to_string(donem.ay)};
    dosyaOkumasi_->tutulanDonem = donem;
    return basarili();
}

json Oturum::mizanDurumu() const {
    const std::scoped_lock kilit(kilit_);
    return {{"varsayilan", donemOnerisi(varsayilanDonem(baglam_.saat()))},
            {"dosya", dosyaOkumasi_ ? dosyaOkumasiCevabi() : json(nullptr)},
            {"kayitliEslemeSayisi", kayitliEslemeler().size()}};
}

// The file is split into sheets before the lock is taken, so a long read does not block the
// session. The lock is taken only for the mappings and the new state.
Sonuc<json> Oturum::mizanOku(const std::string& dosyaAdi, std::string_view bayt,
                             const std::optional<std::string>& sayfaAdi, const Ilerleme& ilerleme) {
    const Hata okunamadi{"Dosya okunamadı", "Could not read the file", ""};
    ilerleme.asama({"Dosya okunuyor", "Reading the file"}, bayt.size(), true);
    auto sayfalar = dosyaSayfalariOku(dosyaAdi, bayt);
    if (!sayfalar) return okunamadi.ile(sayfalar.hata().metin());
    // The whole byte count is reported at once, after parsing finishes.
    ilerleme.ilerle(bayt.size());
    if (ilerleme.iptalIstendi()) return iptalEdildi();
    ilerleme.asama({"Sütunlar tanınıyor, satırlar kuruluyor", "Recognising columns, building rows"},
                   0, true);
    const std::scoped_lock kilit(kilit_);
    const std::vector<KayitliEsleme> kayitlilar = kayitliEslemeler();
    auto onizleme = onizlemeHazirla(*sayfalar, sayfaAdi, dosyaAdi, kayitlilar);
    if (ilerleme.iptalIstendi()) return iptalEdildi();
    // With a sheet name, failure means that sheet is missing. Without one, it means the file has
    // no sheet at all.
    if (!onizleme) {
        if (sayfaAdi) return Hata{"Sayfa bulunamadı", "Sheet not found", *sayfaAdi};
        return okunamadi.ile(Hata{"dosyada sayfa yok", "the file has no sheet", dosyaAdi}.metin());
    }
    // A new reading replaces the old one whole: hand-chosen fields are empty and no period is
    // held.
    dosyaOkumasi_ =
        DosyaOkumasi{dosyaAdi, std::move(*sayfalar), onizleme->sayfa, std::move(onizleme->okuma),
                     {},       std::nullopt};
    return dosyaOkumasiCevabi();
}

Sonuc<json> Oturum::mizanSayfaSec(const std::string& sayfaAdi) {
    const std::scoped_lock kilit(kilit_);
    if (!dosyaOkumasi_) return Hata{"okunan dosya yok", "no file has been read", ""};
    const std::vector<KayitliEsleme> kayitlilar = kayitliEslemeler();
    auto onizleme =
        onizlemeHazirla(dosyaOkumasi_->sayfalar, sayfaAdi, dosyaOkumasi_->dosyaAdi, kayitlilar);
    if (!onizleme) return Hata{"Sayfa bulunamadı", "Sheet not found", sayfaAdi};
    // Changing the sheet applies the saved mappings again and drops the fields chosen by hand.
    dosyaOkumasi_->sayfa = onizleme->sayfa;
    dosyaOkumasi_->okuma = std::move(onizleme->okuma);
    dosyaOkumasi_->elleSecilen.clear();
    return dosyaOkumasiCevabi();
}

Sonuc<json> Oturum::mizanEslemeDegistir(const std::string& alan,
                                        const std::optional<std::size_t>& sutun) {
    const std::scoped_lock kilit(kilit_);
    if (!dosyaOkumasi_) return Hata{"okunan dosya yok", "no file has been read", ""};
    const auto& alanlar = mizanSemasi().alanlar;
    if (std::none_of(alanlar.begin(), alanlar.end(),
                     [&](const AlanTanimi& a) { return a.id == alan; }))
        return Hata{"bilinmeyen alan", "unknown field", alan};
    DosyaOkumasi& d = *dosyaOkumasi_;
    // The column must be inside the sheet being shown: with a width of 5, only 0 to 4 are
    // accepted.
    if (sutun && *sutun >= d.gosterilen().genislik())
        return Hata{"dosyada böyle bir sütun yok", "the file has no such column",
                    std::to_string(*sutun)};
    Esleme esleme = d.okuma.esleme;
    if (sutun) {
        // A column holds one field: the field that had it lets it go.
        for (auto it = esleme.begin(); it != esleme.end();)
            it = it->second == *sutun && it->first != alan ? esleme.erase(it) : std::next(it);
        esleme[alan] = *sutun;
    } else {
        // No column means the field is left unmapped.
        esleme.erase(alan);
    }
    // Marking the field as chosen by hand stops the automatic-mapping notice.
    d.elleSecilen.insert(alan);
    eslemeyiUygula(d.okuma, d.gosterilen(), d.okuma.baslikSatiri, std::move(esleme));
    return dosyaOkumasiCevabi();
}

Sonuc<json> Oturum::mizanEslemeUygula(const std::string& kaynak) {
    const std::scoped_lock kilit(kilit_);
    if (!dosyaOkumasi_) return Hata{"okunan dosya yok", "no file has been read", ""};
    DosyaOkumasi& d = *dosyaOkumasi_;
    const KaynakTespiti& t = d.okuma.tespit;
    // Each source is applied with its own header row: the program signature's row or the general
    // engine's row. Hand choices are then cleared.
    if (kaynak == "program") {
        if (t.programEslemesi.empty())
            return Hata{"imzanın eşlemesi yok", "there is no signature mapping", ""};
        eslemeyiUygula(d.okuma, d.gosterilen(), t.programBaslikSatiri, t.programEslemesi);
    } else if (kaynak == "genel") {
        if (t.genelEsleme.empty())
            return Hata{"genel eşleme boş", "the generic mapping is empty", ""};
        eslemeyiUygula(d.okuma, d.gosterilen(), t.genelMotor.baslikSatiri, t.genelEsleme);
    } else {
        return Hata{"bilinmeyen eşleme kaynağı", "unknown mapping source", kaynak};
    }
    d.elleSecilen.clear();
    return dosyaOkumasiCevabi();
}

Durum Oturum::eslemeyiHatirla(const DosyaOkumasi& d) {
    const SayfaOkumasi& o = d.okuma;
    // Nothing is remembered when no header row was found (a negative index) or when a saved
    // mapping is already in use.
    if (o.baslikSatiri < 0 || d.kayitliKullaniliyor()) return basarili();
    const HucreSatiri& baslik = d.gosterilen().satirlar[static_cast<std::size_t>(o.baslikSatiri)];
    KayitliEsleme yeni;
    yeni.imza = baslikImzasi(baslik);
    yeni.sema = mizanSemasi().id;
    yeni.esleme = o.esleme;
    for (const HucreDegeri& h : baslik)
        yeni.basliklar.push_back(hucreMetni(h));
    yeni.ad = uzantisiz(d.dosyaAdi);
    yeni.tarih = simdi();
    std::vector<KayitliEsleme> eslemeler = kayitliEslemeler();
    // Any entry with the same header signature and schema is replaced, so each pair keeps exactly
    // one mapping, the newest.
    std::erase_if(eslemeler, [&](const KayitliEsleme& e) {
        return e.imza == yeni.imza && e.sema == yeni.sema;
    });
    eslemeler.push_back(std::move(yeni));
    return arayuz_.yaz(kEslemelerAnahtari, kayitliEslemelerJsona(eslemeler));
}

// Checks the source, period and name, asks before replacing a real period with the same name, then
// stores the period. On success the source reading or paste is cleared.
Sonuc<json> Oturum::mizanEkle(const MizanEklemeIstegi& istek) {
    const bool dosyadan = istek.kaynak == "dosya";
    if (!dosyadan && istek.kaynak != "yapistirma")
        return Hata{"bilinmeyen kaynak", "unknown source", istek.kaynak};
    // One hold of the lock from the check to the store: nothing may slip in
    // between the question and the answer.
    const std::scoped_lock kilit(kilit_);
    // The pointer points into session state and is null when nothing was read or pasted from the
    // chosen source.
    const std::vector<MizanSatiri>* satirlar =
        dosyadan ? (dosyaOkumasi_ ? &dosyaOkumasi_->okuma.kurulan.satirlar : nullptr)
                 : (yapistirma_ ? &yapistirma_->satirlar : nullptr);
    if (satirlar == nullptr || satirlar->empty())
        return Hata{"eklenecek mizan yok", "no trial balance to add", ""};
    if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
    const auto [yil, ay, kapsam] = std::tuple{istek.yil, istek.ay, istek.kapsam};
    if (yil < 1900 || yil > 9999 || ay < 1 || ay > 12 || kapsam < 1 || kapsam > 12)
        return Hata{"geçersiz dönem", "invalid period",
                    std::to_string(yil) + "/" + std::to_string(ay)};
    Donem donem;
    donem.bitis = ayinSonGunu(yil, ay);
    // A name that trims to empty takes the default name from the period's end date.
    donem.ad = kirp(istek.ad).empty() ? varsayilanDonemAdi(donem.bitis) : kirp(istek.ad);
    // Only non-demo periods count. A demo period with the same name is replaced without asking.
    const bool varMi = std::any_of(aktifVeri_.donemler.begin(), aktifVeri_.donemler.end(),
                                   [&](const Donem& d) { return !d.demo && d.ad == donem.ad; });
    if (varMi && !istek.onay)
        return json{{"durum", "onay_gerekli"},
                    {"baslik", iki({donem.ad + " dönemi değiştirilsin mi?",
                                    "Replace period " + donem.ad + "?"})},
                    {"mesaj", iki({"Bu adla bir dönem zaten var. Mizanı yenisiyle değiştirilecek.",
                                   "A period with this name already exists. Its trial balance "
                                   "will be replaced with the new one."})}};
    // The mapping is saved before the period is stored, so a failed store still leaves it
    // remembered.
    if (dosyadan && istek.hatirla) {
        if (Durum d = eslemeyiHatirla(*dosyaOkumasi_); !d) return d.hata();
    }
    // The period's ay field takes the span, while the month itself is kept in bitis.
    donem.ay = kapsam;
    donem.kaynak = dosyadan ? dosyaOkumasi_->dosyaAdi : yapistirma_->kaynak;
    donem.satirlar = *satirlar;
    // The count and name are copied here because donem is moved into the store.
    const std::string adet = std::to_string(donem.satirlar.size());
    const std::string ad = donem.ad;
    auto sonuc = donemleriEkleKilitli(*aktifFirma_, {std::move(donem)});
    if (!sonuc) return sonuc.hata();
    // The source is cleared only after a successful store, so after a failure the same rows can be
    // added again.
    if (dosyadan)
        dosyaOkumasi_.reset();
    else
        yapistirma_.reset();
    const IkiDilliMetin mesaj =
        dosyadan ? IkiDilliMetin{ad + " dönemi eklendi (" + adet + " satır).",
                                 "Period " + ad + " added (" + adet + " rows)."}
                 : IkiDilliMetin{ad + " dönemi eklendi.", "Period " + ad + " added."};
    return json{{"durum", "eklendi"}, {"mesaj", iki(mesaj)}};
}

} // namespace dengemat
