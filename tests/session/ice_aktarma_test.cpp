// The import flow held by the session: a file read, its mapping corrected by
// hand, remembered, and found again for the next file with the same header.
#include "oturum_fixture.h"

namespace dengemat {
namespace {

using nlohmann::json;
using test::OturumTesti;

// Amount columns no synonym names: the engine cannot map them by itself.
const std::string kIlkDosya = "Kod;Açıklama;Tutar1;Tutar2\n"
                              "100;Kasa;1.000,00;250,00\n"
                              "320;Satıcılar;0;750,00\n";
// Same header as kIlkDosya, so a mapping stored for the first file matches this one; other rows
// let the preview count be checked again.
const std::string kIkinciDosya = "Kod;Açıklama;Tutar1;Tutar2\n"
                                 "102;Bankalar;5.000,00;0\n"
                                 "500;Sermaye;0;5.000,00\n";

// Returns the entry for field id in the view's "alanlar" array; the throw makes a missing field
// fail the test loudly instead of reading null.
const json& alan(const json& gorunum, const std::string& id) {
    for (const json& a : gorunum.at("alanlar"))
        if (a.at("alan") == id) return a;
    throw std::runtime_error("alan yok: " + id);
}

// Builds an add request from the file being imported, with the year and month values fixed at
// 2025, 12, 12; the last flag says whether to remember the column mapping.
MizanEklemeIstegi dosyaIstegi(const std::string& ad, bool hatirla) {
    return {"dosya", ad, 2025, 12, 12, false, hatirla};
}

TEST_F(OturumTesti, CorrectedMappingIsRememberedForTheSameHeader) {
    auto o = oturumAc();
    auto ilk = o->mizanOku("mizan.csv", kIlkDosya, std::nullopt);
    ASSERT_TRUE(ilk) << ilk.hata().metin();
    // On the first read no saved mapping exists and the screen offers to remember one; only "kod"
    // is found by itself, the amount fields stay unmapped, required fields are missing and the
    // preview has 0 rows.
    EXPECT_FALSE(ilk->at("kayitli").get<bool>());
    EXPECT_TRUE(ilk->at("hatirlaGoster").get<bool>());
    EXPECT_EQ(alan(*ilk, "kod").at("sutun"), 0);
    EXPECT_TRUE(alan(*ilk, "borc").at("sutun").is_null());
    EXPECT_FALSE(ilk->at("eksik").empty());
    EXPECT_EQ(ilk->at("onizleme").at("satirSayisi"), 0);

    // Columns are counted from 0, so column 2 is Tutar1 (letter C) and column 3 is Tutar2; a hand
    // choice gets confidence 1.0 and the reason "Sizin seçiminiz".
    ASSERT_TRUE(o->mizanEslemeDegistir("borc", 2));
    auto elle = o->mizanEslemeDegistir("alacak", 3);
    ASSERT_TRUE(elle) << elle.hata().metin();
    EXPECT_EQ(alan(*elle, "alacak").at("guven"), 1.0);
    EXPECT_EQ(alan(*elle, "alacak").at("neden").at("tr"), "Sizin seçiminiz");
    EXPECT_TRUE(elle->at("eksik").empty());
    EXPECT_EQ(elle->at("onizleme").at("satirSayisi"), 2);
    EXPECT_TRUE(elle->at("onizleme").at("denk").get<bool>());
    // A column label joins the letter, the header text and the field it now feeds.
    EXPECT_EQ(elle->at("dosyaGorunumu").at("sutunlar").at(2).at("tr"), "C · Tutar1 → Borç (toplam)");

    // With an empty name the message names the period "2025/12".
    auto eklendi = o->mizanEkle(dosyaIstegi("", true));
    ASSERT_TRUE(eklendi) << eklendi.hata().metin();
    EXPECT_EQ(eklendi->at("mesaj").at("tr"), "2025/12 dönemi eklendi (2 satır).");

    // Another session, another file with the same header: the saved mapping
    // is used and announced, and nothing asks to remember it again.
    o.reset();
    // A new session on the same folder still finds the mapping, so it was stored, not only held in
    // memory.
    o = oturumAc();
    auto ikinci = o->mizanOku("Ocak.csv", kIkinciDosya, std::nullopt);
    ASSERT_TRUE(ikinci) << ikinci.hata().metin();
    EXPECT_TRUE(ikinci->at("kayitli").get<bool>());
    EXPECT_EQ(ikinci->at("duyuru").at("tr"), "Kayıtlı sütun eşlemesi uygulandı.");
    EXPECT_EQ(ikinci->at("rozet").at("en"), "Saved mapping");
    EXPECT_FALSE(ikinci->at("hatirlaGoster").get<bool>());
    // The reason quotes "mizan", matching the first file's name.
    EXPECT_EQ(alan(*ikinci, "borc").at("neden").at("tr"), "Kayıtlı eşleme: \"mizan\"");
    EXPECT_EQ(ikinci->at("onizleme").at("satirSayisi"), 2);
    EXPECT_EQ(o->mizanDurumu().at("kayitliEslemeSayisi"), 1);
}

// The same steps with the remember flag off leave no stored mapping, so the next file with the
// same header starts unmapped again.
TEST_F(OturumTesti, MappingIsNotRememberedUnlessAsked) {
    auto o = oturumAc();
    ASSERT_TRUE(o->mizanOku("mizan.csv", kIlkDosya, std::nullopt));
    ASSERT_TRUE(o->mizanEslemeDegistir("borc", 2));
    ASSERT_TRUE(o->mizanEkle(dosyaIstegi("A", false)));
    auto ikinci = o->mizanOku("mizan.csv", kIkinciDosya, std::nullopt);
    ASSERT_TRUE(ikinci);
    EXPECT_FALSE(ikinci->at("kayitli").get<bool>());
    EXPECT_EQ(o->mizanDurumu().at("kayitliEslemeSayisi"), 0);
}

// A column holds one field; taking a field off a column and bad requests.
TEST_F(OturumTesti, MappingEditsAndTheirRefusals) {
    auto o = oturumAc();
    // Before any file is read there is no mapping to edit, so the change is refused.
    EXPECT_FALSE(o->mizanEslemeDegistir("borc", 2)); // nothing read yet
    ASSERT_TRUE(o->mizanOku("mizan.csv", kIlkDosya, std::nullopt));
    // Giving "ad" column 0 takes that column away from "kod": a column holds one field at a time.
    auto g = o->mizanEslemeDegistir("ad", 0); // the code's column
    ASSERT_TRUE(g);
    EXPECT_EQ(alan(*g, "ad").at("sutun"), 0);
    EXPECT_TRUE(alan(*g, "kod").at("sutun").is_null());
    // std::nullopt takes the field off its column.
    g = o->mizanEslemeDegistir("ad", std::nullopt);
    ASSERT_TRUE(g);
    EXPECT_TRUE(alan(*g, "ad").at("sutun").is_null());

    // The file has columns 0 to 3, so 4 is refused with its own message.
    const auto sutunYok = o->mizanEslemeDegistir("borc", 4);
    ASSERT_FALSE(sutunYok);
    EXPECT_EQ(sutunYok.hata().en, "the file has no such column");
    // An unknown field, an unknown saved mapping name and an unknown sheet are each refused.
    EXPECT_FALSE(o->mizanEslemeDegistir("tarih", 1));
    EXPECT_FALSE(o->mizanEslemeUygula("baska"));
    EXPECT_FALSE(o->mizanSayfaSec("Yok"));
}

TEST_F(OturumTesti, UnreadableFileChangesNothing) {
    auto o = oturumAc();
    ASSERT_TRUE(o->mizanOku("mizan.csv", kIlkDosya, std::nullopt));
    // The bytes start with the zip signature and then break off; the read fails and the earlier
    // file stays the one being imported.
    const auto bozuk = o->mizanOku("bozuk.xlsx", "PK\x03\x04 yarım", std::nullopt);
    ASSERT_FALSE(bozuk);
    EXPECT_TRUE(bozuk.hata().metin().starts_with("Dosya okunamadı / Could not read the file: "))
        << bozuk.hata().metin();
    EXPECT_EQ(o->mizanDurumu().at("dosya").at("dosya"), "mizan.csv");
}

// A file being imported belongs to its company: choosing another company
// drops it (and pasted rows), so it can never be added there; choosing the
// same company again keeps it.
TEST_F(OturumTesti, AnImportBelongsToItsCompany) {
    auto o = oturumAc();
    const std::string ilk = *o->aktifFirmaId();
    ASSERT_TRUE(o->mizanOku("mizan.csv", kIlkDosya, std::nullopt));
    // Choosing the company that is already active keeps the file being imported.
    ASSERT_TRUE(o->firmaSec(ilk));
    EXPECT_EQ(o->mizanDurumu().at("dosya").at("dosya"), "mizan.csv");

    // Adding a company makes it active, which drops the import of the first company.
    auto ikinci = o->firmaEkle("İkinci", "");
    ASSERT_TRUE(ikinci);
    EXPECT_TRUE(o->mizanDurumu().at("dosya").is_null());
    // With the import gone there is nothing to add, and the new company keeps no periods.
    const auto ekle = o->mizanEkle({"dosya", "", 2025, 12, 12, false, false});
    ASSERT_FALSE(ekle);
    EXPECT_EQ(ekle.hata().tr, "eklenecek mizan yok");
    EXPECT_TRUE(o->firmaVerisi(ikinci->id)->donemler.empty());

    // Rows pasted into a 40-row grid at row 0, column 0, while the second company is active.
    ASSERT_TRUE(o->mizanIzgara(MizanIzgarasi(40),
                               IzgaraYapistirmasi{"100\tKasa\t10\t0\n", 0, 0}));
    // Switching back to the first company drops the pasted rows, so adding them there is refused.
    ASSERT_TRUE(o->firmaSec(ilk));
    EXPECT_FALSE(o->mizanEkle({"yapistirma", "X", 2025, 6, 6, false, false}));
}

// The period settings start at last month of this year; January stays January.
TEST_F(OturumTesti, DefaultPeriodIsLastMonthOfThisYear) {
    auto o = oturumAc();
    // With the fixture's clock in December 2025 the default is month 11 of 2025.
    EXPECT_EQ(o->mizanDurumu().at("varsayilan"), json::parse(R"({"yil":2025,"ay":11,"kapsam":11})"));
    simdi = std::chrono::system_clock::from_time_t(1'768'000'000); // 2026-01-09
    // In January the default stays January of the same year instead of going back to December of
    // the previous year.
    EXPECT_EQ(o->mizanDurumu().at("varsayilan"), json::parse(R"({"yil":2026,"ay":1,"kapsam":1})"));
}

TEST_F(OturumTesti, PastedRowsGetTheRowPreview) {
    auto o = oturumAc();
    // The first pasted line is a header: the grid keeps the fixed 40 rows and row 1 holds the
    // second data row, "Satışlar", so the header did not become a grid row.
    auto p = o->mizanIzgara(MizanIzgarasi(40), IzgaraYapistirmasi{"Hesap Kodu\tHesap Adı\tBorç\tAlacak\n"
                                                           "100\tKasa\t10\t0\n600\tSatışlar\t0\t10\n",
                                                           0, 0});
    ASSERT_TRUE(p) << p.hata().metin();
    EXPECT_EQ(p->at("izgara").size(), 40u);
    EXPECT_EQ(p->at("izgara").at(1).at(1), "Satışlar");
    EXPECT_EQ(p->at("onizleme").at("satirSayisi"), 2);
    EXPECT_TRUE(p->at("onizleme").at("denk").get<bool>());
    EXPECT_EQ(p->at("onizleme").at("anaHesap"), 2);
    auto e = o->mizanEkle({"yapistirma", "Yapıştırılan", 2025, 6, 6, false, false});
    ASSERT_TRUE(e) << e.hata().metin();
    EXPECT_EQ(e->at("mesaj").at("tr"), "Yapıştırılan dönemi eklendi.");
    // After a successful add the pasted rows are used up, so a second add is refused.
    EXPECT_FALSE(o->mizanEkle({"yapistirma", "X", 2025, 6, 6, false, false}));
}

// A known column layout from no known program: the notice says the general
// mapping was used, not that a program was recognised.
TEST_F(OturumTesti, AnUnrecognisedProgramAnnouncesTheGeneralMapping) {
    auto o = oturumAc();
    // The headers are ones the general mapping knows, but no source program is recognised, so the
    // notice says the general mapping was applied.
    auto okuma = o->mizanOku("mizan.csv",
                             "Hesap Kodu;Hesap Adı;Borç;Alacak;Borç Bakiye;Alacak Bakiye\n"
                             "100;Kasa;1.500,00;500,00;1.000,00;0,00\n"
                             "500;Sermaye;0,00;1.000,00;0,00;1.000,00\n",
                             std::nullopt);
    ASSERT_TRUE(okuma) << okuma.hata().metin();
    EXPECT_EQ(okuma->at("duyuru").at("tr"),
              "Kaynak program tanınmadı; genel sütun eşlemesi uygulandı.");
    EXPECT_EQ(okuma->at("duyuru").at("en"),
              "Source program not recognised; the general column mapping was applied.");
}

TEST_F(OturumTesti, ABrokenWorkbookSaysWhatItShouldBe) {
    auto o = oturumAc();
    // The zip signature with a broken rest gives one error that chains the read failure, the
    // workbook failure and the reason that .xlsx and .ods files must be zip archives.
    auto okuma =
        o->mizanOku("bozuk.xlsx", std::string("PK\x03\x04") + " yarım kalmış", std::nullopt);
    ASSERT_FALSE(okuma);
    EXPECT_EQ(okuma.hata().metin(),
              "Dosya okunamadı / Could not read the file: Çalışma kitabı okunamadı / The workbook "
              "could not be read: zip arşivi değil; .xlsx ve .ods çalışma kitapları zip arşividir "
              "/ not a zip archive; .xlsx and .ods workbooks are zip archives");
}

} // namespace
} // namespace dengemat
