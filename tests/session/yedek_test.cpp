/*
 * Tests the backup feature: the file-name builder yedekDosyaAdi, the schedule check
 * otomatikYedekZamani, and whole backup runs on a session opened through the OturumTesti fixture.
 * A run from yedekAl writes one file per company into the configured or default folder. It reports
 * what was written and what failed, and leaves a YedekKaydi that yedekKaydi reads back.
 * yedekAyarla changes the folder, schedule and lock password. It checks a new password with
 * parolaKuraliDenetle before changing anything, and the stored password must survive reopening the
 * session without showing in plain text under the data folder.
 */
#include "base/dosya.h"
#include "oturum_fixture.h"
#include "workspace/firma_dosyasi.h"
#include "workspace/parola.h"

namespace dengemat {
namespace {

using test::OturumTesti;
namespace fs = std::filesystem;

TEST(YedekDosyaAdi, UnsafeCharactersBecomeOneBlank) {
    // Each run of refused characters becomes a single blank. Here "A/B" gives one blank, ":" one,
    // and the whole run "*?\"<>|" between C and D also only one, so the result is four letters
    // with one space between each.
    EXPECT_EQ(yedekDosyaAdi("A/B:C*?\"<>|D", "2026-12-15"), "A B C D 2026-12-15.dengemat");
    // A name that is empty after replacing and trimming falls back to "Firma" instead of yielding
    // a file name that starts with the date.
    EXPECT_EQ(yedekDosyaAdi(" ///  ", "2026-12-15"), "Firma 2026-12-15.dengemat");
    // Non-ASCII letters are kept as they are; only the refused separators are replaced.
    EXPECT_EQ(yedekDosyaAdi("Öz Çelik", "2026-12-15"), "Öz Çelik 2026-12-15.dengemat");
}

TEST(OtomatikYedek, RunsOnTheSeventhDayNotTheSixth) {
    // A fixed instant keeps the day arithmetic below independent of the real clock.
    const auto son = std::chrono::system_clock::from_time_t(1'765'800'000);
    YedekKaydi kayit;
    kayit.otomatik = true;
    // With automatic backups on and no recorded last backup, a backup is due at once.
    EXPECT_TRUE(otomatikYedekZamani(kayit, son)) << "never backed up";
    kayit.son = "2025-12-15T12:00:00.000Z";
    // Six days past the reference instant is not yet due and seven days is, which fixes where the
    // boundary falls relative to the recorded last backup.
    EXPECT_FALSE(otomatikYedekZamani(kayit, son + std::chrono::hours(24 * 6)));
    EXPECT_TRUE(otomatikYedekZamani(kayit, son + std::chrono::hours(24 * 7)));
    kayit.otomatik = false;
    // With otomatik off no backup is ever due, even thirty days on.
    EXPECT_FALSE(otomatikYedekZamani(kayit, son + std::chrono::hours(24 * 30)));
}

// The fixture's session already holds one company named Firmam (the failure message in the last
// test shows it), so adding Firmam again makes two companies with the same name.
TEST_F(OturumTesti, BackupWritesOneFilePerCompanyEvenWithSameNames) {
    auto o = oturumAc();
    ASSERT_TRUE(o->firmaEkle("Firmam", ""));
    ASSERT_TRUE(o->firmaEkle("Üçüncü", ""));
    auto sonuc = o->yedekAl();
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    // Three files: the fixture's company plus the two added here.
    ASSERT_EQ(sonuc->yazilanlar.size(), 3u);
    EXPECT_EQ(sonuc->mesaj.tr, "3 firma yedeklendi");
    std::set<std::string> adlar;
    for (const auto& yol : sonuc->yazilanlar) {
        // No folder was configured, so every file goes to the default backup folder under the
        // fixture's Belgeler directory.
        EXPECT_EQ(fs::path(yol).parent_path(), klasor / "Belgeler/Dengemat Yedek");
        adlar.insert(fs::path(yol).filename().string());
        // Each file parses as a company file with no password, since this session's backups are
        // not locked.
        EXPECT_TRUE(firmaDosyasiOku(*dosyaOku(yol), std::nullopt));
    }
    EXPECT_EQ(adlar.size(), 3u) << "same-named companies must not overwrite each other";
    // The uniquely named company gets the plain name-plus-date form that yedekDosyaAdi builds.
    EXPECT_TRUE(adlar.count("Üçüncü 2025-12-15.dengemat"));
    const YedekKaydi kayit = o->yedekKaydi();
    // A successful run records its timestamp and the list of files it wrote.
    EXPECT_EQ(kayit.son, "2025-12-15T12:00:00.000Z");
    EXPECT_EQ(kayit.sonDosyalar.size(), 3u);
}

TEST_F(OturumTesti, LockedBackupsKeepThePasswordWrapped) {
    auto o = oturumAc();
    const std::string kutu = (klasor / "yedekler").string();
    ASSERT_TRUE(o->yedekAyarla(true, " " + kutu + " ", true, std::string("yedek-parolasi-1")));
    auto sonuc = o->yedekAl();
    ASSERT_TRUE(sonuc);
    ASSERT_EQ(sonuc->yazilanlar.size(), 1u);
    const std::string bayt = *dosyaOku(sonuc->yazilanlar[0]);
    // The written bytes carry the password lock, and only opening with the same password succeeds.
    EXPECT_TRUE(parolaKilitliMi(bayt));
    EXPECT_TRUE(firmaDosyasiOku(bayt, std::string("yedek-parolasi-1")));

    // Dropping and reopening the session proves the settings come back from storage, not from
    // memory.
    o.reset();
    o = oturumAc();
    const YedekKaydi kayit = o->yedekKaydi();
    EXPECT_EQ(kayit.parola, "yedek-parolasi-1") << "survives a restart";
    EXPECT_EQ(kayit.klasor, kutu);
    // The JSON meant for the screen leaves the password out entirely.
    EXPECT_FALSE(kayit.ekranJsonu().contains("parola"));
    // Not in the clear anywhere in the data folder.
    for (const auto& girdi : fs::recursive_directory_iterator(klasor / "veri"))
        if (girdi.is_regular_file()) {
            // The raw bytes of every file under veri are searched, so a password stored anywhere
            // in plain form would be caught.
            EXPECT_EQ(dosyaOku(girdi.path())->find("yedek-parolasi-1"), std::string::npos)
                << girdi.path();
        }
}

// A password the backups would refuse is refused when it is set, and the
// settings stay as they were.
TEST_F(OturumTesti, ABackupPasswordBreakingTheRulesIsRefusedWhenSet) {
    auto o = oturumAc();
    // First a valid password is set with automatic backups off; this is the state that must
    // survive the refused call.
    ASSERT_TRUE(o->yedekAyarla(false, "", true, std::string("yedek-parolasi-1")));
    const Durum zayif = o->yedekAyarla(true, "", true, std::string("123"));
    ASSERT_FALSE(zayif);
    // The error text equals what parolaKuraliDenetle gives for the same password, so setting and
    // checking share one rule.
    EXPECT_EQ(zayif.hata().tr, parolaKuraliDenetle("123")->tr);
    const YedekKaydi kayit = o->yedekKaydi();
    EXPECT_EQ(kayit.parola, "yedek-parolasi-1");
    // otomatik stays off, so the refused call changed none of the settings, not only the password.
    EXPECT_FALSE(kayit.otomatik);
}

TEST_F(OturumTesti, ABackupFailureIsRecordedPerCompany) {
    auto o = oturumAc();
    // A regular file named "engel" sits where the backup folder would need a directory, so
    // creating "engel/alt" must fail.
    ASSERT_TRUE(dosyaYazAtomik(klasor / "engel", "dosya"));
    ASSERT_TRUE(o->yedekAyarla(false, (klasor / "engel/alt").string(), false, std::nullopt));
    auto sonuc = o->yedekAl();
    // The run as a whole still succeeds; a failure is reported per company in hatalar rather than
    // as an error of yedekAl.
    ASSERT_TRUE(sonuc);
    EXPECT_TRUE(sonuc->yazilanlar.empty());
    ASSERT_EQ(sonuc->hatalar.size(), 1u);
    EXPECT_EQ(sonuc->mesaj.tr, "0 dosya yazıldı, 1 firma başarısız");
    const YedekKaydi kayit = o->yedekKaydi();
    // No file was written, so no last-backup time is recorded, and sonHata names the failing
    // company first.
    EXPECT_FALSE(kayit.son.has_value());
    EXPECT_EQ(kayit.sonHata->rfind("Firmam: ", 0), 0u);
}

} // namespace
} // namespace dengemat
