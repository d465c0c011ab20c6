/*
 * Covers the session's companies and the data it stores: the first start, moving the old store's
 * periods into the default company, writing each change before a call returns, removing sample
 * periods, deleting and recovering companies, the file size text, grid saves and how typed numbers
 * are read, the unsaved mark, purchases read in the user's language, writes the store refuses,
 * stored period choices, and a start on a full disk. Most tests change one session, then open a
 * new one on the same folder and check what was stored.
 */
#include "oturum_fixture.h"
#include "workspace/firma_kurallari.h"
#include "workspace/tutar.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dengemat {
namespace {

using nlohmann::json;
using test::OturumTesti;

TEST_F(OturumTesti, FirstStartCreatesOneCompanyAndLaterStartsKeepIt) {
    std::string id;
    {
        // The first start on an empty folder creates a single company "Firmam" with the first
        // palette colour and makes it active.
        auto o = oturumAc();
        ASSERT_EQ(o->firmalar().size(), 1u);
        EXPECT_EQ(o->firmalar()[0].ad, "Firmam");
        EXPECT_EQ(o->firmalar()[0].renk, "#1f7a5c");
        id = o->firmalar()[0].id;
        EXPECT_EQ(o->aktifFirmaId(), id);
    }
    // A second start on the same folder keeps that company under the same id, and the settings
    // point to it.
    auto o = oturumAc();
    ASSERT_EQ(o->firmalar().size(), 1u);
    EXPECT_EQ(o->firmalar()[0].id, id);
    EXPECT_EQ(o->ayarlar().aktifFirma, id);
}

TEST_F(OturumTesti, PeriodsOfTheSingleCompanyDaysMoveIntoFirmam) {
    {
        auto ua = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana-anahtar");
        // Before any session exists, periods are written straight into the store under the
        // "donemler" key; the first session moves them into Firmam.
        auto depo = ArayuzDeposu::ac(klasor / "veri", ua);
        ASSERT_TRUE(depo);
        Donem eski = donem("2024/12", "2024-12-31", 5);
        eski.id = "eski1";
        ASSERT_TRUE(depo->yaz("donemler", donemlerJsona({eski})));
    }
    auto o = oturumAc();
    const Firma f = o->firmalar()[0];
    EXPECT_EQ(f.ad, "Firmam");
    EXPECT_EQ(f.donemSayisi, 1);
    const FirmaVerisi veri = *o->firmaVerisi(f.id);
    ASSERT_EQ(veri.donemler.size(), 1u);
    EXPECT_EQ(veri.donemler[0].id, "eski1");
    EXPECT_FALSE(veri.aktif.has_value()) << "moved periods get no active period";
}

TEST_F(OturumTesti, EveryChangeIsWrittenBackBeforeTheCallReturns) {
    std::string id;
    {
        auto o = oturumAc();
        // Both an empty and a whitespace-only name are refused with the same error, and no company
        // is added.
        for (const char* bos : {"", "  \t "}) {
            const auto ret = o->firmaEkle(bos, "");
            ASSERT_FALSE(ret) << "a blank name is asked for, not saved as a default";
            EXPECT_EQ(ret.hata().en, "the company name cannot be empty");
        }
        EXPECT_EQ(o->firmalar().size(), 1u);
        // The name and the tax number are trimmed, the new company gets the second palette colour
        // and becomes active.
        auto yeni = o->firmaEkle("  Deniz Ticaret A.Ş. ", " 123 ");
        ASSERT_TRUE(yeni);
        id = yeni->id;
        EXPECT_EQ(yeni->ad, "Deniz Ticaret A.Ş.");
        EXPECT_EQ(yeni->vkn, "123");
        EXPECT_EQ(yeni->renk, "#2563eb") << "second palette colour";
        EXPECT_EQ(o->aktifFirmaId(), id);
        // The 60-second step appears in the change stamp below: the 12:00 start plus 60 seconds
        // gives 12:01.
        ilerlet(std::chrono::seconds(60));
        auto aktif = o->donemleriEkle(
            id, {donem("2025/12", "2025-12-31", 100), donem("2025/06", "2025-06-30", 50)});
        ASSERT_TRUE(aktif);
    }
    // Read back from a new session, the new company is still active and its two periods are
    // stored.
    auto o = oturumAc();
    EXPECT_EQ(o->aktifFirmaId(), id);
    const auto firmalar = o->firmalar();
    ASSERT_EQ(firmalar.size(), 2u);
    EXPECT_EQ(firmalar[1].donemSayisi, 2);
    EXPECT_EQ(firmalar[1].degisme, "2025-12-15T12:01:00.000Z");
    const FirmaVerisi veri = *o->firmaVerisi(id);
    ASSERT_EQ(veri.donemler.size(), 2u);
    EXPECT_EQ(veri.aktif, veri.donemler[0].id) << "the latest incoming period becomes active";
    EXPECT_FALSE(veri.donemler[0].id.empty());
    EXPECT_EQ(o->ayarlar().aktif, veri.aktif);
}

TEST_F(OturumTesti, AddingARealPeriodRemovesSampleData) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    // Both periods are marked as samples (the fourth donem argument).
    ASSERT_TRUE(o->donemleriEkle(
        id, {donem("2025/12", "2025-12-31", 1, true), donem("2026/06", "2026-06-30", 2, true)}));
    // Adding one real period removes every sample period, including the one with the same name, so
    // one real period is left.
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2026/06", "2026-06-30", 3)}));
    const FirmaVerisi veri = *o->firmaVerisi(id);
    ASSERT_EQ(veri.donemler.size(), 1u);
    EXPECT_FALSE(veri.donemler[0].demo);
    EXPECT_EQ(o->firmalar()[0].donemSayisi, 1);
}

