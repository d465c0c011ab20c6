// The company store: the document round trip, refusals that keep the old
// document, deletion and recovery, the listing, and that the files really are
// encrypted.
#include "base/dosya.h"
#include "ortak/gecici_klasor.h"
#include "store/firma_deposu.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace dengemat {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets a fresh temporary folder and a clock value the store reads through a callback;
// depo with a different key folder stands for a different user.
class FirmaDeposuTesti : public ::testing::Test {
protected:
    FirmaDeposu depo(const std::string& anahtarKlasoru = "ayar") {
        auto anahtar = KullaniciAnahtari::yukleVeyaOlustur(klasor / (anahtarKlasoru + "/ana"));
        EXPECT_TRUE(anahtar);
        // The lambda reads saniye on every call, so the store's timestamps, such as the suffixes
        // on deleted files, follow this field; it stays at its initial value in every test here.
        return FirmaDeposu(klasor.yol(), std::move(*anahtar), [this] { return saniye; });
    }

    // Opens a company database the way the store does, to inspect or tamper.
    Baglanti hamAc(const std::string& id) {
        // The key is reloaded from the same folder depo uses by default.
        auto ua = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana");
        const auto sarili = *dosyaOku(klasor / ("firmalar/" + id + ".anahtar"));
        // The company's wrapped key is unwrapped with firmaAnahtariEkVerisi, and the database is
        // then opened read-write with the result.
        auto anahtar = ua.ac(sarili, firmaAnahtariEkVerisi);
        auto db =
            sifreliAc(klasor / ("firmalar/" + id + ".db"), *anahtar, Baglanti::Kip::okumaYazma);
        EXPECT_TRUE(db);
        return std::move(*db);
    }

    // The period array is put under "donemler" on top of the extra members, replacing any
    // "donemler" the extras carried.
    static json belge(json donemler, json ek = json::object()) {
        json b = ek;
        b["donemler"] = std::move(donemler);
        return b;
    }

    test::GeciciKlasor klasor;
    std::int64_t saniye = 1'700'000'000;
};

TEST_F(FirmaDeposuTesti, ReadingACompanyNeverWrittenAnswersNoneAndCreatesNothing) {
    auto d = depo();
    auto sonuc = d.oku("hic-yazilmadi");
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    EXPECT_FALSE(sonuc->has_value());
    // A read of an unknown id creates no folder, so reading alone leaves the disk as it was.
    EXPECT_FALSE(fs::exists(klasor / "firmalar"));
}

TEST_F(FirmaDeposuTesti, DocumentRoundTripFollowsTheStorageRules) {
    auto d = depo();
    const json donemler = json::array(
        {{{"id", "d1"},
          {"ad", "2026/06"},
          {"bitis", "2026-06-30"},
          {"ay", 6.9},
          {"kaynak", "mizan.xlsx"},
          {"demo", true},
          {"satirlar",
           {{{"kod", "100"},
             {"ad", "Kasa"},
             {"borc", 10.5},
             {"alacak", 0},
             {"bakiye", 10.5},
             {"fazla", "atılır"}},
            {{"kod", "120.01"}, {"ad", "Müşteri Ç"}, {"bakiye", -3.25}}}}},
         {{"id", "d2"}, {"ad", "2025/12"}, {"bitis", "2025-12-31"}, {"satirlar", json::array()}}});
    // amortismanHesaplari is an extra top-level member that must come back unchanged.
    ASSERT_TRUE(d.yaz("f1", belge(donemler, {{"amortismanHesaplari", {"770.01"}}})));

    const json okunan = **d.oku("f1");
    // Head members that were never written read back as null.
    EXPECT_EQ(okunan["aktif"], nullptr);
    EXPECT_EQ(okunan["karsi"], nullptr);
    EXPECT_EQ(okunan["amortismanHesaplari"], json({"770.01"}));
    const json& d1 = okunan["donemler"][0];
    EXPECT_EQ(d1["kaynak"], "mizan.xlsx") << "other period members survive";
    // The document keeps ay as 6.9, while the database column stores it as the integer 6 (checked
    // below).
    EXPECT_EQ(d1["ay"], 6.9) << "the period's own JSON keeps its value";
    const json& satirlar = d1["satirlar"];
    ASSERT_EQ(satirlar.size(), 2u);
    // Only kod, ad, borc, alacak and bakiye are kept, so "fazla" is dropped; an integer 0 for
    // alacak comes back as 0.0.
    EXPECT_EQ(
        satirlar[0],
        json({{"kod", "100"}, {"ad", "Kasa"}, {"borc", 10.5}, {"alacak", 0.0}, {"bakiye", 10.5}}))
        << "members other than the five are dropped";
    // A row without borc gets no borc back; a missing amount is not filled with 0.
    EXPECT_EQ(satirlar[1]["borc"], nullptr);
    EXPECT_EQ(satirlar[1]["ad"], "Müşteri Ç");
    EXPECT_EQ(okunan["donemler"][1]["satirlar"], json::array());

    auto db = hamAc("f1");
    auto ay = db.hazirla("SELECT ay, demo FROM donem ORDER BY sira");
    ASSERT_TRUE(ay->adim());
    // The rows come in array order through sira. For the first period, 6.9 is stored as 6 and demo
    // true as 1.
    EXPECT_EQ(ay->tamsayi(0), 6) << "ay is truncated towards zero";
    EXPECT_EQ(ay->tamsayi(1), 1);
    ASSERT_TRUE(*ay->adim());
    // The second period had no ay, so it is stored as 12.
    EXPECT_EQ(ay->tamsayi(0), 12) << "a missing ay is stored as 12";
}

