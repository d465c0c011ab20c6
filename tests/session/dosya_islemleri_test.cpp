// Saving and opening company files through the session, with the questions
// the screen has to ask on the way.
#include "base/dosya.h"
#include "oturum_fixture.h"
#include "workspace/firma_dosyasi.h"

namespace dengemat {
namespace {

using test::OturumTesti;

// Each test here starts from a session whose active company already holds one period, so a save
// has data to write and any period added later makes the session differ from the file.
class DosyaIslemleri : public OturumTesti {
protected:
    void SetUp() override {
        o = oturumAc();
        // The dereference relies on a new session always having an active company; a first start
        // creates one.
        id = *o->aktifFirmaId();
        ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/12", "2025-12-31", 100)}));
    }
    std::unique_ptr<Oturum> o;
    std::string id;
};

TEST_F(DosyaIslemleri, SaveAsksForAPlaceThenWritesAndRemembersIt) {
    // A request with only the company id, for a company that has no file yet, writes nothing and
    // answers "yol_gerekli" with a suggested name made from the company name, here
    // "Firmam.dengemat".
    auto ilk = o->firmaKaydet({id});
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->durum, "yol_gerekli");
    EXPECT_EQ(ilk->onerilenAd, "Firmam.dengemat");

    // The folders "dosyalar/alt" do not exist yet, so this save succeeds only if the missing
    // folders are created on the way.
    const std::string yol = (klasor / "dosyalar/alt/Firmam.dengemat").string();
    auto kayit = o->firmaKaydet({id, yol});
    ASSERT_TRUE(kayit) << kayit.hata().metin();
    EXPECT_EQ(kayit->durum, "kaydedildi");
    EXPECT_EQ(kayit->mesaj->tr, "Kaydedildi: " + yol);
    const Firma f = o->firmalar()[0];
    EXPECT_EQ(f.dosya, yol);
    // The stamp comes from the fixture's hand-moved clock, so it can be compared to the
    // millisecond.
    EXPECT_EQ(f.kaydedildi, "2025-12-15T12:00:00.000Z");
    EXPECT_EQ(o->ayarlar().sonAcilanlar.at(0).yol, yol);

    // The file is read back without the session and without a password (std::nullopt), which shows
    // it was written unlocked and holds the one period.
    const auto okunan = firmaDosyasiOku(*dosyaOku(yol), std::nullopt);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->firma.ad, "Firmam");
    EXPECT_EQ(okunan->veri.donemler.size(), 1u);

    // Moving the clock puts the next change after the save stamp.
    ilerlet(std::chrono::seconds(5));
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2026/06", "2026-06-30", 7)}));
    // The company now remembers its file, so a request without a path writes over that file
    // instead of asking again.
    auto tekrar = o->firmaKaydet({id});
    ASSERT_TRUE(tekrar);
    EXPECT_EQ(tekrar->durum, "kaydedildi") << "a plain save writes over the company's own file";
    EXPECT_EQ(firmaDosyasiOku(*dosyaOku(yol), std::nullopt)->veri.donemler.size(), 2u);
}

// A plain save must not quietly turn a locked file into an unlocked one.
TEST_F(DosyaIslemleri, APlainSaveKeepsALockedFileLocked) {
    const std::string yol = (klasor / "kilitli.dengemat").string();
    // The third field is a password: the file is written locked, which parolaKilitliMi checks on
    // the raw bytes.
    auto kilitle = o->firmaKaydet({id, yol, std::string("mizan-2026!")});
    ASSERT_TRUE(kilitle) << kilitle.hata().metin();
    EXPECT_TRUE(parolaKilitliMi(*dosyaOku(yol)));

    ASSERT_TRUE(o->firmaKaydet({id}));
    EXPECT_TRUE(parolaKilitliMi(*dosyaOku(yol))) << "the session keeps the password";

    // After a restart the password is gone: the save asks instead.
    o.reset();
    o = oturumAc();
    auto sor = o->firmaKaydet({id});
    ASSERT_TRUE(sor);
    EXPECT_EQ(sor->durum, "parola_gerekli");
    EXPECT_TRUE(parolaKilitliMi(*dosyaOku(yol)));
    KaydetmeIstegi kilitsiz{id};
    // Only this explicit flag lets a plain save drop the lock.
    kilitsiz.kilitsiz = true;
    ASSERT_EQ(o->firmaKaydet(kilitsiz)->durum, "kaydedildi");
    EXPECT_FALSE(parolaKilitliMi(*dosyaOku(yol))) << "unlocked only when asked for";

    // A password on the common list is refused with a message saying so.
    auto zayif = o->firmaKaydet({id, yol, std::string("12345678")});
    ASSERT_FALSE(zayif);
    EXPECT_EQ(zayif.hata().tr, "Bu parola çok yaygın; kırma programlarının ilk denediklerinden.");
}

