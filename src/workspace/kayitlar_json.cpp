// JSON codec of the records.
//
// Readers walk the document with a path kept on the stack (rendered only
// when an error needs it) and signal a wrong type with an internal exception
// that the public entry points turn into a Hata.
#include "workspace/kayitlar_json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string_view>

#include "workspace/esleme.h"

namespace dengemat {

using nlohmann::json;

namespace {

// Where a value sits in the document; lives on the stack of the reader.
struct Yol {
    // Each Yol points at its parent, which is an argument or local of a reader further up the
    // call, so a path can only be rendered while those readers are still running. The root has no
    // parent.
    const Yol* ust = nullptr;
    std::string_view uye; // member name; empty for an array element
    std::size_t sira = 0; // array index

    // A child keeps a pointer to this object, so it must not outlive it. The readers only create
    // children as call arguments or as locals inside the parent's scope.
    Yol alt(std::string_view ad) const { return Yol{this, ad, 0}; }
    Yol eleman(std::size_t i) const { return Yol{this, {}, i}; }

    // Builds the text from the root down: the root gives "$", a member adds ".name" and an element
    // adds "[i]". So root, satirlar, element 2, bakiye gives "$.satirlar[2].bakiye".
    std::string metin() const {
        if (ust == nullptr) return "$";
        if (!uye.empty()) return ust->metin() + "." + std::string(uye);
        return ust->metin() + "[" + std::to_string(sira) + "]";
    }
};

// The internal wrong-type signal. It carries the already rendered path, the expected kind and the
// JSON type name found, and guvenliOku turns it into a Hata.
struct YanlisTur {
    std::string yol;
    std::string beklenen;
    std::string gelen;
};

// The path string is built only here, when the error is thrown, so a successful read never pays
// for rendering paths.
[[noreturn]] void yanlisTur(const Yol& yol, std::string_view beklenen, const json& deger) {
    throw YanlisTur{yol.metin(), std::string(beklenen), deger.type_name()};
}

// A member the record cannot do without; reading it as a default would
// invent a figure.
struct EksikUye {
    std::string yol;
};

void nesneOlmali(const json& deger, const Yol& yol) {
    if (!deger.is_object()) yanlisTur(yol, "object", deger);
}

// The member's value, or nullptr when it is missing or null.
const json* uye(const json& nesne, std::string_view ad) {
    // Every caller has passed nesneOlmali first, so the lookup always runs on an object.
    const auto bulunan = nesne.find(ad);
    // Treating null like absence is what lets a none written as null by secimli read back as none.
    if (bulunan == nesne.end() || bulunan->is_null()) return nullptr;
    return &*bulunan;
}

std::string metinDegeri(const json& deger, const Yol& yol) {
    if (!deger.is_string()) yanlisTur(yol, "string", deger);
    return deger.get<std::string>();
}

double sayiDegeri(const json& deger, const Yol& yol) {
    // is_number is true for integers and floats alike; both are read as double.
    if (!deger.is_number()) yanlisTur(yol, "number", deger);
    const double sayi = deger.get<double>();
    // NaN or infinity has the right JSON type, so it gets its own expected/found texts instead of
    // type_name, which would report "number".
    if (!std::isfinite(sayi)) throw YanlisTur{yol.metin(), "finite number", "non-finite number"};
    return sayi;
}

int tamDegeri(const json& deger, const Yol& yol) {
    // is_number_integer is true for both the signed and unsigned kinds, so the unsigned kind has
    // to be checked explicitly. For example, 4294967296 fails the int limit, while -5 passes
    // through the signed branch.
    if (deger.is_number_integer()) {
        // Signed and unsigned both; anything beyond int is no count or port we use.
        if (deger.is_number_unsigned()) {
            const auto u = deger.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
        } else {
            const auto i = deger.get<std::int64_t>();
            if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
        }
        throw YanlisTur{yol.metin(), "integer in int range", "out-of-range integer"};
    }
    if (deger.is_number_float()) {
        // 12.0 is written by some tools for 12; 12.5 is no count.
        const double d = deger.get<double>();
        // For example, 12.0 returns 12, 12.5 fails the trunc test and 3e9 fails the range test.
        // isfinite comes first, so NaN is refused before any comparison.
        if (std::isfinite(d) && std::trunc(d) == d && d >= INT_MIN && d <= INT_MAX) {
            return static_cast<int>(d);
        }
        throw YanlisTur{yol.metin(), "integer", "fractional number"};
    }
    // Strings, booleans, arrays and objects end here. yanlisTur never returns, so the function
    // needs no return after it.
    yanlisTur(yol, "integer", deger);
}

bool mantikDegeri(const json& deger, const Yol& yol) {
    if (!deger.is_boolean()) yanlisTur(yol, "boolean", deger);
    return deger.get<bool>();
}

std::string metinOku(const json& nesne, std::string_view ad, const Yol& yol,
                     std::string varsayilan = {}) {
    const json* deger = uye(nesne, ad);
    // The default is taken by value and moved out on absence. The child path is built only when
    // the member exists.
    return deger ? metinDegeri(*deger, yol.alt(ad)) : std::move(varsayilan);
}

std::optional<std::string> secimliMetinOku(const json& nesne, std::string_view ad, const Yol& yol) {
    const json* deger = uye(nesne, ad);
    if (!deger) return std::nullopt;
    return metinDegeri(*deger, yol.alt(ad));
}

double sayiOku(const json& nesne, std::string_view ad, const Yol& yol, double varsayilan = 0.0) {
    const json* deger = uye(nesne, ad);
    return deger ? sayiDegeri(*deger, yol.alt(ad)) : varsayilan;
}

double gerekliSayiOku(const json& nesne, std::string_view ad, const Yol& yol) {
    const json* deger = uye(nesne, ad);
    // Used for a row's kod and bakiye: missing or null becomes EksikUye carrying the member's
    // path, for example "$.satirlar[0].bakiye".
    if (!deger) throw EksikUye{yol.alt(ad).metin()};
    return sayiDegeri(*deger, yol.alt(ad));
}

std::string gerekliMetinOku(const json& nesne, std::string_view ad, const Yol& yol) {
    const json* deger = uye(nesne, ad);
    if (!deger) throw EksikUye{yol.alt(ad).metin()};
    return metinDegeri(*deger, yol.alt(ad));
}

std::optional<double> secimliSayiOku(const json& nesne, std::string_view ad, const Yol& yol) {
    const json* deger = uye(nesne, ad);
    if (!deger) return std::nullopt;
    return sayiDegeri(*deger, yol.alt(ad));
}

int tamOku(const json& nesne, std::string_view ad, const Yol& yol, int varsayilan) {
    const json* deger = uye(nesne, ad);
    return deger ? tamDegeri(*deger, yol.alt(ad)) : varsayilan;
}

std::optional<int> secimliTamOku(const json& nesne, std::string_view ad, const Yol& yol) {
    const json* deger = uye(nesne, ad);
    if (!deger) return std::nullopt;
    return tamDegeri(*deger, yol.alt(ad));
}

bool mantikOku(const json& nesne, std::string_view ad, const Yol& yol, bool varsayilan) {
    const json* deger = uye(nesne, ad);
    return deger ? mantikDegeri(*deger, yol.alt(ad)) : varsayilan;
}

// Reads an array with `elemanOku(value, path)`; a missing member is an empty list.
template <typename Okuyucu> auto diziDegeri(const json& dizi, const Yol& yol, Okuyucu elemanOku) {
    using Eleman = decltype(elemanOku(dizi, yol));
    // The element type comes from the reader's return type in an unevaluated call. The first
    // element that fails throws out of the loop, so the whole list is lost, and the error path
    // carries that element's index.
    if (!dizi.is_array()) yanlisTur(yol, "array", dizi);
    std::vector<Eleman> sonuc;
    sonuc.reserve(dizi.size());
    // Elements are appended in document order, so list order is preserved.
    for (std::size_t i = 0; i < dizi.size(); ++i)
        sonuc.push_back(elemanOku(dizi[i], yol.eleman(i)));
    return sonuc;
}

template <typename Okuyucu>
auto diziOku(const json& nesne, std::string_view ad, const Yol& yol, Okuyucu elemanOku) {
    const json* deger = uye(nesne, ad);
    using Eleman = decltype(elemanOku(nesne, yol));
    // A missing or null member gives an empty list. A member that is present but not an array is
    // refused in diziDegeri.
    if (!deger) return std::vector<Eleman>{};
    return diziDegeri(*deger, yol.alt(ad), elemanOku);
}

// One overload per optional kind. None becomes JSON null, which uye reads back as missing, so none
// survives a write and read round trip.
json secimli(const std::optional<std::string>& deger) {
    return deger ? json(*deger) : json(nullptr);
}
json secimli(const std::optional<double>& deger) {
    return deger ? json(*deger) : json(nullptr);
}
json secimli(const std::optional<int>& deger) {
    return deger ? json(*deger) : json(nullptr);
}

// ---- readers of one value each --------------------------------------------

IkiDilliMetin ikiDilliMetinOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    // A missing language reads as an empty string.
    return {metinOku(j, "tr", yol), metinOku(j, "en", yol)};
}

SonAcilan sonAcilanOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    return {metinOku(j, "yol", yol), metinOku(j, "ad", yol), metinOku(j, "tarih", yol)};
}

