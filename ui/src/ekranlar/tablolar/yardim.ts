// The statement screens' help texts (F1).
import { m } from "../../core/metin";

export const tabloYardimlari = {
  bilanco: m(
    "Bilanço, etkin dönemin mizanından ana hesap bakiyeleriyle kurulur. Bir grubun adına tıklayarak hesaplarını gizleyip gösterebilir, ▸ işaretli bir hesaba tıklayarak alt hesaplarını açabilirsiniz. Karşılaştırma dönemi seçiliyse yanında önceki tutar ve değişim görünür. Kapanmamış 6-7 sınıfı sonucu dönem kârı olarak özkaynaklara eklenir.",
    "The balance sheet is built from the active period's main-account balances. Click a group's name to hide or show its accounts, and an account marked ▸ to open its sub-accounts. With a comparison period, its amount and the change appear beside. An unclosed class 6–7 result is added to equity as the period result.",
  ),
  gelir: m(
    "Gelir tablosu 6. sınıf hesaplardan kurulur; bir kalemin adına tıklayarak hesaplarını gizleyip gösterebilirsiniz. SMM sekmesi satılan malın maliyetini, FAVÖK kartı faaliyet kârına amortismanı ekleyerek hesaplar. Amortisman hesaplarını kartta işaretleyin.",
    "The income statement is built from class 6 accounts; click a line's name to hide or show its accounts. The cost-of-sales tab works out the cost of goods sold and the EBITDA card adds depreciation to operating profit. Mark the depreciation accounts on the card.",
  ),
  karsilastirma: m(
    "İki dönemi yan yana koyar: fark, değişim yüzdesi ve her dönemin kendi toplamına oranı (dikey analiz). Karşılaştırma dönemini başlıktaki seçiciden seçin.",
    "Puts two periods side by side: the difference, the change and each period's shares of its own total (vertical analysis). Choose the comparison period in the header.",
  ),
};
