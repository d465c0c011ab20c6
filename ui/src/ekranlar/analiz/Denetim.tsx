// The checks of the active period: one row per finding, with buttons that
// lead to where it can be fixed.
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { BulguEylemi } from "../../core/gorunumler/oranlar";
import { hesapKartiAc } from "../../app/diyaloglar/hesapKarti";
import { git } from "../../app/gezinti";
import { donemKartiAc } from "../Donemler";
import { Durum, useEkranVerisi } from "../tablolar/ortak";
import { ErkenUyari } from "./ErkenUyari";

function eylemle(e: BulguEylemi, aktif: string | null): void {
  if (e.tur === "ekran") git(e.ekran);
  else if (e.tur === "hesap") hesapKartiAc(e.kod);
  else if (aktif) donemKartiAc(aktif, e.tur === "mizan" ? "mizan" : "denetim");
}

export function Denetim(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("denetim_ekrani", props.d);
  if (!veri) return <Durum hata={hata} />;
  return (
    <section class="ekran" data-testid="ekran-denetim">
      <h2>{veri.baslik}</h2>
      <p class="soluk">{veri.altBaslik}</p>
      <ErkenUyari kart={veri.erken} />
      {veri.bulgular.length === 0 && <p class="basari">{veri.bosMetni}</p>}
      <ul class="bulgular">
        {veri.bulgular.map((b) => (
          <li key={b.id} class={`bulgu ${b.seviye}`} data-bulgu={b.id}>
            <span class={`cip seviye-${b.seviye}`}>{b.seviyeAdi}</span> <strong>{b.baslik}</strong>
            <p>{b.aciklama}</p>
            {b.cozum && <p class="ipucu">{b.cozum}</p>}
            {b.eylemler.length > 0 && (
              <div class="dugmeler">
                {b.eylemler.map((e, i) => (
                  <button key={i} class={i === 0 ? "birincil" : ""} onClick={() => eylemle(e, props.d.aktif)}>
                    {e.etiket}
                  </button>
                ))}
              </div>
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
