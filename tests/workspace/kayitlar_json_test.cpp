// JSON reading and writing of the records.
#include "workspace/kayitlar_json.h"

#include <gtest/gtest.h>

#include "workspace/cozum.h"
#include "workspace/esleme.h"

namespace dengemat {
namespace {

using nlohmann::json;

// Builds a period whose three rows cover both amounts present, a null debit, and a null credit
// with an empty name, so a round trip checks each case; `demo` is left at its default of false.
Donem ornekDonem() {
    Donem d;
    d.id = "d1";
    d.ad = "2026/06";
    d.bitis = "2026-06-30";
    d.ay = 6;
    d.kaynak = "mizan.xlsx";
    // Row fields are, in order, code, name, debit, credit and balance (compare the expected row
    // further down); balances are not checked against debit minus credit here, so 60.0 with a null
    // debit is accepted as given.
    d.satirlar = {{"120", "Alıcılar", 100.0, 0.0, 100.0},
                  {"120.01", "Müşteri A", std::nullopt, 12.5, 60.0},
                  {"120.02", "", 40.0, std::nullopt, 40.0}};
    d.eklenme = "2026-07-01T09:00:00.000Z";
    return d;
}

TEST(DonemJson, GidisDonusVeUyeAdlari) {
    const Donem d = ornekDonem();
    const json j = donemJsona(d);
    EXPECT_FALSE(j.contains("demo")); // absent for real data
    // A `std::nullopt` amount is written as an explicit JSON null rather than left out, and
    // reading null back gives `std::nullopt`, which is why the whole period compares equal after
    // the round trip.
    EXPECT_EQ(j.at("satirlar").at(1).at("borc"), nullptr);
    EXPECT_EQ(j.at("satirlar").at(0).at("ad"), "Alıcılar");
    EXPECT_EQ(j.at("ay"), 6);
    const Sonuc<Donem> geri = donemJsondan(j);
    ASSERT_TRUE(geri) << geri.hata().metin();
    EXPECT_EQ(*geri, d);

    // Second half: a true `demo` flag is written as a member and read back, unlike the false case,
    // where the member is absent.
    Donem ornek = d;
    ornek.demo = true;
    EXPECT_EQ(donemJsona(ornek).at("demo"), true);
    EXPECT_EQ(*donemJsondan(donemJsona(ornek)), ornek);
}

// A missing member and a null member read alike.
TEST(DonemJson, EksikVeNullAyni) {
    // `eksik` leaves out every optional member, while `bos` writes the same members as explicit
    // nulls; both are expected to read into the same period.
    const json eksik = json::parse(R"({"satirlar": [{"kod": "100", "bakiye": 5}]})");
    const json bos = json::parse(
        R"({"id": null, "ad": null, "ay": null, "demo": null, "eklenme": null,
            "satirlar": [{"kod": "100", "ad": null, "borc": null, "alacak": null, "bakiye": 5}]})");
    const Sonuc<Donem> a = donemJsondan(eksik);
    const Sonuc<Donem> b = donemJsondan(bos);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    // Absent values fall back to `std::nullopt` for the month, false for `demo`, and "" for a row
    // name.
    EXPECT_EQ(a->ay, std::nullopt);
    EXPECT_FALSE(a->demo);
    EXPECT_EQ(a->satirlar.at(0), (MizanSatiri{"100", "", std::nullopt, std::nullopt, 5.0}));
    // A null `satirlar` reads as an empty row list instead of failing.
    EXPECT_TRUE(donemJsondan(json::parse(R"({"satirlar": null})"))->satirlar.empty());
    // A whole number written with a fraction part is still a count.
    EXPECT_EQ(donemJsondan(json::parse(R"({"ay": 6.0})"))->ay, 6);
}

// A row's code and balance are required: a missing (or null) one is refused
// with its path, never read as "" or 0.
TEST(DonemJson, GerekliUyeEksikseReddedilir) {
    // Each case pairs a document with the path of the first required value it lacks: `$` is the
    // root, `.name` a member and `[i]` an array index.
    const std::pair<const char*, const char*> ornekler[] = {
        {R"({"satirlar": [{"kod": "100", "bakiye": 1}, {"kod": "320"}]})", "$.satirlar[1].bakiye"},
        {R"({"satirlar": [{"kod": "100", "bakiye": null}]})", "$.satirlar[0].bakiye"},
        {R"({"satirlar": [{"bakiye": 3}]})", "$.satirlar[0].kod"},
    };
    // The second case shows that, for a required member, an explicit null counts as missing,
    // unlike the optional members in the previous test.
    for (const auto& [belge, yol] : ornekler) {
        const Sonuc<Donem> d = donemJsondan(json::parse(belge));
        ASSERT_FALSE(d) << belge;
        EXPECT_EQ(d.hata().metin(), std::string("Belgede gerekli bir değer eksik / A required value "
                                                "is missing from the document: ") +
                                        yol);
    }
    // Errors inside a nested period carry the full path from the outer document, here under
    // `$.donemler[0]`; only a substring match is used.
    const Sonuc<FirmaVerisi> v = firmaVerisiJsondan(
        json::parse(R"({"donemler": [{"id": "a", "satirlar": [{"kod": "100"}]}]})"));
    ASSERT_FALSE(v);
    EXPECT_NE(v.hata().metin().find("$.donemler[0].satirlar[0].bakiye"), std::string::npos);
}

// Wrong types are refused with the path of the value, what was expected and what came.
TEST(KayitJson, YanlisTurler) {
    // `kayit` names which reader to call, `belge` is the JSON text, and `detay` is the expected
    // text after the shared prefix.
    struct Ornek {
        const char* kayit;
        const char* belge;
        const char* detay;
    };
    // The detail reads: path, then the expected kind, then the kind found. No coercion happens:
    // "12", "true" and "8787" stay strings. Integers are told apart as fractional (6.5, -1.5) or
    // out of int range (3000000000 exceeds 2147483647). Map keys such as 100 and 1029 follow a dot
    // as bare names, not as indexes, and a top-level array starts at `$[0]`.
    const Ornek ornekler[] = {
        {"donem", R"([])", "$: beklenen/expected object, gelen/found array"},
        {"donem", R"({"satirlar": [{"kod": "1", "bakiye": 1}, {"kod": "2", "bakiye": "12"}]})",
         "$.satirlar[1].bakiye: beklenen/expected number, gelen/found string"},
        {"donem", R"({"satirlar": {}})", "$.satirlar: beklenen/expected array, gelen/found object"},
        {"donem", R"({"satirlar": [3]})",
         "$.satirlar[0]: beklenen/expected object, gelen/found number"},
        {"donem", R"({"ay": 6.5})",
         "$.ay: beklenen/expected integer, gelen/found fractional number"},
        {"donem", R"({"ay": 3000000000})",
         "$.ay: beklenen/expected integer in int range, gelen/found out-of-range integer"},
        {"donem", R"({"demo": "true"})", "$.demo: beklenen/expected boolean, gelen/found string"},
        {"donem", R"({"kod": 1, "ad": 5})", "$.ad: beklenen/expected string, gelen/found number"},
        {"ayarlar", R"({"apiPort": "8787"})",
         "$.apiPort: beklenen/expected integer, gelen/found string"},
        {"ayarlar", R"({"sonAcilanlar": [{"yol": false}]})",
         "$.sonAcilanlar[0].yol: beklenen/expected string, gelen/found boolean"},
        {"firmaVerisi", R"({"ekTablolar": {}})",
         "$.ekTablolar: beklenen/expected array, gelen/found object"},
        {"firmaVerisi", R"({"amortismanHesaplari": ["770", 771]})",
         "$.amortismanHesaplari[1]: beklenen/expected string, gelen/found number"},
        {"firmaVerisi", R"({"donemler": [{"satirlar": [{"kod": "1", "borc": true}]}]})",
         "$.donemler[0].satirlar[0].borc: beklenen/expected number, gelen/found boolean"},
        {"firmalar", R"([{"donemSayisi": -1.5}])",
         "$[0].donemSayisi: beklenen/expected integer, gelen/found fractional number"},
        {"cozum", R"({"hesaplar": {"100": {"altlar": [{"kod": []}]}}})",
         "$.hesaplar.100.altlar[0].kod: beklenen/expected string, gelen/found array"},
        {"esleme", R"({"tablo": {"1029": 108}})",
         "$.tablo.1029: beklenen/expected string, gelen/found number"},
        {"metin", R"({"tr": "a", "en": {}})", "$.en: beklenen/expected string, gelen/found object"},
    };
    // Type errors share this prefix, which differs from the one used for missing required values.
    const std::string onek =
        "Belgedeki bir değerin türü yanlış / A value in the document has the wrong type: ";
    for (const Ornek& o : ornekler) {
        const json belge = json::parse(o.belge);
        const std::string kayit = o.kayit;
        // `hata` stays empty when the reader accepts the document. The lambda is generic because
        // each reader returns a different `Sonuc` type.
        std::optional<Hata> hata;
        const auto al = [&](const auto& sonuc) {
            if (!sonuc) hata = sonuc.hata();
        };
        // Exactly one branch matches each listed `kayit`; an unknown name would leave `hata` empty
        // and trip the assertion below.
        if (kayit == "donem") al(donemJsondan(belge));
        if (kayit == "ayarlar") al(ayarlarJsondan(belge));
        if (kayit == "firmaVerisi") al(firmaVerisiJsondan(belge));
        if (kayit == "firmalar") al(firmalarJsondan(belge));
        if (kayit == "cozum") al(hesapCozumuJsondan(belge));
        if (kayit == "esleme") al(hesapEslemeTablosuJsondan(belge));
        if (kayit == "metin") al(ikiDilliMetinJsondan(belge));
        // A failed ASSERT returns from the test body, so the cases after the first accepted
        // document are not run.
        ASSERT_TRUE(hata) << o.kayit << " " << o.belge << " was accepted";
        EXPECT_EQ(hata->metin(), onek + o.detay) << o.belge;
    }
}

// A stored settings record is read over the defaults member by member.
TEST(AyarlarJson, VarsayilanlarUzerine) {
    // An empty object reads as default-constructed settings.
    EXPECT_EQ(*ayarlarJsondan(json::object()), Ayarlar{});
    // Only members with a value override the defaults. A null `tema` keeps its default, and
    // members not written at all keep theirs.
    const Sonuc<Ayarlar> a =
        ayarlarJsondan(json::parse(R"({"dil": "en", "tema": null, "apiPort": 9000,
                                       "sonAcilanlar": [{"yol": "/a.dengemat", "ad": "A"}]})"));
    ASSERT_TRUE(a) << a.hata().metin();
    Ayarlar beklenen;
    beklenen.dil = "en";
    beklenen.apiPort = 9000;
    // The recent-file entry's third member, absent from the document, reads as "".
    beklenen.sonAcilanlar = {{"/a.dengemat", "A", ""}};
    EXPECT_EQ(*a, beklenen);

    // A record with every checked member changed from its default survives writing and reading.
    Ayarlar dolu = beklenen;
    dolu.aktif = "d1";
    dolu.aktifFirma = "f1";
    dolu.apiAcik = true;
    dolu.apiAnahtar = "k";
    EXPECT_EQ(*ayarlarJsondan(ayarlarJsona(dolu)), dolu);
    // `karsi` is written as an explicit null even for default settings.
    EXPECT_EQ(ayarlarJsona(Ayarlar{}).at("karsi"), nullptr);
}

// Members this version does not know, user tables included, survive a round trip.
TEST(FirmaVerisiJson, BilinmeyenUyelerKorunur) {
    // Mixes known members with two unknown top-level ones and a user table containing a null cell,
    // to check that nothing unrecognised is dropped.
    const json belge = json::parse(R"({
        "donemler": [{"id": "d1", "ad": "2026/06", "satirlar": []}],
        "aktif": "d1",
        "amortismanHesaplari": ["770.05", "730"],
        "ekTablolar": [{"ad": "Bütçe", "sutunlar": [{"ad": "Tutar", "tur": "sayi"}],
                        "satirlar": [[1.5], [null]], "olculer": []}],
        "gelecekAlan": {"x": [1, {"y": null}]},
        "baskaBirSey": 42
    })");
    const Sonuc<FirmaVerisi> veri = firmaVerisiJsondan(belge);
    ASSERT_TRUE(veri) << veri.hata().metin();
    // `ekTablolar` is held as raw JSON, so it compares equal to the input, null cell included.
    EXPECT_EQ(veri->ekTablolar, belge.at("ekTablolar"));
    EXPECT_EQ(veri->amortismanHesaplari, (std::vector<std::string>{"770.05", "730"}));
    // Writing restores the unknown members with their original values and adds `karsi` as null
    // although the input lacked it.
    const json yazilan = firmaVerisiJsona(*veri);
    EXPECT_EQ(yazilan.at("gelecekAlan"), belge.at("gelecekAlan"));
    EXPECT_EQ(yazilan.at("baskaBirSey"), 42);
    EXPECT_EQ(yazilan.at("ekTablolar"), belge.at("ekTablolar"));
    EXPECT_EQ(yazilan.at("karsi"), nullptr);
    EXPECT_EQ(*firmaVerisiJsondan(yazilan), *veri);