TEST_F(OturumTesti, DeletingCompanies) {
    auto o = oturumAc();
    const std::string ilk = *o->aktifFirmaId();
    // A session always keeps at least one company, so the only one cannot be deleted.
    EXPECT_EQ(o->firmaSil(ilk).hata().metin(),
              "son firma silinemez / the last company cannot be deleted");
    const std::string ikinci = o->firmaEkle("İkinci", "")->id;
    // Deleting the active company makes the first remaining one active.
    ASSERT_TRUE(o->firmaSil(ikinci));
    EXPECT_EQ(o->aktifFirmaId(), ilk) << "the first remaining company becomes active";
    EXPECT_EQ(o->firmalar().size(), 1u);
    // An unknown id cannot be chosen.
    EXPECT_FALSE(o->firmaSec("yok"));

    // The deleted company is in the recycle folder and can come back.
    const nlohmann::json liste = o->kurtarmaListesi();
    ASSERT_EQ(liste["silinenler"].size(), 1u);
    EXPECT_EQ(liste["listedeOkunabilen"], 1);
    const std::string dosya = liste["silinenler"][0]["id"];
    // Restoring gives back the deleted company's id with the name "Kurtarılan firma", and it shows
    // in the list again.
    auto geri = o->kurtarmaGeriGetir(dosya);
    ASSERT_TRUE(geri) << geri.hata().metin();
    EXPECT_EQ(geri->id, ikinci);
    EXPECT_EQ(geri->ad, "Kurtarılan firma");
    EXPECT_EQ(o->firmalar().size(), 2u);
}