Ayarlar ayarlarOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    // A default-constructed Ayarlar supplies every fallback, so a missing dil reads as "tr" and a
    // missing apiPort as 8787, and the defaults are written in one place.
    const Ayarlar v;
    Ayarlar a;
    a.dil = metinOku(j, "dil", yol, v.dil);
    a.tema = metinOku(j, "tema", yol, v.tema);
    a.aktif = secimliMetinOku(j, "aktif", yol);
    a.karsi = secimliMetinOku(j, "karsi", yol);
    a.apiPort = tamOku(j, "apiPort", yol, v.apiPort);
    a.apiAnahtar = metinOku(j, "apiAnahtar", yol, v.apiAnahtar);
    a.apiAcik = mantikOku(j, "apiAcik", yol, v.apiAcik);
    a.aktifFirma = secimliMetinOku(j, "aktifFirma", yol);
    // The list is taken as stored. Its order, uniqueness and length are not checked here.
    a.sonAcilanlar = diziOku(j, "sonAcilanlar", yol, sonAcilanOku);
    return a;
}

Firma firmaOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    Firma f;
    f.id = metinOku(j, "id", yol);
    f.ad = metinOku(j, "ad", yol);
    f.vkn = metinOku(j, "vkn", yol);
    f.renk = metinOku(j, "renk", yol);
    f.olusturma = metinOku(j, "olusturma", yol);
    f.degisme = metinOku(j, "degisme", yol);
    // Missing text members read as empty strings and a missing donemSayisi as 0.
    f.donemSayisi = tamOku(j, "donemSayisi", yol, 0);
    f.dosya = secimliMetinOku(j, "dosya", yol);
    f.kaydedildi = secimliMetinOku(j, "kaydedildi", yol);
    return f;
}

