// A header menu (File, Output, Help): opens on its button, moves with the
// arrow keys, Home and End, closes with Esc, Tab or a click outside, and
// gives focus back to its button. A menu on the right edge opens leftwards.
import type { ComponentChildren, JSX } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";

export function AcilirMenu(props: { etiket: string; testid: string; sagda?: boolean; children: ComponentChildren }) {
  const [acik, setAcik] = useState(false);
  const kok = useRef<HTMLDivElement>(null);
  const tetik = useRef<HTMLButtonElement>(null);
  const ogeler = () => [...(kok.current?.querySelectorAll<HTMLButtonElement>('[role="menuitem"]:not([disabled])') ?? [])];

  useEffect(() => {
    if (!acik) return;
    ogeler()[0]?.focus();
    const disari = (e: MouseEvent) => {
      if (!kok.current?.contains(e.target as Node)) setAcik(false);
    };
    document.addEventListener("mousedown", disari);
    return () => document.removeEventListener("mousedown", disari);
  }, [acik]);

  const tus = (e: KeyboardEvent) => {
    if (!acik) {
      if (e.key === "ArrowDown") {
        e.preventDefault();
        setAcik(true);
      }
      return;
    }
    const liste = ogeler();
    const i = liste.indexOf(document.activeElement as HTMLButtonElement);
    const odakla = (n: number) => liste[(n + liste.length) % liste.length]?.focus();
    if (e.key === "Escape") {
      setAcik(false);
      tetik.current?.focus();
    } else if (e.key === "ArrowDown") odakla(i + 1);
    else if (e.key === "ArrowUp") odakla(i < 0 ? -1 : i - 1);
    else if (e.key === "Home") odakla(0);
    else if (e.key === "End") odakla(-1);
    else {
      if (e.key === "Tab") setAcik(false);
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  };

  return (
    <div class="acilir" ref={kok} onKeyDown={tus}>
      <button
        ref={tetik}
        data-testid={props.testid}
        aria-haspopup="menu"
        aria-expanded={acik}
        onClick={() => setAcik(!acik)}
      >
        {props.etiket} <span aria-hidden="true">▾</span>
      </button>
      {acik && (
        <div
          class={props.sagda ? "acilir-liste sagda" : "acilir-liste"}
          role="menu"
          aria-label={props.etiket}
          // The button takes focus first, so a dialog an item opens hands
          // focus back to it.
          onClickCapture={() => tetik.current?.focus()}
          onClick={() => setAcik(false)}
        >
          {props.children}
        </div>
      )}
    </div>
  );
}

// An item of the menu: reached with the arrow keys, not with Tab.
export function MenuOgesi(props: JSX.HTMLAttributes<HTMLButtonElement>) {
  return <button role="menuitem" tabIndex={-1} {...props} />;
}

export function MenuAyraci() {
  return <hr role="separator" />;
}