    // A document without `ekTablolar` still writes that member, as an empty array.
    const FirmaVerisi bos = *firmaVerisiJsondan(json::object());
    EXPECT_EQ(firmaVerisiJsona(bos).at("ekTablolar"), json::array());
}

// `b` sets only its id, so every other member is written from its default.
TEST(FirmaJson, ListeGidisDonus) {
    Firma a;
    a.id = "f1";
    a.ad = "Deneme A.Ş.";
    a.renk = "#1f7a5c";
    a.donemSayisi = 2;
    a.dosya = "/ev/deneme.dengemat";
    Firma b;
    b.id = "f2";
    const std::vector<Firma> firmalar = {a, b};
    const json j = firmalarJsona(firmalar);
    // An unset `dosya` is written as null.
    EXPECT_EQ(j.at(1).at("dosya"), nullptr);
    EXPECT_EQ(*firmalarJsondan(j), firmalar);
}

// The resolution is written with its member names; `hesaplar` is keyed by code.
TEST(HesapCozumuJson, UyelerVeGidisDonus) {
    // The rows mix the kinds of entries a trial balance can hold: a one-digit total-like code, a
    // parent 120 with balance 90, its sub-row 120.01 with 100 and a missing debit, an unrecognised
    // code A1, and a plain account 100. The codes 1 and A1 give no main account and fill
    // `toplamSatirlari` and `tanimsiz` with one entry each.
    const std::vector<MizanSatiri> satirlar = {{"1", "Dönen", 1.0, 1.0, 0.0},
                                               {"120", "Alıcılar", 90.0, 0.0, 90.0},
                                               {"120.01", "", std::nullopt, 0.0, 100.0},
                                               {"A1", "", 0.0, 0.0, 0.0},
                                               {"100", "", 5.0, 0.0, 5.0}};
    const HesapCozumu c = mizanCoz(satirlar);
    const json j = hesapCozumuJsona(c);
    // Only 100 and 120 become accounts. The JSON object keeps its keys sorted, so 100 comes first.
    EXPECT_EQ(j.at("hesaplar").size(), 2u);
    EXPECT_EQ(j.at("hesaplar").begin().key(), "100");
    // The missing debit on 120.01 carries through as null to account 120 and to `toplamBorc`,
    // while the credits, all present, total 0.
    EXPECT_EQ(j.at("hesaplar").at("120").at("borc"), nullptr);
    EXPECT_EQ(j.at("hesaplar").at("120").at("anaSatir").at("kod"), "120");
    // An account given only by its own row has no separate parent row recorded.
    EXPECT_EQ(j.at("hesaplar").at("100").at("anaSatir"), nullptr);
    EXPECT_EQ(j.at("toplamBorc"), nullptr);
    EXPECT_EQ(j.at("toplamAlacak"), 0.0);
    EXPECT_EQ(j.at("tutarsizlik"),
              json::parse(R"([{"kod": "120", "ana": 90.0, "altToplam": 100.0}])"));
    EXPECT_EQ(j.at("toplamSatirlari").size(), 1u);
    EXPECT_EQ(j.at("tanimsiz").size(), 1u);
    // 105 = 100 from 120.01 + 5 from 100: for 120 the sub-row total counts, not the parent's 90,
    // and the row coded 1 is left out.
    EXPECT_EQ(j.at("bakiyeToplami"), 105.0);
    EXPECT_EQ(*hesapCozumuJsondan(j), c);
}