TEST(BoyutMetni, Units) {
    // Below 1024 bytes the count is shown exactly; kilobytes are rounded to the nearest whole
    // number (1535 is 1.499 KB and shows 1, 1536 is 1.5 and shows 2) up to 1048575, which shows as
    // 1024 KB; from 1048576 megabytes get one decimal, with a comma in Turkish and a point in
    // English.
    const std::tuple<std::int64_t, const char*, const char*> durumlar[] = {
        {0, "0 B", "0 B"},
        {1023, "1023 B", "1023 B"},
        {1024, "1 KB", "1 KB"},
        {1535, "1 KB", "1 KB"},
        {1536, "2 KB", "2 KB"},
        {1048575, "1024 KB", "1024 KB"},
        {1048576, "1,0 MB", "1.0 MB"},
        {1572864, "1,5 MB", "1.5 MB"},
    };
    for (const auto& [bayt, tr, en] : durumlar) {
        EXPECT_EQ(boyutMetni(bayt).tr, tr) << bayt;
        EXPECT_EQ(boyutMetni(bayt).en, en) << bayt;
    }
}

} // namespace
} // namespace dengemat

namespace dengemat {
namespace {

// Saving the card's grid rebuilds only the rows the user edited; an imported
// row whose balance does not equal debit minus credit stays as imported.
TEST_F(OturumTesti, GridSaveKeepsUntouchedImportedRows) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    Donem d = donem("2025/12", "2025-12-31", 100);
    // Balances that are not debit minus credit, as an imported file may have them.
    d.satirlar = {{"100", "Kasa", 500.0, 100.0, 123.45}, {"500", "Sermaye", 0.0, 0.0, -123.45}};
    ASSERT_TRUE(o->donemleriEkle(id, {d}));
    const std::string donemId = o->firmaVerisi(id)->donemler[0].id;

    // Row 0 is not marked edited (second field false) and keeps its imported balance; row 1 is
    // edited, with spaces, a Turkish grouped debit and a balance text "x"; a new row with an empty
    // code is skipped; the new row "102" has only a balance in parentheses.
    std::vector<IzgaraSatiri> izgara = {
        {0, false, "100", "Kasa", 500.0, 100.0, 123.45},
        {1, true, " 500 ", " Sermaye ", std::string("1.000,50"), std::monostate{},
         std::string("x")},
        {std::nullopt, true, "", "boş kod atlanır", 1.0, 0.0, 1.0},
        {std::nullopt, true, "102", "Banka", std::monostate{}, std::monostate{},
         std::string("(50,25)")},
    };
    ASSERT_TRUE(o->donemSatirlariKaydet(donemId, izgara));
    const auto satirlar = o->firmaVerisi(id)->donemler[0].satirlar;
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_EQ(satirlar[0].bakiye, 123.45) << "not recomputed as 500 - 100";
    EXPECT_EQ(satirlar[1].kod, "500");
    EXPECT_EQ(satirlar[1].ad, "Sermaye");
    // The edited row's balance comes out as debit minus an empty credit, 1000.5, so the "x" typed
    // as its balance has no effect.
    EXPECT_EQ(satirlar[1].bakiye, 1000.5);
    EXPECT_FALSE(satirlar[1].alacak.has_value());
    // A balance in parentheses is read as negative: "(50,25)" becomes -50.25.
    EXPECT_EQ(satirlar[2].bakiye, -50.25);
    EXPECT_TRUE(o->firmalar()[0].degisme >= o->firmalar()[0].olusturma);

