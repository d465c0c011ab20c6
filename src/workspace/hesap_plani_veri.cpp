// The chart of accounts data: the Turkish uniform chart with its English
// names. Layout of the lines in hesap_plani_veri.h.
#include "workspace/hesap_plani_veri.h"

namespace dengemat::veri {

// clang-format off
const std::string_view kSiniflarMetni = R"(
1|Dönen Varlıklar|Current Assets|donen|Aktif
2|Duran Varlıklar|Non-current Assets|duran|Aktif
3|Kısa Vadeli Yabancı Kaynaklar|Current Liabilities|kvyk|Pasif
4|Uzun Vadeli Yabancı Kaynaklar|Non-current Liabilities|uvyk|Pasif
5|Özkaynaklar|Equity|ozkaynak|Pasif
6|Gelir Tablosu Hesapları|Income Statement Accounts|gelir|Gelir Tablosu
7|Maliyet Hesapları|Cost Accounts|maliyet|Maliyet
8|Serbest Hesaplar|Free Accounts|serbest|Serbest
9|Nazım Hesaplar|Memorandum Accounts|nazim|Nazım
)";

// One group per line as code|tr|en, with no indentation: the raw string keeps every character, so
// leading spaces would become part of the code key. A name must not contain '|' or a newline,
// since those split fields and entries. The class digit is not written here; the reader takes it
// from the first character of the code. Codes are not contiguous (14, 16, 20, 21 and others are
// absent), and lookups of those fall back to made-up names. The groups whose names end in "(-)" in
// class 6 (61, 62, 63, 65, 66, 68) are exactly the ones hesapTanimiBul treats as contra for
// unlisted accounts.
const std::string_view kGruplarMetni = R"(
10|Hazır Değerler|Cash and Cash Equivalents
11|Menkul Kıymetler|Marketable Securities
12|Ticari Alacaklar|Trade Receivables
13|Diğer Alacaklar|Other Receivables
15|Stoklar|Inventories
17|Yıllara Yaygın İnşaat ve Onarım Maliyetleri|Multi-year Construction Costs
18|Gelecek Aylara Ait Giderler ve Gelir Tahakkukları|Prepaid Expenses and Accrued Income
19|Diğer Dönen Varlıklar|Other Current Assets
22|Ticari Alacaklar (UV)|Trade Receivables (Long-term)
23|Diğer Alacaklar (UV)|Other Receivables (Long-term)
24|Mali Duran Varlıklar|Financial Fixed Assets
25|Maddi Duran Varlıklar|Property, Plant and Equipment
26|Maddi Olmayan Duran Varlıklar|Intangible Assets
27|Özel Tükenmeye Tabi Varlıklar|Depletable Assets
28|Gelecek Yıllara Ait Giderler ve Gelir Tahakkukları|Long-term Prepaid Expenses and Accrued Income
29|Diğer Duran Varlıklar|Other Non-current Assets
30|Mali Borçlar|Financial Liabilities
32|Ticari Borçlar|Trade Payables
33|Diğer Borçlar|Other Payables
34|Alınan Avanslar|Advances Received
35|Yıllara Yaygın İnşaat ve Onarım Hakedişleri|Construction Progress Billings
36|Ödenecek Vergi ve Diğer Yükümlülükler|Taxes and Other Liabilities Payable
37|Borç ve Gider Karşılıkları|Provisions for Liabilities and Expenses
38|Gelecek Aylara Ait Gelirler ve Gider Tahakkukları|Deferred Income and Accrued Expenses
39|Diğer Kısa Vadeli Yabancı Kaynaklar|Other Current Liabilities
40|Mali Borçlar (UV)|Financial Liabilities (Long-term)
42|Ticari Borçlar (UV)|Trade Payables (Long-term)
43|Diğer Borçlar (UV)|Other Payables (Long-term)
44|Alınan Avanslar (UV)|Advances Received (Long-term)
47|Borç ve Gider Karşılıkları (UV)|Long-term Provisions
48|Gelecek Yıllara Ait Gelirler ve Gider Tahakkukları|Long-term Deferred Income and Accrued Expenses
49|Diğer Uzun Vadeli Yabancı Kaynaklar|Other Non-current Liabilities
50|Ödenmiş Sermaye|Paid-in Capital
52|Sermaye Yedekleri|Capital Reserves
54|Kâr Yedekleri|Profit Reserves
57|Geçmiş Yıllar Kârları|Prior Years' Profits
58|Geçmiş Yıllar Zararları (-)|Prior Years' Losses (-)
59|Dönem Net Kârı (Zararı)|Net Profit (Loss) for the Period
60|Brüt Satışlar|Gross Sales
61|Satış İndirimleri (-)|Sales Deductions (-)
62|Satışların Maliyeti (-)|Cost of Sales (-)
63|Faaliyet Giderleri (-)|Operating Expenses (-)
64|Diğer Faaliyetlerden Olağan Gelir ve Kârlar|Other Ordinary Income and Gains
65|Diğer Faaliyetlerden Olağan Gider ve Zararlar (-)|Other Ordinary Expenses and Losses (-)
66|Finansman Giderleri (-)|Finance Costs (-)
67|Olağandışı Gelir ve Kârlar|Extraordinary Income and Gains
68|Olağandışı Gider ve Zararlar (-)|Extraordinary Expenses and Losses (-)
69|Dönem Net Kârı veya Zararı (Kapanış)|Period Profit or Loss (Closing)
71|Direkt İlk Madde ve Malzeme Giderleri|Direct Materials
72|Direkt İşçilik Giderleri|Direct Labour
73|Genel Üretim Giderleri|Manufacturing Overheads
74|Hizmet Üretim Maliyeti|Cost of Services Produced
75|Araştırma ve Geliştirme Giderleri|Research and Development Expenses
76|Pazarlama, Satış ve Dağıtım Giderleri|Marketing, Selling and Distribution Expenses
77|Genel Yönetim Giderleri|General Administrative Expenses
78|Finansman Giderleri (7/A)|Finance Expenses (7/A)
79|Gider Çeşitleri (7/B)|Expenses by Nature (7/B)
)";