// Lengths are recomputed from the table on reading.
TEST(HesapEslemeTablosuJson, UzunluklarYenidenHesaplanir) {
    // Both patches set 1029, so `cakisma` lists A then B. The distinct prefix lengths, longest
    // first, are 4 (1029) and 1 (7).
    const EslemeYamasi yamalar[] = {{"A", true, {{"1029", "108"}, {"7", ""}}},
                                    {"B", true, {{"1029", "109"}}}};
    const HesapEslemeTablosu t = eslemeTablosuKur(yamalar);
    const json j = hesapEslemeTablosuJsona(t);
    EXPECT_EQ(j.at("uzunluklar"), json::parse("[4, 1]"));
    EXPECT_EQ(j.at("cakisma"), json::parse(R"({"1029": ["A", "B"]})"));
    EXPECT_EQ(*hesapEslemeTablosuJsondan(j), t);

    // The stored `uzunluklar` of [9] is ignored and rebuilt from the table's keys as {4, 1}.
    const Sonuc<HesapEslemeTablosu> elle = hesapEslemeTablosuJsondan(
        json::parse(R"({"tablo": {"1029": "108", "7": ""}, "uzunluklar": [9]})"));
    ASSERT_TRUE(elle);
    EXPECT_EQ(elle->uzunluklar, (std::vector<std::size_t>{4, 1}));
}

TEST(IkiDilliMetinJson, GidisDonus) {
    const IkiDilliMetin m{"Bilanço", "Balance sheet"};
    // Two-language text is written as an object with exactly `tr` and `en`.
    EXPECT_EQ(ikiDilliMetinJsona(m), json::parse(R"({"tr": "Bilanço", "en": "Balance sheet"})"));
    EXPECT_EQ(*ikiDilliMetinJsondan(ikiDilliMetinJsona(m)), m);
}

} // namespace
} // namespace dengemat