    // A grid whose only row has a blank code has nothing to save; the refusal leaves the three
    // stored rows.
    EXPECT_EQ(o->donemSatirlariKaydet(donemId, {{std::nullopt, true, " "}}).hata().tr,
              "kaydedilecek satır yok");
    EXPECT_EQ(o->firmaVerisi(id)->donemler[0].satirlar.size(), 3u);
}

// Typed cells are read in the language they were shown in, grouped or not;
// text that is no number stops the save with its row and column, and the
// period keeps its rows.
TEST_F(OturumTesti, GridCellsAreReadInTheirLanguage) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    Donem d = donem("2025/12", "2025-12-31", 100);
    d.satirlar = {{"100", "Kasa", 1.0, 0.0, 1.0}};
    ASSERT_TRUE(o->donemleriEkle(id, {d}));
    const std::string donemId = o->firmaVerisi(id)->donemler[0].id;
    // One case per entry: the language the cell was shown in, the typed debit, the expected
    // number, and the full error text for cases that must be refused.
    struct Kalip {
        const char* dil;
        const char* borc;
        std::optional<double> beklenen;
        const char* hata;
    };
    const Kalip durumlar[] = {
        {"tr", "1.234,56", 1234.56, nullptr},
        {"tr", "1234,56", 1234.56, nullptr},
        {"en", "1,234.56", 1234.56, nullptr},
        {"en", "1234.56", 1234.56, nullptr},
        {"tr", "-0,001", -0.001, nullptr},
        {"tr", "abc", std::nullopt,
         "Satır 1 Borç hücresi sayı değil / Row 1 Debit cell is not a number: abc"},
        {"de", "1", std::nullopt, "geçersiz dil / invalid language: de"},
    };
    for (const auto& k : durumlar) {
        const std::vector<IzgaraSatiri> izgara = {
            {0, true, "100", "Kasa", std::string(k.borc), std::string(""), std::string("")}};
        const Durum sonuc = o->donemSatirlariKaydet(donemId, izgara, std::string(k.dil));
        const MizanSatiri satir = o->firmaVerisi(id)->donemler[0].satirlar.at(0);
        if (k.hata != nullptr) {
            ASSERT_FALSE(sonuc) << k.borc;
            EXPECT_EQ(sonuc.hata().metin(), k.hata);
            continue;
        }
        ASSERT_TRUE(sonuc) << k.borc << ": " << sonuc.hata().metin();
        EXPECT_EQ(satir.borc, k.beklenen) << k.dil << " " << k.borc;
        // The debit keeps the typed value while the balance is that value rounded to kuruş.
        EXPECT_EQ(satir.bakiye, kurusaYuvarla(*k.beklenen)) << k.borc;
    }
    // The last accepted case, -0.001, is still stored after the two refused cases that followed
    // it.
    EXPECT_EQ(o->firmaVerisi(id)->donemler[0].satirlar.at(0).borc, -0.001)
        << "a refusal keeps the rows";
}

// Every change the company file carries marks the company unsaved.
TEST_F(OturumTesti, SelectionAndRenamingMarkTheCompanyUnsaved) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    ASSERT_TRUE(o->donemleriEkle(
        id, {donem("2025/12", "2025-12-31", 1), donem("2026/06", "2026-06-30", 2)}));
    // Saving to a file first gives a company with no unsaved changes to start from.
    ASSERT_TRUE(o->firmaKaydet({id, (klasor / "f.dengemat").string()}));
    const auto kayitli = [&] { return !kaydedilmemisDegisiklikVar(o->firmalar()[0]); };
    ASSERT_TRUE(kayitli());
    const auto donemler = o->firmaVerisi(id)->donemler;
    // For each change: save, confirm saved, step the clock, make the change, then expect the
    // company to show unsaved; the clock steps keep each change later than the save before it.
    for (auto degistir : std::vector<std::function<Durum()>>{
             [&] { return o->aktifDonemSec(donemler[0].id); },
             [&] { return o->karsiDonemSec(donemler[1].id); },
             [&] { return o->donemDegistir(donemler[0].id, std::string("Yeni ad"), std::nullopt); },
         }) {
        ilerlet(std::chrono::seconds(1));
        ASSERT_TRUE(o->firmaKaydet({id}));
        ASSERT_TRUE(kayitli());
        ilerlet(std::chrono::seconds(1));
        ASSERT_TRUE(degistir());
        EXPECT_FALSE(kayitli());
    }
    // The comparison period choice also reaches the settings.
    EXPECT_EQ(o->ayarlar().karsi, donemler[1].id);
    EXPECT_FALSE(o->karsiDonemSec(std::string("yok")));
}

