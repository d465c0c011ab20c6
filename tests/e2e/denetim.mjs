// Checks run on whatever a page shows at the moment: boxes that leave the
// window or their parent, text cut off, axe's serious and critical findings,
// and the names, roles and heading order a screen reader relies on. Each
// returns a list of findings; an empty list passes.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeKaynagi = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// Boxes outside the window (pop-ups, dialogs) or outside their parent (the
// rest), scroll areas that scroll sideways without being meant to, and text
// clipped without an ellipsis. Content of a scroll area may leave it; the
// area itself is checked.
export function yerlesimDenetle(sayfa) {
  return sayfa.evaluate(() => {
    const bulgular = [];
    const genislik = document.documentElement.clientWidth;
    const yukseklik = window.innerHeight;
    const yanaKaydirilabilir = new Set([...document.querySelectorAll(".kaydirma, .izgara-kutusu")]);
    const ad = (el) => {
      const sinif = typeof el.className === "string" && el.className ? "." + el.className.trim().split(/\s+/).join(".") : "";
      const test = el.dataset?.testid ? `[data-testid=${el.dataset.testid}]` : "";
      return `${el.tagName.toLowerCase()}${test}${sinif} «${(el.textContent ?? "").trim().slice(0, 40)}»`;
    };
    const gorunur = (el) => {
      const st = getComputedStyle(el);
      if (st.display === "none" || st.visibility === "hidden") return false;
      const r = el.getBoundingClientRect();
      return r.width > 0 || r.height > 0;
    };
    for (const el of document.body.querySelectorAll("*")) {
      if (!gorunur(el) || el.closest(".gizli-etiket")) continue;
      const r = el.getBoundingClientRect();
      const st = getComputedStyle(el);
      if (st.position === "fixed" || st.position === "absolute") {
        if (r.left < -1 || r.top < -1 || r.right > genislik + 1 || r.bottom > yukseklik + 1)
          bulgular.push(`${ad(el)} leaves the window (${Math.round(r.left)},${Math.round(r.top)})–(${Math.round(r.right)},${Math.round(r.bottom)})`);
        continue;
      }
      // Content may leave a parent that scrolls or clips it; that parent is
      // judged itself.
      const ebeveyn = el.parentElement;
      const pst = ebeveyn && getComputedStyle(ebeveyn);
      if (ebeveyn && ebeveyn !== document.body && pst.overflowX === "visible" && pst.display !== "contents") {
        const p = ebeveyn.getBoundingClientRect();
        if (r.left < p.left - 1 || r.right > p.right + 1)
          bulgular.push(`${ad(el)} leaves its parent ${ad(ebeveyn)} by ${Math.round(Math.max(p.left - r.left, r.right - p.right))} px`);
      }
      // A text field scrolls its own text; that is not a cut.
      if (el.matches("input, select, textarea")) continue;
      if (st.overflowX !== "visible" && el.scrollWidth > el.clientWidth + 1 && !yanaKaydirilabilir.has(el)) {
        if (st.textOverflow === "ellipsis") continue;
        bulgular.push(`${ad(el)} cuts or scrolls its content sideways (${el.scrollWidth} > ${el.clientWidth})`);
      }
    }
    return bulgular;
  });
}

// axe-core's serious and critical findings on the whole page.
export async function axeDenetle(sayfa) {
  if (!(await sayfa.evaluate(() => "axe" in window))) await sayfa.evaluate(axeKaynagi);
  const sonuc = await sayfa.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return sonuc.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.impact} ${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(" | ")}`);
}

// What axe leaves to judgement: every tab controls a panel that names it,
// headings go down one level at a time, the controls of a grid or of a
// table's rows have names of their own, and no button is named by a symbol.
export function adlarDenetle(sayfa) {
  return sayfa.evaluate(() => {
    const bulgular = [];
    for (const sekme of document.querySelectorAll('[role="tab"]')) {
      const panel = document.getElementById(sekme.getAttribute("aria-controls") ?? "");
      if (!panel || panel.getAttribute("role") !== "tabpanel")
        bulgular.push(`tab «${sekme.textContent}» controls no tabpanel`);
      else if (panel.getAttribute("aria-labelledby") !== sekme.id)
        bulgular.push(`tabpanel of «${sekme.textContent}» is not named by its tab`);
    }
    // Dialogs start their own outline at H2.
    const kapsamlar = [document.querySelector(".kabuk"), ...document.querySelectorAll('[role="dialog"]')];
    for (const kapsam of kapsamlar) {
      if (!kapsam) continue;
      let onceki = kapsam.matches('[role="dialog"]') ? 1 : 0;
      for (const h of kapsam.querySelectorAll("h1, h2, h3, h4, h5, h6")) {
        if (!kapsam.matches('[role="dialog"]') && h.closest('[role="dialog"]')) continue;
        const seviye = Number(h.tagName[1]);
        if (seviye > onceki + 1) bulgular.push(`heading H${seviye} «${h.textContent}» follows H${onceki}`);
        onceki = seviye;
      }
    }
    const adi = (el) => {
      const etiketli = el.getAttribute("aria-labelledby");
      if (etiketli) return etiketli.split(" ").map((id) => document.getElementById(id)?.textContent ?? "").join(" ").trim();
      if (el.hasAttribute("aria-label")) return el.getAttribute("aria-label").trim();
      const yazi = el.matches("input, select, textarea") ? "" : el.textContent;
      return (el.labels?.[0]?.textContent || yazi || el.getAttribute("title") || "").trim();
    };
    // Fields in tables and row expanders repeat on every row.
    const tekrarlar = new Map();
    for (const el of document.querySelectorAll("table input, table select, table button[aria-expanded]")) {
      const a = adi(el);
      tekrarlar.set(a, (tekrarlar.get(a) ?? 0) + 1);
    }
    for (const [a, n] of tekrarlar) if (n > 1 && a) bulgular.push(`${n} table controls are all named «${a}»`);
    for (const el of document.querySelectorAll("button")) {
      const a = adi(el);
      if (a && !/[\p{L}\p{N}]/u.test(a)) bulgular.push(`button named only «${a}»`);
    }
    return bulgular;
  });
}