TEST_F(DosyaIslemleri, OpeningAskesForPasswordAndConfirmationWhenNeeded) {
    const std::string yol = (klasor / "a.dengemat").string();
    ASSERT_TRUE(o->firmaKaydet({id, yol, std::string("mizan-2026!")}));
    // The clock step and the added period give the company changes the file lacks, which is what
    // makes the correct password lead to a confirmation question rather than a reload.
    ilerlet(std::chrono::seconds(5));
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2026/06", "2026-06-30", 7)}));

    auto parolasiz = o->firmaDosyasiAc({yol});
    ASSERT_TRUE(parolasiz);
    EXPECT_EQ(parolasiz->durum, "parola_gerekli");
    auto yanlis = o->firmaDosyasiAc({yol, std::string("yanlis-parola")});
    ASSERT_FALSE(yanlis);
    EXPECT_EQ(yanlis.hata().tr, "Parola yanlış ya da dosya bozulmuş");

    auto onay = o->firmaDosyasiAc({yol, std::string("mizan-2026!")});
    ASSERT_TRUE(onay);
    ASSERT_EQ(onay->durum, "onay_gerekli");
    EXPECT_EQ(onay->baslik->tr, "Dosyadan yeniden yüklensin mi?");
    EXPECT_EQ(onay->mesaj->tr, "\"Firmam\" firmasında dosyaya kaydedilmemiş değişiklik var. "
                               "Dosyadan yeniden yüklenip bu değişiklikler atılsın mı?");
    EXPECT_EQ((*o->firmaVerisi(id)).donemler.size(), 2u) << "nothing changed before the answer";

    // The third field confirms the discard: the file's single period replaces the two in the
    // session, and the existing company entry is reused, so the list still holds one company.
    auto acildi = o->firmaDosyasiAc({yol, std::string("mizan-2026!"), true});
    ASSERT_TRUE(acildi) << acildi.hata().metin();
    EXPECT_EQ(acildi->durum, "acildi");
    EXPECT_EQ(acildi->ekran, "bilanco");
    EXPECT_EQ(o->firmalar().size(), 1u) << "the same company, reloaded";
    EXPECT_EQ((*o->firmaVerisi(id)).donemler.size(), 1u);
}

TEST_F(DosyaIslemleri, OpeningAnUnrelatedFileAddsACompany) {
    const std::string yol = (klasor / "baska.dengemat").string();
    FirmaVerisi veri;
    veri.donemler = {donem("2024/12", "2024-12-31", 9)};
    veri.donemler[0].id = "p1";
    veri.aktif = "p1";
    ASSERT_TRUE(
        dosyaYazAtomik(yol, *firmaDosyasiUret({"Başka A.Ş.", "77"}, veri, "t", std::nullopt)));
    auto acildi = o->firmaDosyasiAc({yol});
    ASSERT_TRUE(acildi) << acildi.hata().metin();
    ASSERT_EQ(o->firmalar().size(), 2u);
    const Firma yeni = o->firmalar()[1];
    EXPECT_EQ(yeni.ad, "Başka A.Ş.");
    EXPECT_EQ(yeni.vkn, "77");
    // A company opened from a file gets no palette colour, unlike one made by firmaEkle.
    EXPECT_EQ(yeni.renk, "");
    EXPECT_EQ(yeni.dosya, yol);
    EXPECT_EQ(o->aktifFirmaId(), yeni.id);
    // The settings' active period follows the file's own "aktif" value, "p1".
    EXPECT_EQ(o->ayarlar().aktif, "p1");
}

TEST_F(DosyaIslemleri, AMissingRecentFileLeavesTheList) {
    const std::string yol = (klasor / "gidecek.dengemat").string();
    ASSERT_TRUE(o->firmaKaydet({id, yol}));
    std::filesystem::remove(yol);
    // The file was saved and then deleted: opening it fails with the path and the system's reason
    // in both languages, and the entry is dropped from the recent list.
    auto sonuc = o->firmaDosyasiAc({yol});
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(),
              "Açılamadı / Could not open: " + yol +
                  ": Böyle bir dosya ya da klasör yok / No such file or folder");
    EXPECT_TRUE(o->ayarlar().sonAcilanlar.empty());
}

TEST_F(DosyaIslemleri, ASaveThatCannotBeWrittenSaysWhereAndWhy) {
    const auto dosya = klasor / "bir-dosya.txt";
    // A plain file is written so the save below must treat it as a folder; the error names that
    // file, the part of the path that failed, not the full target.
    ASSERT_TRUE(dosyaYazAtomik(dosya, "klasör değil"));
    auto sonuc = o->firmaKaydet({id, (dosya / "Firma.dengemat").string()});
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(),
              "Kaydedilemedi / Could not save: " + dosya.string() +
                  ": Yolun bir parçası klasör değil / A part of the path is not a folder");
}

} // namespace
} // namespace dengemat
