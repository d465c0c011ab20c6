// Dialogs as awaited values: `await diyalog(bitir => <X bitir={bitir} />)`
// opens X on top of the stack and resolves with what X passes to `bitir`
// (null when closed with Esc, Alt+C or ×). A dialog keeps the keyboard
// inside while open and hands focus back to what opened it when it closes.
import type { ComponentChildren, JSX } from "preact";
import { createContext } from "preact";
import { useContext, useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { m, t } from "../core/metin";

interface Acik {
  kimlik: number;
  icerik: JSX.Element;
  bitir: (deger: unknown) => void;
  // Asked before a close by Esc, Alt+C or ×; false keeps the dialog open.
  koruma?: () => Promise<boolean>;
}

let yigin: Acik[] = [];
let sayac = 0;
const dinleyiciler = new Set<() => void>();
const haber = () => dinleyiciler.forEach((f) => f());
// Where focus went back to after the last close, for a dialog that opens
// while the one before is still leaving the page.
let sonDonus: HTMLElement | null = null;
// Focus to give back once the page has dropped a closed dialog and woken
// what lay behind it; dropped when another dialog opened meanwhile.
let bekleyenDonus: { el: HTMLElement | null; derinlik: number } | null = null;

function acan(): HTMLElement | null {
  const el = document.activeElement;
  if (!(el instanceof HTMLElement) || el === document.body) return sonDonus;
  const perde = el.closest<HTMLElement>(".perde");
  const kapaniyor = perde && !yigin.some((d) => String(d.kimlik) === perde.dataset.diyalog);
  return kapaniyor ? sonDonus : el;
}

export function diyalog<T>(ciz: (bitir: (deger: T | null) => void) => JSX.Element): Promise<T | null> {
  return new Promise((coz) => {
    const kimlik = ++sayac;
    const donus = acan();
    const derinlik = yigin.length;
    const bitir = (deger: unknown) => {
      yigin = yigin.filter((d) => d.kimlik !== kimlik);
      haber();
      coz(deger as T | null);
      sonDonus = donus;
      bekleyenDonus = { el: donus, derinlik };
    };
    yigin = [...yigin, { kimlik, icerik: ciz(bitir as (d: T | null) => void), bitir }];
    haber();
  });
}

export function diyalogAcikMi(): boolean {
  return yigin.length > 0;
}

async function kapatmayiDene(d: Acik): Promise<void> {
  if (d.koruma && !(await d.koruma())) return;
  d.bitir(null);
}

// Closes the topmost dialog as cancelled, once its guard agrees.
export function ustDiyaloguKapat(): boolean {
  const ust = yigin[yigin.length - 1];
  if (!ust) return false;
  void kapatmayiDene(ust);
  return true;
}

function useYigin(): Acik[] {
  const [, yenile] = useState(0);
  useEffect(() => {
    const f = () => yenile((n) => n + 1);
    dinleyiciler.add(f);
    return () => dinleyiciler.delete(f);
  }, []);
  return yigin;
}

// True while any dialog is open: the page behind it is then inert.
export function useDiyalogAcik(): boolean {
  return useYigin().length > 0;
}

const DiyalogKimligi = createContext(0);

export function DiyalogYeri() {
  const acik = useYigin();
  useLayoutEffect(() => {
    const b = bekleyenDonus;
    if (!b || yigin.length > b.derinlik) return;
    bekleyenDonus = null;
    if (b.el?.isConnected) b.el.focus();
  });
  return (
    <>
      {acik.map((d, i) => (
        <div class="perde" key={d.kimlik} data-diyalog={d.kimlik} inert={i < acik.length - 1}>
          <DiyalogKimligi.Provider value={d.kimlik}>{d.icerik}</DiyalogKimligi.Provider>
        </div>
      ))}
    </>
  );
}

const odaklanabilir =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

function odaklanabilirler(kutu: HTMLElement): HTMLElement[] {
  return [...kutu.querySelectorAll<HTMLElement>(odaklanabilir)].filter((el) => el.getClientRects().length > 0);
}

export function Diyalog(props: {
  baslik: string;
  altBaslik?: string;
  bitir: (d: null) => void;
  children: ComponentChildren;
  genis?: boolean;
  testid?: string;
  // Asked before Esc, Alt+C or × closes the dialog; false keeps it open.
  kapanmadan?: () => Promise<boolean>;
}) {
  const kimlik = useContext(DiyalogKimligi);
  const kutu = useRef<HTMLDivElement>(null);
  const kapanmadan = useRef(props.kapanmadan);
  kapanmadan.current = props.kapanmadan;
  useLayoutEffect(() => {
    const kayit = yigin.find((d) => d.kimlik === kimlik);
    if (kayit) kayit.koruma = async () => (kapanmadan.current ? kapanmadan.current() : true);
    const k = kutu.current;
    if (!k) return;
    // A field or the main button first; else the first control; else the box.
    const ilk =
      k.querySelector<HTMLElement>("[autofocus], input:not([disabled]), select, textarea, button.birincil:not([disabled])") ??
      odaklanabilirler(k).find((el) => !el.classList.contains("kapat")) ??
      odaklanabilirler(k)[0] ??
      k;
    ilk.focus();
  }, []);

  // Tab and Shift+Tab go round the dialog's own controls.
  const tus = (e: KeyboardEvent) => {
    if (e.key !== "Tab" || !kutu.current) return;
    const hepsi = odaklanabilirler(kutu.current);
    if (!hepsi.length) return e.preventDefault();
    const i = hepsi.indexOf(document.activeElement as HTMLElement);
    if (e.shiftKey && i <= 0) {
      e.preventDefault();
      hepsi[hepsi.length - 1].focus();
    } else if (!e.shiftKey && (i < 0 || i === hepsi.length - 1)) {
      e.preventDefault();
      hepsi[0].focus();
    }
  };

  const baslikId = `diyalog-${kimlik}-baslik`;
  return (
    <div
      class={props.genis ? "diyalog genis" : "diyalog"}
      role="dialog"
      aria-modal="true"
      aria-labelledby={baslikId}
      data-testid={props.testid}
      tabIndex={-1}
      ref={kutu}
      onKeyDown={tus}
    >
      <header>
        <div>
          <h2 id={baslikId}>{props.baslik}</h2>
          {props.altBaslik && <p class="alt-baslik">{props.altBaslik}</p>}
        </div>
        <button
          class="kapat"
          aria-label={t(m("Kapat", "Close"))}
          title={t(m("Kapat (Esc · Alt+C)", "Close (Esc · Alt+C)"))}
          onClick={() => {
            const kayit = yigin.find((d) => d.kimlik === kimlik);
            if (kayit) void kapatmayiDene(kayit);
            else props.bitir(null);
          }}
        >
          ×
        </button>
      </header>
      <div class="diyalog-govde">{props.children}</div>
    </div>
  );
}
