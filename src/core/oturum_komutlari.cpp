#include "core/oturum_komutlari.h"
#include "base/sinirli_json.h"

#include "core/yuzde_kodlama.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/parola.h"

#include <algorithm>

namespace dengemat {
namespace {

using nlohmann::json;

json iki(const IkiDilliMetin& m) {
    return {{"tr", m.tr}, {"en", m.en}};
}

std::optional<std::string> secimliMetin(const json& argumanlar, const char* ad) {
    const auto u = argumanlar.find(ad);
    if (u == argumanlar.end() || u->is_null()) return std::nullopt;
    return u->get<std::string>();
}

bool secimliMantik(const json& argumanlar, const char* ad) {
    const auto u = argumanlar.find(ad);
    return u != argumanlar.end() && u->is_boolean() && u->get<bool>();
}

std::string metin(const KomutIstegi& istek, const char* ad) {
    return istek.argumanlar.at(ad).get<std::string>();
}

template <typename T> Sonuc<KomutCevabi> cevap(const Sonuc<T>& sonuc, json (*donustur)(const T&)) {
    if (!sonuc) return sonuc.hata();
    return jsonCevap(donustur(*sonuc));
}

Sonuc<KomutCevabi> bosCevap(const Durum& durum) {
    if (!durum) return durum.hata();
    return jsonCevap(nullptr);
}

json firmaSatiri(const Firma& f) {
    json j = firmaJsona(f);
    const bool kaydedilmedi = kaydedilmemisDegisiklikVar(f);
    j["kaydedilmedi"] = kaydedilmedi;
    j["dosyaDurumu"] =
        kaydedilmedi ? iki({"Değişiklikler dosyaya kaydedilmedi (veri bu cihazda güvende)",
                            "Changes not saved to a file (data is kept safely on this device)"})
                     : iki({"Dosyaya kaydedildi", "Saved to file"});
    j["cip"] = kaydedilmedi ? iki({"kaydedilmedi", "unsaved"}) : iki({"kayıtlı", "saved"});
    return j;
}

json yedekSonucuJson(const YedekSonucu& s) {
    json hatalar = json::array();
    for (const auto& [ad, neden] : s.hatalar)
        hatalar.push_back({{"firma", ad}, {"hata", neden}});
    return {{"yazilanlar", s.yazilanlar}, {"hatalar", hatalar}, {"mesaj", iki(s.mesaj)}};
}

} // namespace

void oturumKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    using A = ArgTuru;
    // The company store, by id.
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
                    return jsonCevap(*belge ? json((*belge)->dump(-1, ' ', false,
                                                                  json::error_handler_t::replace))
                                            : json(nullptr));
                }});
    tablo.ekle(
        {"vt_firma_yaz", {{"id", A::metin}, {"json", A::metin}}, false, [&o](const KomutIstegi& i) {
             const auto belge = sinirliJsonCoz(metin(i, "json"));
             if (!belge) {
                 // Bad syntax keeps the command's own answer; a limit says which.
                 const bool sinir = jsonSiniriAsildi(belge.hata());
                 return Sonuc<KomutCevabi>(sinir ? belge.hata()
                                                 : Hata::sistem("JSON: parse error"));
             }
             return bosCevap(o.depoyaYaz(metin(i, "id"), *belge));
         }});
    tablo.ekle({"vt_firma_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.depodanSil(metin(i, "id"))); },
                true});
    tablo.ekle({"vt_firma_geri_getir",
                {{"dosya", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    auto id = o.firmaDeposu().geriGetir(metin(i, "dosya"));
                    if (!id) return Sonuc<KomutCevabi>(id.hata());
                    return jsonCevap(*id);
                },
                true});

    // Companies.
    tablo.ekle({"firma_listesi", {}, false, [&o](const KomutIstegi&) {
                    json liste = json::array();
                    for (const Firma& f : o.firmalar())
                        liste.push_back(firmaSatiri(f));
                    const auto aktif = o.aktifFirmaId();
                    return jsonCevap({{"firmalar", liste},
                                      {"aktif", aktif ? json(*aktif) : json(nullptr)},
                                      {"sonAcilanlar", ayarlarJsona(o.ayarlar())["sonAcilanlar"]}});
                }});
    tablo.ekle({"firma_ekle",
                {{"ad", A::metin}, {"vkn", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    auto f =
                        o.firmaEkle(metin(i, "ad"), secimliMetin(i.argumanlar, "vkn").value_or(""));
                    return cevap<Firma>(
                        f, +[](const Firma& x) { return firmaSatiri(x); });
                },
                true});
    tablo.ekle({"firma_sec",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.firmaSec(metin(i, "id"))); },
                true});
    tablo.ekle({"firma_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.firmaSil(metin(i, "id"))); },
                true});

    // The shell and the active company's periods.
    tablo.ekle({"kabuk_durumu", {}, false, [&o](const KomutIstegi&) {
                    return jsonCevap(o.kabukDurumu());
                }});
    tablo.ekle({"aktif_donem_sec",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.aktifDonemSec(metin(i, "id"))); },
                true});
    tablo.ekle({"karsi_donem_sec",
                {{"id", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    return bosCevap(o.karsiDonemSec(secimliMetin(i.argumanlar, "id")));
                },
                true});
    tablo.ekle(
        {"donem_degistir",
         {{"id", A::metin}, {"ad", A::metin, true}, {"ay", A::tamsayi, true}},
         false,
         [&o](const KomutIstegi& i) {
             std::optional<int> ay;
             if (const auto u = i.argumanlar.find("ay"); u != i.argumanlar.end() && !u->is_null()) {
                 const auto deger = u->get<std::int64_t>();
                 if (deger < 1 || deger > 12)
                     return Sonuc<KomutCevabi>(Hata{"ay 1 ile 12 arasında olmalı",
                                                    "months must be 1 to 12",
                                                    std::to_string(deger)});
                 ay = static_cast<int>(deger);
             }
             return bosCevap(o.donemDegistir(metin(i, "id"), secimliMetin(i.argumanlar, "ad"), ay));
         },
         true});
    tablo.ekle({"donem_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.donemSil(metin(i, "id"))); },
                true});
    tablo.ekle({"ornek_yukle",
                {},
                false,
                [&o](const KomutIstegi&) { return bosCevap(o.ornekYukle()); },
                true});
    tablo.ekle({"ornek_kaldir",
                {},
                false,
                [&o](const KomutIstegi&) { return bosCevap(o.ornekKaldir()); },
                true});
    tablo.ekle({"ayar_degistir",
                {{"dil", A::metin, true}, {"tema", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    return bosCevap(o.ayarDegistir(secimliMetin(i.argumanlar, "dil"),
                                                   secimliMetin(i.argumanlar, "tema")));
                },
                true});
    tablo.ekle({"donem_satirlari_kaydet",
                {{"id", A::metin}, {"satirlar", A::dizi}},
                false,
                [&o](const KomutIstegi& i) {
                    // Cells come as typed (text) or as numbers; objects count as empty.
                    auto hucre = [](const json& j) -> HucreDegeri {
                        if (j.is_number()) return j.get<double>();
                        if (j.is_string()) return j.get<std::string>();
                        return std::monostate{};
                    };
                    std::vector<IzgaraSatiri> satirlar;
                    for (const json& s : i.argumanlar["satirlar"]) {
                        if (!s.is_object()) continue;
                        IzgaraSatiri g;
                        if (const auto k = s.find("kaynak");
                            k != s.end() && k->is_number_unsigned())
                            g.kaynak = k->get<std::size_t>();
                        g.degisti = s.value("degisti", true);
                        g.kod = s.value("kod", "");
                        g.ad = s.value("ad", "");
                        g.borc = hucre(s.value("borc", json()));
                        g.alacak = hucre(s.value("alacak", json()));
                        g.bakiye = hucre(s.value("bakiye", json()));
                        satirlar.push_back(std::move(g));
                    }
                    return bosCevap(o.donemSatirlariKaydet(metin(i, "id"), satirlar));
                },
                true});
    const auto ekran = [](Sonuc<json> sonuc) -> Sonuc<KomutCevabi> {
        if (!sonuc) return sonuc.hata();
        return jsonCevap(std::move(*sonuc));
    };
    tablo.ekle({"bilanco_ekrani",
                {{"tersBakiyeSinifla", A::mantiksal, true}},
                false,
                [&o, ekran](const KomutIstegi& i) {
                    const auto u = i.argumanlar.find("tersBakiyeSinifla");
                    return ekran(o.bilancoEkrani(u != i.argumanlar.end() && u->is_boolean() &&
                                                 u->get<bool>()));
                }});
    tablo.ekle(
        {"gelir_ekrani", {{"alislar", A::metin, true}}, false, [&o, ekran](const KomutIstegi& i) {
             // The box as typed: the engine reads amounts, in the user's language.
             std::optional<std::string> alislar;
             if (const auto u = i.argumanlar.find("alislar");
                 u != i.argumanlar.end() && u->is_string())
                 alislar = u->get<std::string>();
             return ekran(o.gelirEkrani(alislar));
         }});
    tablo.ekle({"karsilastirma_ekrani", {}, false, [&o, ekran](const KomutIstegi&) {
                    return ekran(o.karsilastirmaEkrani());
                }});
    tablo.ekle({"alt_hesaplar", {{"kod", A::metin}}, false, [&o, ekran](const KomutIstegi& i) {
                    return ekran(o.altHesapListesi(metin(i, "kod")));
                }});
    tablo.ekle({"amortisman_hesaplari",
                {{"kodlar", A::dizi}},
                false,
                [&o](const KomutIstegi& i) {
                    std::vector<std::string> kodlar;
                    for (const json& k : i.argumanlar["kodlar"])
                        if (k.is_string()) kodlar.push_back(k.get<std::string>());
                    return bosCevap(o.amortismanHesaplariDegistir(std::move(kodlar)));
                },
                true});
    tablo.ekle(
        {"mizan_oku", {}, true, [&o](const KomutIstegi& i) {
             if (!i.hamGovde)
                 return Sonuc<KomutCevabi>(Hata{"ham bayt bekleniyordu", "raw bytes expected", ""});
             auto baslik = [&](const char* ad) -> std::optional<std::string> {
                 const auto b = i.basliklar.find(ad);
                 if (b == i.basliklar.end()) return std::nullopt;
                 return yuzdeCoz(b->second);
             };
             const auto dosyaAdi = baslik("dosya-adi");
             if (!dosyaAdi)
                 return Sonuc<KomutCevabi>(
                     Hata{"dosya-adi başlığı yok", "missing file name header", ""});
             auto okuma = o.mizanOku(*dosyaAdi, *i.hamGovde, baslik("sayfa"), i.ilerleme);
             if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
             return jsonCevap(std::move(*okuma));
         },
         false, false, true});
    tablo.ekle({"mizan_durumu", {}, false, [&o](const KomutIstegi&) {
                    return Sonuc<KomutCevabi>(jsonCevap(o.mizanDurumu()));
                }});
    tablo.ekle({"mizan_sayfa", {{"sayfa", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto okuma = o.mizanSayfaSec(metin(i, "sayfa"));
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    tablo.ekle({"mizan_esleme",
                {{"alan", A::metin}, {"sutun", A::tamsayi, true}},
                false,
                [&o](const KomutIstegi& i) {
                    std::optional<std::size_t> sutun;
                    if (const auto u = i.argumanlar.find("sutun");
                        u != i.argumanlar.end() && u->is_number_integer()) {
                        const auto s = u->get<std::int64_t>();
                        if (s < 0)
                            return Sonuc<KomutCevabi>(Hata{"dosyada böyle bir sütun yok",
                                                           "the file has no such column",
                                                           std::to_string(s)});
                        sutun = static_cast<std::size_t>(s);
                    }
                    auto okuma = o.mizanEslemeDegistir(metin(i, "alan"), sutun);
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    tablo.ekle({"mizan_esleme_uygula", {{"kaynak", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto okuma = o.mizanEslemeUygula(metin(i, "kaynak"));
                    if (!okuma) return Sonuc<KomutCevabi>(okuma.hata());
                    return jsonCevap(std::move(*okuma));
                }});
    tablo.ekle({"mizan_izgara",
                {{"izgara", A::dizi},
                 {"metin", A::metin, true},
                 {"satir", A::isaretsizTamsayi, true},
                 {"sutun", A::isaretsizTamsayi, true}},
                false,
                [&o](const KomutIstegi& i) {
                    MizanIzgarasi izgara;
                    for (const json& satir : i.argumanlar["izgara"]) {
                        MizanIzgaraSatiri hucreler;
                        if (satir.is_array())
                            for (std::size_t s = 0; s < satir.size() && s < kIzgaraSutunu; ++s)
                                if (satir[s].is_string()) hucreler[s] = satir[s].get<std::string>();
                        izgara.push_back(std::move(hucreler));
                    }
                    std::optional<IzgaraYapistirmasi> yapistir;
                    if (const auto u = i.argumanlar.find("metin");
                        u != i.argumanlar.end() && u->is_string()) {
                        const auto konum = [&](const char* ad) -> std::size_t {
                            const auto k = i.argumanlar.find(ad);
                            return k != i.argumanlar.end() && k->is_number_unsigned()
                                       ? k->get<std::size_t>()
                                       : 0;
                        };
                        yapistir = IzgaraYapistirmasi{u->get<std::string>(), konum("satir"),
                                                      konum("sutun")};
                    }
                    auto sonuc = o.mizanIzgara(std::move(izgara), yapistir);
                    if (!sonuc) return Sonuc<KomutCevabi>(sonuc.hata());
                    return jsonCevap(std::move(*sonuc));
                }});
    tablo.ekle({"mizan_ekle",
                {{"kaynak", A::metin},
                 {"ad", A::metin},
                 {"yil", A::tamsayi},
                 {"ay", A::tamsayi},
                 {"kapsam", A::tamsayi},
                 {"onay", A::mantiksal, true},
                 {"hatirla", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    const auto sayi = [&](const char* ad) {
                        const auto d = i.argumanlar.at(ad).get<std::int64_t>();
                        return static_cast<int>(std::clamp<std::int64_t>(d, -1, 100000));
                    };
                    auto sonuc =
                        o.mizanEkle({metin(i, "kaynak"), metin(i, "ad"), sayi("yil"), sayi("ay"),
                                     sayi("kapsam"), secimliMantik(i.argumanlar, "onay"),
                                     secimliMantik(i.argumanlar, "hatirla")});
                    if (!sonuc) return Sonuc<KomutCevabi>(sonuc.hata());
                    return jsonCevap(std::move(*sonuc));
                },
                true});
    tablo.ekle({"donem_karti", {{"id", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto kart = o.donemKarti(metin(i, "id"));
                    if (!kart) return Sonuc<KomutCevabi>(kart.hata());
                    return jsonCevap(std::move(*kart));
                }});

    // Company files.
    tablo.ekle({"firma_onerilen_yol", {{"id", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto yol = o.onerilenYol(metin(i, "id"));
                    if (!yol) return Sonuc<KomutCevabi>(yol.hata());
                    return jsonCevap(*yol);
                }});
    tablo.ekle({"firma_kaydet",
                {{"id", A::metin},
                 {"yol", A::metin, true},
                 {"parola", A::metin, true},
                 {"kilitsiz", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    KaydetmeIstegi istek{metin(i, "id"), secimliMetin(i.argumanlar, "yol"),
                                         secimliMetin(i.argumanlar, "parola"),
                                         secimliMantik(i.argumanlar, "kilitsiz")};
                    return cevap<DosyaIslemSonucu>(
                        o.firmaKaydet(istek), +[](const DosyaIslemSonucu& s) { return s.json(); });
                },
                true});
    tablo.ekle({"firma_dosyasi_ac",
                {{"yol", A::metin}, {"parola", A::metin, true}, {"onay", A::mantiksal, true}},
                false,
                [&o](const KomutIstegi& i) {
                    AcmaIstegi istek{metin(i, "yol"), secimliMetin(i.argumanlar, "parola"),
                                     secimliMantik(i.argumanlar, "onay")};
                    return cevap<DosyaIslemSonucu>(
                        o.firmaDosyasiAc(istek, i.ilerleme),
                        +[](const DosyaIslemSonucu& s) { return s.json(); });
                },
                true, false, true});
    tablo.ekle({"parola_denetle", {{"parola", A::metin}}, false, [](const KomutIstegi& i) {
                    const std::string parola = metin(i, "parola");
                    const auto kural = parolaKuraliDenetle(parola);
                    const int guc = parolaGucu(parola);
                    const IkiDilliMetin ad = parolaGucuAdi(guc);
                    return jsonCevap({{"kural", kural ? iki(*kural) : json(nullptr)},
                                      {"guc", guc},
                                      {"gucSatiri", iki({"Güç: " + ad.tr, "Strength: " + ad.en})}});
                }});

    // Backups and recovery.
    tablo.ekle({"yedek_ayarlari", {}, false, [&o](const KomutIstegi&) {
                    json j = o.yedekKaydi().ekranJsonu();
                    j["gecerliKlasor"] = o.yedekKlasoru().string();
                    return jsonCevap(j);
                }});
    tablo.ekle({"yedek_ayarla",
                {{"otomatik", A::mantiksal},
                 {"klasor", A::metin},
                 {"parolali", A::mantiksal},
                 {"parola", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    return bosCevap(o.yedekAyarla(i.argumanlar.at("otomatik").get<bool>(),
                                                  metin(i, "klasor"),
                                                  i.argumanlar.at("parolali").get<bool>(),
                                                  secimliMetin(i.argumanlar, "parola")));
                },
                true});
    tablo.ekle(
        {"yedek_al",
         {},
         false,
         [&o](const KomutIstegi&) { return cevap<YedekSonucu>(o.yedekAl(), yedekSonucuJson); },
         true});
    tablo.ekle({"otomatik_yedek",
                {},
                false,
                [&o](const KomutIstegi&) {
                    auto sonuc = o.otomatikYedek();
                    if (!sonuc) return jsonCevap(nullptr);
                    return cevap<YedekSonucu>(*sonuc, yedekSonucuJson);
                },
                true});
    tablo.ekle({"kurtarma_listesi", {}, false, [&o](const KomutIstegi&) {
                    return jsonCevap(o.kurtarmaListesi());
                }});
    tablo.ekle({"kurtarma_listeye_ekle",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    return cevap<Firma>(
                        o.kurtarmaListeyeEkle(metin(i, "id")),
                        +[](const Firma& f) { return firmaSatiri(f); });
                },
                true});
    tablo.ekle({"kurtarma_geri_getir",
                {{"dosya", A::metin}},
                false,
                [&o](const KomutIstegi& i) {
                    return cevap<Firma>(
                        o.kurtarmaGeriGetir(metin(i, "dosya")),
                        +[](const Firma& f) { return firmaSatiri(f); });
                },
                true});
    // A company document, a period's rows, a pasted trial balance.
    for (const std::string_view ad : {"vt_firma_yaz", "donem_satirlari_kaydet", "mizan_izgara"})
        tablo.buyukGovdeli(ad);
}

} // namespace dengemat