MizanSatiri mizanSatiriOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    MizanSatiri s;
    s.kod = gerekliMetinOku(j, "kod", yol);
    s.ad = metinOku(j, "ad", yol);
    // borc and alacak stay none when absent, so a source without those columns stays
    // distinguishable from one with zero amounts.
    s.borc = secimliSayiOku(j, "borc", yol);
    s.alacak = secimliSayiOku(j, "alacak", yol);
    s.bakiye = gerekliSayiOku(j, "bakiye", yol);
    return s;
}

Donem donemOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    Donem d;
    d.id = metinOku(j, "id", yol);
    d.ad = metinOku(j, "ad", yol);
    d.bitis = metinOku(j, "bitis", yol);
    // A count written as 12.0 is accepted through tamDegeri; 12.5 is refused.
    d.ay = secimliTamOku(j, "ay", yol);
    d.kaynak = metinOku(j, "kaynak", yol);
    d.demo = mantikOku(j, "demo", yol, false);
    d.satirlar = diziOku(j, "satirlar", yol, mizanSatiriOku);
    d.eklenme = metinOku(j, "eklenme", yol);
    return d;
}

// These are the members firmaVerisiOku reads itself; every other member goes to digerUyeler. The
// list matches what firmaUstBilgisiJsona and firmaVerisiJsona write. A written member missing from
// it would also be copied into digerUyeler on reading.
constexpr std::string_view kFirmaVerisiUyeleri[] = {"donemler", "aktif", "karsi",
                                                    "amortismanHesaplari", "ekTablolar"};

