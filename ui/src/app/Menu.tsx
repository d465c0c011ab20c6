// The left menu: groups that fold (remembered in local storage) and keys to
// move through the items. It marks the screen the shell shows, which is not
// the one asked for while that one waits for a period.
import { useState } from "preact/hooks";
import type { MenuGrubu } from "../core/gorunumler/kabuk";
import { t } from "../core/metin";
import { git } from "./gezinti";

const KAPALI_ANAHTARI = "dengemat_menu_kapali";

function kapaliGruplar(): string[] {
  try {
    const d = JSON.parse(localStorage.getItem(KAPALI_ANAHTARI) ?? "[]");
    return Array.isArray(d) ? d.filter((x) => typeof x === "string") : [];
  } catch {
    return [];
  }
}

export function Menu(props: { gruplar: MenuGrubu[]; secili: string }) {
  const ekran = props.secili;
  const [kapali, setKapali] = useState<string[]>(kapaliGruplar);
  const degistir = (id: string, ac: boolean) => {
    const yeni = ac ? kapali.filter((k) => k !== id) : [...new Set([...kapali, id])];
    setKapali(yeni);
    localStorage.setItem(KAPALI_ANAHTARI, JSON.stringify(yeni));
  };

  const tus = (e: KeyboardEvent) => {
    const kok = e.currentTarget as HTMLElement;
    const dugmeler = [...kok.querySelectorAll<HTMLButtonElement>("button:not([disabled])")];
    const simdiki = document.activeElement as HTMLButtonElement;
    const i = dugmeler.indexOf(simdiki);
    const odakla = (n: number) => dugmeler[(n + dugmeler.length) % dugmeler.length]?.focus();
    const grup = simdiki?.dataset.grup;
    const baslikMi = simdiki?.classList.contains("grup-basligi");
    if (e.key === "ArrowDown") odakla(i + 1);
    else if (e.key === "ArrowUp") odakla(i - 1);
    else if (e.key === "Home") odakla(0);
    else if (e.key === "End") odakla(dugmeler.length - 1);
    else if (e.key === "ArrowRight" && baslikMi && grup) degistir(grup, true);
    else if (e.key === "ArrowLeft" && baslikMi && grup) degistir(grup, false);
    else if (e.key === "ArrowLeft" && grup)
      kok.querySelector<HTMLButtonElement>(`button.grup-basligi[data-grup="${grup}"]`)?.focus();
    else return;
    e.preventDefault();
  };

  return (
    <nav class="menu" aria-label="menu" onKeyDown={tus} data-testid="menu">
      {props.gruplar.map((g) => {
        const acik = !kapali.includes(g.id);
        return (
          <div class="menu-grubu" key={g.id}>
            <button
              class="grup-basligi"
              data-grup={g.id}
              aria-expanded={acik}
              onClick={() => degistir(g.id, !acik)}
            >
              {t(g.etiket)}
            </button>
            {acik &&
              g.ekranlar.map((e) => (
                <button
                  key={e.id}
                  data-grup={g.id}
                  data-testid={`menu-${e.id}`}
                  class={e.id === ekran ? "menu-ogesi secili" : "menu-ogesi"}
                  disabled={!e.etkin}
                  title={e.neden ? t(e.neden) : undefined}
                  aria-current={e.id === ekran ? "page" : undefined}
                  onClick={() => git(e.id)}
                >
                  <span>{t(e.etiket)}</span>
                  {e.rozet !== undefined && <span class={e.rozetTuru === "uyari" ? "rozet kirmizi" : "rozet"}>{e.rozet}</span>}
                </button>
              ))}
          </div>
        );
      })}
    </nav>
  );
}
