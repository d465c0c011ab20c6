// Small dialogs: confirmation, text entry, password entry and password lock.
import { useEffect, useRef, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { ParolaDenetimi } from "../../core/gorunumler/firma";
import { m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";

export function Onay(props: {
  baslik: string;
  mesaj: string;
  dugme: string;
  tehlikeli?: boolean;
  bitir: (d: true | null) => void;
}) {
  return (
    <Diyalog baslik={props.baslik} bitir={props.bitir} testid="onay">
      <p>{props.mesaj}</p>
      <footer>
        <button class="ikincil" onClick={() => props.bitir(null)}>
          {t(m("Vazgeç", "Cancel"))}
        </button>
        <button
          class={props.tehlikeli ? "birincil tehlike" : "birincil"}
          data-testid="onayla"
          onClick={() => props.bitir(true)}
        >
          {props.dugme}
        </button>
      </footer>
    </Diyalog>
  );
}

export function MetinSor(props: {
  baslik: string;
  etiket: string;
  ilk?: string;
  aciklama?: string;
  dugme: string;
  bitir: (d: string | null) => void;
}) {
  const [deger, setDeger] = useState(props.ilk ?? "");
  const gonder = (e: Event) => {
    e.preventDefault();
    if (deger.trim()) props.bitir(deger.trim());
  };
  return (
    <Diyalog baslik={props.baslik} bitir={props.bitir} testid="metin-sor">
      <form onSubmit={gonder}>
        {props.aciklama && <p>{props.aciklama}</p>}
        <label>
          {props.etiket}
          <input
            data-testid="metin-girdi"
            value={deger}
            onInput={(e) => setDeger((e.target as HTMLInputElement).value)}
          />
        </label>
        <footer>
          <button type="button" class="ikincil" onClick={() => props.bitir(null)}>
            {t(m("Vazgeç", "Cancel"))}
          </button>
          <button type="submit" class="birincil" disabled={!deger.trim()}>
            {props.dugme}
          </button>
        </footer>
      </form>
    </Diyalog>
  );
}

// Asks for the password of a locked file. `dene` tries it: a reason keeps
// the dialog open with the reason under the field; null closes it.
export function ParolaIste(props: {
  dosya: string;
  mesaj?: string;
  dene?: (parola: string) => Promise<string | null>;
  bitir: (d: string | null) => void;
}) {
  const [parola, setParola] = useState("");
  const [hata, setHata] = useState<string | null>(null);
  const [mesgul, setMesgul] = useState(false);
  const alan = useRef<HTMLInputElement>(null);
  const gonder = async (e: Event) => {
    e.preventDefault();
    if (!parola || mesgul) return;
    if (!props.dene) return props.bitir(parola);
    setMesgul(true);
    const neden = await props.dene(parola);
    setMesgul(false);
    if (neden === null) return props.bitir(parola);
    setHata(neden);
    alan.current?.focus();
    alan.current?.select();
  };
  return (
    <Diyalog baslik={t(m("Parola gerekli", "Password required"))} altBaslik={props.dosya} bitir={props.bitir} testid="parola-iste">
      <form onSubmit={gonder}>
        <p>
          {props.mesaj ??
            t(m("Bu dosya kilitli. Kaydedilirken kullanılan parolayı girin.", "This file is locked. Enter the password used when it was saved."))}
        </p>
        <label>
          {t(m("Parola", "Password"))}
          <input
            ref={alan}
            type="password"
            data-testid="parola"
            value={parola}
            aria-invalid={hata ? true : undefined}
            aria-describedby={hata ? "parola-hatasi" : undefined}
            onInput={(e) => setParola((e.target as HTMLInputElement).value)}
          />
        </label>
        {hata && (
          <p role="alert" id="parola-hatasi">
            {hata}
          </p>
        )}
        <footer>
          <button type="button" class="ikincil" onClick={() => props.bitir(null)}>
            {t(m("Vazgeç", "Cancel"))}
          </button>
          <button type="submit" class="birincil" disabled={!parola || mesgul}>
            {t(m("Aç", "Open"))}
          </button>
        </footer>
      </form>
    </Diyalog>
  );
}

// Sets a password to lock a file with; the engine judges its rules and strength.
export function ParolaKur(props: { bitir: (d: string | null) => void }) {
  const [birinci, setBirinci] = useState("");
  const [ikinci, setIkinci] = useState("");
  const [denetim, setDenetim] = useState<ParolaDenetimi | null>(null);
  const [hata, setHata] = useState<string | null>(null);
  useEffect(() => {
    let gecerli = true;
    komut("parola_denetle", { parola: birinci }).then((d) => gecerli && setDenetim(d));
    return () => {
      gecerli = false;
    };
  }, [birinci]);
  const gonder = (e: Event) => {
    e.preventDefault();
    if (denetim?.kural) return setHata(t(denetim.kural));
    if (birinci !== ikinci) return setHata(t(m("İki parola aynı değil.", "The two passwords do not match.")));
    props.bitir(birinci);
  };
  return (
    <Diyalog baslik={t(m("Dosyayı parolayla kilitle", "Lock the file with a password"))} bitir={props.bitir} testid="parola-kur">
      <form onSubmit={gonder}>
        <p>
          {t(
            m(
              "Dosya AES-256 ile şifrelenir. Dosyayı eline geçiren herkesin — sizin de — açmak için bu parolaya ihtiyacı olur. Arka kapı yoktur: parola kaybolursa dosya kurtarılamaz.",
              "The file is encrypted with AES-256. Anyone who has the file needs this password to open it — including you. There is no back door: if the password is lost, the file cannot be recovered.",
            ),
          )}
        </p>
        <label>
          {t(m("Parola", "Password"))}
          <input type="password" data-testid="parola" value={birinci} onInput={(e) => setBirinci((e.target as HTMLInputElement).value)} />
        </label>
        <label>
          {t(m("Parola (tekrar)", "Password again"))}
          <input type="password" data-testid="parola-tekrar" value={ikinci} onInput={(e) => setIkinci((e.target as HTMLInputElement).value)} />
        </label>
        {denetim && <p class={`guc guc-${denetim.guc}`}>{t(denetim.gucSatiri)}</p>}
        {hata && <p role="alert">{hata}</p>}
        <footer>
          <button type="button" class="ikincil" onClick={() => props.bitir(null)}>
            {t(m("Vazgeç", "Cancel"))}
          </button>
          <button type="submit" class="birincil" disabled={!birinci}>
            {t(m("Kilitle ve kaydet", "Lock and save"))}
          </button>
        </footer>
      </form>
    </Diyalog>
  );
}
