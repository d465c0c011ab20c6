// The company manager.
import { m, t } from "../../core/metin";
import { useKabuk } from "../../core/durum";
import { Diyalog } from "../diyalog";
import { firmaKaydet, firmaSec, firmaSil } from "../firmaIslemleri";

export function FirmaYoneticisi(props: { bitir: (d: null) => void }) {
  const d = useKabuk();
  if (!d) return null;
  const tek = d.firmalar.length < 2;
  return (
    <Diyalog baslik={t(m("Firmalar", "Companies"))} bitir={props.bitir} genis testid="firma-yoneticisi">
      <table class="tablo">
        <thead>
          <tr>
            <th>{t(m("Firma", "Company"))}</th>
            <th>{t(m("Dönem", "Periods"))}</th>
            <th>{t(m("Dosya", "File"))}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {d.firmalar.map((f) => (
            <tr key={f.id} class={f.id === d.aktifFirma ? "secili" : ""}>
              <td>
                <span class="renk-rozet" style={{ background: f.renk || "var(--vurgu)" }} /> {f.ad}
                {f.vkn && <span class="soluk"> · {f.vkn}</span>}
              </td>
              <td class="sayi">{f.donemSayisi}</td>
              <td>
                <span class={f.kaydedilmedi ? "cip uyari" : "cip"}>
                  {f.kaydedilmedi ? t(m("kaydedilmedi", "unsaved")) : t(m("kayıtlı", "saved"))}
                </span>{" "}
                <span class="soluk">{f.dosya ?? ""}</span>
              </td>
              <td class="eylemler">
                <button onClick={() => firmaSec(f.id).then(() => props.bitir(null))}>{t(m("Aç", "Open"))}</button>
                <button onClick={() => firmaKaydet(f.id, { farkli: true })}>{t(m("Dosyaya kaydet…", "Save to file…"))}</button>
                <button disabled={tek} class="tehlike" onClick={() => firmaSil(f)}>
                  {t(m("Sil", "Delete"))}
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </Diyalog>
  );
}
