// Two periods side by side: difference, change and each one's vertical
// shares; or, with the inflation switch on, the earlier period restated into
// the later one's purchasing power, nominal and real change line by line.
import { useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { EnflasyonKarti } from "../../core/gorunumler/karsilastirma";
import { Durum, useEkranVerisi } from "./ortak";

function Enflasyon(props: {
  k: EnflasyonKarti;
  duzelt: boolean;
  setDuzelt: (x: boolean) => void;
  setEndeks: (x: string) => void;
}) {
  const { k } = props;
  return (
    <div class="kart enflasyon-karti" data-testid="enflasyon-karti">
      <h2 class="tablo-basligi">{k.baslik}</h2>
      <p class="soluk">{k.altBaslik}</p>
      <div class="form-izgara">
        <label class="secim" title={k.kullanilabilir ? undefined : (k.sebep ?? undefined)}>
          <input
            type="checkbox"
            role="switch"
            data-testid="enflasyon-anahtari"
            checked={props.duzelt && k.kullanilabilir}
            disabled={!k.kullanilabilir}
            onChange={(e) => props.setDuzelt((e.target as HTMLInputElement).checked)}
          />
          {k.anahtarEtiketi}
        </label>
        <label>
          {k.endeksEtiketi}
          <select data-testid="enflasyon-endeksi" value={k.seri} onChange={(e) => props.setEndeks((e.target as HTMLSelectElement).value)}>
            {k.seriler.map((s) => (
              <option key={s.kod} value={s.kod}>
                {s.ad}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div class="rozetler" data-testid="enflasyon-cipleri">
        {k.cipler.map((c, i) => (
          <span key={i} class={`cip ${k.kullanilabilir ? "" : "uyari"}`}>
            {c}
          </span>
        ))}
      </div>
      <p class="soluk">{k.kaynak}</p>
      {k.uyarilar.length > 0 && (
        <ul class="uyari" data-testid="enflasyon-uyarilari">
          {k.uyarilar.map((u, i) => (
            <li key={i}>{u}</li>
          ))}
        </ul>
      )}
      <p class="ipucu">{k.not}</p>
    </div>
  );
}

function DuzeltilmisTablolar(props: { k: EnflasyonKarti }) {
  return (
    <>
      {props.k.tablolar.map((tb) => (
        <div key={tb.anahtar}>
          <h2 class="tablo-basligi">{tb.baslik}</h2>
          <table class="tablo tablo-mali" data-testid={`reel-${tb.anahtar}`}>
            <thead>
              <tr>
                <th>{tb.sutunlar.ad}</th>
                <th class="sayi">{tb.sutunlar.nominal}</th>
                <th class="sayi">{tb.sutunlar.duzeltilmis}</th>
                <th class="sayi">{tb.sutunlar.simdiki}</th>
                <th class="sayi">{tb.sutunlar.nominalFark}</th>
                <th class="sayi">{tb.sutunlar.nominalYuzde}</th>
                <th class="sayi">{tb.sutunlar.reelFark}</th>
                <th class="sayi">{tb.sutunlar.reelYuzde}</th>
              </tr>
            </thead>
            <tbody>
              {tb.satirlar.map((s) => (
                <tr key={s.anahtar} class={`seviye-${s.seviye}`} data-anahtar={s.anahtar}>
                  <td class={`girinti-${s.seviye}`}>{s.ad}</td>
                  <td class="sayi">{s.nominalOncekiMetni}</td>
                  <td class="sayi">{s.duzeltilmisOncekiMetni}</td>
                  <td class="sayi">{s.simdikiMetni}</td>
                  <td class={`sayi ${s.nominalEksi ? "eksi" : ""}`}>{s.nominalFarkMetni}</td>
                  <td class={`sayi ${s.nominalEksi ? "eksi" : ""}`}>{s.nominalYuzdeMetni}</td>
                  <td class={`sayi ${s.reelEksi ? "eksi" : ""}`}>{s.reelFarkMetni}</td>
                  <td class={`sayi ${s.reelEksi ? "eksi" : ""}`}>{s.reelYuzdeMetni}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      ))}
    </>
  );
}

export function Karsilastirma(props: { d: KabukDurumu }) {
  const [endeks, setEndeks] = useState("yiufe");
  const [duzelt, setDuzelt] = useState(false);
  const { veri, hata } = useEkranVerisi("karsilastirma_ekrani", props.d, { endeks });
  if (!veri) return <Durum hata={hata} />;
  if (veri.durum !== "hazir") {
    const secenekler = veri.durum === "secim" ? veri.secenekler : [];
    return (
      <section class="ekran" data-testid="ekran-karsilastirma">
        <p>{veri.mesaj}</p>
        {secenekler.length > 0 && (
          <div class="eylemler">
            {secenekler.map((s) => (
              <button key={s.id} onClick={() => komut("karsi_donem_sec", { id: s.id })}>
                {s.ad}
              </button>
            ))}
          </div>
        )}
      </section>
    );
  }
  return (
    <section class="ekran" data-testid="ekran-karsilastirma">
      {veri.uyari && <p class="uyari">{veri.uyari}</p>}
      <Enflasyon k={veri.enflasyon} duzelt={duzelt} setDuzelt={setDuzelt} setEndeks={setEndeks} />
      {duzelt && veri.enflasyon.kullanilabilir && <DuzeltilmisTablolar k={veri.enflasyon} />}
      {!(duzelt && veri.enflasyon.kullanilabilir) && veri.tablolar.map((tb) => (
        <div key={tb.anahtar}>
          <h2 class="tablo-basligi">{tb.baslik}</h2>
          <table class="tablo tablo-mali">
            <thead>
              <tr>
                <th>{tb.sutunlar.ad}</th>
                <th class="sayi">{tb.sutunlar.onceki}</th>
                <th class="sayi">{tb.sutunlar.simdiki}</th>
                <th class="sayi">{tb.sutunlar.fark}</th>
                <th class="sayi">{tb.sutunlar.degisim}</th>
                <th class="sayi">{tb.sutunlar.dikeyOnceki}</th>
                <th class="sayi">{tb.sutunlar.dikeySimdiki}</th>
              </tr>
            </thead>
            <tbody>
              {tb.satirlar.map((s) => (
                <tr key={s.anahtar} class={`seviye-${s.seviye}`}>
                  <td class={`girinti-${s.seviye}`}>{s.ad}</td>
                  <td class="sayi">{s.oncekiMetni}</td>
                  <td class="sayi">{s.simdikiMetni}</td>
                  <td class="sayi">{s.farkMetni}</td>
                  <td class="sayi">{s.degisimMetni}</td>
                  <td class="sayi soluk">{s.dikeyOncekiMetni}</td>
                  <td class="sayi soluk">{s.dikeySimdikiMetni}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      ))}
    </section>
  );
}