TEST_F(FirmaDeposuTesti, EmptyPeriodListRoundTrips) {
    auto d = depo();
    ASSERT_TRUE(d.yaz("f1", belge(json::array(), {{"ekTablolar", {{"x", 1}}}})));
    const json okunan = **d.oku("f1");
    EXPECT_EQ(okunan["donemler"], json::array());
    EXPECT_EQ(okunan["ekTablolar"], json({{"x", 1}}));
    EXPECT_EQ(okunan["aktif"], nullptr);
}

// A good document with period "ilk" and aktif "a" is stored first; after each refused write it
// must still read back whole, so a refusal leaves no partial change.
TEST_F(FirmaDeposuTesti, ABadWriteIsRefusedAndTheEarlierDocumentStays) {
    auto d = depo();
    const json iyi = belge(json::array({{{"id", "a"}, {"ad", "ilk"}}}), {{"aktif", "a"}});
    ASSERT_TRUE(d.yaz("f1", iyi));
    struct Durum {
        json belge;
        std::string hata;
    };
    // The cases are: duplicate period ids (refused by the database's UNIQUE constraint), missing
    // or non-array donemler, a non-object period, an empty or non-string id, a non-object
    // document, and rows whose bakiye is missing or a string, or which are not objects. Row
    // messages give the period id and the 1-based row position, so the plain string in the second
    // place reports "y #2".
    const Durum durumlar[] = {
        {belge(json::array({{{"id", "x"}}, {{"id", "x"}}})), "UNIQUE constraint failed"},
        {json{{"aktif", "a"}}, "donemler dizisi yok / missing periods array"},
        {json{{"donemler", "yok"}}, "donemler dizisi yok / missing periods array"},
        {belge(json::array({{{"id", "y"}}, 5})), "dönem nesne değil / period is not an object"},
        {belge(json::array({{{"id", ""}}})), "dönem kimliği boş / empty period id"},
        {belge(json::array({{{"id", 7}}})), "dönem kimliği boş / empty period id"},
        {json::array(), "JSON: not an object"},
        // A balance is never made up: a row without one is refused, not stored as 0.
        {belge(json::array({{{"id", "y"}, {"satirlar", {{{"kod", "320"}}}}}})),
         "satırın bakiyesi yok / row has no balance: y #1"},
        {belge(json::array({{{"id", "y"}, {"satirlar", {{{"kod", "320"}, {"bakiye", "5"}}}}}})),
         "satırın bakiyesi yok / row has no balance"},
        {belge(json::array(
             {{{"id", "y"}, {"satirlar", {{{"kod", "100"}, {"bakiye", 1}}, "satır"}}}})),
         "satırın bakiyesi yok / row has no balance: y #2"},
    };
    for (const Durum& dur : durumlar) {
        const auto sonuc = d.yaz("f1", dur.belge);
        ASSERT_FALSE(sonuc) << dur.belge.dump();
        EXPECT_NE(sonuc.hata().metin().find(dur.hata), std::string::npos) << sonuc.hata().metin();
        // The earlier document is read again after each refusal, not just once at the end.
        const json okunan = **d.oku("f1");
        EXPECT_EQ(okunan["donemler"][0]["ad"], "ilk") << dur.belge.dump();
        EXPECT_EQ(okunan["aktif"], "a");
    }
}

