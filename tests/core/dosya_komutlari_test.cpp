// The file commands as the screens call them, through the command table.
#include "base/dosya.h"
#include "core/dosya_komutlari.h"
#include "core/yuzde_kodlama.h"
#include "ortak/gecici_klasor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace dengemat {
namespace {

using test::GeciciKlasor;

// Tests the file commands through a KomutTablosu that dosyaKomutlariniEkle fills, as the screens
// call them. yaz sends a raw body to dosya_yaz, with the percent-encoded target path in the
// "dosya-yolu" header or no header at all. oku sends a JSON argument {"yol": path} to dosya_oku.
// Each test gets a fresh temporary folder. The tests cover path decoding, folder creation,
// owner-only permissions, whole-file replacement, refusal texts, and the limits on what may be
// read.
class DosyaKomutlari : public ::testing::Test {
protected:
    DosyaKomutlari() { dosyaKomutlariniEkle(tablo); }

    // A nullopt baslik leaves the header out altogether, which WriteRefusals tells apart from an
    // empty header.
    Sonuc<KomutCevabi> yaz(std::optional<std::string> baslik, std::string govde) {
        KomutIstegi istek;
        istek.hamGovde = std::move(govde);
        if (baslik) istek.basliklar["dosya-yolu"] = *baslik;
        return tablo.calistir("dosya_yaz", istek);
    }
    Sonuc<KomutCevabi> oku(const std::string& yol) {
        // Fields in KomutIstegi order: the JSON argument, no raw body, no headers.
        return tablo.calistir("dosya_oku", {{{"yol", yol}}, std::nullopt, {}});
    }