// One main account per line as code|tr|en, with an optional fourth field that must be exactly "t"
// (no spaces, since the raw string keeps them) to mark a contra account. Any other fourth field
// trips the reader's assertion. As in the group text, lines must not be indented and names must
// not contain '|'. A duplicated code would keep only its first line. Contra marking follows the
// trailing "t" only, not the "(-)" in the name. The allocation accounts in class 7 such as 711
// carry no "t". Codes not listed here, for example 615, get definitions built by hesapTanimiBul
// from their group prefix.
const std::string_view kHesaplarMetni = R"(
100|Kasa|Cash on Hand
101|Alınan Çekler|Cheques Received
102|Bankalar|Banks
103|Verilen Çekler ve Ödeme Emirleri (-)|Cheques Issued and Payment Orders (-)|t
108|Diğer Hazır Değerler|Other Cash Equivalents
110|Hisse Senetleri|Shares
111|Özel Kesim Tahvil, Senet ve Bonoları|Private Sector Bonds and Notes
112|Kamu Kesimi Tahvil, Senet ve Bonoları|Public Sector Bonds and Notes
118|Diğer Menkul Kıymetler|Other Securities
119|Menkul Kıymetler Değer Düşüklüğü Karşılığı (-)|Impairment of Securities (-)|t
120|Alıcılar|Customers
121|Alacak Senetleri|Notes Receivable
122|Alacak Senetleri Reeskontu (-)|Discount on Notes Receivable (-)|t
124|Kazanılmamış Finansal Kiralama Faiz Gelirleri (-)|Unearned Finance Lease Interest (-)|t
126|Verilen Depozito ve Teminatlar|Deposits and Guarantees Given
127|Diğer Ticari Alacaklar|Other Trade Receivables
128|Şüpheli Ticari Alacaklar|Doubtful Trade Receivables
129|Şüpheli Ticari Alacaklar Karşılığı (-)|Allowance for Doubtful Receivables (-)|t
131|Ortaklardan Alacaklar|Receivables from Shareholders
132|İştiraklerden Alacaklar|Receivables from Associates
133|Bağlı Ortaklıklardan Alacaklar|Receivables from Subsidiaries
135|Personelden Alacaklar|Receivables from Personnel
136|Diğer Çeşitli Alacaklar|Other Miscellaneous Receivables
137|Diğer Alacak Senetleri Reeskontu (-)|Discount on Other Notes Receivable (-)|t
138|Şüpheli Diğer Alacaklar|Other Doubtful Receivables
139|Şüpheli Diğer Alacaklar Karşılığı (-)|Allowance for Other Doubtful Receivables (-)|t
150|İlk Madde ve Malzeme|Raw Materials and Supplies
151|Yarı Mamuller - Üretim|Work in Process
152|Mamuller|Finished Goods
153|Ticari Mallar|Merchandise
157|Diğer Stoklar|Other Inventories
158|Stok Değer Düşüklüğü Karşılığı (-)|Inventory Impairment (-)|t
159|Verilen Sipariş Avansları|Advances Given for Purchases
170|Yıllara Yaygın İnşaat ve Onarım Maliyetleri|Multi-year Construction Costs
178|Yıllara Yaygın İnşaat Enflasyon Düzeltme Hesabı|Construction Inflation Adjustment
179|Taşeronlara Verilen Avanslar|Advances to Subcontractors
180|Gelecek Aylara Ait Giderler|Prepaid Expenses
181|Gelir Tahakkukları|Accrued Income
190|Devreden KDV|VAT Carried Forward
191|İndirilecek KDV|Deductible VAT
192|Diğer KDV|Other VAT
193|Peşin Ödenen Vergiler ve Fonlar|Prepaid Taxes and Funds
195|İş Avansları|Job Advances
196|Personel Avansları|Personnel Advances
197|Sayım ve Tesellüm Noksanları|Count and Receipt Shortages
198|Diğer Çeşitli Dönen Varlıklar|Other Miscellaneous Current Assets
199|Diğer Dönen Varlıklar Karşılığı (-)|Allowance for Other Current Assets (-)|t
220|Alıcılar (UV)|Customers (Long-term)
221|Alacak Senetleri (UV)|Notes Receivable (Long-term)
222|Alacak Senetleri Reeskontu (UV) (-)|Discount on Notes Receivable (LT) (-)|t
226|Verilen Depozito ve Teminatlar (UV)|Deposits and Guarantees Given (LT)
229|Şüpheli Alacaklar Karşılığı (UV) (-)|Allowance for Doubtful Receivables (LT) (-)|t
231|Ortaklardan Alacaklar (UV)|Receivables from Shareholders (LT)
236|Diğer Çeşitli Alacaklar (UV)|Other Miscellaneous Receivables (LT)
237|Diğer Alacak Senetleri Reeskontu (UV) (-)|Discount on Other Notes (LT) (-)|t
239|Şüpheli Diğer Alacaklar Karşılığı (UV) (-)|Allowance for Other Doubtful Receivables (LT) (-)|t
240|Bağlı Menkul Kıymetler|Long-term Securities
241|Bağlı Menkul Kıymetler Değer Düşüklüğü Karşılığı (-)|Impairment of Long-term Securities (-)|t
242|İştirakler|Associates
243|İştiraklere Sermaye Taahhütleri (-)|Capital Commitments to Associates (-)|t
244|İştirakler Sermaye Payları Değer Düşüklüğü Karşılığı (-)|Impairment of Associates (-)|t
245|Bağlı Ortaklıklar|Subsidiaries
246|Bağlı Ortaklıklara Sermaye Taahhütleri (-)|Capital Commitments to Subsidiaries (-)|t
247|Bağlı Ortaklıklar Sermaye Payları Değer Düşüklüğü Karşılığı (-)|Impairment of Subsidiaries (-)|t
248|Diğer Mali Duran Varlıklar|Other Financial Fixed Assets
249|Diğer Mali Duran Varlıklar Karşılığı (-)|Allowance for Other Financial Fixed Assets (-)|t
250|Arazi ve Arsalar|Land
251|Yeraltı ve Yerüstü Düzenleri|Land Improvements
252|Binalar|Buildings
253|Tesis, Makine ve Cihazlar|Plant, Machinery and Equipment
254|Taşıtlar|Vehicles
255|Demirbaşlar|Furniture and Fixtures
256|Diğer Maddi Duran Varlıklar|Other Tangible Assets
257|Birikmiş Amortismanlar (-)|Accumulated Depreciation (-)|t
258|Yapılmakta Olan Yatırımlar|Construction in Progress
259|Verilen Avanslar (MDV)|Advances Given (PP&E)
260|Haklar|Rights
261|Şerefiye|Goodwill
262|Kuruluş ve Örgütlenme Giderleri|Formation and Organisation Costs
263|Araştırma ve Geliştirme Giderleri|Research and Development Costs
264|Özel Maliyetler|Leasehold Improvements
267|Diğer Maddi Olmayan Duran Varlıklar|Other Intangible Assets
268|Birikmiş Amortismanlar (MODV) (-)|Accumulated Amortisation (-)|t
269|Verilen Avanslar (MODV)|Advances Given (Intangibles)
271|Arama Giderleri|Exploration Costs
272|Hazırlık ve Geliştirme Giderleri|Preparation and Development Costs
277|Diğer Özel Tükenmeye Tabi Varlıklar|Other Depletable Assets
278|Birikmiş Tükenme Payları (-)|Accumulated Depletion (-)|t
279|Verilen Avanslar (Tükenme)|Advances Given (Depletable)
280|Gelecek Yıllara Ait Giderler|Long-term Prepaid Expenses
281|Gelir Tahakkukları (UV)|Accrued Income (LT)
291|Gelecek Yıllarda İndirilecek KDV|VAT Deductible in Future Years
292|Diğer KDV (UV)|Other VAT (LT)
293|Gelecek Yıllar İhtiyacı Stoklar|Inventories for Future Years
294|Elden Çıkarılacak Stoklar ve Maddi Duran Varlıklar|Assets Held for Disposal
295|Peşin Ödenen Vergi ve Fonlar (UV)|Prepaid Taxes (LT)
297|Diğer Çeşitli Duran Varlıklar|Other Miscellaneous Non-current Assets
298|Stok Değer Düşüklüğü Karşılığı (UV) (-)|Inventory Impairment (LT) (-)|t
299|Birikmiş Amortismanlar (Diğer DV) (-)|Accumulated Depreciation (Other) (-)|t
300|Banka Kredileri|Bank Loans
301|Finansal Kiralama İşlemlerinden Borçlar|Finance Lease Liabilities
302|Ertelenmiş Finansal Kiralama Borçlanma Maliyetleri (-)|Deferred Finance Lease Costs (-)|t
303|Uzun Vadeli Kredilerin Anapara Taksitleri ve Faizleri|Current Portion of Long-term Loans
304|Tahvil Anapara Borç, Taksit ve Faizleri|Current Portion of Bonds
305|Çıkarılmış Bonolar ve Senetler|Notes Issued
306|Çıkarılmış Diğer Menkul Kıymetler|Other Securities Issued
308|Menkul Kıymetler İhraç Farkı (-)|Discount on Securities Issued (-)|t
309|Diğer Mali Borçlar|Other Financial Liabilities
320|Satıcılar|Suppliers
321|Borç Senetleri|Notes Payable
322|Borç Senetleri Reeskontu (-)|Discount on Notes Payable (-)|t
326|Alınan Depozito ve Teminatlar|Deposits and Guarantees Received
329|Diğer Ticari Borçlar|Other Trade Payables
331|Ortaklara Borçlar|Payables to Shareholders
332|İştiraklere Borçlar|Payables to Associates
333|Bağlı Ortaklıklara Borçlar|Payables to Subsidiaries
335|Personele Borçlar|Payables to Personnel
336|Diğer Çeşitli Borçlar|Other Miscellaneous Payables
337|Diğer Borç Senetleri Reeskontu (-)|Discount on Other Notes Payable (-)|t
340|Alınan Sipariş Avansları|Advances Received for Orders
349|Alınan Diğer Avanslar|Other Advances Received
350|Yıllara Yaygın İnşaat ve Onarım Hakedişleri|Construction Progress Billings
358|Yıllara Yaygın İnşaat Enflasyon Düzeltme Hesabı|Construction Billing Inflation Adjustment
360|Ödenecek Vergi ve Fonlar|Taxes and Funds Payable
361|Ödenecek Sosyal Güvenlik Kesintileri|Social Security Payable
368|Vadesi Geçmiş, Ertelenmiş veya Taksitlendirilmiş Vergi ve Diğer Yükümlülükler|Overdue, Deferred or Instalment Taxes
369|Ödenecek Diğer Yükümlülükler|Other Liabilities Payable
370|Dönem Kârı Vergi ve Diğer Yasal Yükümlülük Karşılıkları|Provision for Corporate Tax
371|Dönem Kârının Peşin Ödenen Vergi ve Diğer Yükümlülükleri (-)|Prepaid Corporate Tax (-)|t
372|Kıdem Tazminatı Karşılığı|Severance Pay Provision
373|Maliyet Giderleri Karşılığı|Provision for Cost Expenses
379|Diğer Borç ve Gider Karşılıkları|Other Provisions
380|Gelecek Aylara Ait Gelirler|Deferred Income
381|Gider Tahakkukları|Accrued Expenses
391|Hesaplanan KDV|Output VAT
392|Diğer KDV (KV)|Other VAT (ST)
393|Merkez ve Şubeler Cari Hesabı|Head Office and Branches Current Account
397|Sayım ve Tesellüm Fazlaları|Count and Receipt Surpluses
399|Diğer Çeşitli Yabancı Kaynaklar|Other Miscellaneous Liabilities
400|Banka Kredileri (UV)|Bank Loans (Long-term)
401|Finansal Kiralama İşlemlerinden Borçlar (UV)|Finance Lease Liabilities (LT)
402|Ertelenmiş Finansal Kiralama Borçlanma Maliyetleri (UV) (-)|Deferred Finance Lease Costs (LT) (-)|t
405|Çıkarılmış Tahviller|Bonds Issued
407|Çıkarılmış Diğer Menkul Kıymetler (UV)|Other Securities Issued (LT)
408|Menkul Kıymetler İhraç Farkı (UV) (-)|Discount on Securities Issued (LT) (-)|t
409|Diğer Mali Borçlar (UV)|Other Financial Liabilities (LT)
420|Satıcılar (UV)|Suppliers (Long-term)
421|Borç Senetleri (UV)|Notes Payable (LT)
422|Borç Senetleri Reeskontu (UV) (-)|Discount on Notes Payable (LT) (-)|t
426|Alınan Depozito ve Teminatlar (UV)|Deposits Received (LT)
429|Diğer Ticari Borçlar (UV)|Other Trade Payables (LT)
431|Ortaklara Borçlar (UV)|Payables to Shareholders (LT)
436|Diğer Çeşitli Borçlar (UV)|Other Miscellaneous Payables (LT)
437|Diğer Borç Senetleri Reeskontu (UV) (-)|Discount on Other Notes Payable (LT) (-)|t
438|Kamuya Olan Ertelenmiş veya Taksitlendirilmiş Borçlar|Deferred Public Liabilities
440|Alınan Sipariş Avansları (UV)|Advances Received for Orders (LT)
449|Alınan Diğer Avanslar (UV)|Other Advances Received (LT)
472|Kıdem Tazminatı Karşılığı (UV)|Severance Pay Provision (LT)
479|Diğer Borç ve Gider Karşılıkları (UV)|Other Provisions (LT)
480|Gelecek Yıllara Ait Gelirler|Long-term Deferred Income
481|Gider Tahakkukları (UV)|Accrued Expenses (LT)
492|Gelecek Yıllara Ertelenmiş veya Terkin Edilecek KDV|VAT Deferred to Future Years
493|Tesise Katılma Payları|Facility Participation Shares
499|Diğer Çeşitli Uzun Vadeli Yabancı Kaynaklar|Other Miscellaneous Non-current Liabilities
500|Sermaye|Share Capital
501|Ödenmemiş Sermaye (-)|Unpaid Capital (-)|t
502|Sermaye Düzeltmesi Olumlu Farkları|Positive Capital Adjustment Differences
503|Sermaye Düzeltmesi Olumsuz Farkları (-)|Negative Capital Adjustment Differences (-)|t
520|Hisse Senedi İhraç Primleri|Share Premium
521|Hisse Senedi İptal Kârları|Gains on Cancelled Shares
522|MDV Yeniden Değerleme Artışları|PP&E Revaluation Surplus
523|İştirakler Yeniden Değerleme Artışları|Associates Revaluation Surplus
529|Diğer Sermaye Yedekleri|Other Capital Reserves
540|Yasal Yedekler|Legal Reserves
541|Statü Yedekleri|Statutory Reserves
542|Olağanüstü Yedekler|Extraordinary Reserves
548|Diğer Kâr Yedekleri|Other Profit Reserves
549|Özel Fonlar|Special Funds
570|Geçmiş Yıllar Kârları|Prior Years' Profits
580|Geçmiş Yıllar Zararları (-)|Prior Years' Losses (-)|t
590|Dönem Net Kârı|Net Profit for the Period
591|Dönem Net Zararı (-)|Net Loss for the Period (-)|t
600|Yurtiçi Satışlar|Domestic Sales
601|Yurtdışı Satışlar|Export Sales
602|Diğer Gelirler|Other Revenue
610|Satıştan İadeler (-)|Sales Returns (-)|t
611|Satış İskontoları (-)|Sales Discounts (-)|t
612|Diğer İndirimler (-)|Other Deductions (-)|t
620|Satılan Mamuller Maliyeti (-)|Cost of Finished Goods Sold (-)|t
621|Satılan Ticari Mallar Maliyeti (-)|Cost of Merchandise Sold (-)|t
622|Satılan Hizmet Maliyeti (-)|Cost of Services Sold (-)|t
623|Diğer Satışların Maliyeti (-)|Cost of Other Sales (-)|t
630|Araştırma ve Geliştirme Giderleri (-)|Research and Development Expenses (-)|t
631|Pazarlama, Satış ve Dağıtım Giderleri (-)|Marketing, Selling and Distribution Expenses (-)|t
632|Genel Yönetim Giderleri (-)|General Administrative Expenses (-)|t
640|İştiraklerden Temettü Gelirleri|Dividend Income from Associates
641|Bağlı Ortaklıklardan Temettü Gelirleri|Dividend Income from Subsidiaries
642|Faiz Gelirleri|Interest Income
643|Komisyon Gelirleri|Commission Income
644|Konusu Kalmayan Karşılıklar|Reversal of Provisions
645|Menkul Kıymet Satış Kârları|Gains on Sale of Securities
646|Kambiyo Kârları|Foreign Exchange Gains
647|Reeskont Faiz Gelirleri|Discount Interest Income
648|Enflasyon Düzeltmesi Kârları|Inflation Adjustment Gains
649|Diğer Olağan Gelir ve Kârlar|Other Ordinary Income
653|Komisyon Giderleri (-)|Commission Expenses (-)|t
654|Karşılık Giderleri (-)|Provision Expenses (-)|t
655|Menkul Kıymet Satış Zararları (-)|Losses on Sale of Securities (-)|t
656|Kambiyo Zararları (-)|Foreign Exchange Losses (-)|t
657|Reeskont Faiz Giderleri (-)|Discount Interest Expenses (-)|t
658|Enflasyon Düzeltmesi Zararları (-)|Inflation Adjustment Losses (-)|t
659|Diğer Olağan Gider ve Zararlar (-)|Other Ordinary Expenses (-)|t
660|Kısa Vadeli Borçlanma Giderleri (-)|Short-term Borrowing Costs (-)|t
661|Uzun Vadeli Borçlanma Giderleri (-)|Long-term Borrowing Costs (-)|t
671|Önceki Dönem Gelir ve Kârları|Prior Period Income
679|Diğer Olağandışı Gelir ve Kârlar|Other Extraordinary Income
680|Çalışmayan Kısım Gider ve Zararları (-)|Idle Capacity Expenses (-)|t
681|Önceki Dönem Gider ve Zararları (-)|Prior Period Expenses (-)|t
689|Diğer Olağandışı Gider ve Zararlar (-)|Other Extraordinary Expenses (-)|t
690|Dönem Kârı veya Zararı|Profit or Loss for the Period
691|Dönem Kârı Vergi ve Diğer Yasal Yükümlülük Karşılıkları (-)|Corporate Tax Expense (-)|t
692|Dönem Net Kârı veya Zararı|Net Profit or Loss
697|Yıllara Yaygın İnşaat ve Onarım Kârları|Multi-year Construction Profits
698|Enflasyon Düzeltme Hesabı|Inflation Adjustment Account
710|Direkt İlk Madde ve Malzeme Giderleri|Direct Materials
711|Direkt İlk Madde ve Malzeme Yansıtma Hesabı|Direct Materials Allocation
720|Direkt İşçilik Giderleri|Direct Labour
721|Direkt İşçilik Giderleri Yansıtma Hesabı|Direct Labour Allocation
730|Genel Üretim Giderleri|Manufacturing Overheads
731|Genel Üretim Giderleri Yansıtma Hesabı|Manufacturing Overheads Allocation
740|Hizmet Üretim Maliyeti|Cost of Services Produced
741|Hizmet Üretim Maliyeti Yansıtma Hesabı|Cost of Services Allocation
750|Araştırma ve Geliştirme Giderleri|R&D Expenses
751|Araştırma ve Geliştirme Giderleri Yansıtma Hesabı|R&D Allocation
760|Pazarlama, Satış ve Dağıtım Giderleri|Selling and Distribution Expenses
761|Pazarlama, Satış ve Dağıtım Giderleri Yansıtma Hesabı|Selling Expenses Allocation
770|Genel Yönetim Giderleri|General Administrative Expenses
771|Genel Yönetim Giderleri Yansıtma Hesabı|Administrative Expenses Allocation
780|Finansman Giderleri|Finance Expenses
781|Finansman Giderleri Yansıtma Hesabı|Finance Expenses Allocation
790|İlk Madde ve Malzeme Giderleri|Materials Expenses
791|İşçi Ücret ve Giderleri|Wages
792|Memur Ücret ve Giderleri|Salaries
793|Dışarıdan Sağlanan Fayda ve Hizmetler|Outsourced Services
794|Çeşitli Giderler|Miscellaneous Expenses
795|Vergi, Resim ve Harçlar|Taxes and Duties
796|Amortismanlar ve Tükenme Payları|Depreciation and Depletion
797|Finansman Giderleri (7/B)|Finance Expenses (7/B)
798|Gider Çeşitleri Yansıtma Hesabı|Expenses by Nature Allocation
799|Üretim Maliyet Hesabı|Production Cost Account
)";
// clang-format on

} // namespace dengemat::veri