FirmaVerisi firmaVerisiOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    FirmaVerisi v;
    v.donemler = diziOku(j, "donemler", yol, donemOku);
    v.aktif = secimliMetinOku(j, "aktif", yol);
    v.karsi = secimliMetinOku(j, "karsi", yol);
    v.amortismanHesaplari = diziOku(j, "amortismanHesaplari", yol, metinDegeri);
    // Only the outer type is checked; the array's contents are copied as they stand. Missing or
    // null keeps the default empty array.
    if (const json* tablolar = uye(j, "ekTablolar")) {
        if (!tablolar->is_array()) yanlisTur(yol.alt("ekTablolar"), "array", *tablolar);
        v.ekTablolar = *tablolar;
    }
    // Every unknown member is kept with its value as is, null included, so it can be written back
    // unchanged.
    for (const auto& [ad, deger] : j.items()) {
        const bool bilinen =
            std::find(std::begin(kFirmaVerisiUyeleri), std::end(kFirmaVerisiUyeleri), ad) !=
            std::end(kFirmaVerisiUyeleri);
        if (!bilinen) v.digerUyeler[ad] = deger;
    }
    return v;
}

AnaHesap anaHesapOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    AnaHesap h;
    h.kod = metinOku(j, "kod", yol);
    h.ad = metinOku(j, "ad", yol);
    h.sinif = metinOku(j, "sinif", yol);
    h.grup = metinOku(j, "grup", yol);
    h.ters = mantikOku(j, "ters", yol, false);
    // A missing amount reads as none even though a default AnaHesap holds 0.0. anaHesapJsona
    // writes none as null, so a round trip keeps it none.
    h.borc = secimliSayiOku(j, "borc", yol);
    h.alacak = secimliSayiOku(j, "alacak", yol);
    h.bakiye = sayiOku(j, "bakiye", yol);
    h.altlar = diziOku(j, "altlar", yol, mizanSatiriOku);
    // A present anaSatir must be a full row with kod and bakiye; missing or null leaves it none.
    if (const json* anaSatir = uye(j, "anaSatir")) {
        h.anaSatir = mizanSatiriOku(*anaSatir, yol.alt("anaSatir"));
    }
    return h;
}

Tutarsizlik tutarsizlikOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    return {metinOku(j, "kod", yol), sayiOku(j, "ana", yol), sayiOku(j, "altToplam", yol)};
}