// ustBilgiYaz replaces the head members only; the stored periods must stay identical.
TEST_F(FirmaDeposuTesti, TheHeadIsWrittenWithoutTouchingThePeriods) {
    auto d = depo();
    const json donemler = json::array(
        {{{"id", "d1"}, {"ad", "2026/06"}, {"satirlar", {{{"kod", "100"}, {"bakiye", 1.5}}}}}});
    ASSERT_TRUE(d.yaz("f1", belge(donemler, {{"aktif", "d1"}, {"gelecek", 7}})));
    const json once = **d.oku("f1");
    // aktif is cleared with null and karsi is set, while gelecek is carried as an unknown member.
    ASSERT_TRUE(d.ustBilgiYaz("f1", {{"aktif", nullptr}, {"karsi", "d1"}, {"gelecek", 7}}));
    const json sonra = **d.oku("f1");
    EXPECT_EQ(sonra["donemler"], once["donemler"]);
    EXPECT_EQ(sonra["aktif"], nullptr);
    EXPECT_EQ(sonra["karsi"], "d1");
    EXPECT_EQ(sonra["gelecek"], 7);

    // A head carrying donemler is refused, since writing it through this call would drop the
    // stored periods.
    const auto hatali = d.ustBilgiYaz("f1", {{"donemler", json::array()}});
    ASSERT_FALSE(hatali) << "a head carrying periods would drop them";
    // The id is checked here too, so a path-like id is refused before anything is written.
    EXPECT_FALSE(d.ustBilgiYaz("../x", json::object()));
    EXPECT_EQ((**d.oku("f1"))["donemler"], once["donemler"]);
}

// The refused ids are: empty, with a slash, with "..", non-ASCII, with a space, and 65 characters
// long. Each of oku, yaz and sil refuses them with the same message for reading.
TEST_F(FirmaDeposuTesti, InvalidIdsAreRefusedEverywhere) {
    auto d = depo();
    for (const std::string& id :
         std::vector<std::string>{"", "a/b", "../x", "ç", "a b", std::string(65, 'a')}) {
        EXPECT_EQ(d.oku(id).hata().metin(), "geçersiz firma kimliği / invalid company id: " + id);
        EXPECT_FALSE(d.yaz(id, belge(json::array())));
        EXPECT_FALSE(d.sil(id));
    }
    // 64 characters is accepted, so the length limit sits between 64 and 65.
    EXPECT_TRUE(d.yaz(std::string(64, 'a'), belge(json::array())));
    // The refused "a/b" created no folder "a" next to the store.
    EXPECT_FALSE(fs::exists(klasor / "a"));
}

TEST_F(FirmaDeposuTesti, AnotherUsersKeyOrAMissingKeyCannotOpenTheCompany) {
    {
        auto d = depo();
        ASSERT_TRUE(d.yaz("f1", belge(json::array())));
    }
    // The key folder differs, so the company key wrapped for the first user cannot be unwrapped;
    // the message starts with a fixed text and ends with a detail.
    auto yabanci = depo("baska-kullanici");
    const auto sonuc = yabanci.oku("f1");
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin().rfind("anahtar çözülemedi (başka kullanıcı hesabı/bilgisayar?) "
                                         "/ key could not be unlocked (different user account or "
                                         "computer?): ",
                                         0),
              0u)
        << sonuc.hata().metin();

    // With the key file removed, the database file remains alone.
    fs::remove(klasor / "firmalar/f1.anahtar");
    const auto anahtarsiz = depo().oku("f1");
    EXPECT_EQ(anahtarsiz.hata().metin(),
              "veritabanı var ama anahtarı yok / database exists but its key is missing");
    // The refused read does not make a fresh key, which would otherwise stand beside a database it
    // cannot open.
    EXPECT_FALSE(fs::exists(klasor / "firmalar/f1.anahtar")) << "no new key over an old database";
}

