// Reading a trial-balance file for the import screen and adding it as a
// period, asking before a real period of the same name is replaced.
#include "formats/csv_bol.h"
#include "formats/dosya_oku.h"
#include "import/mizan_semasi.h"
#include "import/sayfa_okuma.h"
#include "session/oturum.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tarih.h"
#include "workspace/unicode.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace dengemat {
using nlohmann::json;

namespace {

json iki(const IkiDilliMetin& m) {
    return {{"tr", m.tr}, {"en", m.en}};
}

// A, B, ... Z, AA, AB ...
std::string sutunHarfi(std::size_t sira) {
    std::string harf;
    for (std::size_t n = sira + 1; n > 0; n = (n - 1) / 26)
        harf.insert(harf.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harf;
}

std::string hucreMetni(const HucreDegeri& h) {
    if (const auto* s = std::get_if<std::string>(&h)) return *s;
    if (const auto* d = std::get_if<double>(&h)) return std::to_string(*d);
    return {};
}

// The month before the current one (UTC): what a fresh trial balance covers.
YilAy gecenAy(std::chrono::system_clock::time_point simdi) {
    const std::time_t t = std::chrono::system_clock::to_time_t(simdi);
    std::tm bugun{};
    gmtime_r(&t, &bugun);
    if (bugun.tm_mon == 0) return {bugun.tm_year + 1900 - 1, 12};
    return {bugun.tm_year + 1900, bugun.tm_mon}; // tm_mon is 0-based: last month
}

// The period settings the screen starts from: a cumulative year to date.
json donemOnerisi(const YilAy& donem) {
    return {{"ad", varsayilanDonemAdi(ayinSonGunu(donem.yil, donem.ay))},
            {"yil", donem.yil},
            {"ay", donem.ay},
            {"kapsam", donem.ay}};
}

// The paste grid's columns, as their titles read after folding.
const std::array<std::string_view, 6> yapistirmaBasliklari = {
    "hesapkodu", "hesapadı", "borç", "alacak", "borçbakiye", "alacakbakiye"};

std::string basligiKatla(std::string metin) {
    std::string sonuc;
    for (const char c : kirp(metin))
        if (std::string_view(" _-./()").find(c) == std::string_view::npos)
            sonuc.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Turkish capitals the pasted header may carry.
    for (const auto& [buyuk, kucuk] : {std::pair{"Ç", "ç"},
                                       {"I", "ı"},
                                       {"İ", "i"},
                                       {"Ş", "ş"},
                                       {"Ğ", "ğ"},
                                       {"Ü", "ü"},
                                       {"Ö", "ö"}})
        for (size_t i = sonuc.find(buyuk); i != std::string::npos; i = sonuc.find(buyuk))
            sonuc.replace(i, std::string_view(buyuk).size(), kucuk);
    return sonuc;
}

} // namespace

Sonuc<json> Oturum::mizanYapistir(const std::string& metin) {
    auto bolunen = csvBol(metin);
    if (!bolunen) return bolunen.hata();
    std::vector<HucreSatiri> satirlar;
    for (const auto& satir : *bolunen) {
        HucreSatiri hucreler;
        for (const std::string& h : satir)
            hucreler.push_back(kirp(h).empty() ? HucreDegeri{} : HucreDegeri{h});
        satirlar.push_back(std::move(hucreler));
    }
    // A first row made of the grid's own titles places the columns by name.
    Esleme esleme = {{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}};
    std::size_t ofset = 0;
    if (!satirlar.empty()) {
        std::size_t dolu = 0, taninan = 0;
        Esleme adla;
        static const std::array<const char*, 6> alanlar = {"kod",    "ad",         "borc",
                                                           "alacak", "borcBakiye", "alacakBakiye"};
        for (std::size_t s = 0; s < satirlar[0].size(); ++s) {
            const auto* h = std::get_if<std::string>(&satirlar[0][s]);
            if (h == nullptr) continue;
            ++dolu;
            const auto bulunan = std::find(yapistirmaBasliklari.begin(), yapistirmaBasliklari.end(),
                                           basligiKatla(*h));
            if (bulunan != yapistirmaBasliklari.end()) {
                ++taninan;
                adla[alanlar[static_cast<std::size_t>(bulunan - yapistirmaBasliklari.begin())]] = s;
            }
        }
        if (dolu > 0 && taninan >= std::min<std::size_t>(2, dolu) && taninan * 10 >= dolu * 6) {
            esleme = std::move(adla);
            ofset = 1;
        }
    }
    if (ofset == 0) {
        // Balance columns only when any row has a value there.
        const bool bakiyeVar =
            std::any_of(satirlar.begin(), satirlar.end(), [](const HucreSatiri& s) {
                return (s.size() > 4 && !std::holds_alternative<std::monostate>(s[4])) ||
                       (s.size() > 5 && !std::holds_alternative<std::monostate>(s[5]));
            });
        if (bakiyeVar) {
            esleme["borcBakiye"] = 4;
            esleme["alacakBakiye"] = 5;
        }
    }
    const std::span<const HucreSatiri> veri(satirlar.data() + ofset, satirlar.size() - ofset);
    KurulanSatirlar kurulan = satirlariKur(veri, esleme, ofset);
    json hatalar = json::array();
    for (const SatirHatasi& h : kurulan.hatalar)
        hatalar.push_back({{"satir", h.satir}, {"neden", iki(h.neden)}});
    const std::size_t adet = kurulan.satirlar.size();
    const YilAy donem = gecenAy(baglam_.saat());
    const std::scoped_lock kilit(kilit_);
    bekleyenMizan_ =
        BekleyenMizan{ayarlar_.dil == "en" ? "pasted" : "yapıştırma", std::move(kurulan.satirlar)};
    return json{{"satirSayisi", adet}, {"hatalar", hatalar}, {"oneri", donemOnerisi(donem)}};
}

Sonuc<json> Oturum::mizanOku(const std::string& dosyaAdi, std::string_view bayt,
                             const std::optional<std::string>& sayfaAdi) {
    auto sayfalar = dosyaSayfalariOku(dosyaAdi, bayt);
    if (!sayfalar) return sayfalar.hata();
    if (sayfalar->empty()) return Hata{"dosyada sayfa yok", "the file has no sheet", dosyaAdi};
    const Sayfa* sayfa = &sayfalar->front();
    if (sayfaAdi) {
        const auto bulunan = std::find_if(sayfalar->begin(), sayfalar->end(),
                                          [&](const Sayfa& s) { return s.ad == *sayfaAdi; });
        if (bulunan == sayfalar->end())
            return Hata{"sayfa bulunamadı", "sheet not found", *sayfaAdi};
        sayfa = &*bulunan;
    }
    const SayfaOkumasi okuma = sayfaOku(*sayfa, dosyaAdi, {});

    json esleme = json::array();
    for (const AlanTanimi& alan : mizanSemasi().alanlar) {
        const auto sutun = okuma.esleme.find(alan.id);
        json satir = {{"alan", iki(alan.etiket)}, {"sutun", nullptr}, {"baslik", nullptr}};
        if (sutun != okuma.esleme.end()) {
            satir["sutun"] = sutunHarfi(sutun->second);
            if (okuma.baslikSatiri >= 0 &&
                static_cast<std::size_t>(okuma.baslikSatiri) < sayfa->satirlar.size()) {
                const auto& baslik = sayfa->satirlar[static_cast<std::size_t>(okuma.baslikSatiri)];
                if (sutun->second < baslik.size())
                    satir["baslik"] = hucreMetni(baslik[sutun->second]);
            }
        }
        esleme.push_back(std::move(satir));
    }
    json hatalar = json::array();
    for (const SatirHatasi& h : okuma.kurulan.hatalar)
        hatalar.push_back({{"satir", h.satir}, {"neden", iki(h.neden)}});
    json onizleme = json::array();
    for (std::size_t i = 0; i < okuma.kurulan.satirlar.size() && i < 200; ++i)
        onizleme.push_back(mizanSatiriJsona(okuma.kurulan.satirlar[i]));
    json eksik = json::array();
    for (const IkiDilliMetin& e : okuma.eksik)
        eksik.push_back(iki(e));
    json notlar = json::array();
    notlar.push_back(
        okuma.baslikSatiri >= 0
            ? iki({"Başlık " + std::to_string(okuma.baslikSatiri + 1) + ". satırda",
                   "Header on row " + std::to_string(okuma.baslikSatiri + 1)})
            : iki({"Başlık yok — içerikten tahmin", "No header — guessed from content"}));
    json sayfaAdlari = json::array();
    for (const Sayfa& s : *sayfalar)
        sayfaAdlari.push_back(s.ad);

    // The period the file name suggests, else the end of last month.
    const YilAy donem = okuma.dosyaDonemi.value_or(gecenAy(baglam_.saat()));

    const std::scoped_lock kilit(kilit_);
    bekleyenMizan_ = BekleyenMizan{dosyaAdi, okuma.kurulan.satirlar};
    const HesapCozumu c = mizanCoz(okuma.kurulan.satirlar);
    return json{
        {"dosya", dosyaAdi},
        {"sayfalar", sayfaAdlari},
        {"sayfa", sayfa->ad},
        {"program", okuma.tespit.program.empty() ? json(nullptr) : iki(okuma.tespit.programAdi)},
        {"notlar", notlar},
        {"esleme", esleme},
        {"eksik", eksik},
        {"satirSayisi", okuma.kurulan.satirlar.size()},
        {"anaHesapSayisi", c.hesaplar.size()},
        {"hatalar", hatalar},
        {"onizleme", onizleme},
        {"oneri",
         {{"ad", varsayilanDonemAdi(ayinSonGunu(donem.yil, donem.ay))},
          {"yil", donem.yil},
          {"ay", donem.ay},
          {"kapsam", donem.ay}}}};
}

Sonuc<json> Oturum::mizanEkle(const std::string& adGirdisi, int yil, int ay, int kapsam,
                              bool onay) {
    std::string firmaId;
    Donem donem;
    {
        const std::scoped_lock kilit(kilit_);
        if (!bekleyenMizan_ || bekleyenMizan_->satirlar.empty())
            return Hata{"eklenecek mizan yok", "no trial balance to add", ""};
        if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
        if (yil < 1900 || yil > 9999 || ay < 1 || ay > 12 || kapsam < 1 || kapsam > 12)
            return Hata{"geçersiz dönem", "invalid period",
                        std::to_string(yil) + "/" + std::to_string(ay)};
        donem.bitis = ayinSonGunu(yil, ay);
        donem.ad = kirp(adGirdisi).empty() ? varsayilanDonemAdi(donem.bitis) : kirp(adGirdisi);
        const bool varMi = std::any_of(aktifVeri_.donemler.begin(), aktifVeri_.donemler.end(),
                                       [&](const Donem& d) { return !d.demo && d.ad == donem.ad; });
        if (varMi && !onay)
            return json{
                {"durum", "onay_gerekli"},
                {"baslik",
                 iki({donem.ad + " dönemi değiştirilsin mi?", "Replace period " + donem.ad + "?"})},
                {"mesaj", iki({"Bu adla bir dönem zaten var. Mizanı yenisiyle değiştirilecek.",
                               "A period with this name already exists. Its trial balance "
                               "will be replaced with the new one."})}};
        donem.ay = kapsam;
        donem.kaynak = bekleyenMizan_->dosya;
        donem.satirlar = bekleyenMizan_->satirlar;
        firmaId = *aktifFirma_;
    }
    const std::string adet = std::to_string(donem.satirlar.size());
    const std::string ad = donem.ad;
    auto sonuc = donemleriEkle(firmaId, {std::move(donem)});
    if (!sonuc) return sonuc.hata();
    {
        const std::scoped_lock kilit(kilit_);
        bekleyenMizan_.reset();
    }
    return json{{"durum", "eklendi"},
                {"mesaj", iki({ad + " dönemi eklendi (" + adet + " satır).",
                               "Period " + ad + " added (" + adet + " rows)."})}};
}

} // namespace dengemat
