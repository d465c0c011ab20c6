// F1 help for the current screen, and the keyboard shortcuts.
import { masaustuMu } from "../../core/kopru";
import type { IkiDilliMetin } from "../../core/hata";
import { m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";
import { tabloYardimlari } from "../../ekranlar/tablolar/yardim";

const yardimMetinleri: Record<string, IkiDilliMetin> = {
  ...tabloYardimlari,
  pano: m(
    "Pano, etkin firmanın özetidir. Başlamak için mizan yükleyin ya da örnek veriyle deneyin. Her mizan bir dönemdir; dönemler bitiş tarihine göre sıralanır.",
    "The dashboard summarises the active company. To start, load a trial balance or try the sample data. Each trial balance is one period; periods are ordered by end date.",
  ),
  donemler: m(
    "Dönemler listesinde her mizanın adı, bitiş tarihi, kapsadığı ay sayısı, kaynağı, satır sayısı ve denklik durumu görünür. Adı yerinde düzeltebilir, çift tıklayarak dönem kartını açabilir, sağ tıkla dönemi analizde kullanabilir ya da silebilirsiniz. Bakiyeler toplamı sıfır değilse mizan denk değildir: kaynak dosyayı kontrol edin.",
    "The periods list shows each trial balance's name, end date, months covered, source, row count and whether it balances. Rename it in place, double-click to open the period card, right-click to use it in the analysis or delete it. If the balances do not sum to zero the trial balance is out of balance: check the source file.",
  ),
};

export function Yardim(props: { ekran: string; baslik: string; bitir: (d: null) => void }) {
  const metin =
    yardimMetinleri[props.ekran] ??
    m("Bu ekran için yardım metni henüz yok.", "There is no help text for this screen yet.");
  return (
    <Diyalog baslik={`${t(m("Yardım", "Help"))} — ${props.baslik}`} bitir={props.bitir} testid="yardim">
      <p>{t(metin)}</p>
      <p class="ipucu">{t(m("Klavye kısayolları için Yardım menüsüne bakın.", "See the Help menu for keyboard shortcuts."))}</p>
    </Diyalog>
  );
}

// Keys a browser keeps for itself; they work in the program's window only.
const tarayicininTuslari = new Set(["F5", "Ctrl+N", "Ctrl+Tab"]);

const kisayollar: [string, IkiDilliMetin][] = [
  ["F1", m("Bu ekranın yardımı", "Help for this screen")],
  ["Ctrl+S · Alt+S", m("Firma dosyasına kaydet", "Save the company file")],
  ["Ctrl+Shift+S", m("Farklı kaydet", "Save as")],
  ["Ctrl+O", m("Firma dosyası aç", "Open a company file")],
  ["Ctrl+N", m("Yeni firma", "New company")],
  ["Ctrl+Tab", m("Sekmeler arasında geç", "Next / previous tab")],
  ["F5 · Ctrl+F", m("Hesap bulucu", "Account finder")],
  ["F9", m("Seçili ya da fare altındaki hesabın kartı", "Account card of the focused or pointed account")],
  ["Ctrl+Home · Ctrl+End", m("Kayıt penceresinde ilk / son kayıt", "First / last record in a record window")],
  ["Ctrl+PgUp · Ctrl+PgDn", m("Kayıt penceresinde önceki / sonraki kayıt", "Previous / next record in a record window")],
  ["Esc · Alt+C", m("Pencereyi kapat", "Close the window")],
  ["↑ ↓ Home End", m("Sol menüde gez ve aç", "Move in the left menu and open")],
  ["→ ←", m("Menü grubunu aç / kapat", "Expand / collapse a menu group")],
];

export function Kisayollar(props: { bitir: (d: null) => void }) {
  const tarayici = !masaustuMu();
  return (
    <Diyalog baslik={t(m("Klavye kısayolları", "Keyboard shortcuts"))} bitir={props.bitir} testid="kisayollar">
      <table class="tablo">
        <tbody>
          {kisayollar.map(([tus, aciklama]) => {
            const yok = tarayici && [...tarayicininTuslari].some((k) => tus.startsWith(k));
            return (
              <tr key={tus} class={yok ? "soluk" : ""}>
                <td>
                  <kbd>{tus}</kbd>
                </td>
                <td>
                  {t(aciklama)}
                  {yok && ` — ${t(m("tarayıcıda kullanılamaz; programın penceresinde çalışır", "unavailable in a browser; works in the program's window"))}`}
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </Diyalog>
  );
}
