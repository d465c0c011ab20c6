// The new-company dialog: a name and, if the user has it, a tax number.
import { useState } from "preact/hooks";
import { m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";

export function YeniFirma(props: { bitir: (d: { ad: string; vkn: string } | null) => void }) {
  const [ad, setAd] = useState("");
  const [vkn, setVkn] = useState("");
  return (
    <Diyalog baslik={t(m("Yeni firma", "New company"))} bitir={props.bitir} testid="yeni-firma">
      <form
        onSubmit={(e) => {
          e.preventDefault();
          props.bitir({ ad, vkn });
        }}
      >
        <label>
          {t(m("Firma adı", "Company name"))}
          <input data-testid="firma-adi" value={ad} onInput={(e) => setAd((e.target as HTMLInputElement).value)} />
        </label>
        <label>
          {t(m("Vergi numarası", "Tax number"))}
          <input value={vkn} onInput={(e) => setVkn((e.target as HTMLInputElement).value)} />
        </label>
        <footer>
          <button type="button" class="ikincil" onClick={() => props.bitir(null)}>
            {t(m("Vazgeç", "Cancel"))}
          </button>
          <button type="submit" class="birincil" data-testid="olustur">
            {t(m("Oluştur", "Create"))}
          </button>
        </footer>
      </form>
    </Diyalog>
  );
}