// "2" and "+10" are refused as newer; "abc", "1" and "-5" still open.
TEST_F(FirmaDeposuTesti, SchemaVersionFromANewerProgramIsRefused) {
    for (const auto& [surum, acilir] :
         {std::pair{"2", false}, {"abc", true}, {"1", true}, {"+10", false}, {"-5", true}}) {
        // The id comes from hashing the version text, so each case writes its own company; the
        // hash is printed as digits, which keeps the id valid.
        const std::string id = std::string("s") + std::to_string(std::hash<std::string>{}(surum));
        {
            auto d = depo();
            ASSERT_TRUE(d.yaz(id, belge(json::array())));
        }
        {
            auto db = hamAc(id);
            // The schema version is overwritten straight in the meta table after the store that
            // wrote it has been closed.
            ASSERT_TRUE(db.calistir(std::string("UPDATE meta SET deger = '") + surum +
                                    "' WHERE anahtar = 'sema_surum'"));
        }
        const auto sonuc = depo().oku(id);
        EXPECT_EQ(static_cast<bool>(sonuc), acilir) << surum;
        if (!acilir) {
            EXPECT_EQ(sonuc.hata().metin(), "dosya daha yeni bir Dengemat sürümüyle yazılmış / "
                                            "file written by a newer Dengemat");
        }
    }
}

// Deleting moves a company's .db and .anahtar into firmalar/silinenler, named by its id plus a
// seconds suffix from the clock.
TEST_F(FirmaDeposuTesti, DeleteAndRestore) {
    auto d = depo();
    const std::string uzun(64, 'u');
    // The 64-character id checks restores where adding a suffix would pass the id length limit.
    for (const std::string& id : {std::string("f1"), uzun}) {
        ASSERT_TRUE(d.yaz(id, belge(json::array({{{"id", "p"}, {"ad", id.substr(0, 3)}}}))));
        ASSERT_TRUE(d.sil(id));
        // Deleted again in the same second: the first recycled copy stays.
        ASSERT_TRUE(d.yaz(id, belge(json::array())));
        // The clock has not moved, yet the second copy gets the next second as its suffix, so
        // neither copy overwrites the other.
        ASSERT_TRUE(d.sil(id));
    }
    EXPECT_TRUE(fs::exists(klasor / "firmalar/silinenler/f1-1700000000.db"));
    EXPECT_TRUE(fs::exists(klasor / "firmalar/silinenler/f1-1700000001.db"));
    EXPECT_TRUE(fs::exists(klasor / "firmalar/silinenler/f1-1700000000.anahtar"));
    EXPECT_FALSE(fs::exists(klasor / "firmalar/f1.db"));

    // geriGetir takes a deleted file's name without extension and restores it under the original
    // id, which is free at this point.
    auto geri = d.geriGetir("f1-1700000000");
    ASSERT_TRUE(geri) << geri.hata().metin();
    EXPECT_EQ(*geri, "f1");
    EXPECT_EQ((**d.oku("f1"))["donemler"][0]["ad"], "f1");

    // The id is in use now: the second copy comes back under a recovery id.
    auto ikinci = d.geriGetir("f1-1700000001");
    ASSERT_TRUE(ikinci);
    // The recovery id is the original id, "-kurtarma-" and the clock seconds.
    EXPECT_EQ(*ikinci, "f1-kurtarma-1700000000");
    EXPECT_TRUE(d.oku(*ikinci));

    ASSERT_TRUE(d.yaz(uzun, belge(json::array())));
    // The long id is in use again, and the original id plus the recovery suffix would pass 64
    // characters, so the result must still be a valid id.
    auto uzunGeri = d.geriGetir(uzun + "-1700000000");
    ASSERT_TRUE(uzunGeri);
    // The restored content is the first deleted copy, whose period name was the id's first three
    // characters.
    EXPECT_TRUE(gecerliFirmaKimligi(*uzunGeri)) << *uzunGeri;
    EXPECT_EQ((**d.oku(*uzunGeri))["donemler"][0]["ad"], "uuu");

    // Names with "..", slashes, backslashes or a colon are refused before any path is built, and
    // so is the empty name.
    for (const char* kotu : {"../f1-1", "a/b", "a\\b", "c:x", ""}) {
        const auto s = d.geriGetir(kotu);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.hata().metin(), std::string("geçersiz dosya adı / invalid file name: ") + kotu);
    }
    // A well-formed but absent name reports the full path of the .db it looked for in silinenler.
    EXPECT_EQ(d.geriGetir("yok-1").hata().metin(),
              "dosya bulunamadı / file not found: " +
                  (klasor / "firmalar/silinenler/yok-1.db").string());
}

