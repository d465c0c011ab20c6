// The first page: the program's name and version as the engine reports them.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../core/kopru";
import { KomutHatasi } from "../core/hata";
import { m, t } from "../core/metin";

interface UygulamaBilgisi {
  ad: string;
  surum: string;
  tanim: string;
}

export function Uygulama() {
  const [bilgi, setBilgi] = useState<UygulamaBilgisi | null>(null);
  const [hata, setHata] = useState<string | null>(null);

  useEffect(() => {
    const iptal = new AbortController();
    komut<UygulamaBilgisi>("uygulama_bilgisi", {}, iptal.signal)
      .then(setBilgi)
      .catch((e: unknown) => {
        if (iptal.signal.aborted) return;
        setHata(e instanceof KomutHatasi ? t(e.metin) : String(e));
      });
    return () => iptal.abort();
  }, []);

  return (
    <main class="karsilama">
      <h1 data-testid="urun-adi">{bilgi?.ad ?? "Dengemat"}</h1>
      {bilgi && (
        <p data-testid="surum">
          {t(m("Sürüm", "Version"))} {bilgi.surum}
        </p>
      )}
      {bilgi && <p class="tanim">{bilgi.tanim}</p>}
      {hata && (
        <p role="alert" data-testid="hata">
          {hata}
        </p>
      )}
    </main>
  );
}