    KomutTablosu tablo;
    GeciciKlasor klasor;
};

TEST_F(DosyaKomutlari, WriteCreatesMissingFoldersAndAnswersTheDecodedPath) {
    // The path has a space, non-ASCII letters and two missing folders; the header carries it
    // encoded, and the answer must be the decoded path.
    const std::string hedef = (klasor / "yeni/alt klasör/Bilanço.xlsx").string();
    // The length 5 is given because the literal holds a NUL, which would otherwise end the string
    // at two bytes.
    const auto sonuc = yaz(yuzdeKodla(hedef), std::string("PK\0\x03\xff", 5));
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    EXPECT_EQ(std::get<nlohmann::json>(*sonuc), hedef);

    const auto okunan = oku(hedef);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(std::get<HamBaytlar>(*okunan).bayt, std::string("PK\0\x03\xff", 5))
        << "bytes come back exactly, NULs and high bytes included";
}

// What the program writes holds names and amounts: the user's alone, also
// when it replaces a file others could read.
TEST_F(DosyaKomutlari, WrittenFilesAreReadableByTheUserAlone) {
    const auto yol = klasor / "firma.dengemat";
    ASSERT_TRUE(yaz(yuzdeKodla(yol.string()), "yeni"));
    const auto izin = [&] {
        return std::filesystem::status(yol).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(izin(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Widens the permissions of the existing file so the second write must narrow them back to
    // 0600.
    std::filesystem::permissions(
        yol, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        std::filesystem::perm_options::add);
    ASSERT_TRUE(yaz(yuzdeKodla(yol.string()), "yeniden"));
    EXPECT_EQ(izin(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DosyaKomutlari, WriteReplacesTheWholeFileAndLeavesNoTemporaryFiles) {
    const auto hedef = klasor / "mizan.csv";
    ASSERT_TRUE(yaz(yuzdeKodla(hedef.string()), "uzun eski icerik"));
    ASSERT_TRUE(yaz(yuzdeKodla(hedef.string()), "yeni"));
    EXPECT_EQ(*dosyaOku(hedef), "yeni");
    int dosyaSayisi = 0;
    // Counts the entries in the folder; only mizan.csv may remain, so any temporary file used for
    // the replacement must be gone.
    for ([[maybe_unused]] const auto& girdi : std::filesystem::directory_iterator(klasor.yol()))
        ++dosyaSayisi;
    EXPECT_EQ(dosyaSayisi, 1);
}

TEST_F(DosyaKomutlari, WriteRefusals) {
    struct Durum {
        std::optional<std::string> baslik;
        const char* hata;
    };
    const std::string yer = yuzdeKodla((klasor / "x.txt").string());
    // All six give the same message: no header, an empty one, a raw unencoded path, a control
    // byte, a malformed escape, and an escape for byte 0xFF.
    const Durum durumlar[] = {
        {std::nullopt, "dosya-yolu başlığı yok / missing path header"},
        {"", "dosya-yolu başlığı yok / missing path header"},
        {(klasor / "Bilanço.xlsx").string(), "dosya-yolu başlığı yok / missing path header"},
        {yer + "\x01", "dosya-yolu başlığı yok / missing path header"},
        {yer + "%ZZ", "dosya-yolu başlığı yok / missing path header"},
        {yer + "%FF", "dosya-yolu başlığı yok / missing path header"},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = yaz(d.baslik, "veri");
        ASSERT_FALSE(sonuc) << d.baslik.value_or("(none)");
        EXPECT_EQ(sonuc.hata().metin(), d.hata) << d.baslik.value_or("(none)");
    }
    // Checked after all refusals, so none of them created a file or folder.
    EXPECT_TRUE(std::filesystem::is_empty(klasor.yol())) << "a refused write leaves nothing";

    // A JSON argument is refused even with a valid path header, because dosya_yaz takes only a raw
    // body.
    KomutIstegi jsonGovde{{{"yol", "/tmp/x"}}, std::nullopt, {{"dosya-yolu", yer}}};
    const auto json = tablo.calistir("dosya_yaz", jsonGovde);
    ASSERT_FALSE(json);
    EXPECT_EQ(json.hata().metin(), "ham bayt bekleniyordu / raw bytes expected");
}

TEST_F(DosyaKomutlari, FailuresNameThePathAndKeepTheOldFile) {
    const auto eksik = oku((klasor / "yok.xlsx").string());
    ASSERT_FALSE(eksik);
    // The message is the path followed by the system's error text.
    EXPECT_EQ(eksik.hata().metin(), (klasor / "yok.xlsx").string() + ": No such file or directory");

    // Only regular files, within the readers' limit: a device would fill
    // memory, a FIFO would hold the command thread for good.
    const std::string fifo = (klasor / "boru").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A character device, a FIFO and a directory each get the same refusal.
    for (const std::string& yol : {std::string("/dev/zero"), fifo, klasor.yol().string()}) {
        const auto reddedilen = oku(yol);
        ASSERT_FALSE(reddedilen) << yol;
        EXPECT_EQ(reddedilen.hata().metin(), yol + ": normal bir dosya değil / not a regular file");
    }
    {
        std::ofstream(klasor / "buyuk.bin").put('x');
        // One byte over 64 MiB; resize_file makes it sparse, so the test writes almost nothing to
        // disk.
        std::filesystem::resize_file(klasor / "buyuk.bin", (64u << 20) + 1); // sparse
    }
    const auto buyuk = oku((klasor / "buyuk.bin").string());
    ASSERT_FALSE(buyuk);
    EXPECT_NE(buyuk.hata().metin().find(": File too large ("), std::string::npos)
        << buyuk.hata().metin();

    // A folder in the way of the file: the write fails and names the path.
    std::filesystem::create_directory(klasor / "engel");
    const auto engel = yaz(yuzdeKodla((klasor / "engel").string()), "x");
    ASSERT_FALSE(engel);
    // rfind with position 0 is a starts-with check: the message must begin with the path and ": ".
    EXPECT_EQ(engel.hata().metin().rfind((klasor / "engel").string() + ": ", 0), 0u);

    // A file in the way of a parent folder: the folder's path is named.
    ASSERT_TRUE(yaz(yuzdeKodla((klasor / "dosya").string()), "eski"));
    const auto ebeveyn = yaz(yuzdeKodla((klasor / "dosya/alt.txt").string()), "x");
    ASSERT_FALSE(ebeveyn);
    EXPECT_EQ(ebeveyn.hata().metin().rfind((klasor / "dosya").string() + ": ", 0), 0u);
    // The refused write under "dosya" left the existing file's content unchanged.
    EXPECT_EQ(*dosyaOku(klasor / "dosya"), "eski");
}

} // namespace
} // namespace dengemat