// The listing covers a live company, a deleted one, and a database with no key file, and it must
// not write to any of them.
TEST_F(FirmaDeposuTesti, ListingShowsLiveAndDeletedFilesAndChangesNothing) {
    auto d = depo();
    ASSERT_TRUE(d.yaz("canli", belge(json::array({{{"id", "1"}, {"ad", "2025/12"}},
                                                  {{"id", "2"}, {"ad", "2026/06"}}}))));
    ASSERT_TRUE(d.yaz("silinen", belge(json::array())));
    ASSERT_TRUE(d.sil("silinen"));
    // A .db with no matching .anahtar stands for a database whose key is lost.
    ASSERT_TRUE(dosyaYazAtomik(klasor / "firmalar/anahtarsiz.db", "x"));
    const std::string once = *dosyaOku(klasor / "firmalar/canli.db");

    const auto liste = d.disktekiFirmalar();
    // Three entries: the live company, the single deleted copy, and the keyless file.
    ASSERT_EQ(liste.size(), 3u);
    std::map<std::string, FirmaDosyasiGirdisi> adla;
    for (const auto& g : liste)
        adla[g.id] = g;
    EXPECT_TRUE(adla["canli"].acilabilir);
    EXPECT_EQ(adla["canli"].donemler, (std::vector<std::string>{"2025/12", "2026/06"}));
    EXPECT_FALSE(adla["canli"].silinmis);
    // A deleted company is listed under its file name with suffix, marked silinmis, and still
    // openable.
    EXPECT_TRUE(adla["silinen-1700000000"].silinmis);
    EXPECT_TRUE(adla["silinen-1700000000"].acilabilir);
    // The keyless database is listed as not openable with a note, rather than being left out.
    EXPECT_FALSE(adla["anahtarsiz"].acilabilir);
    EXPECT_EQ(adla["anahtarsiz"].not_, "anahtar dosyası yok / key file missing");
    EXPECT_EQ(adla["canli"].json()["donem_sayisi"], 2);
    // The live database's bytes are unchanged, so listing opened it without writing.
    EXPECT_EQ(*dosyaOku(klasor / "firmalar/canli.db"), once);
}

TEST_F(FirmaDeposuTesti, FilesAreEncrypted) {
    auto d = depo();
    const std::string iz = "GIZLI-MUSTERI-ADI-7781";
    ASSERT_TRUE(d.yaz(
        "f1", belge(json::array({{{"id", "p"},
                                  {"ad", iz},
                                  {"satirlar", {{{"kod", "120"}, {"ad", iz}, {"bakiye", 1}}}}}}),
                    {{"not", iz}})));
    const std::string bayt = *dosyaOku(klasor / "firmalar/f1.db");
    // Neither the marker nor the plain SQLite file header appears in the raw bytes.
    EXPECT_EQ(bayt.find(iz), std::string::npos);
    EXPECT_EQ(bayt.find("SQLite format 3"), std::string::npos);
    // The wrapped key file always has the same length, 65 bytes.
    EXPECT_EQ((*dosyaOku(klasor / "firmalar/f1.anahtar")).size(), 5u + 12u + 32u + 16u);

    // The plain sqlite3 tool cannot read it.
    if (std::system("command -v sqlite3 >/dev/null 2>&1") == 0) {
        const std::string komut = "sqlite3 '" + (klasor / "firmalar/f1.db").string() +
                                  "' 'SELECT count(*) FROM sqlite_master' >/dev/null 2>&1";
        EXPECT_NE(std::system(komut.c_str()), 0);
    }
    // durum reports the company count and an engine string that starts with "SQLCipher 3.".
    const json durum = d.durum();
    EXPECT_EQ(durum["firma_sayisi"], 1);
    EXPECT_EQ(durum["motor"].get<std::string>().rfind("SQLCipher 3.", 0), 0u) << durum.dump();
}

