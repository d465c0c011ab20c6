// Pieces the statement screens share: loading a screen's data, the badges,
// the waiting or error line, and lines that fold.
import { useLayoutEffect, useState } from "preact/hooks";
import type { ComponentChildren } from "preact";
import { komut } from "../../core/kopru";
import { KomutHatasi } from "../../core/hata";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { KomutCevaplari } from "../../core/gorunumler/komutlar";
import type { Rozet } from "../../core/gorunumler/tablolar";
import { m, t } from "../../core/metin";

type EkranKomutu =
  | "bilanco_ekrani"
  | "gelir_ekrani"
  | "karsilastirma_ekrani"
  | "oranlar_ekrani"
  | "denetim_ekrani"
  | "nakit_akis_ekrani"
  | "pano_ekrani";

// Loads a screen's data again whenever the shell state changes.
export function useEkranVerisi<A extends EkranKomutu>(komutAdi: A, d: KabukDurumu, arg: Record<string, unknown> = {}) {
  const [veri, setVeri] = useState<KomutCevaplari[A] | null>(null);
  const [hata, setHata] = useState<string | null>(null);
  const anahtar = JSON.stringify(arg);
  // Asked for as soon as the new state is drawn, not a frame later: a period
  // switch waits on this answer before its figures show.
  useLayoutEffect(() => {
    let gecerli = true;
    komut(komutAdi, arg).then(
      (v) => gecerli && (setVeri(v), setHata(null)),
      (e) => gecerli && setHata(e instanceof KomutHatasi ? t(e.metin) : String(e)),
    );
    return () => {
      gecerli = false;
    };
  }, [d, anahtar]);
  return { veri, hata };
}

// The statements' badges and the EBITDA card's, which carry a value and a
// weak mark instead of a kind.
type RozetCipi = { metin: string; tur?: Rozet<string>["tur"]; deger?: string | null; zayif?: boolean };

export function Rozetler(props: { rozetler: RozetCipi[] }) {
  return (
    <div class="rozetler">
      {props.rozetler.map((r, i) => (
        <span class={`cip ${r.tur ?? ""} ${r.zayif ? "uyari" : ""}`} key={i}>
          {r.metin}
          {r.deger ? `: ${r.deger}` : ""}
        </span>
      ))}
    </div>
  );
}

export function Durum(props: { hata: string | null }) {
  return props.hata ? <p role="alert">{props.hata}</p> : <p class="soluk">…</p>;
}

// Said when a search leaves no line, where the search box is.
export function AramaSonucu(props: { bos: boolean }) {
  return (
    <span class="soluk" role="status">
      {props.bos ? t(m("Eşleşen hesap yok", "No matching accounts")) : ""}
    </span>
  );
}

// Which of a table's lines are folded; all open at first.
export function useKatlama() {
  const [kapali, setKapali] = useState<ReadonlySet<string>>(new Set());
  const degistir = (anahtar: string) =>
    setKapali((k) => {
      const yeni = new Set(k);
      if (!yeni.delete(anahtar)) yeni.add(anahtar);
      return yeni;
    });
  return { acik: (anahtar: string) => !kapali.has(anahtar), degistir };
}

// A line's label as the button that folds what is under it; Enter and Space
// work as on any button.
export function KatlamaDugmesi(props: { acik: boolean; degistir: () => void; sinif?: string; children: ComponentChildren }) {
  return (
    <button class={props.sinif ?? "katla"} aria-expanded={props.acik} onClick={props.degistir}>
      <span class="ok" aria-hidden="true">
        {props.acik ? "▾" : "▸"}
      </span>
      {props.children}
    </button>
  );
}
