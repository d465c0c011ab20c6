// The checks of the active period: one row per finding, with buttons that
// lead to where it can be fixed.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { BulguEylemi } from "../../core/gorunumler/oranlar";
import type { AltHesap } from "../../core/gorunumler/tablolar";
import { m, t } from "../../core/metin";
import { Diyalog, diyalog } from "../../app/diyalog";
import { git } from "../../app/gezinti";
import { donemKartiAc } from "../Donemler";
import { Durum, useEkranVerisi } from "../tablolar/ortak";

// An account with the rows it was made of.
function HesapKarti(props: { kod: string; baslik: string; bitir: (x: null) => void }) {
  const [liste, setListe] = useState<AltHesap[] | null>(null);
  useEffect(() => {
    komut("alt_hesaplar", { kod: props.kod }).then(setListe, () => setListe([]));
  }, [props.kod]);
  return (
    <Diyalog baslik={props.baslik} bitir={props.bitir} testid="hesap-karti">
      {liste && liste.length === 0 && <p>{t(m("Bu dönemde hesap yok.", "No such account in this period."))}</p>}
      {liste && liste.length > 0 && (
        <table class="tablo sik">
          <tbody>
            {liste.map((a, i) => (
              <tr key={i} data-hesap={a.kod}>
                <td>
                  {a.kod} {a.ad}
                </td>
                <td class="sayi">{a.borcMetni}</td>
                <td class="sayi">{a.alacakMetni}</td>
                <td class="sayi">{a.tutarMetni}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Diyalog>
  );
}

function eylemle(e: BulguEylemi, aktif: string | null): void {
  if (e.tur === "ekran") git(e.ekran);
  else if (e.tur === "hesap") void diyalog<null>((b) => <HesapKarti kod={e.kod} baslik={e.etiket} bitir={b} />);
  else if (aktif) donemKartiAc(aktif, e.tur === "mizan" ? "mizan" : "denetim");
}

export function Denetim(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("denetim_ekrani", props.d);
  if (!veri) return <Durum hata={hata} />;
  return (
    <section class="ekran" data-testid="ekran-denetim">
      <h2>{veri.baslik}</h2>
      <p class="soluk">{veri.altBaslik}</p>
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