HesapCozumu hesapCozumuOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    HesapCozumu c;
    if (const json* hesaplar = uye(j, "hesaplar")) {
        const Yol hesaplarYolu = yol.alt("hesaplar");
        nesneOlmali(*hesaplar, hesaplarYolu);
        // Keys are the account codes. std::map orders them by code, so the member order in the
        // document does not matter.
        for (const auto& [kod, deger] : hesaplar->items()) {
            AnaHesap hesap = anaHesapOku(deger, hesaplarYolu.alt(kod));
            // An entry without its own kod takes its key; for example, {"100": {...}} yields kod
            // "100". A stored kod that differs from its key is kept as is.
            if (hesap.kod.empty()) hesap.kod = kod;
            c.hesaplar.emplace(kod, std::move(hesap));
        }
    }
    c.yapraklar = diziOku(j, "yapraklar", yol, mizanSatiriOku);
    c.toplamSatirlari = diziOku(j, "toplamSatirlari", yol, mizanSatiriOku);
    c.tanimsiz = diziOku(j, "tanimsiz", yol, mizanSatiriOku);
    // A missing total reads as none, while a default HesapCozumu holds 0.0.
    c.toplamBorc = secimliSayiOku(j, "toplamBorc", yol);
    c.toplamAlacak = secimliSayiOku(j, "toplamAlacak", yol);
    c.bakiyeToplami = sayiOku(j, "bakiyeToplami", yol);
    c.tutarsizlik = diziOku(j, "tutarsizlik", yol, tutarsizlikOku);
    return c;
}

HesapEslemeTablosu hesapEslemeTablosuOku(const json& j, const Yol& yol) {
    nesneOlmali(j, yol);
    HesapEslemeTablosu t;
    if (const json* tablo = uye(j, "tablo")) {
        const Yol tabloYolu = yol.alt("tablo");
        nesneOlmali(*tablo, tabloYolu);
        for (const auto& [onek, ana] : tablo->items()) {
            // Every target must be a string. An empty target is kept, because it marks a prefix
            // placed on no account.
            t.tablo.emplace(onek, metinDegeri(ana, tabloYolu.alt(onek)));
        }
    }
    if (const json* cakisma = uye(j, "cakisma")) {
        const Yol cakismaYolu = yol.alt("cakisma");
        nesneOlmali(*cakisma, cakismaYolu);
        for (const auto& [onek, ids] : cakisma->items()) {
            // Each value must be an array of strings. A failing id's path looks like
            // "$.cakisma.<prefix>[1]".
            t.cakisma.emplace(onek, diziDegeri(ids, cakismaYolu.alt(onek), metinDegeri));
        }
    }
    // Any stored "uzunluklar" member is never read. The lengths come from the table built above,
    // so this step must follow the tablo loop.
    t.uzunluklar = onekUzunluklari(t.tablo);
    return t;
}

// Runs a reader and turns every failure into a bilingual error.
template <typename Okuyucu> auto guvenliOku(const json& belge, Okuyucu okuyucu) {
    using Deger = decltype(okuyucu(belge, Yol{}));
    // Every public reader runs inside this try. The path-carrying signals, allocation failure and
    // any other std::exception (such as a failed get from the JSON library) all come back as a
    // Sonuc holding a Hata.
    try {
        return Sonuc<Deger>(okuyucu(belge, Yol{}));
    } catch (const YanlisTur& h) {
        // The detail joins path, expected and found, for example "$.satirlar[2].bakiye:
        // beklenen/expected number, gelen/found string".
        return Sonuc<Deger>(
            Hata{"Belgedeki bir değerin türü yanlış", "A value in the document has the wrong type",
                 h.yol + ": beklenen/expected " + h.beklenen + ", gelen/found " + h.gelen});
    } catch (const EksikUye& h) {
        return Sonuc<Deger>(Hata{"Belgede gerekli bir değer eksik",
                                 "A required value is missing from the document", h.yol});
    } catch (const std::bad_alloc&) {
        return Sonuc<Deger>(
            Hata{"Belge için bellek yetmedi", "Not enough memory for the document", {}});
    } catch (const std::exception& h) {
        return Sonuc<Deger>(Hata{"Belge okunamadı", "Could not read the document", h.what()});
    }
}

} // namespace