// The purchases box is read by the engine in the user's language: in
// English "1,234.56" is 1234.56, not 1.23456; an unreadable text is said.
TEST_F(OturumTesti, PurchasesAreReadInTheUsersLanguage) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    Donem d = donem("2026/06", "2026-06-30", 500);
    // Stock and cost-of-sales rows give the cost-of-sales screen something to derive purchases
    // from.
    d.satirlar.push_back({"153", "Ticari Mallar", 300.0, 0.0, 300.0});
    d.satirlar.push_back({"621", "SMM", 1000.0, 0.0, 1000.0});
    ASSERT_TRUE(o->donemleriEkle(id, {d}));
    const struct {
        const char* dil;
        const char* metin;
        std::optional<double> alislar; // none: derived, with the note
    } durumlar[] = {{"en", "1,234.56", 1234.56},
                    {"tr", "1.234,56", 1234.56},
                    {"tr", "1,5", 1.5},
                    {"en", "abc", std::nullopt}};
    for (const auto& c : durumlar) {
        ASSERT_TRUE(o->ayarDegistir(std::string(c.dil), std::nullopt));
        // The purchases text is passed as typed and read in the language set just before.
        const auto ekran = o->gelirEkrani(std::string(c.metin));
        ASSERT_TRUE(ekran) << ekran.hata().metin();
        const auto& girdi = (*ekran)["smm"]["alislarGirdisi"];
        // The input carries "hata" only where the text cannot be read; otherwise the amount
        // appears on the "alislar" row.
        EXPECT_EQ(girdi.contains("hata"), !c.alislar) << c.metin;
        std::optional<double> gosterilen;
        for (const auto& satir : (*ekran)["smm"]["satirlar"])
            if (satir["id"] == "alislar" && satir["tutar"].is_number())
                gosterilen = satir["tutar"].get<double>();
        if (c.alislar) {
            EXPECT_EQ(gosterilen, c.alislar) << c.metin;
        }
    }
}

// The store is written before the screens see a change: a write the store
// refuses leaves the session on what is stored, and says why.
TEST_F(OturumTesti, AFailedWriteLeavesTheStoredStateOnScreen) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/12", "2025-12-31", 100)}));
    const FirmaVerisi once = *o->firmaVerisi(id);

    // Two periods under one id break the store's key.
    Donem a = donem("2026/03", "2026-03-31", 1);
    Donem b = donem("2026/06", "2026-06-30", 2);
    // Two periods under the same id make the store refuse the write, and the message passes on the
    // store's "UNIQUE" error.
    a.id = b.id = "ayni";
    const auto eklenen = o->donemleriEkle(id, {a, b});
    ASSERT_FALSE(eklenen);
    EXPECT_NE(eklenen.hata().metin().find("UNIQUE"), std::string::npos) << eklenen.hata().metin();
    EXPECT_EQ(*o->firmaVerisi(id), once) << "the screens keep the stored periods";
    // The shell state also still shows the single stored period.
    EXPECT_EQ(o->kabukDurumu()["donemler"].size(), 1u);

    // A document missing a row's balance is refused whole, for the active
    // company as for any other; nothing is read as 0.
    json belge = firmaVerisiJsona(once);
    // Removing one row's balance makes the whole document invalid; the error names the JSON path
    // of the missing field.
    belge["donemler"][0]["satirlar"][0].erase("bakiye");
    const Durum yazilan = o->depoyaYaz(id, belge);
    ASSERT_FALSE(yazilan);
    EXPECT_NE(yazilan.hata().metin().find("$.donemler[0].satirlar[0].bakiye"), std::string::npos)
        << yazilan.hata().metin();
    EXPECT_EQ(*o->firmaVerisi(id), once);
    auto baska = o->firmaEkle("Başka", "");
    ASSERT_TRUE(baska);
    // The same document is refused for another company too, which keeps no periods.
    EXPECT_FALSE(o->depoyaYaz(baska->id, belge));
    EXPECT_TRUE(o->firmaVerisi(baska->id)->donemler.empty());
}

