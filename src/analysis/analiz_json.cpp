// JSON writers of the analysis records.
#include "analysis/analiz_json.h"

#include "workspace/kayitlar_json.h"

namespace dengemat {

namespace {

using nlohmann::json;

// An empty optional becomes JSON null rather than being left out, so readers always find the key.
json secimli(const std::optional<double>& x) {
    return x ? json(*x) : json(nullptr);
}

// The same for bilingual text, which is written through ikiDilliMetinJsona.
json secimli(const std::optional<IkiDilliMetin>& x) {
    return x ? ikiDilliMetinJsona(*x) : json(nullptr);
}

// Texts keep their list order; an empty list gives [] rather than null.
json metinler(const std::vector<IkiDilliMetin>& liste) {
    json dizi = json::array();
    for (const IkiDilliMetin& m : liste)
        dizi.push_back(ikiDilliMetinJsona(m));
    return dizi;
}

// Every account goes through tabloHesabiJsona, so account entries in the balance sheet and the
// income statement share the same five keys.
json hesaplarJsona(const std::vector<TabloHesabi>& hesaplar) {
    json dizi = json::array();
    for (const TabloHesabi& h : hesaplar)
        dizi.push_back(tabloHesabiJsona(h));
    return dizi;
}

// Nests sections, their groups and each group's accounts. The braced lists of pairs become JSON
// objects because each inner pair starts with a string, and since nlohmann::json keeps object keys
// in a sorted map, they come out alphabetically rather than in the order written.
json bolumlerJsona(const std::vector<BilancoBolumu>& bolumler) {
    json dizi = json::array();
    for (const BilancoBolumu& bolum : bolumler) {
        json gruplar = json::array();
        for (const BilancoGrubu& g : bolum.gruplar) {
            gruplar.push_back({{"kod", g.kod},
                               {"tr", g.tr},
                               {"en", g.en},
                               {"tutar", g.tutar},
                               {"hesaplar", hesaplarJsona(g.hesaplar)}});
        }
        dizi.push_back({{"sinif", bolum.sinif},
                        {"bolum", bolum.bolum},
                        {"tr", bolum.tr},
                        {"en", bolum.en},
                        {"tutar", bolum.tutar},
                        {"gruplar", std::move(gruplar)}});
    }
    return dizi;
}

// Unlike the fixed keys, kodlar, bilinmiyor, turetilmis and aciklama are added only when
// non-empty, true or present, so their absence means empty, false or none.
json smmSatirlariJsona(const std::vector<SmmSatiri>& satirlar) {
    json dizi = json::array();
    for (const SmmSatiri& s : satirlar) {
        json j = {{"id", s.id},
                  {"ad", ikiDilliMetinJsona(s.ad)},
                  {"tutar", secimli(s.tutar)},
                  {"seviye", s.seviye}};
        if (!s.kodlar.empty()) j["kodlar"] = s.kodlar;
        if (s.bilinmiyor) j["bilinmiyor"] = true;
        if (s.turetilmis) j["turetilmis"] = true;
        if (s.aciklama) j["aciklama"] = ikiDilliMetinJsona(*s.aciklama);
        dizi.push_back(std::move(j));
    }
    return dizi;
}

} // namespace

// kaynak is null when the line has no source account; otherwise that account is written in full
// through anaHesapJsona.
json tabloHesabiJsona(const TabloHesabi& hesap) {
    return {{"kod", hesap.kod},
            {"ad", hesap.ad},
            {"tutar", hesap.tutar},
            {"ters", hesap.ters},
            {"kaynak", hesap.kaynak ? anaHesapJsona(*hesap.kaynak) : json(nullptr)}};
}

// Both sides use the same section writer; the totals, the added period profit and the difference
// are plain numbers.
json bilancoJsona(const Bilanco& bilanco) {
    return {{"aktif", bolumlerJsona(bilanco.aktif)},        {"pasif", bolumlerJsona(bilanco.pasif)},
            {"aktifToplam", bilanco.aktifToplam},           {"pasifToplam", bilanco.pasifToplam},
            {"donemKariEklenen", bilanco.donemKariEklenen}, {"fark", bilanco.fark}};
}

// Items become an array in list order, while the subtotals and the order list are written beside
// them separately.
json gelirTablosuJsona(const GelirTablosu& gelir) {
    json kalemler = json::array();
    for (const GelirKalemi& k : gelir.kalemler) {
        kalemler.push_back({{"kod", k.kod},
                            {"tr", k.tr},
                            {"en", k.en},
                            {"tutar", k.tutar},
                            {"hesaplar", hesaplarJsona(k.hesaplar)}});
    }
    json araToplamlar = json::object();
    // Subtotals become an object keyed by id, each entry repeating its id inside.
    for (const auto& [id, ara] : gelir.araToplamlar)
        araToplamlar[id] = {{"id", ara.id}, {"tr", ara.tr}, {"en", ara.en}, {"tutar", ara.tutar}};
    json sira = json::array();
    // Each order entry names its kind twice, under "tur" and as the key of its anahtar, so tur
    // "kalem" with anahtar "600" gives {"tur": "kalem", "kalem": "600"}.
    for (const SiraOgesi& oge : gelir.sira)
        sira.push_back({{"tur", oge.tur}, {oge.tur, oge.anahtar}});
    return {{"kalemler", std::move(kalemler)},
            {"araToplamlar", std::move(araToplamlar)},
            {"sira", std::move(sira)},
            {"yansitilmamis", gelir.yansitilmamis},
            {"kapanisYapilmis", gelir.kapanisYapilmis}};
}

// The change rate is null when absent and degisimAnlamsiz is written beside it as its own flag;
// the vertical shares of both periods are null when absent.
json karsilastirmaJsona(const std::vector<KarsilastirmaSatiri>& satirlar) {
    json dizi = json::array();
    for (const KarsilastirmaSatiri& s : satirlar) {
        dizi.push_back({{"anahtar", s.anahtar},
                        {"ad", ikiDilliMetinJsona(s.ad)},
                        {"seviye", s.seviye},
                        {"onceki", s.onceki},
                        {"simdiki", s.simdiki},
                        {"fark", s.fark},
                        {"degisim", secimli(s.degisim.oran)},
                        {"degisimAnlamsiz", s.degisim.anlamsiz},
                        {"dikeyOnceki", secimli(s.dikeyOnceki)},
                        {"dikeySimdiki", secimli(s.dikeySimdiki)}});
    }
    return dizi;
}

// Both row lists go through smmSatirlariJsona, so they carry the same optional keys; the three
// named differences are null when absent.
json smmTablosuJsona(const SmmTablosu& t) {
    return {{"donem", t.donem},
            {"oncekiDonem", t.oncekiDonem},
            {"satirlar", smmSatirlariJsona(t.satirlar)},
            {"faaliyetGiderleri", smmSatirlariJsona(t.faaliyetGiderleri)},
            {"uretimVar", t.uretimVar},
            {"ticariVar", t.ticariVar},
            {"hizmetVar", t.hizmetVar},
            {"smmTablo", t.smmTablo},
            {"smmGelirTablosu", t.smmGelirTablosu},
            {"fark", t.fark},
            {"mamulFark", secimli(t.mamulFark)},
            {"ticariFark", secimli(t.ticariFark)},
            {"alislar", secimli(t.alislar)},
            {"alislarTuretilmis", t.alislarTuretilmis},
            {"uyarilar", metinler(t.uyarilar)}};
}

// An empty reason code becomes null, like the optional fields around it; each input row carries
// its code, bilingual name and amount.
json favokSonucuJsona(const FavokSonucu& f) {
    json girdiler = json::array();
    for (const FavokGirdisi& g : f.girdiler)
        girdiler.push_back({{"kod", g.kod}, {"ad", ikiDilliMetinJsona(g.ad)}, {"tutar", g.tutar}});
    return {{"donem", f.donem},
            {"ay", f.ay},
            {"faaliyetKari", f.faaliyetKari},
            {"netSatis", f.netSatis},
            {"amortisman", secimli(f.amortisman)},
            {"favok", secimli(f.favok)},
            {"yontem", f.yontem},
            {"yontemAd", ikiDilliMetinJsona(f.yontemAd)},
            {"yontemAciklama", ikiDilliMetinJsona(f.yontemAciklama)},
            {"sebepKodu", f.sebepKodu.empty() ? json(nullptr) : json(f.sebepKodu)},
            {"sebep", secimli(f.sebep)},
            {"girdiler", std::move(girdiler)},
            {"marj", secimli(f.marj)},
            {"faaliyetMarji", secimli(f.faaliyetMarji)},
            {"yillikFavok", secimli(f.yillikFavok)},
            {"yillikFaaliyetKari", secimli(f.yillikFaaliyetKari)},
            {"notlar", metinler(f.notlar)}};
}

// Key names come from temelAlanlari; "ay" is taken directly from t.ay while every other field is
// read through its own deger accessor, so a field added to that list is written here with no
// change.
json oranTemeliJsona(const OranTemeli& t) {
    json j = json::object();
    for (const TemelAlani& a : temelAlanlari())
        j[std::string(a.id)] = a.id == "ay" ? json(t.ay) : json(a.deger(t));
    return j;
}

// Each ratio's value, comment and reason are null when absent; the DuPont parts form one nested
// object beside the base figures.
json oranSetiJsona(const OranSeti& set, const DuPontSonucu& duPont) {
    json oranlar = json::array();
    for (const OranSonucu& o : set.oranlar)
        oranlar.push_back({{"id", o.id},
                           {"ad", ikiDilliMetinJsona(o.ad)},
                           {"grup", o.grup},
                           {"birim", o.birim},
                           {"formul", ikiDilliMetinJsona(o.formul)},
                           {"deger", secimli(o.deger)},
                           {"durum", o.durum},
                           {"yorum", secimli(o.yorum)},
                           {"sebep", secimli(o.sebep)}});
    // The base figures go through oranTemeliJsona, so their keys follow temelAlanlari.
    return {{"temel", oranTemeliJsona(set.temel)},
            {"oranlar", std::move(oranlar)},
            {"duPont",
             {{"netMarj", secimli(duPont.netMarj)},
              {"aktifDevir", secimli(duPont.aktifDevir)},
              {"ozkaynakCarpani", secimli(duPont.ozkaynakCarpani)},
              {"roe", secimli(duPont.roe)},
              {"carpim", secimli(duPont.carpim)},
              {"sebep", secimli(duPont.sebep)}}}};
}

// An action carries "ekran" only when its kind is "ekran" and "kod" only when it is "hesap"; any
// other kind writes just "tur".
json bulgularJsona(const std::vector<Bulgu>& bulgular) {
    json dizi = json::array();
    for (const Bulgu& b : bulgular) {
        json eylemler = json::array();
        for (const BulguEylemi& e : b.eylemler) {
            json j = {{"tur", e.tur}};
            if (e.tur == "ekran") j["ekran"] = e.ekran;
            if (e.tur == "hesap") j["kod"] = e.kod;
            eylemler.push_back(std::move(j));
        }
        // hesap is null when the finding names no account, and cozum is null when absent.
        dizi.push_back({{"id", b.id},
                        {"seviye", b.seviye},
                        {"baslik", ikiDilliMetinJsona(b.baslik)},
                        {"aciklama", ikiDilliMetinJsona(b.aciklama)},
                        {"hesap", b.hesap ? json(*b.hesap) : json(nullptr)},
                        {"cozum", secimli(b.cozum)},
                        {"eylemler", std::move(eylemler)}});
    }
    return dizi;
}

json nakitHareketiJsona(const NakitHesapHareketi& h) {
    return {{"kod", h.kod},         {"ad", ikiDilliMetinJsona(h.ad)}, {"onceki", h.onceki},
            {"simdiki", h.simdiki}, {"degisim", h.degisim},           {"etki", h.etki}};
}

// One lambda writes both each line's accounts and the cash accounts, so both arrays have the six
// keys of nakitHareketiJsona.
json nakitAkisJsona(const NakitAkisTablosu& t) {
    const auto hareketler = [](const std::vector<NakitHesapHareketi>& liste) {
        json dizi = json::array();
        for (const NakitHesapHareketi& h : liste)
            dizi.push_back(nakitHareketiJsona(h));
        return dizi;
    };
    json bolumler = json::array();
    for (const NakitBolumu& b : t.bolumler) {
        json satirlar = json::array();
        for (const NakitSatiri& s : b.satirlar)
            satirlar.push_back({{"id", s.id},
                                {"ad", ikiDilliMetinJsona(s.ad)},
                                {"tutar", s.tutar},
                                {"seviye", s.seviye},
                                {"hesaplar", hareketler(s.hesaplar)}});
        bolumler.push_back({{"id", b.id},
                            {"ad", ikiDilliMetinJsona(b.ad)},
                            {"satirlar", std::move(satirlar)},
                            {"toplam", b.toplam}});
    }
    // Section totals, the three activity totals, the unclassified total and the opening and
    // closing cash are plain numbers; favokAmortismani is the only one that may be null.
    return {{"oncekiDonem", t.oncekiDonem},
            {"simdikiDonem", t.simdikiDonem},
            {"bolumler", std::move(bolumler)},
            {"isletme", t.isletme},
            {"yatirim", t.yatirim},
            {"finansman", t.finansman},
            {"siniflandirilmamisToplam", t.siniflandirilmamisToplam},
            {"netDegisim", t.netDegisim},
            {"netKar", t.netKar},
            {"amortisman", t.amortisman},
            {"karsiliklar", t.karsiliklar},
            {"favokAmortismani", secimli(t.favokAmortismani)},
            {"nakitBasi", t.nakitBasi},
            {"nakitSonu", t.nakitSonu},
            {"nakitDegisimi", t.nakitDegisimi},
            {"fark", t.fark},
            {"nakitHesaplari", hareketler(t.nakitHesaplari)},
            {"uyarilar", metinler(t.uyarilar)}};
}

// Trend points and account rows keep their stored order; the forecast and the dax text are null
// when absent.
json erkenUyariJsona(const ErkenUyari& u) {
    json egilim = json::array();
    for (const EgilimNoktasi& n : u.egilim)
        egilim.push_back({{"donem", n.donem}, {"deger", n.deger}});
    json hesaplar = json::array();
    for (const UyariHesabi& h : u.hesaplar)
        hesaplar.push_back({{"kod", h.kod}, {"ad", h.ad}, {"deger", h.deger}});
    return {{"id", u.id},
            {"baslik", ikiDilliMetinJsona(u.baslik)},
            {"seviye", u.seviye},
            {"ozet", ikiDilliMetinJsona(u.ozet)},
            {"egilim", std::move(egilim)},
            {"tahmin", secimli(u.tahmin)},
            {"oneri", ikiDilliMetinJsona(u.oneri)},
            {"ekran", u.ekran},
            {"hesaplar", std::move(hesaplar)},
            {"dax", u.dax ? json(*u.dax) : json(nullptr)}};
}

// enCokDegisen is null when there is none; otherwise it has the same shape as each warning in the
// list.
json erkenUyarilarJsona(const std::vector<ErkenUyari>& uyarilar,
                        const std::optional<ErkenUyari>& enCokDegisen) {
    json dizi = json::array();
    for (const ErkenUyari& u : uyarilar)
        dizi.push_back(erkenUyariJsona(u));
    return {{"uyarilar", std::move(dizi)},
            {"enCokDegisen", enCokDegisen ? erkenUyariJsona(*enCokDegisen) : json(nullptr)}};
}

json panoOzetiJsona(const PanoOzeti& o) {
    json kutular = json::array();
    // Each box's value, change and footnote are null when absent, while durum and birim are
    // written as stored.
    for (const PanoKutusu& k : o.kutular)
        kutular.push_back({{"id", k.id},
                           {"etiket", ikiDilliMetinJsona(k.etiket)},
                           {"deger", secimli(k.deger)},
                           {"birim", k.birim},
                           {"degisim", secimli(k.degisim)},
                           {"durum", k.durum},
                           {"dipnot", secimli(k.dipnot)}});
    // The largest and the most changed account lists share this writer, with change and share null
    // when absent.
    const auto hesaplar = [](const std::vector<PanoHesabi>& liste) {
        json dizi = json::array();
        for (const PanoHesabi& h : liste)
            dizi.push_back({{"kod", h.kod},
                            {"ad", h.ad},
                            {"tutar", h.tutar},
                            {"degisim", secimli(h.degisim)},
                            {"oran", secimli(h.oran)}});
        return dizi;
    };
    json trend = json::array();
    for (const PanoTrendi& t : o.trend)
        trend.push_back(
            {{"ad", t.ad}, {"aktif", t.aktif}, {"netSatis", t.netSatis}, {"netKar", t.netKar}});
    // The warning counts and the first warnings' texts form one nested uyari object; uzunlukNotu
    // is null when absent.
    return {{"donemAdi", o.donemAdi},
            {"karsiAdi", o.karsiAdi},
            {"demo", o.demo},
            {"kutular", std::move(kutular)},
            {"enBuyuk", hesaplar(o.enBuyuk)},
            {"enCokDegisen", hesaplar(o.enCokDegisen)},
            {"trend", std::move(trend)},
            {"uzunlukNotu", secimli(o.uzunlukNotu)},
            {"uyari",
             {{"kritik", o.uyari.kritik},
              {"uyari", o.uyari.uyari},
              {"erken", o.uyari.erken},
              {"ilk", metinler(o.uyari.ilk)}}},
            {"hesaplanamayan", o.hesaplanamayan}};
}

json enflasyonJsona(const EnflasyonSonucu& s) {
    // Asset, liability and income rows share this writer; the adjusted figures and real changes
    // are null when absent, while the nominal ones are always numbers.
    const auto satirlar = [](const std::vector<DuzeltilmisSatir>& liste) {
        json dizi = json::array();
        for (const DuzeltilmisSatir& d : liste)
            dizi.push_back({{"anahtar", d.anahtar},
                            {"ad", ikiDilliMetinJsona(d.ad)},
                            {"seviye", d.seviye},
                            {"nominalOnceki", d.nominalOnceki},
                            {"duzeltilmisOnceki", secimli(d.duzeltilmisOnceki)},
                            {"simdiki", d.simdiki},
                            {"nominalFark", d.nominalFark},
                            {"nominalYuzde", secimli(d.nominalYuzde)},
                            {"reelFark", secimli(d.reelFark)},
                            {"reelYuzde", secimli(d.reelYuzde)}});
        return dizi;
    };
    // The field not_ is written under the key "not"; the two index values, the coefficient and the
    // inflation are null when absent.
    return {{"oncekiDonem", s.oncekiDonem},
            {"simdikiDonem", s.simdikiDonem},
            {"seri", s.seri},
            {"endeksAd", ikiDilliMetinJsona(s.endeksAd)},
            {"ayOnceki", s.ayOnceki},
            {"aySimdiki", s.aySimdiki},
            {"endeksOnceki", secimli(s.endeksOnceki)},
            {"endeksSimdiki", secimli(s.endeksSimdiki)},
            {"katsayi", secimli(s.katsayi)},
            {"enflasyon", secimli(s.enflasyon)},
            {"kullanilabilir", s.kullanilabilir},
            {"sebep", secimli(s.sebep)},
            {"aktif", satirlar(s.aktif)},
            {"pasif", satirlar(s.pasif)},
            {"gelir", satirlar(s.gelir)},
            {"uyarilar", metinler(s.uyarilar)},
            {"not", ikiDilliMetinJsona(s.not_)}};
}

json endeksSerisiJsona(const EndeksSerisi& s) {
    json degerler = json::object();
    // Index values become an object keyed by month, and with nlohmann's sorted keys they come out
    // in key order.
    for (const auto& [ay, deger] : s.degerler)
        degerler[ay] = deger;
    return {{"kod", s.kod},
            {"ad", ikiDilliMetinJsona(s.ad)},
            {"baz", s.baz},
            {"seriKodu", s.seriKodu},
            {"kaynak", ikiDilliMetinJsona(s.kaynak)},
            {"alinma", s.alinma},
            {"ilkAy", s.ilkAy},
            {"sonAy", s.sonAy},
            {"degerler", std::move(degerler)}};
}

} // namespace dengemat
