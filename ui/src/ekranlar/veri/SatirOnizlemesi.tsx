// The rows an import will add: balance, counts and the first rows.
import { m, t } from "../../core/metin";
import type { SatirHatalari, SatirOnizlemesi as Onizleme } from "../../core/gorunumler/iceAktarma";

export function SatirOnizlemesi(p: { o: Onizleme; hatalar: SatirHatalari }) {
  const { o, hatalar } = p;
  return (
    <div class="satir-onizlemesi">
      <div class="rozetler" data-testid="onizleme-ozeti">
        <span class={o.denk ? "cip iyi" : "cip uyari"}>
          {t(o.denk ? m("Denk", "Balanced") : m("Denk değil", "Not balanced"))} · Σ {o.toplam}
        </span>
        <span class="cip">
          {o.satirSayisi} {t(m("satır", "rows"))}
        </span>
        <span class="cip">
          {o.anaHesap} {t(m("ana hesap", "main accounts"))}
        </span>
        {o.planDisi > 0 && (
          <span class="cip uyari">
            {o.planDisi} {t(m("satır plan dışı", "rows outside chart"))}
          </span>
        )}
        {o.tutarsiz > 0 && (
          <span class="cip uyari">
            {o.tutarsiz} {t(m("ana/alt tutarsız", "parent/child mismatches"))}
          </span>
        )}
      </div>
      {hatalar.adet > 0 && (
        <p class="uyari" role="alert" data-testid="satir-hatalari">
          {hatalar.ilkler.map((h) => `${t(m("Satır", "Row"))} ${h.satir}: ${t(h.neden)}`).join(" · ")}
          {hatalar.adet > hatalar.ilkler.length && ` (+${hatalar.adet - hatalar.ilkler.length})`}
        </p>
      )}
      {o.satirlar.length > 0 && (
        <table class="tablo sik" data-testid="onizleme">
          <thead>
            <tr>
              <th>{t(m("Hesap Kodu", "Account code"))}</th>
              <th>{t(m("Hesap Adı", "Account name"))}</th>
              <th class="sayi">{t(m("Borç", "Debit"))}</th>
              <th class="sayi">{t(m("Alacak", "Credit"))}</th>
              <th class="sayi">{t(m("Bakiye", "Balance"))}</th>
            </tr>
          </thead>
          <tbody>
            {o.satirlar.map((s, i) => (
              <tr key={i}>
                <td>{s.kod}</td>
                <td>{s.ad}</td>
                <td class="sayi">{s.borc}</td>
                <td class="sayi">{s.alacak}</td>
                <td class="sayi">{s.bakiye}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </div>
  );
}
