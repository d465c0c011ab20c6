/*
 * Holds the built-in measure templates and turns them into finished measures for one model
 * language. olculerKur walks the 60-entry template table in order and passes each entry's DAX and
 * both descriptions through doldur. doldur replaces each {X:key} placeholder with a name: {G:}
 * keys go through the income-statement group list, {M:} keys through olcuAdi's lookup of another
 * template's display name, and every other kind through modelAdi. Because {M:} resolves to display
 * names, a measure's DAX refers to other measures by the names they carry in the same language.
 * The remaining functions map the format and category enums to the fixed strings that the workbook
 * and the panel use.
 */
#include "excel/olcu_katalogu.h"

#include <algorithm>
#include <array>

#include "excel/model_adlari.h"

namespace dengemat {

namespace {

// A measure as a template: in `dax` and the descriptions, {T:key} is a
// table name, {C:key} a column name, {L:key} a label value (ADLAR),
// {G:label} an income-statement group label (GT_GRUP, by its Turkish
// text) and {M:id} a measure name, each in the model language.
struct OlcuSablonu {
    // Language-neutral key, matched by {M:id} placeholders and by olcuAdi, and copied unchanged
    // into each built measure. The 60 ids in the table are all distinct, so olcuAdi's first match
    // is the only one.
    std::string_view id;
    // Turkish display name. It is also the text a {M:} placeholder becomes in a Turkish model, so
    // renaming it changes the DAX of every template that references this id.
    std::string_view tr;
    // English display name, used only when the language is Dil::en; any other Dil value picks tr.
    std::string_view en;
    // Format kind, turned into workbook text by bicimDizgesi and bicimOgesi. para amounts keep the
    // sign of the statement amount (income positive, expense negative, per gtTutar). smm and
    // finansmanGideri negate their group so they show positive, which is why brutKar subtracts
    // smm. vergiOncesi subtracts the negative tax group from gtTutar, which adds the tax back.
    OlcuBicimi bicim;
    // The table lists its entries in contiguous category blocks: temel, bilanco, gelir, oran,
    // karsilastirma. The comparison measures find the prior period through the sira column. With
    // one period selected and sira 5, they filter all periods to sira 4. When no period has sira -
    // 1, the CALCULATE gives blank, so tutarDegisim and degisimYuzde are blank as well.
    OlcuKategorisi kategori;
    // Template DAX; each \n becomes a line break in the measure text. Every oran entry evaluates
    // its parts with ALL over the account table, so an account filter does not change the ratio,
    // and it returns BLANK unless exactly one period is in context. Flows are annualised with
    // yillikCarpan. For a period whose month column gives 3, the factor is 12 / 3 = 4, so a cost
    // of sales of 100 for that quarter enters stokDevir as 400.
    std::string_view dax;
    // Descriptions may hold placeholders too. olculerKur fills both descriptions in the model
    // language, so the English description of a Turkish model shows Turkish label values.
    std::string_view aciklamaTr;
    // Stored with aciklamaTr in one IkiDilliMetin, so both texts stay with the measure whatever
    // language it was built in.
    std::string_view aciklamaEn;
};

// clang-format off
constexpr std::array<OlcuSablonu, 60> kSablonlar = {{
    {"borc", "Toplam Borç", "Total Debit", OlcuBicimi::para, OlcuKategorisi::temel,
     "SUM({T:mizan}[{C:borc}])",
     "Mizan borç toplamı", "Sum of debits"},
    {"alacak", "Toplam Alacak", "Total Credit", OlcuBicimi::para, OlcuKategorisi::temel,
     "SUM({T:mizan}[{C:alacak}])",
     "Mizan alacak toplamı", "Sum of credits"},
    {"netBakiye", "Net Bakiye", "Net Balance", OlcuBicimi::para, OlcuKategorisi::temel,
     "SUM({T:mizan}[{C:bakiye}])",
     "Borç − alacak bakiyesi", "Debit − credit balance"},
    {"tutarToplam", "Tutar Toplamı", "Amount Total", OlcuBicimi::para, OlcuKategorisi::temel,
     "SUM({T:mizan}[{C:tutar}])",
     "Tablo yönünde işaretli tutar", "Signed statement amount"},
    {"aktifTutar", "Aktif Tutarı", "Asset Amount", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:taraf}] = \"{L:aktif}\")",
     "{L:aktif} tarafındaki kalemler", "Items on the {L:aktif} side"},
    {"pasifTutar", "Pasif Tutarı", "Liability Amount", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:taraf}] = \"{L:pasif}\")",
     "{L:pasif} tarafındaki kalemler", "Items on the {L:pasif} side"},
    {"donenVarlik", "Dönen Varlıklar", "Current Assets", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:sinif}] = \"1\")",
     "1. sınıf toplamı", "Class 1 total"},
    {"duranVarlik", "Duran Varlıklar", "Non-current Assets", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:sinif}] = \"2\")",
     "2. sınıf toplamı", "Class 2 total"},
    {"kvyk", "Kısa Vadeli Yabancı Kaynaklar", "Current Liabilities", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:sinif}] = \"3\")",
     "3. sınıf toplamı", "Class 3 total"},
    {"uvyk", "Uzun Vadeli Yabancı Kaynaklar", "Non-current Liabilities", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:sinif}] = \"4\")",
     "4. sınıf toplamı", "Class 4 total"},
    {"ozkaynak", "Özkaynaklar", "Equity", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:sinif}] = \"5\")",
     "5. sınıf toplamı", "Class 5 total"},
    {"toplamAktif", "Toplam Aktif", "Total Assets", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "[{M:donenVarlik}] + [{M:duranVarlik}]",
     "Dönen + duran varlıklar", "Current + non-current assets"},
    {"toplamPasif", "Toplam Pasif", "Total Liabilities and Equity", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "[{M:kvyk}] + [{M:uvyk}] + [{M:ozkaynak}]",
     "KVYK + UVYK + özkaynak", "Liabilities + equity"},
    {"bilancoFarki", "Bilanço Farkı", "Balance Check", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "[{M:toplamAktif}] - [{M:toplamPasif}]",
     "Sıfır olmalı", "Should be zero"},
    {"hazirDeger", "Hazır Değerler", "Cash and Equivalents", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"10\")",
     "10 grubu", "Group 10"},
    {"menkulKiymet", "Menkul Kıymetler", "Marketable Securities", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"11\")",
     "11 grubu", "Group 11"},
    {"ticariAlacak", "Ticari Alacaklar", "Trade Receivables", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"12\")",
     "12 grubu", "Group 12"},
    {"stok", "Stoklar", "Inventories", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"15\")",
     "15 grubu", "Group 15"},
    {"ticariBorc", "Ticari Borçlar", "Trade Payables", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"32\")",
     "32 grubu", "Group 32"},
    {"maliBorc", "Mali Borçlar", "Financial Debt", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"30\")\n    + CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"40\")",
     "30 + 40 grubu", "Group 30 + 40"},
    {"birikmisKar", "Birikmiş Kârlar", "Retained Earnings", OlcuBicimi::para, OlcuKategorisi::bilanco,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"54\")\n    + CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"57\")\n    + CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"58\")\n    + CALCULATE([{M:tutarToplam}], {T:hesap}[{C:grupKodu}] = \"59\")",
     "54 + 57 + 58 + 59 grubu", "Group 54 + 57 + 58 + 59"},
    {"gtTutar", "Gelir Tablosu Tutarı", "Income Statement Amount", OlcuBicimi::para, OlcuKategorisi::gelir,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:taraf}] = \"{L:gelirTablosu}\")",
     "Gelir +, gider −; toplamı dönem net kârı", "Income +, expense −; total is net profit"},
    {"netSatis", "Net Satışlar", "Net Sales", OlcuBicimi::para, OlcuKategorisi::gelir,
     "CALCULATE([{M:tutarToplam}], {T:hesap}[{C:gtGrup}] = \"{G:Satış}\")",
     "Brüt satışlar − satış indirimleri (A + B)", "Gross sales − deductions (A + B)"},
    {"smm", "Satışların Maliyeti", "Cost of Sales", OlcuBicimi::para, OlcuKategorisi::gelir,
     "-CALCULATE([{M:tutarToplam}], {T:hesap}[{C:gtGrup}] = \"{G:SMM}\")",
     "62 grubu, artı işaretli (C)", "Group 62, shown positive (C)"},
    {"brutKar", "Brüt Satış Kârı", "Gross Profit", OlcuBicimi::para, OlcuKategorisi::gelir,
     "[{M:netSatis}] - [{M:smm}]",
     "Net satış − SMM", "Net sales − cost of sales"},
    {"faaliyetKari", "Faaliyet Kârı", "Operating Profit", OlcuBicimi::para, OlcuKategorisi::gelir,
     "[{M:brutKar}] + CALCULATE([{M:tutarToplam}], {T:hesap}[{C:gtGrup}] = \"{G:Faaliyet Gideri}\")",
     "Brüt kâr − faaliyet giderleri − yansıtılmamış 7. sınıf (D + E)", "Gross profit − operating expenses − unallocated class 7 (D + E)"},
    {"finansmanGideri", "Finansman Giderleri", "Finance Costs", OlcuBicimi::para, OlcuKategorisi::gelir,
     "-CALCULATE([{M:tutarToplam}], {T:hesap}[{C:gtGrup}] = \"{G:Finansman}\")",
     "66 grubu, artı işaretli (H)", "Group 66, shown positive (H)"},
    {"vergiOncesi", "Vergi Öncesi Kâr", "Profit Before Tax", OlcuBicimi::para, OlcuKategorisi::gelir,
     "[{M:gtTutar}] - CALCULATE([{M:tutarToplam}], {T:hesap}[{C:gtGrup}] = \"{G:Vergi}\")",
     "Net kâr + vergi karşılığı (691)", "Net profit + tax expense (691)"},
    {"netKar", "Dönem Net Kârı", "Net Profit", OlcuBicimi::para, OlcuKategorisi::gelir,
     "[{M:gtTutar}]",
     "Vergi sonrası dönem kârı", "Profit after tax"},
    {"yillikCarpan", "Yıllık Çarpan", "Annualisation Factor", OlcuBicimi::ondalik, OlcuKategorisi::gelir,
     "VAR ay = IF(HASONEVALUE({T:donem}[{C:mDonem}]), MAX({T:donem}[{C:ay}]), BLANK())\nRETURN IF(ISBLANK(ay), BLANK(), 12 / ay)",
     "12 ÷ dönemin ay sayısı (akış kalemlerini yıllıklandırır)", "12 ÷ months in period (annualises flows)"},
    {"cariOran", "Cari Oran", "Current Ratio", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR dv = CALCULATE([{M:donenVarlik}], ALL({T:hesap}))\nVAR kv = CALCULATE([{M:kvyk}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(dv, kv), BLANK())",
     "Dönen Varlıklar ÷ KVYK", "Current Assets ÷ Current Liabilities"},
    {"asitTest", "Asit-Test Oranı", "Quick Ratio", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR dv = CALCULATE([{M:donenVarlik}], ALL({T:hesap}))\nVAR st = CALCULATE([{M:stok}], ALL({T:hesap}))\nVAR kv = CALCULATE([{M:kvyk}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(dv - st, kv), BLANK())",
     "(Dönen Varlıklar − Stoklar) ÷ KVYK", "(Current Assets − Inventories) ÷ Current Liabilities"},
    {"nakitOran", "Nakit Oranı", "Cash Ratio", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR nakit = CALCULATE([{M:hazirDeger}], ALL({T:hesap})) + CALCULATE([{M:menkulKiymet}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(nakit, CALCULATE([{M:kvyk}], ALL({T:hesap}))), BLANK())",
     "(Hazır Değerler + Menkul Kıymetler) ÷ KVYK", "(Cash + Securities) ÷ Current Liabilities"},
    {"netIsletmeSermayesi", "Net İşletme Sermayesi", "Net Working Capital", OlcuBicimi::para, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), CALCULATE([{M:donenVarlik}], ALL({T:hesap})) - CALCULATE([{M:kvyk}], ALL({T:hesap})), BLANK())",
     "Dönen Varlıklar − KVYK", "Current Assets − Current Liabilities"},
    {"kaldirac", "Kaldıraç Oranı", "Debt Ratio", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "VAR borc = CALCULATE([{M:kvyk}], ALL({T:hesap})) + CALCULATE([{M:uvyk}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(borc, CALCULATE([{M:toplamAktif}], ALL({T:hesap}))), BLANK())",
     "(KVYK + UVYK) ÷ Toplam Aktif", "Total Liabilities ÷ Total Assets"},
    {"ozkaynakOrani", "Özkaynak Oranı", "Equity Ratio", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:ozkaynak}], ALL({T:hesap})), CALCULATE([{M:toplamAktif}], ALL({T:hesap}))), BLANK())",
     "Özkaynaklar ÷ Toplam Aktif", "Equity ÷ Total Assets"},
    {"borcOzkaynak", "Borç Özkaynak Oranı", "Debt to Equity", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR borc = CALCULATE([{M:kvyk}], ALL({T:hesap})) + CALCULATE([{M:uvyk}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(borc, CALCULATE([{M:ozkaynak}], ALL({T:hesap}))), BLANK())",
     "(KVYK + UVYK) ÷ Özkaynaklar", "Total Liabilities ÷ Equity"},
    {"finansalBorcOzkaynak", "Finansal Borç Özkaynak Oranı", "Financial Debt to Equity", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:maliBorc}], ALL({T:hesap})), CALCULATE([{M:ozkaynak}], ALL({T:hesap}))), BLANK())",
     "(30 + 40) ÷ Özkaynaklar", "(Groups 30 + 40) ÷ Equity"},
    {"duranVarlikOzkaynak", "Duran Varlık Özkaynak Oranı", "Fixed Assets to Equity", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:duranVarlik}], ALL({T:hesap})), CALCULATE([{M:ozkaynak}], ALL({T:hesap}))), BLANK())",
     "Duran Varlıklar ÷ Özkaynaklar", "Non-current Assets ÷ Equity"},
    {"faizKarsilama", "Faiz Karşılama Oranı", "Interest Coverage", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:faaliyetKari}], ALL({T:hesap})), CALCULATE([{M:finansmanGideri}], ALL({T:hesap}))), BLANK())",
     "Faaliyet Kârı ÷ Finansman Giderleri", "Operating Profit ÷ Finance Costs"},
    {"stokDevir", "Stok Devir Hızı", "Inventory Turnover", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR smm = CALCULATE([{M:smm}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]) && smm <> 0, DIVIDE(smm, CALCULATE([{M:stok}], ALL({T:hesap}))), BLANK())",
     "Yıllık SMM ÷ Dönem Sonu Stok", "Annualised Cost of Sales ÷ Closing Inventory"},
    {"stokGun", "Stokta Kalma Süresi", "Days Inventory Outstanding", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR smm = CALCULATE([{M:smm}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:stok}], ALL({T:hesap})) * 365, smm), BLANK())",
     "Stok × 365 ÷ Yıllık SMM (gün)", "Inventory × 365 ÷ Annualised COGS (days)"},
    {"alacakGun", "Alacak Tahsil Süresi", "Days Sales Outstanding", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR satis = CALCULATE([{M:netSatis}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:ticariAlacak}], ALL({T:hesap})) * 365, satis), BLANK())",
     "Ticari Alacak × 365 ÷ Yıllık Net Satış (gün)", "Receivables × 365 ÷ Annualised Sales (days)"},
    {"borcGun", "Borç Ödeme Süresi", "Days Payables Outstanding", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR smm = CALCULATE([{M:smm}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:ticariBorc}], ALL({T:hesap})) * 365, smm), BLANK())",
     "Ticari Borç × 365 ÷ Yıllık SMM (gün)", "Payables × 365 ÷ Annualised COGS (days)"},
    {"nakitDonusum", "Nakit Dönüşüm Süresi", "Cash Conversion Cycle", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR carpan = [{M:yillikCarpan}]\nVAR smm = CALCULATE([{M:smm}], ALL({T:hesap})) * carpan\nVAR satis = CALCULATE([{M:netSatis}], ALL({T:hesap})) * carpan\nVAR stokGun = DIVIDE(COALESCE(CALCULATE([{M:stok}], ALL({T:hesap})), 0) * 365, smm)\nVAR alacakGun = DIVIDE(COALESCE(CALCULATE([{M:ticariAlacak}], ALL({T:hesap})), 0) * 365, satis)\nVAR borcGun = DIVIDE(COALESCE(CALCULATE([{M:ticariBorc}], ALL({T:hesap})), 0) * 365, smm)\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]) && NOT(ISBLANK(stokGun)) && NOT(ISBLANK(alacakGun)) && NOT(ISBLANK(borcGun)), stokGun + alacakGun - borcGun, BLANK())",
     "Stok süresi + Alacak süresi − Borç süresi (gün)", "DIO + DSO − DPO (days)"},
    {"aktifDevir", "Aktif Devir Hızı", "Asset Turnover", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR satis = CALCULATE([{M:netSatis}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(satis, CALCULATE([{M:toplamAktif}], ALL({T:hesap}))), BLANK())",
     "Yıllık Net Satış ÷ Toplam Aktif", "Annualised Sales ÷ Total Assets"},
    {"brutMarj", "Brüt Kâr Marjı", "Gross Margin", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:brutKar}], ALL({T:hesap})), CALCULATE([{M:netSatis}], ALL({T:hesap}))), BLANK())",
     "Brüt Kâr ÷ Net Satış", "Gross Profit ÷ Net Sales"},
    {"faaliyetMarj", "Faaliyet Kâr Marjı", "Operating Margin", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:faaliyetKari}], ALL({T:hesap})), CALCULATE([{M:netSatis}], ALL({T:hesap}))), BLANK())",
     "Faaliyet Kârı ÷ Net Satış", "Operating Profit ÷ Net Sales"},
    {"netMarj", "Net Kâr Marjı", "Net Margin", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(CALCULATE([{M:netKar}], ALL({T:hesap})), CALCULATE([{M:netSatis}], ALL({T:hesap}))), BLANK())",
     "Net Kâr ÷ Net Satış", "Net Profit ÷ Net Sales"},
    {"roa", "Aktif Kârlılığı ROA", "Return on Assets", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "VAR kar = CALCULATE([{M:netKar}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]), DIVIDE(kar, CALCULATE([{M:toplamAktif}], ALL({T:hesap}))), BLANK())",
     "Yıllık Net Kâr ÷ Toplam Aktif", "Annualised Net Profit ÷ Total Assets"},
    {"roe", "Özkaynak Kârlılığı ROE", "Return on Equity", OlcuBicimi::yuzde, OlcuKategorisi::oran,
     "VAR ok = CALCULATE([{M:ozkaynak}], ALL({T:hesap}))\nVAR kar = CALCULATE([{M:netKar}], ALL({T:hesap})) * [{M:yillikCarpan}]\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]) && ok > 0, DIVIDE(kar, ok), BLANK())",
     "Yıllık Net Kâr ÷ Özkaynaklar (özkaynak eksiyse boş)", "Annualised Net Profit ÷ Equity (blank if equity ≤ 0)"},
    {"ozkaynakCarpani", "Özkaynak Çarpanı", "Equity Multiplier", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR ok = CALCULATE([{M:ozkaynak}], ALL({T:hesap}))\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]) && ok > 0, DIVIDE(CALCULATE([{M:toplamAktif}], ALL({T:hesap})), ok), BLANK())",
     "DuPont: Toplam Aktif ÷ Özkaynaklar", "DuPont: Total Assets ÷ Equity"},
    {"altmanZ", "Altman Z Çift Üssü", "Altman Z Double Prime", OlcuBicimi::ondalik, OlcuKategorisi::oran,
     "VAR ta = CALCULATE([{M:toplamAktif}], ALL({T:hesap}))\nVAR borc = CALCULATE([{M:kvyk}], ALL({T:hesap})) + CALCULATE([{M:uvyk}], ALL({T:hesap}))\nVAR x1 = DIVIDE(CALCULATE([{M:donenVarlik}], ALL({T:hesap})) - CALCULATE([{M:kvyk}], ALL({T:hesap})), ta)\nVAR x2 = DIVIDE(CALCULATE([{M:birikmisKar}], ALL({T:hesap})), ta)\nVAR x3 = DIVIDE(CALCULATE([{M:faaliyetKari}], ALL({T:hesap})) * [{M:yillikCarpan}], ta)\nVAR x4 = DIVIDE(CALCULATE([{M:ozkaynak}], ALL({T:hesap})), borc)\nRETURN IF(HASONEVALUE({T:donem}[{C:mDonem}]) && ta > 0 && borc > 0, 6.56 * x1 + 3.26 * x2 + 6.72 * x3 + 1.05 * x4, BLANK())",
     "6,56·NİS/TA + 3,26·Birikmiş Kâr/TA + 6,72·Faaliyet Kârı/TA + 1,05·Özkaynak/Borç (yaklaşık; bilgi amaçlı)", "6.56·WC/TA + 3.26·RE/TA + 6.72·EBIT/TA + 1.05·Equity/Liabilities (approximate; informational)"},
    {"oncekiTutar", "Önceki Dönem Tutarı", "Prior Period Amount", OlcuBicimi::para, OlcuKategorisi::karsilastirma,
     "VAR sira = IF(HASONEVALUE({T:donem}[{C:mDonem}]), MAX({T:donem}[{C:sira}]), BLANK())\nRETURN IF(ISBLANK(sira), BLANK(), CALCULATE([{M:tutarToplam}], FILTER(ALL({T:donem}), {T:donem}[{C:sira}] = sira - 1)))",
     "Bir önceki dönemdeki aynı kalem", "Same line in the prior period"},
    {"tutarDegisim", "Tutar Değişimi", "Amount Change", OlcuBicimi::para, OlcuKategorisi::karsilastirma,
     "VAR simdi = [{M:tutarToplam}]\nVAR once = [{M:oncekiTutar}]\nRETURN IF(ISBLANK(once), BLANK(), simdi - once)",
     "Bu dönem − önceki dönem", "Current − prior period"},
    {"degisimYuzde", "Değişim Yüzdesi", "Change Percent", OlcuBicimi::yuzde, OlcuKategorisi::karsilastirma,
     "VAR simdi = [{M:tutarToplam}]\nVAR once = [{M:oncekiTutar}]\nRETURN IF(ISBLANK(once) || once = 0, BLANK(), DIVIDE(simdi - once, ABS(once)))",
     "Yatay analiz: (bu − önceki) ÷ |önceki|", "Horizontal analysis: (current − prior) ÷ |prior|"},
    {"dikeyAktif", "Dikey Yüzde Aktif", "Vertical Percent of Assets", OlcuBicimi::yuzde, OlcuKategorisi::karsilastirma,
     "VAR ta = CALCULATE([{M:toplamAktif}], ALL({T:hesap}))\nRETURN DIVIDE([{M:aktifTutar}] + [{M:pasifTutar}], ta)",
     "Dikey analiz: kalem ÷ toplam aktif", "Vertical analysis: line ÷ total assets"},
    {"dikeySatis", "Dikey Yüzde Satış", "Vertical Percent of Sales", OlcuBicimi::yuzde, OlcuKategorisi::karsilastirma,
     "VAR ns = CALCULATE([{M:netSatis}], ALL({T:hesap}))\nRETURN DIVIDE([{M:gtTutar}], ns)",
     "Dikey analiz: gelir tablosu kalemi ÷ net satış", "Vertical analysis: income line ÷ net sales"},
    {"oncekiNetSatis", "Önceki Dönem Net Satış", "Prior Period Net Sales", OlcuBicimi::para, OlcuKategorisi::karsilastirma,
     "VAR sira = IF(HASONEVALUE({T:donem}[{C:mDonem}]), MAX({T:donem}[{C:sira}]), BLANK())\nRETURN IF(ISBLANK(sira), BLANK(), CALCULATE([{M:netSatis}], FILTER(ALL({T:donem}), {T:donem}[{C:sira}] = sira - 1)))",
     "Bir önceki dönemin net satışı", "Net sales in the prior period"},
    {"satisBuyume", "Net Satış Büyümesi", "Net Sales Growth", OlcuBicimi::yuzde, OlcuKategorisi::karsilastirma,
     "VAR simdi = [{M:netSatis}]\nVAR once = [{M:oncekiNetSatis}]\nRETURN IF(ISBLANK(once) || once = 0, BLANK(), DIVIDE(simdi - once, ABS(once)))",
     "(Bu dönem − önceki) ÷ |önceki| — dönem ayları aynı olmalı", "(Current − prior) ÷ |prior| — periods should cover the same months"},
}};
// clang-format on

