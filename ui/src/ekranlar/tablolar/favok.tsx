// The EBITDA card beside the income statement, with the depreciation
// accounts marked for the company and the trial balance's suggestions.
import { useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { FavokKartiGorunumu } from "../../core/gorunumler/gelir";
import { m, t } from "../../core/metin";
import { Rozetler } from "./ortak";

function IsaretliHesaplar(props: { isaretli: FavokKartiGorunumu["isaretli"] }) {
  const i = props.isaretli;
  const [yeni, setYeni] = useState("");
  const kaydet = (liste: string[]) => komut("amortisman_hesaplari", { kodlar: liste });
  const cikar = (kod: string) => t(m(`${kod} hesabını çıkar`, `Remove ${kod}`));
  return (
    <div>
      <h3 id="isaretli-hesaplar">{i.baslik}</h3>
      <div class="rozetler">
        {i.kodlar.map((k) => (
          <span class="cip" key={k}>
            {k}{" "}
            <button class="kucuk" aria-label={cikar(k)} title={cikar(k)} onClick={() => kaydet(i.kodlar.filter((x) => x !== k))}>
              ×
            </button>
          </span>
        ))}
      </div>
      <form
        class="satir-formu"
        onSubmit={(e) => {
          e.preventDefault();
          if (yeni.trim()) void kaydet([...i.kodlar, yeni.trim()]).then(() => setYeni(""));
        }}
      >
        <input
          value={yeni}
          aria-labelledby="isaretli-hesaplar"
          placeholder={i.yerTutucu}
          data-testid="amortisman-kodu"
          onInput={(e) => setYeni((e.target as HTMLInputElement).value)}
        />
        <button type="submit">{i.ekle}</button>
      </form>
      {i.oneriler.length > 0 && (
        <p class="ipucu">
          {i.onerilerBasligi}{" "}
          {i.oneriler.map((o) => (
            <button class="kucuk" key={o.kod} onClick={() => kaydet([...i.kodlar, o.kod])}>
              {o.kod} {o.ad}
            </button>
          ))}
        </p>
      )}
      {i.yardim && <p class="ipucu">{i.yardim}</p>}
    </div>
  );
}

export function FavokKarti(props: { favok: FavokKartiGorunumu }) {
  const f = props.favok;
  return (
    <aside class="kart favok" data-testid="favok-karti">
      <h2>{f.baslik}</h2>
      <p class="soluk">{f.altBaslik}</p>
      <p class="buyuk">{f.favokMetni}</p>
      <Rozetler rozetler={f.rozetler} />
      <table class="tablo">
        <tbody>
          {f.tablo.map((s, i) => (
            <tr key={i} data-hesap={s.kod}>
              <td>{s.etiket}</td>
              <td class="sayi">{s.tutarMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {f.yontemAciklama && <p class="ipucu">{f.yontemAciklama}</p>}
      {f.sebep && <p class="uyari">{f.sebep}</p>}
      {f.notlar.map((n, i) => (
        <p class="ipucu" key={i}>
          {n}
        </p>
      ))}
      <IsaretliHesaplar isaretli={f.isaretli} />
    </aside>
  );
}