// A child process rewrites a large document in a loop, with every row's bakiye equal to the turn
// number, and is killed partway through.
TEST_F(FirmaDeposuTesti, AKilledWriterLeavesAReadableDocument) {
    auto buyuk = [](int tur) {
        json satirlar = json::array();
        // 20000 rows make each write long enough that the kill most likely lands in the middle of
        // one.
        for (int i = 0; i < 20000; ++i)
            satirlar.push_back({{"kod", "120." + std::to_string(i)}, {"bakiye", tur}});
        return belge(
            json::array({{{"id", "p"}, {"ad", std::to_string(tur)}, {"satirlar", satirlar}}}));
    };
    {
        auto d = depo();
        ASSERT_TRUE(d.yaz("f1", buyuk(0)));
    }
    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        auto d = depo();
        for (int tur = 1;; ++tur)
            if (!d.yaz("f1", buyuk(tur))) _exit(3);
    }
    // The child is given 0.7 seconds of writing before it is killed.
    usleep(700'000);
    kill(cocuk, SIGKILL);
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    ASSERT_TRUE(WIFSIGNALED(durum)) << "the writer was still writing when killed";

    auto okunan = depo().oku("f1");
    ASSERT_TRUE(okunan) << okunan.hata().metin();
    const json& donem = (**okunan)["donemler"][0];
    // The period name records which turn wrote it; every row's balance must equal that turn, so
    // what is read comes from one whole write.
    const double tur = std::stod(donem["ad"].get<std::string>());
    ASSERT_EQ(donem["satirlar"].size(), 20000u);
    for (const json& satir : donem["satirlar"])
        ASSERT_EQ(satir["bakiye"], tur) << "no mixed document";
}

// A write that died after changing the file leaves a journal that must be
// rolled back; the recovery list does so and lists the company as readable,
// with the document as it was before that write.
TEST_F(FirmaDeposuTesti, TheListingRecoversAStoreWithALeftoverJournal) {
    json satirlar = json::array();
    for (int i = 0; i < 20000; ++i)
        satirlar.push_back({{"kod", "120." + std::to_string(i)}, {"bakiye", 7}});
    {
        auto d = depo();
        ASSERT_TRUE(d.yaz(
            "f1", belge(json::array({{{"id", "p"}, {"ad", "önce"}, {"satirlar", satirlar}}}))));
    }
    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        // A tiny cache spills the change into the file mid-transaction; the
        // process then dies without committing.
        Baglanti db = hamAc("f1");
        // The two statements delete every row and rename the period inside an open transaction.
        const bool yazdi = db.calistir("PRAGMA cache_size = 1; BEGIN; DELETE FROM mizan_satiri;") &&
                           db.calistir("UPDATE donem SET ad = 'yarım'");
        // _exit leaves without a commit or a close; status 0 means both statements ran.
        _exit(yazdi ? 0 : 3);
    }
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    // The leftover journal shows the file was changed mid-transaction.
    ASSERT_TRUE(fs::exists(klasor / "firmalar/f1.db-journal"));

    // The listing must roll the journal back: the period name is "önce", not "yarım".
    const auto liste = depo().disktekiFirmalar();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_TRUE(liste[0].acilabilir) << liste[0].not_.value_or("");
    EXPECT_EQ(liste[0].donemler, std::vector<std::string>{"önce"});
    const auto okunan = depo().oku("f1");
    ASSERT_TRUE(okunan) << okunan.hata().metin();
    // The rolled-back document has all 20000 rows again, so the uncommitted delete is gone.
    EXPECT_EQ((**okunan)["donemler"][0]["satirlar"].size(), 20000u);
}

} // namespace
} // namespace dengemat