std::string_view grupEtiketi(std::string_view trEtiket, Dil dil) {
    // Linear search of the income-statement groups by exact Turkish text. The first match supplies
    // the label in the requested language.
    for (const GtGrubu& g : gtGruplari())
        if (g.tr == trEtiket) return dil == Dil::en ? g.en : g.tr;
    // A label that is not in gtGruplari() comes back as written, so such a {G:} key stays Turkish
    // even in an English model.
    return trEtiket;
}

// Copies the template from left to right and writes a name in `dil` for each {X:key}. The key runs
// from the third character after '{' up to the next '}', so a key cannot contain '}'.
std::string doldur(std::string_view sablon, Dil dil) {
    std::string sonuc;
    std::size_t i = 0;
    while (i < sablon.size()) {
        // The search starts at i, so copied text is never rescanned. Inserted names go into sonuc,
        // not sablon, so they are never searched for placeholders.
        const std::size_t ac = sablon.find('{', i);
        const std::size_t kapa = ac == std::string_view::npos ? ac : sablon.find('}', ac);
        // Substitution ends when no '{' remains, its '}' is missing, or the brace is not followed
        // by a letter and ':'. The rest of the template, that brace included, is then copied
        // verbatim. Short-circuiting keeps ac + 3 from being computed on npos. The kapa < ac + 3
        // test also guarantees that ac + 2 lies before the '}' when it is indexed, which rules out
        // "{}" and "{X}".
        if (kapa == std::string_view::npos || kapa < ac + 3 || sablon[ac + 2] != ':') {
            sonuc.append(sablon.substr(i));
            break;
        }
        // Literal text between the previous placeholder and this '{'.
        sonuc.append(sablon.substr(i, ac - i));
        const char tur = sablon[ac + 1];
        // For "SUM({T:mizan}[{C:borc}])" the first pass finds ac = 4 and kapa = 12, so the key is
        // substr(7, 5) = "mizan". "SUM(" is copied before the name and i moves to 13.
        const std::string_view anahtar = sablon.substr(ac + 3, kapa - ac - 3);
        switch (tur) {
        case 'G':
            sonuc.append(grupEtiketi(anahtar, dil));
            break;
        case 'M':
            // Another catalog measure's display name in `dil`. An unknown id gives empty text,
            // which turns "[{M:x}]" into "[]".
            sonuc.append(olcuAdi(anahtar, dil));
            break;
        // T, C, L and any other letter all go to modelAdi with just the key; the letter itself is
        // not checked.
        default:
            sonuc.append(modelAdi(anahtar, dil));
            break;
        }
        // Scanning resumes after the '}', so adjacent placeholders such as "{T:a}{C:b}" are both
        // replaced.
        i = kapa + 1;
    }
    return sonuc;
}

} // namespace

