// Tabs and their panels, as a screen reader expects them: each tab names the
// panel it controls, the arrow keys, Home and End move between tabs, and
// only the chosen tab is in the Tab order.
import type { ComponentChildren } from "preact";

export interface Sekme {
  id: string;
  etiket: string;
  testid?: string;
  ipucu?: string;
}

const sekmeKimligi = (kapsam: string, id: string) => `${kapsam}-sekme-${id}`;
const panelKimligi = (kapsam: string, id: string) => `${kapsam}-panel-${id}`;

export function Sekmeler(props: { kapsam: string; sekmeler: Sekme[]; secili: string; sec: (id: string) => void }) {
  const tus = (e: KeyboardEvent) => {
    const i = props.sekmeler.findIndex((s) => s.id === props.secili);
    const n = props.sekmeler.length;
    const yeni =
      e.key === "ArrowRight" ? (i + 1) % n : e.key === "ArrowLeft" ? (i - 1 + n) % n : e.key === "Home" ? 0 : e.key === "End" ? n - 1 : -1;
    if (yeni < 0) return;
    e.preventDefault();
    props.sec(props.sekmeler[yeni].id);
    document.getElementById(sekmeKimligi(props.kapsam, props.sekmeler[yeni].id))?.focus();
  };
  return (
    <div role="tablist" class="sekmeler" onKeyDown={tus}>
      {props.sekmeler.map((s) => (
        <button
          role="tab"
          key={s.id}
          id={sekmeKimligi(props.kapsam, s.id)}
          aria-controls={panelKimligi(props.kapsam, s.id)}
          aria-selected={s.id === props.secili}
          tabIndex={s.id === props.secili ? 0 : -1}
          data-testid={s.testid}
          title={s.ipucu}
          onClick={() => props.sec(s.id)}
        >
          {s.etiket}
        </button>
      ))}
    </div>
  );
}

// A tab's panel. Every tab's panel is on the page, the others hidden; their
// content is drawn only while shown unless `tut` keeps it (to keep edits).
export function SekmePaneli(props: { kapsam: string; id: string; secili: string; tut?: boolean; children: ComponentChildren }) {
  const gorunur = props.id === props.secili;
  return (
    <div
      role="tabpanel"
      id={panelKimligi(props.kapsam, props.id)}
      aria-labelledby={sekmeKimligi(props.kapsam, props.id)}
      hidden={!gorunur}
    >
      {(gorunur || props.tut) && props.children}
    </div>
  );
}
