// The periods list: rename in place, open the card, delete, sample data.
import { useState } from "preact/hooks";
import { komut } from "../core/kopru";
import type { DonemOzeti, KabukDurumu } from "../core/gorunumler/kabuk";
import { dil, m, t } from "../core/metin";
import { hataBildir } from "../app/bildirim";
import { diyalog } from "../app/diyalog";
import { Onay } from "../app/diyaloglar/basit";
import { DonemKarti } from "../app/diyaloglar/donemKarti";

export function donemKartiAc(id: string, sekme?: string): void {
  void diyalog((b) => <DonemKarti donemId={id} ilkSekme={sekme} bitir={b} />);
}

export async function donemSilSor(p: DonemOzeti): Promise<void> {
  const evet = await diyalog<true>((b) => (
    <Onay
      baslik={dil() === "en" ? `Delete period ${p.ad}?` : `${p.ad} dönemi silinsin mi?`}
      mesaj={t(m("Mizan ve analizi bu firmadan kaldırılır.", "The trial balance and its analysis are removed from this company."))}
      dugme={t(m("Sil", "Delete"))}
      tehlikeli
      bitir={b}
    />
  ));
  if (evet) await komut("donem_sil", { id: p.id }).catch(hataBildir);
}

function AdHucresi(props: { p: DonemOzeti }) {
  const [ad, setAd] = useState(props.p.ad);
  const kaydet = () => {
    if (ad.trim() && ad !== props.p.ad) komut("donem_degistir", { id: props.p.id, ad }).catch(hataBildir);
    else setAd(props.p.ad);
  };
  return (
    <input
      class="yerinde"
      data-testid={`donem-adi-${props.p.id}`}
      aria-label={`${t(m("Dönem adı", "Period name"))} · ${t(props.p.bitisMetni)}`}
      value={ad}
      onInput={(e) => setAd((e.target as HTMLInputElement).value)}
      onBlur={kaydet}
      onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
    />
  );
}

export function Donemler(props: { d: KabukDurumu }) {
  const { d } = props;
  return (
    <section class="ekran" data-testid="ekran-donemler">
      <p class="ipucu">{t(m("Her dönem bir mizandır. Pivotlar ve oranlar dönemleri bitiş tarihine göre sıralar.", "Each period is one trial balance. Pivots and ratios sort periods by end date."))}</p>
      <table class="tablo" data-testid="donem-listesi">
        <thead>
          <tr>
            <th>{t(m("Dönem", "Period"))}</th>
            <th>{t(m("Bitiş", "End date"))}</th>
            <th>{t(m("Ay", "Months"))}</th>
            <th>{t(m("Kaynak", "Source"))}</th>
            <th>{t(m("Satır", "Rows"))}</th>
            <th>{t(m("Denklik", "Balance check"))}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {d.donemler.map((p) => (
            <tr key={p.id} data-donem={p.id} class={p.id === d.aktif ? "secili" : ""} onDblClick={() => donemKartiAc(p.id)}>
              <td>
                <AdHucresi p={p} key={p.id + p.ad} />
                {p.demo && <span class="cip">DEMO</span>}
              </td>
              <td>{t(p.bitisMetni)}</td>
              <td class="sayi">{p.ay}</td>
              <td>{p.kaynak}</td>
              <td class="sayi">{t(p.satirSayisiMetni)}</td>
              <td class={p.denk ? "basari" : "uyari"}>{t(p.denkMetni)}</td>
              <td class="eylemler">
                <button onClick={() => donemKartiAc(p.id)}>{t(m("Kart", "Card"))}</button>
                <button class="tehlike" onClick={() => donemSilSor(p)}>
                  {t(m("Sil", "Delete"))}
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <div class="eylemler">
        {d.donemler.length === 0 && (
          <button class="birincil" data-testid="ornek-yukle" onClick={() => komut("ornek_yukle").catch(hataBildir)}>
            {t(m("Örnek veriyle dene", "Try with sample data"))}
          </button>
        )}
        {d.ornekVar && (
          <button onClick={() => komut("ornek_kaldir").catch(hataBildir)}>{t(m("DEMO verisini kaldır", "Remove DEMO data"))}</button>
        )}
      </div>
    </section>
  );
}