// Linear search over the constant table. The returned view points into static literals, so it
// stays valid for the whole run.
std::string_view olcuAdi(std::string_view id, Dil dil) {
    const auto yer = std::find_if(kSablonlar.begin(), kSablonlar.end(),
                                  [&](const OlcuSablonu& s) { return s.id == id; });
    if (yer == kSablonlar.end()) return {};
    return dil == Dil::en ? yer->en : yer->tr;
}

// Builds one measure per template in table order, with the display name, DAX and descriptions all
// resolved for `dil`.
std::vector<Olcu> olculerKur(Dil dil) {
    std::vector<Olcu> olculer;
    olculer.reserve(kSablonlar.size());
    // The mizan table's name is computed once and given to every measure as its table, including
    // those whose DAX reads mainly the account or period tables.
    const std::string tablo(modelAdi("mizan", dil));
    for (const OlcuSablonu& s : kSablonlar)
        olculer.push_back(
            Olcu{std::string(s.id), s.kategori, tablo, std::string(dil == Dil::en ? s.en : s.tr),
                 doldur(s.dax, dil), s.bicim,
                 IkiDilliMetin{doldur(s.aciklamaTr, dil), doldur(s.aciklamaEn, dil)}});
    return olculer;
}

// Each format string comes with its surrounding single quotes already in place.
std::string_view bicimDizgesi(OlcuBicimi bicim) {
    switch (bicim) {
    case OlcuBicimi::genel:
        return "''";
    case OlcuBicimi::tam:
        return "'#,0'";
    case OlcuBicimi::ondalik:
        return "'#,0.00'";
    case OlcuBicimi::para:
        // Three sections for positive, negative and zero values, each with the lira sign before
        // the number; negative values show a leading minus.
        return R"('"₺"#,0.00;-"₺"#,0.00;"₺"#,0.00')";
    case OlcuBicimi::yuzde:
        return "'0.00 %'";
    }
    // Reached only for a value that none of the cases handles; it gives the same empty quoted
    // format as genel.
    return "''";
}

