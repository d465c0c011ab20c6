// Company files: plain and locked forms, the checks on reading, and
// byte compatibility with an independent implementation of the locked form.
#include "base/dosya.h"
#include "formats/gzip.h"
#include "ortak/gecici_klasor.h"
#include "workspace/firma_dosyasi.h"
#include "workspace/kayitlar_json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace dengemat {
namespace {

using nlohmann::json;

// A fixed password, a 16-byte salt and a 12-byte IV make the locked output the same on every run,
// so it can be checked byte by byte.
const KilitGirdisi kilit{"mizan-2026!", std::string(16, '\x11'), std::string(12, '\x22')};

// Sample data with a Turkish name, a missing debit and a depreciation account list, to check that
// each one survives a round trip.
FirmaVerisi ornekVeri() {
    FirmaVerisi v;
    Donem d;
    d.id = "d1";
    d.ad = "2026/06";
    d.bitis = "2026-06-30";
    d.ay = 6;
    d.kaynak = "mizan.xlsx";
    d.satirlar = {{"100", "Kasa", 10.0, 0.0, 10.0}, {"120.01", "Alıcı Ç", std::nullopt, 1.5, -1.5}};
    v.donemler = {d};
    v.aktif = "d1";
    v.amortismanHesaplari = {"770.01"};
    return v;
}

TEST(FirmaDosyasi, PlainAndLockedFormsRoundTrip) {
    const FirmaVerisi veri = ornekVeri();
    // The same data is written once plain and once locked. The plain form is gzip and the locked
    // one is not, and both read back to equal data and the same save time.
    for (const bool kilitli : {false, true}) {
        auto bayt = firmaDosyasiUret({"Örnek A.Ş.", "1234567890"}, veri, "2026-12-15T10:00:00.000Z",
                                     kilitli ? std::optional(kilit) : std::nullopt);
        ASSERT_TRUE(bayt) << bayt.hata().metin();
        EXPECT_EQ(parolaKilitliMi(*bayt), kilitli);
        EXPECT_EQ(gzipMi(*bayt), !kilitli);
        auto okunan = firmaDosyasiOku(*bayt, kilitli ? std::optional<std::string>(kilit.parola)
                                                     : std::nullopt);
        ASSERT_TRUE(okunan) << okunan.hata().metin();
        EXPECT_EQ(okunan->firma.ad, "Örnek A.Ş.");
        EXPECT_EQ(okunan->firma.vkn, "1234567890");
        EXPECT_EQ(okunan->veri, veri);
        EXPECT_EQ(okunan->kayit, "2026-12-15T10:00:00.000Z");
    }
}

TEST(FirmaDosyasi, LockedLayout) {
    const std::string bayt = *parolaylaKilitle("icerik", kilit);
    // The layout is a 5-byte tag, a 4-byte iteration count, then the salt and the IV, followed by
    // the encrypted content.
    EXPECT_EQ(bayt.substr(0, 5), "DGMK1");
    EXPECT_EQ(bayt.substr(5, 4), std::string("\x00\x09\x27\xC0", 4)) << "600000 big-endian";
    EXPECT_EQ(bayt.substr(9, 16), kilit.tuz);
    EXPECT_EQ(bayt.substr(25, 12), kilit.iv);
    // 37 header bytes, plus the 6 content bytes, plus 16 more bytes.
    EXPECT_EQ(bayt.size(), 37u + 6u + 16u);
    EXPECT_EQ(*parolaKilidiAc(bayt, kilit.parola), "icerik");

    // A common password is refused with a bilingual message instead of being used to lock.
    auto zayif = parolaylaKilitle("x", {"12345678", kilit.tuz, kilit.iv});
    ASSERT_FALSE(zayif);
    EXPECT_EQ(zayif.hata().metin(),
              "Bu parola çok yaygın; kırma programlarının ilk denediklerinden. / This password is "
              "too common — cracking tools try it first.");
}

TEST(FirmaDosyasi, ReadingRefusals) {
    const FirmaVerisi veri = ornekVeri();
    const std::string kilitli = *firmaDosyasiUret({"A", ""}, veri, "t", kilit);
    // Gzips a JSON document the way a plain file is stored.
    auto belge = [](json j) { return *gzipSikistir(j.dump()); };
    const json iyiVeri = {{"donemler", json::array()}};
    // Copies of a good locked file in which only the iteration-count field is replaced, once with
    // 999 and once with every byte set. Reading refuses both as damaged.
    std::string sayac999 = kilitli;
    sayac999.replace(5, 4, std::string("\x00\x00\x03\xE7", 4));
    std::string sayacDev = kilitli;
    sayacDev.replace(5, 4, std::string("\xFF\xFF\xFF\xFF", 4));

    struct Durum {
        const char* ne;
        std::string bayt;
        std::optional<std::string> parola;
        const char* hata;
    };
    // The 40-byte cut is too short to hold the header and the 16 trailing bytes, so it reads as
    // damaged before any password check. A file cut at the end fails the same way as a wrong
    // password.
    const Durum durumlar[] = {
        {"locked, no password", kilitli, std::nullopt,
         "Dosya parolayla kilitli / File is password-locked"},
        {"wrong password", kilitli, "yanlis-parola-1",
         "Parola yanlış ya da dosya bozulmuş / Wrong "
         "password or the file is damaged"},
        {"truncated lock", kilitli.substr(0, 40), "x", "Dosya bozuk / File is damaged"},
        {"cut short", kilitli.substr(0, kilitli.size() - 3), kilit.parola,
         "Parola yanlış ya da dosya bozulmuş / Wrong password or the file is damaged"},
        {"999 iterations", sayac999, kilit.parola, "Dosya bozuk / File is damaged"},
        {"absurd iterations", sayacDev, kilit.parola, "Dosya bozuk / File is damaged"},
        {"not JSON", "merhaba", std::nullopt,
         "Dosya Dengemat biçiminde değil / Not a Dengemat file"},
        {"other format", belge({{"bicim", "baska"}, {"veri", iyiVeri}}), std::nullopt,
         "Dosya Dengemat biçiminde değil / Not a Dengemat file"},
        {"no data", belge({{"bicim", "dengemat"}}), std::nullopt,
         "Dosya Dengemat biçiminde değil / Not a Dengemat file"},
        {"periods not a list", belge({{"bicim", "dengemat"}, {"veri", {{"donemler", 3}}}}),
         std::nullopt, "Dosya Dengemat biçiminde değil / Not a Dengemat file"},
        {"newer", belge({{"bicim", "dengemat"}, {"surum", 2}, {"veri", iyiVeri}}), std::nullopt,
         "Dosya daha yeni bir sürümle kaydedilmiş / File saved by a newer version"},
        {"broken gzip", std::string("\x1f\x8b\x08\x00garbage", 11), std::nullopt,
         "Dosya Dengemat biçiminde değil / Not a Dengemat file"},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = firmaDosyasiOku(d.bayt, d.parola);
        ASSERT_FALSE(sonuc) << d.ne;
        // Only a prefix of the error text is compared, so a reason may follow it.
        EXPECT_EQ(sonuc.hata().metin().substr(0, std::string(d.hata).size()), d.hata) << d.ne;
    }
    // Wrong member types inside the data are refused with a reason.
    const auto tur = firmaDosyasiOku(
        belge({{"bicim", "dengemat"}, {"veri", {{"donemler", {{{"id", 5}}}}}}}), std::nullopt);
    // A member with the wrong type, an id given as a number, is refused with the format error
    // followed by a reason.
    ASSERT_FALSE(tur);
    EXPECT_EQ(tur.hata().metin().rfind("Dosya Dengemat biçiminde değil / Not a Dengemat file: ", 0),
              0u);
    // Unlocking text that has no lock header gives its own error.
    EXPECT_EQ(parolaKilidiAc("duz metin", "x").hata().metin(),
              "Dosya parolayla kilitli değil / File is not password-locked");
}

// A small file whose data nests 50,000 deep is refused with a clear error
// instead of crashing the program later.
TEST(FirmaDosyasi, DeeplyNestedDataIsRefused) {
    // The file is small once compressed, but its 50,000 levels sit under the data member. The
    // error must come from a nesting-depth limit in the parser.
    const std::string derin = R"({"bicim": "dengemat", "veri": {"donemler": [], "x": )" +
                              std::string(50'000, '[') + std::string(50'000, ']') + "}}";
    const auto sonuc = firmaDosyasiOku(*gzipSikistir(derin), std::nullopt);
    ASSERT_FALSE(sonuc);
    EXPECT_NE(sonuc.hata().metin().find("Document is nested too deeply"), std::string::npos)
        << sonuc.hata().metin();
}

TEST(FirmaDosyasi, OlderNameAndUncompressedFilesOpen) {
    const json belge = {{"bicim", "falvimora"},
                        {"surum", 1},
                        {"firma", {{"ad", "Eski"}, {"vkn", ""}}},
                        {"veri", {{"donemler", json::array()}, {"aktif", nullptr}}}};
    // An older format name and raw JSON that is not gzip-compressed both open.
    const auto okunan = firmaDosyasiOku(belge.dump(), std::nullopt);
    ASSERT_TRUE(okunan) << okunan.hata().metin();
    EXPECT_EQ(okunan->firma.ad, "Eski");
}

// Our locked file opens in an independent implementation, and one made by it
// opens here.
TEST(FirmaDosyasi, LockedFilesMatchAnIndependentImplementation) {
    // The test is skipped when the Python cryptography package is missing, because the other
    // implementation needs it.
    if (std::system("/usr/bin/python3 -c 'import cryptography' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-cryptography is installed by scripts/kur";
    test::GeciciKlasor klasor;
    const std::string betik = std::string(DENGEMAT_FIXTURES) + "/../araclar/dgmk1.py";
    const FirmaVerisi veri = ornekVeri();
    const auto bizim = klasor / "bizim.dengemat";
    ASSERT_TRUE(dosyaYazAtomik(bizim, *firmaDosyasiUret({"Çağ Ltd", "1"}, veri, "t", kilit)));
    const std::string cikti = (klasor / "acik.json").string();
    // The password is piped in on standard input, and the script's ac command writes the opened
    // JSON to a file.
    const std::string ac = "printf '%s' '" + kilit.parola + "' | /usr/bin/python3 " + betik +
                           " ac " + bizim.string() + " > " + cikti;
    ASSERT_EQ(std::system(ac.c_str()), 0);
    const json acilan = json::parse(*dosyaOku(cikti));
    EXPECT_EQ(acilan["firma"]["ad"], "Çağ Ltd");
    // Non-ASCII names arriving intact show that the script read the same layout and payload.
    EXPECT_EQ(acilan["veri"]["donemler"][0]["satirlar"][1]["ad"], "Alıcı Ç");

    const auto kaynak = klasor / "kaynak.json";
    // A document built here with the same members a plain file holds, for the script to lock with
    // a password of its own.
    json belge = {{"bicim", "dengemat"},
                  {"surum", 1},
                  {"urun", "Dengemat"},
                  {"firma", {{"ad", "Dış Üretim"}, {"vkn", "9"}}},
                  {"veri", firmaVerisiJsona(veri)}};
    ASSERT_TRUE(dosyaYazAtomik(kaynak, belge.dump()));
    const auto onlarin = klasor / "onlarin.dengemat";
    const std::string kilitle = "printf '%s' 'baska-parola-9' | /usr/bin/python3 " + betik +
                                " kilitle " + kaynak.string() + " " + onlarin.string();
    ASSERT_EQ(std::system(kilitle.c_str()), 0);
    const auto okunan = firmaDosyasiOku(*dosyaOku(onlarin), std::string("baska-parola-9"));
    ASSERT_TRUE(okunan) << okunan.hata().metin();
    EXPECT_EQ(okunan->firma.ad, "Dış Üretim");
    // Data locked by the script reads back equal here, so both sides agree on the layout and on
    // how the password is handled.
    EXPECT_EQ(okunan->veri, veri);
}

} // namespace
} // namespace dengemat
