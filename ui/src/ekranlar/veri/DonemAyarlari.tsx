// The period an import becomes: name, year and month of the end date, and
// the months its income statement covers. The name follows the end date
// until the user types one.
import { dil, m, t } from "../../core/metin";

export interface DonemBilgisi {
  yil: number;
  ay: number;
  kapsam: number;
  ad: string;
  adElle: boolean;
}

const aylar = Array.from({ length: 12 }, (_, i) => i + 1);

export const gosterilenAd = (b: DonemBilgisi) => (b.adElle && b.ad.trim() ? b.ad : `${b.yil}/${String(b.ay).padStart(2, "0")}`);

// The month's last day as the engine writes dates: "31.12.2024" in
// Turkish, "2024-12-31" in English. Computed here because it follows the
// fields as they are typed.
function sonGun(yil: number, ay: number): string {
  const gun = String(new Date(Date.UTC(yil, ay, 0)).getUTCDate()).padStart(2, "0");
  const a = String(ay).padStart(2, "0");
  const y = String(yil).padStart(4, "0");
  return dil() === "en" ? `${y}-${a}-${gun}` : `${gun}.${a}.${y}`;
}

export function DonemAyarlari(p: { b: DonemBilgisi; degistir: (b: DonemBilgisi) => void }) {
  const { b, degistir } = p;
  const sayi = (e: Event) => Number((e.target as HTMLInputElement | HTMLSelectElement).value);
  return (
    <div class="form-izgara" data-testid="donem-ayarlari">
      <label>
        {t(m("Dönem adı", "Period name"))}
        <input
          data-testid="yeni-donem-adi"
          value={gosterilenAd(b)}
          onInput={(e) => degistir({ ...b, ad: (e.target as HTMLInputElement).value, adElle: true })}
        />
      </label>
      <label>
        {t(m("Yıl", "Year"))}
        <input type="number" min={1900} max={9999} value={b.yil} onInput={(e) => degistir({ ...b, yil: sayi(e) })} />
      </label>
      <AySecimi etiket={t(m("Ay", "Month"))} testId="donem-ayi" deger={b.ay} degistir={(ay) => degistir({ ...b, ay })} />
      <AySecimi
        etiket={t(m("Gelir tablosu kaç ay", "Income statement months"))}
        testId="donem-kapsami"
        deger={b.kapsam}
        degistir={(kapsam) => degistir({ ...b, kapsam })}
      />
      <p class="soluk">
        {t(m("Bitiş tarihi", "End date"))}: {sonGun(b.yil, b.ay)}
      </p>
    </div>
  );
}

function AySecimi(p: { etiket: string; testId: string; deger: number; degistir: (ay: number) => void }) {
  return (
    <label>
      {p.etiket}
      <select data-testid={p.testId} value={p.deger} onChange={(e) => p.degistir(Number((e.target as HTMLSelectElement).value))}>
        {aylar.map((n) => (
          <option key={n} value={n}>
            {n}
          </option>
        ))}
      </select>
    </label>
  );
}