// Each kind gets a Format element with an empty xmlns.
std::string_view bicimOgesi(OlcuBicimi bicim) {
    switch (bicim) {
    case OlcuBicimi::genel:
        return R"(<Format Format="General" xmlns=""/>)";
    case OlcuBicimi::tam:
        return R"(<Format Format="NumberWhole" ThousandSeparator="True" xmlns=""/>)";
    case OlcuBicimi::ondalik:
        return R"(<Format Format="NumberDecimal" Accuracy="2" ThousandSeparator="True" xmlns=""/>)";
    case OlcuBicimi::para:
        // The currency kind is the only element with a child: a Currency element that sets the
        // symbol and patterns, closed by an explicit </Format>.
        return R"(<Format Format="Currency" Accuracy="2" ThousandSeparator="True" xmlns="">)"
               R"(<Currency LCID="1055" DisplayName="₺" Symbol="₺" PositivePattern="0" )"
               R"(NegativePattern="1"/></Format>)";
    case OlcuBicimi::yuzde:
        return R"(<Format Format="Percentage" Accuracy="2" xmlns=""/>)";
    }
    // An unhandled value gives an empty view rather than an element.
    return {};
}

// Plain ASCII key spelled like the enumerator, with no language involved.
std::string_view bicimAdi(OlcuBicimi bicim) {
    switch (bicim) {
    case OlcuBicimi::genel:
        return "genel";
    case OlcuBicimi::tam:
        return "tam";
    case OlcuBicimi::ondalik:
        return "ondalik";
    case OlcuBicimi::para:
        return "para";
    case OlcuBicimi::yuzde:
        return "yuzde";
    }
    // An unhandled value gives an empty key.
    return {};
}

