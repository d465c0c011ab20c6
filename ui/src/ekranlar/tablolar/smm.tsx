// The cost-of-sales tab: the purchases the user may type, and the table.
import type { SmmGorunumu } from "../../core/gorunumler/gelir";
import { Rozetler } from "./ortak";

export function SmmSekmesi(props: { smm: SmmGorunumu; alislar: string; setAlislar: (s: string) => void }) {
  const { smm } = props;
  return (
    <div>
      <Rozetler rozetler={smm.rozetler} />
      <label title={smm.alislarGirdisi.baslik} class="satir-etiketi">
        {smm.alislarGirdisi.etiket}
        <input
          value={props.alislar}
          placeholder={smm.alislarGirdisi.yerTutucu}
          onChange={(e) => props.setAlislar((e.target as HTMLInputElement).value)}
          aria-invalid={smm.alislarGirdisi.hata ? true : undefined}
          aria-describedby={smm.alislarGirdisi.hata ? "alislar-hatasi" : undefined}
          data-testid="alislar-girdisi"
        />
      </label>
      {smm.alislarGirdisi.hata && (
        <p class="uyari" role="alert" id="alislar-hatasi">
          {smm.alislarGirdisi.hata}
        </p>
      )}
      <table class="tablo tablo-mali" data-testid="smm-tablosu">
        <thead>
          <tr>
            <th>{smm.sutunlar.kalem}</th>
            <th class="sayi">{smm.sutunlar.tutar}</th>
          </tr>
        </thead>
        <tbody>
          {[...smm.satirlar, ...smm.faaliyetGiderleri].map((s, i) => (
            <tr key={i} class={s.baslik ? "bolum" : `seviye-${s.seviye}`}>
              <td class={`girinti-${s.seviye}`}>
                {s.ad}
                {s.cipler.map((c) => (
                  <span class="cip" key={c}>
                    {c}
                  </span>
                ))}
                {s.aciklama && <div class="ipucu">{s.aciklama}</div>}
              </td>
              <td class="sayi">{s.baslik ? "" : s.tutarMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {smm.notlar.map((n, i) => (
        <p class="ipucu" key={i}>
          {n}
        </p>
      ))}
    </div>
  );
}
