// The early-warning card: what trends the wrong way across the periods,
// above the active period's findings. The largest changes are listed apart,
// as information.
import type { ErkenUyariBlogu, ErkenUyariKarti } from "../../core/gorunumler/pano";
import { git } from "../../app/gezinti";
import { hesapKartiAc } from "../../app/diyaloglar/hesapKarti";
import { Kivilcim } from "../../app/grafik";

function Blok(props: { b: ErkenUyariBlogu; e: ErkenUyariKarti["etiketler"] }) {
  const { b, e } = props;
  return (
    <li class="erken-blok" data-erken={b.id}>
      <header>
        <strong>{b.baslik}</strong>
        <span class={`cip seviye-${b.seviye}`}>{b.seviyeAdi}</span>
        <Kivilcim noktalar={b.egilim} ad={b.baslik} />
        <button onClick={() => git(b.ekran)}>{e.git}</button>
      </header>
      <p>{b.ozet}</p>
      {b.tahmin && <p class="soluk">{b.tahmin}</p>}
      {b.hesaplar.length > 0 && (
        <table class="tablo sik">
          <thead>
            <tr>
              <th scope="col">{e.hesap}</th>
              <th scope="col" class="sayi">
                {e.tutar}
              </th>
            </tr>
          </thead>
          <tbody>
            {b.hesaplar.map((h) => (
              <tr key={h.kod}>
                <td>
                  {h.kod === "5DK" ? (
                    h.kod
                  ) : (
                    <button class="kod" onClick={() => hesapKartiAc(h.kod)}>
                      {h.kod}
                    </button>
                  )}{" "}
                  {h.ad}
                </td>
                <td class="sayi">{h.degerMetni}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {b.dax && (
        <details>
          <summary>{e.dax}</summary>
          <pre>{b.dax}</pre>
        </details>
      )}
      <p class="ipucu">{b.oneri}</p>
    </li>
  );
}

export function ErkenUyari(props: { kart: ErkenUyariKarti }) {
  const k = props.kart;
  return (
    <section class="kart erken-uyari" data-testid="erken-uyari" aria-labelledby="erken-uyari-basligi">
      <h3 id="erken-uyari-basligi">{k.baslik}</h3>
      <p class="soluk">{k.altBaslik}</p>
      {k.yetersizMetni && <p>{k.yetersizMetni}</p>}
      {k.bosMetni && <p class="basari">{k.bosMetni}</p>}
      {k.sayimMetni && <p data-testid="erken-sayim">{k.sayimMetni}</p>}
      <ul class="bulgular">
        {k.uyarilar.map((b) => (
          <Blok key={b.id} b={b} e={k.etiketler} />
        ))}
      </ul>
      {k.bilgi && (
        <ul class="bulgular bilgi">
          <Blok b={k.bilgi} e={k.etiketler} />
        </ul>
      )}
    </section>
  );
}
