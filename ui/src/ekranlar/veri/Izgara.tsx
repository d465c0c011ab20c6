// The paste grid: six columns to type into or paste a copied range onto.
// Where a pasted block lands is the engine's decision (by its title row, or
// by position from the cell pasted into); the grid only shows the result.
import { useEffect, useRef, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import { m, t } from "../../core/metin";
import type { YapistirmaOkumasi } from "../../core/gorunumler/iceAktarma";

export type Izgara = string[][];

const basliklar = [
  m("Hesap Kodu", "Account code"),
  m("Hesap Adı", "Account name"),
  m("Borç", "Debit"),
  m("Alacak", "Credit"),
  m("Borç Bakiye", "Debit balance"),
  m("Alacak Bakiye", "Credit balance"),
];
const sayiSutunu = (s: number) => s >= 2;
// Rows drawn as inputs; a longer paste is kept whole and counted below.
const cizilenSatir = 500;

export const bosIzgara = (): Izgara => Array.from({ length: 40 }, () => basliklar.map(() => ""));
export const izgaraDoluMu = (g: Izgara) => g.some((s) => s.some((h) => h.trim() !== ""));

export function YapistirmaIzgarasi(p: {
  izgara: Izgara;
  degisti: (izgara: Izgara, okuma: YapistirmaOkumasi | null) => void;
  hata: (e: unknown) => void;
}) {
  const { izgara } = p;
  const zamanlayici = useRef<number | undefined>(undefined);
  const [odak, setOdak] = useState<[number, number] | null>(null);
  const tablo = useRef<HTMLTableElement>(null);

  useEffect(() => () => window.clearTimeout(zamanlayici.current), []);
  useEffect(() => {
    if (!odak) return;
    tablo.current?.querySelector<HTMLInputElement>(`input[data-hucre="${odak[0]}-${odak[1]}"]`)?.focus();
  }, [odak]);

  const oku = (yeni: Izgara, yapistir?: { metin: string; satir: number; sutun: number }) =>
    komut("mizan_izgara", { izgara: yeni, ...(yapistir ?? {}) }).then(
      (o) => p.degisti(o.izgara ?? yeni, izgaraDoluMu(o.izgara ?? yeni) ? o : null),
      p.hata,
    );

  const yaz = (satir: number, sutun: number, deger: string) => {
    const yeni = izgara.map((s, i) => (i === satir ? s.map((h, j) => (j === sutun ? deger : h)) : s));
    p.degisti(yeni, null);
    window.clearTimeout(zamanlayici.current);
    zamanlayici.current = window.setTimeout(() => void oku(yeni), 250);
  };

  const yapistir = (e: ClipboardEvent, satir: number, sutun: number) => {
    const metin = e.clipboardData?.getData("text/plain") ?? "";
    // A single value is typed into the cell like any other.
    if (!metin.includes("\t") && !/[\r\n]./.test(metin)) return;
    e.preventDefault();
    void oku(izgara, { metin, satir, sutun });
  };

  const tus = (e: KeyboardEvent, satir: number, sutun: number) => {
    if (e.key === "Enter" || (e.key === "ArrowDown" && !e.altKey)) setOdak([Math.min(satir + 1, izgara.length - 1), sutun]);
    else if (e.key === "ArrowUp") setOdak([Math.max(satir - 1, 0), sutun]);
    else return;
    e.preventDefault();
  };

  return (
    <div class="izgara-kutusu">
      <table class="tablo izgara" ref={tablo} data-testid="yapistirma-izgarasi">
        <thead>
          <tr>
            <th>#</th>
            {basliklar.map((b, j) => (
              <th key={b.tr} class={sayiSutunu(j) ? "sayi" : undefined}>
                {t(b)}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {izgara.slice(0, cizilenSatir).map((s, i) => (
            <tr key={i}>
              <td class="soluk">{i + 1}</td>
              {s.map((h, j) => (
                <td key={j}>
                  <input
                    data-hucre={`${i}-${j}`}
                    aria-label={`${t(basliklar[j])}, ${t(m("satır", "row"))} ${i + 1}`}
                    class={sayiSutunu(j) ? "sayi" : undefined}
                    inputMode={sayiSutunu(j) ? "decimal" : undefined}
                    value={h}
                    onInput={(e) => yaz(i, j, (e.target as HTMLInputElement).value)}
                    onPaste={(e) => yapistir(e, i, j)}
                    onKeyDown={(e) => tus(e, i, j)}
                  />
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      {izgara.length > cizilenSatir && (
        <p class="soluk">
          {t(m(`İlk ${cizilenSatir} satır gösteriliyor (toplam ${izgara.length}).`, `First ${cizilenSatir} rows shown (${izgara.length} in all).`))}
        </p>
      )}
    </div>
  );
}