// ---- public entry points --------------------------------------------------

json ikiDilliMetinJsona(const IkiDilliMetin& metin) {
    return {{"tr", metin.tr}, {"en", metin.en}};
}
Sonuc<IkiDilliMetin> ikiDilliMetinJsondan(const json& belge) {
    return guvenliOku(belge, ikiDilliMetinOku);
}

json ayarlarJsona(const Ayarlar& a) {
    json son = json::array();
    for (const SonAcilan& s : a.sonAcilanlar) {
        son.push_back({{"yol", s.yol}, {"ad", s.ad}, {"tarih", s.tarih}});
    }
    // Every member is written, and none values as null, so reading the result back restores the
    // same record.
    return {{"dil", a.dil},
            {"tema", a.tema},
            {"aktif", secimli(a.aktif)},
            {"karsi", secimli(a.karsi)},
            {"apiPort", a.apiPort},
            {"apiAnahtar", a.apiAnahtar},
            {"apiAcik", a.apiAcik},
            {"aktifFirma", secimli(a.aktifFirma)},
            {"sonAcilanlar", std::move(son)}};
}
Sonuc<Ayarlar> ayarlarJsondan(const json& belge) {
    return guvenliOku(belge, ayarlarOku);
}

json firmaJsona(const Firma& f) {
    return {{"id", f.id},
            {"ad", f.ad},
            {"vkn", f.vkn},
            {"renk", f.renk},
            {"olusturma", f.olusturma},
            {"degisme", f.degisme},
            {"donemSayisi", f.donemSayisi},
            {"dosya", secimli(f.dosya)},
            {"kaydedildi", secimli(f.kaydedildi)}};
}
Sonuc<Firma> firmaJsondan(const json& belge) {
    return guvenliOku(belge, firmaOku);
}

json firmalarJsona(const std::vector<Firma>& firmalar) {
    json dizi = json::array();
    for (const Firma& f : firmalar)
        dizi.push_back(firmaJsona(f));
    return dizi;
}
Sonuc<std::vector<Firma>> firmalarJsondan(const json& belge) {
    // The whole document must be an array. The lambda gives firmaOku the reader signature
    // diziDegeri expects, and an error names the element, for example "$[3].id".
    return guvenliOku(belge,
                      [](const json& j, const Yol& yol) { return diziDegeri(j, yol, firmaOku); });
}

json mizanSatiriJsona(const MizanSatiri& s) {
    // A none amount is written as null, so it reads back as none rather than 0.
    return {{"kod", s.kod},
            {"ad", s.ad},
            {"borc", secimli(s.borc)},
            {"alacak", secimli(s.alacak)},
            {"bakiye", s.bakiye}};
}
Sonuc<MizanSatiri> mizanSatiriJsondan(const json& belge) {
    return guvenliOku(belge, mizanSatiriOku);
}

namespace {
json satirlarJsona(const std::vector<MizanSatiri>& satirlar) {
    json dizi = json::array();
    for (const MizanSatiri& s : satirlar)
        dizi.push_back(mizanSatiriJsona(s));
    return dizi;
}
} // namespace

json donemJsona(const Donem& d) {
    json j = {{"id", d.id},          {"ad", d.ad},         {"bitis", d.bitis},
              {"ay", secimli(d.ay)}, {"kaynak", d.kaynak}, {"satirlar", satirlarJsona(d.satirlar)},
              {"eklenme", d.eklenme}};
    if (d.demo) j["demo"] = true; // absent for real data
    return j;
}
Sonuc<Donem> donemJsondan(const json& belge) {
    return guvenliOku(belge, donemOku);
}

json donemlerJsona(const std::vector<Donem>& donemler) {
    json dizi = json::array();
    for (const Donem& d : donemler)
        dizi.push_back(donemJsona(d));
    return dizi;
}
Sonuc<std::vector<Donem>> donemlerJsondan(const json& belge) {
    return guvenliOku(belge,
                      [](const json& j, const Yol& yol) { return diziDegeri(j, yol, donemOku); });
}

