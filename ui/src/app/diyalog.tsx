// Dialogs as awaited values: `await diyalog(bitir => <X bitir={bitir} />)`
// opens X on top of the stack and resolves with what X passes to `bitir`
// (null when closed with Esc or Alt+C).
import type { ComponentChildren, JSX } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { m, t } from "../core/metin";

interface Acik {
  kimlik: number;
  icerik: JSX.Element;
  bitir: (deger: unknown) => void;
}

let yigin: Acik[] = [];
let sayac = 0;
const dinleyiciler = new Set<() => void>();
const haber = () => dinleyiciler.forEach((f) => f());

export function diyalog<T>(ciz: (bitir: (deger: T | null) => void) => JSX.Element): Promise<T | null> {
  return new Promise((coz) => {
    const kimlik = ++sayac;
    const bitir = (deger: unknown) => {
      yigin = yigin.filter((d) => d.kimlik !== kimlik);
      haber();
      coz(deger as T | null);
    };
    yigin = [...yigin, { kimlik, icerik: ciz(bitir as (d: T | null) => void), bitir }];
    haber();
  });
}

export function diyalogAcikMi(): boolean {
  return yigin.length > 0;
}

// Closes the topmost dialog as cancelled.
export function ustDiyaloguKapat(): boolean {
  const ust = yigin[yigin.length - 1];
  if (!ust) return false;
  ust.bitir(null);
  return true;
}

export function DiyalogYeri() {
  const [, yenile] = useState(0);
  useEffect(() => {
    const f = () => yenile((n) => n + 1);
    dinleyiciler.add(f);
    return () => dinleyiciler.delete(f);
  }, []);
  return (
    <>
      {yigin.map((d) => (
        <div class="perde" key={d.kimlik}>
          {d.icerik}
        </div>
      ))}
    </>
  );
}

export function Diyalog(props: {
  baslik: string;
  altBaslik?: string;
  bitir: (d: null) => void;
  children: ComponentChildren;
  genis?: boolean;
  testid?: string;
}) {
  const kutu = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const ilk = kutu.current?.querySelector<HTMLElement>("input, select, textarea, button.birincil");
    ilk?.focus();
  }, []);
  return (
    <div
      class={props.genis ? "diyalog genis" : "diyalog"}
      role="dialog"
      aria-modal="true"
      aria-label={props.baslik}
      data-testid={props.testid}
      ref={kutu}
    >
      <header>
        <div>
          <h2>{props.baslik}</h2>
          {props.altBaslik && <p class="alt-baslik">{props.altBaslik}</p>}
        </div>
        <button class="kapat" title={t(m("Kapat (Esc · Alt+C)", "Close (Esc · Alt+C)"))} onClick={() => props.bitir(null)}>
          ×
        </button>
      </header>
      <div class="diyalog-govde">{props.children}</div>
    </div>
  );
}
