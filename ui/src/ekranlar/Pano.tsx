// The dashboard: the active period at a glance (key figures with their
// change, the largest balances and changes, the trend and what needs
// attention), or how to begin when the company has no period.
import { useState } from "preact/hooks";
import { komut } from "../core/kopru";
import { aktifFirma } from "../core/durum";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import type { PanoGorunumu, PanoListesi } from "../core/gorunumler/pano";
import { m, t } from "../core/metin";
import { hataBildir } from "../app/bildirim";
import { git } from "../app/gezinti";
import { CizgiGrafik } from "../app/grafik";
import { Durum, useEkranVerisi } from "./tablolar/ortak";

function Bos(props: { d: KabukDurumu; metin: string; dugme: string }) {
  const firma = aktifFirma(props.d);
  return (
    <>
      <div class="kartlar">
        <div class="kart">
          <h2>{t(m("Firma", "Company"))}</h2>
          <p class="buyuk">{firma?.ad}</p>
          {firma?.vkn && <p class="soluk">{firma.vkn}</p>}
        </div>
        <div class="kart">
          <h2>{t(m("Dönemler", "Periods"))}</h2>
          <p class="buyuk" data-testid="pano-donem-sayisi">
            {props.d.donemler.length}
          </p>
        </div>
      </div>
      <div class="bos-durum">
        <p>{props.metin}</p>
        <div class="dugmeler">
          <button class="birincil" onClick={() => git("veri")}>
            {props.dugme}
          </button>
          <button
            data-testid="ornek-yukle"
            onClick={() => komut("ornek_yukle").then(() => git("donemler"), (e) => hataBildir(e))}
          >
            {t(m("Örnek veriyle dene", "Try with sample data"))}
          </button>
        </div>
      </div>
    </>
  );
}

function Liste(props: { l: PanoListesi; testid: string }) {
  const { l } = props;
  return (
    <div class="kart">
      <h3>{l.baslik}</h3>
      {l.bosMetni && <p class="soluk">{l.bosMetni}</p>}
      {l.satirlar.length > 0 && (
        <table class="tablo sik" data-testid={props.testid}>
          <tbody>
            {l.satirlar.map((s) => (
              <tr key={s.kod}>
                <td>
                  {s.kod} {s.ad}
                </td>
                <td class="sayi">{s.tutarMetni}</td>
                <td class={`sayi ${s.yon ? `yon-${s.yon}` : "soluk"}`}>{s.degisimMetni}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </div>
  );
}

function Trend(props: { trend: NonNullable<PanoGorunumu["trend"]>; not?: string | null }) {
  const { trend } = props;
  const [secili, setSecili] = useState("netKar");
  const seri = trend.seriler.find((s) => s.id === secili) ?? trend.seriler[0];
  return (
    <div class="kart">
      <h3>{trend.baslik}</h3>
      {trend.yetersizMetni ? (
        <p class="soluk">{trend.yetersizMetni}</p>
      ) : (
        <>
          <div class="sekmeler" role="group" aria-label={trend.baslik}>
            {trend.seriler.map((s) => (
              <button key={s.id} aria-pressed={s.id === seri.id} data-seri={s.id} onClick={() => setSecili(s.id)}>
                {s.ad}
              </button>
            ))}
          </div>
          <CizgiGrafik seri={seri} />
        </>
      )}
      {props.not && <p class="ipucu">{props.not}</p>}
    </div>
  );
}

export function Pano(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("pano_ekrani", props.d);
  if (!veri) return <Durum hata={hata} />;
  if (veri.bos)
    return (
      <section class="ekran pano" data-testid="ekran-pano">
        <Bos d={props.d} metin={veri.bos.metin} dugme={veri.bos.dugme} />
      </section>
    );
  return (
    <section class="ekran pano" data-testid="ekran-pano">
      <h2>
        {veri.donemAdi}
        {veri.karsiMetni && <span class="soluk"> · {veri.karsiMetni}</span>}
        {veri.demo && <span class="cip uyari">DEMO</span>}
      </h2>
      <div class="pano-kutulari" data-testid="pano-kutulari">
        {veri.kutular!.map((k) => (
          <div key={k.id} class={`kart pano-kutusu durum-${k.durum}`} data-kutu={k.id}>
            <h3>{k.etiket}</h3>
            <p class="deger">{k.degerMetni}</p>
            <p class="degisim">{k.degisimMetni}</p>
            {k.dipnot && <p class="ipucu">{k.dipnot}</p>}
          </div>
        ))}
      </div>
      {veri.dikkat && (
        <div class="kart dikkat-paneli" data-testid="dikkat-paneli">
          <h3>{veri.dikkat.baslik}</h3>
          <p>{veri.dikkat.sayilar.join(" · ")}</p>
          <ul>
            {veri.dikkat.ilk.map((b, i) => (
              <li key={i}>{b}</li>
            ))}
          </ul>
          <button onClick={() => git("denetim")}>{veri.dikkat.dugme}</button>
        </div>
      )}
      <div class="pano-duzeni">
        <Trend trend={veri.trend!} not={veri.uzunlukNotu} />
        <div>
          <Liste l={veri.enBuyuk!} testid="en-buyuk" />
          <Liste l={veri.enCokDegisen!} testid="en-cok-degisen" />
        </div>
      </div>
      {veri.hesaplanamayanMetni && <p class="ipucu">{veri.hesaplanamayanMetni}</p>}
    </section>
  );
}