json firmaVerisiJsona(const FirmaVerisi& v) {
    // Starts from the metadata document, which has had any "donemler" removed, and then adds the
    // periods, so both documents share one writer for the other members.
    json j = firmaUstBilgisiJsona(v);
    j["donemler"] = donemlerJsona(v.donemler);
    return j;
}

json firmaUstBilgisiJsona(const FirmaVerisi& v) {
    // Unknown members first, so the known ones always win.
    json j = v.digerUyeler.is_object() ? v.digerUyeler : json::object();
    // The reader never puts "donemler" into digerUyeler, but a value built in memory may hold it
    // there; erasing it keeps periods out of the metadata document.
    j.erase("donemler");
    j["aktif"] = secimli(v.aktif);
    j["karsi"] = secimli(v.karsi);
    j["amortismanHesaplari"] = v.amortismanHesaplari;
    // The reader refuses a non-array ekTablolar, so any other kind can only come from a value
    // built in memory; it is written as an empty array.
    j["ekTablolar"] = v.ekTablolar.is_array() ? v.ekTablolar : json::array();
    return j;
}
Sonuc<FirmaVerisi> firmaVerisiJsondan(const json& belge) {
    return guvenliOku(belge, firmaVerisiOku);
}

json anaHesapJsona(const AnaHesap& h) {
    return {{"kod", h.kod},
            {"ad", h.ad},
            {"sinif", h.sinif},
            {"grup", h.grup},
            {"ters", h.ters},
            {"borc", secimli(h.borc)},
            {"alacak", secimli(h.alacak)},
            {"bakiye", h.bakiye},
            {"altlar", satirlarJsona(h.altlar)},
            {"anaSatir", h.anaSatir ? mizanSatiriJsona(*h.anaSatir) : json(nullptr)}};
}
Sonuc<AnaHesap> anaHesapJsondan(const json& belge) {
    return guvenliOku(belge, anaHesapOku);
}

json hesapCozumuJsona(const HesapCozumu& c) {
    json hesaplar = json::object();
    // std::map iterates in ascending code order, which gives the code order the header promises
    // for `hesaplar`.
    for (const auto& [kod, hesap] : c.hesaplar)
        hesaplar[kod] = anaHesapJsona(hesap);
    json tutarsizlik = json::array();
    for (const Tutarsizlik& t : c.tutarsizlik) {
        tutarsizlik.push_back({{"kod", t.kod}, {"ana", t.ana}, {"altToplam", t.altToplam}});
    }
    return {{"hesaplar", std::move(hesaplar)},
            {"yapraklar", satirlarJsona(c.yapraklar)},
            {"toplamSatirlari", satirlarJsona(c.toplamSatirlari)},
            {"tanimsiz", satirlarJsona(c.tanimsiz)},
            {"toplamBorc", secimli(c.toplamBorc)},
            {"toplamAlacak", secimli(c.toplamAlacak)},
            {"bakiyeToplami", c.bakiyeToplami},
            {"tutarsizlik", std::move(tutarsizlik)}};
}
Sonuc<HesapCozumu> hesapCozumuJsondan(const json& belge) {
    return guvenliOku(belge, hesapCozumuOku);
}

json hesapEslemeTablosuJsona(const HesapEslemeTablosu& t) {
    // The JSON library turns the string map into an object, the length vector into an array, and
    // cakisma into an object of string arrays.
    return {{"tablo", t.tablo}, {"uzunluklar", t.uzunluklar}, {"cakisma", t.cakisma}};
}
Sonuc<HesapEslemeTablosu> hesapEslemeTablosuJsondan(const json& belge) {
    return guvenliOku(belge, hesapEslemeTablosuOku);
}

} // namespace dengemat