// Only Dil::en gives the English label; every other language value gets the Turkish one.
std::string_view kategoriEtiketi(OlcuKategorisi kategori, Dil dil) {
    const bool en = dil == Dil::en;
    switch (kategori) {
    case OlcuKategorisi::temel:
        return en ? "Base" : "Temel";
    case OlcuKategorisi::bilanco:
        return en ? "Balance sheet" : "Bilanço";
    case OlcuKategorisi::gelir:
        return en ? "Income statement" : "Gelir tablosu";
    case OlcuKategorisi::oran:
        return en ? "Ratios" : "Oranlar";
    case OlcuKategorisi::karsilastirma:
        return en ? "Comparison" : "Karşılaştırma";
    }
    // An unhandled category gives an empty label.
    return {};
}

// ASCII key spelled like the enumerator, independent of language.
std::string_view kategoriAdi(OlcuKategorisi kategori) {
    switch (kategori) {
    case OlcuKategorisi::temel:
        return "temel";
    case OlcuKategorisi::bilanco:
        return "bilanco";
    case OlcuKategorisi::gelir:
        return "gelir";
    case OlcuKategorisi::oran:
        return "oran";
    case OlcuKategorisi::karsilastirma:
        return "karsilastirma";
    }
    return {};
}

} // namespace dengemat
