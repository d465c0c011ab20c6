// The Excel export of the active company: the workbook's bytes and stages,
// a cancelled run, and a company without periods.
#include "oturum_fixture.h"

#include "excel/paket_yazici.h"

namespace dengemat {
namespace {

using test::OturumTesti;

TEST_F(OturumTesti, ExcelWorkbookOfTheActiveCompany) {
    auto o = oturumAc();
    const std::string id = *o->aktifFirmaId();
    auto bos = o->excelKitabi("", std::nullopt, {});
    ASSERT_FALSE(bos);
    EXPECT_EQ(bos.hata().en, "Load a trial balance first");

    ASSERT_TRUE(o->donemleriEkle(id, {donem("2025/12", "2025-12-31", 100)}));
    std::vector<std::string> asamalar;
    const Ilerleme ilerleme([&](const IlerlemeDurumu& d) { asamalar.push_back(d.asama.en); });
    auto kitap = o->excelKitabi("Ay & Yıldız", Dil::en, ilerleme);
    ASSERT_TRUE(kitap) << kitap.hata().metin();
    EXPECT_EQ(kitap->substr(0, 2), "PK");
    EXPECT_NE(kitap->find("Dashboard"), std::string::npos);
    EXPECT_EQ(asamalar, (std::vector<std::string>{"Building the model…", "Writing the workbook…"}));
    auto ekran = o->excelEkrani("Ay & Yıldız", Dil::en);
    ASSERT_TRUE(ekran);
    EXPECT_EQ((*ekran)["dosyaAdi"], "Ay & Yıldız_FinancialAnalysis_2025-12.xlsx");
    EXPECT_EQ((*ekran)["donemNotu"], "1 dönem dahil.");
    EXPECT_FALSE((*ekran)["calisiyor"]);

    const Ilerleme durdurulan([](const IlerlemeDurumu&) {});
    durdurulan.iptalEt();
    auto iptal = o->excelKitabi("", std::nullopt, durdurulan);
    ASSERT_FALSE(iptal);
    EXPECT_TRUE(vazgecildiMi(iptal.hata()));
    // The next run is free to start.
    EXPECT_TRUE(o->excelKitabi("", std::nullopt, {}));
}

} // namespace
} // namespace dengemat