// Choosing the active or comparison period stores the choice alone; the
// rows stay as they were and the choice survives a restart.
TEST_F(OturumTesti, SelectionIsStoredApartFromTheRows) {
    std::string id;
    std::vector<Donem> donemler;
    {
        auto o = oturumAc();
        id = *o->aktifFirmaId();
        ASSERT_TRUE(o->donemleriEkle(
            id, {donem("2025/12", "2025-12-31", 100), donem("2026/06", "2026-06-30", 50)}));
        donemler = o->firmaVerisi(id)->donemler;
        // The active and comparison choices are made in the first session and then read back after
        // a restart.
        ASSERT_TRUE(o->aktifDonemSec(donemler[0].id));
        ASSERT_TRUE(o->karsiDonemSec(donemler[1].id));
        EXPECT_FALSE(o->karsiDonemSec(std::string("yok")));
    }
    auto o = oturumAc();
    const FirmaVerisi veri = *o->firmaVerisi(id);
    EXPECT_EQ(veri.aktif, donemler[0].id);
    EXPECT_EQ(veri.karsi, donemler[1].id);
    // The rows are the same as before the choices were made.
    EXPECT_EQ(veri.donemler, donemler);
    EXPECT_EQ(o->ayarlar().karsi, donemler[1].id);
    // The active period as the comparison is none.
    ASSERT_TRUE(o->karsiDonemSec(donemler[0].id));
    EXPECT_EQ(o->firmaVerisi(id)->karsi, std::nullopt);
}

// Start-up writes nothing when nothing changed, and a write it cannot do (a
// full disk; here a file-size limit of 0 in a child process) leaves the
// program started, read-only, with a warning.
TEST_F(OturumTesti, AFullDiskStillStartsReadOnly) {
    {
        auto o = oturumAc();
        // The first start stores a period, so later starts have data to read and nothing they must
        // write.
        ASSERT_TRUE(o->donemleriEkle(*o->aktifFirmaId(), {donem("2025/12", "2025-12-31", 1)}));
    }
    const auto cocuktaAc = [&](bool ayarBozuk) {
        // The file size limit is set only in a forked child; the child reports through its exit
        // code: 0 passed, 10 settings could not be written, 11 the session did not open, 12 the
        // period count is wrong, 13 the warning did not match.
        const pid_t cocuk = fork();
        if (cocuk == 0) {
            if (ayarBozuk) {
                // Settings naming a company that is gone: start-up must rewrite them.
                auto ua = KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana-anahtar");
                auto arayuz = ArayuzDeposu::ac(klasor / "veri", std::move(*ua));
                // Settings naming a company "gitti" that does not exist are written before the
                // limit is set.
                if (!arayuz || !arayuz->yaz("ayarlar", json{{"aktifFirma", "gitti"}})) _exit(10);
            }
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
            // the child.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit sifir{0, 0};
            // A limit of 0 makes any write that grows a file fail.
            setrlimit(RLIMIT_FSIZE, &sifir);
            auto o = oturumAc();
            if (!o) _exit(11);
            if (o->firmaVerisi(*o->aktifFirmaId())->donemler.size() != 1) _exit(12);
            const auto uyarilar = o->uyarilar();
            const bool uyardi =
                !uyarilar.empty() && uyarilar.back().en.find("read-only") != std::string::npos;
            // A warning is expected exactly when start-up had to rewrite the broken settings.
            _exit(uyardi == ayarBozuk ? 0 : 13);
        }
        int durum = 0;
        waitpid(cocuk, &durum, 0);
        // A child that did not exit normally, for example one killed by a signal, reports -1.
        return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    };
    EXPECT_EQ(cocuktaAc(false), 0) << "nothing to write, no warning";
    EXPECT_EQ(cocuktaAc(true), 0) << "a write that fails is a warning, not a failed start";
}

} // namespace
} // namespace dengemat
