// An account of the active period with the rows it was made of.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { AltHesap } from "../../core/gorunumler/tablolar";
import { m, t } from "../../core/metin";
import { Diyalog, diyalog } from "../diyalog";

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

export function hesapKartiAc(kod: string, baslik: string): void {
  void diyalog<null>((b) => <HesapKarti kod={kod} baslik={baslik} bitir={b} />);
}
