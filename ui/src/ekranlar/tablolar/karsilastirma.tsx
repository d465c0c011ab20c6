// Two periods side by side: difference, change and each one's vertical shares.
import { komut } from "../../core/kopru";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import { Durum, useEkranVerisi } from "./ortak";

export function Karsilastirma(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("karsilastirma_ekrani", props.d);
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
      {veri.tablolar.map((tb) => (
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
