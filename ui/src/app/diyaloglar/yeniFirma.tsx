// The new-company dialog: a name, which it asks for until given, and, if the
// user has it, a tax number.
import { useRef, useState } from "preact/hooks";
import { m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";

export function YeniFirma(props: { bitir: (d: { ad: string; vkn: string } | null) => void }) {
  const [ad, setAd] = useState("");
  const [vkn, setVkn] = useState("");
  const [adEksik, setAdEksik] = useState(false);
  const adAlani = useRef<HTMLInputElement>(null);
  return (
    <Diyalog baslik={t(m("Yeni firma", "New company"))} bitir={props.bitir} testid="yeni-firma">
      <form
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          if (!ad.trim()) {
            setAdEksik(true);
            adAlani.current?.focus();
            return;
          }
          props.bitir({ ad: ad.trim(), vkn });
        }}
      >
        <label>
          {t(m("Firma adı", "Company name"))}
          <input
            ref={adAlani}
            data-testid="firma-adi"
            value={ad}
            required
            aria-invalid={adEksik ? true : undefined}
            aria-describedby={adEksik ? "firma-adi-hatasi" : undefined}
            onInput={(e) => {
              setAd((e.target as HTMLInputElement).value);
              setAdEksik(false);
            }}
          />
        </label>
        {adEksik && (
          <p role="alert" id="firma-adi-hatasi">
            {t(m("Firma adı gerekli.", "A company name is needed."))}
          </p>
        )}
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
