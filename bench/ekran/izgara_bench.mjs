// Times the screens a user waits on with large periods, in Chromium against
// the real program: the period card's trial-balance grid (open, a key in a
// cell, a key in its search box), a key in the balance sheet's search box,
// and switching the active period on each screen that shows one, with the
// commands the switch waits on. A company gets a 5,000-row and a 50,000-row
// period through the import screen first.
//
// Each time runs from the event (or the click) to the end of the frame that
// shows its result: a requestAnimationFrame, then a task after it. A key in
// a bare input that no script listens to is timed too: the floor under every
// key figure, mostly the wait for the next frame.
//
// Usage: node bench/ekran/izgara_bench.mjs  (bench/ekran/calistir.sh builds first)
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { buyukMizan, dosyaylaDonemEkle, programiBaslat, tarayiciAc } from "../../tests/e2e/ortak.mjs";

const tekrar = Number(process.env.TEKRAR ?? 7);
const tuslar = "müşteri 1";

const medyan = (dizi) => {
  const s = [...dizi].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
function yaz(ad, olcumler, hedef) {
  const m = medyan(olcumler);
  const ek = hedef ? `  aim < ${hedef} ms  ${m < hedef ? "ok" : "MISSED"}` : "";
  const uclar = `min ${Math.min(...olcumler).toFixed(1)}, max ${Math.max(...olcumler).toFixed(1)}, n=${olcumler.length}`;
  console.log(`${ad.padEnd(52)} median ${m.toFixed(1).padStart(7)} ms  (${uclar})${ek}`);
}

// A key's three figures. The aim is for the page's own work on the key (its
// input handlers and the redraw they ask for): when that fits in a frame,
// the key shows in the next frame. The painted figure adds the input
// pipeline and the wait for that frame, which the bare input's figures show
// without any of our work.
function tusYaz(ad, o, hedef) {
  yaz(`${ad}: input → our work done`, o.kendi, hedef);
  yaz(`${ad}: key → work done`, o.is);
  yaz(`${ad}: key → painted`, o.boya);
}

// Page-side helpers: wait for a condition (checked on every DOM change),
// then for the frame that shows it.
function yardimcilariKur() {
  const boyaninSonu = () => new Promise((coz) => requestAnimationFrame(() => setTimeout(coz, 0)));
  window.olc = {
    boyaninSonu,
    async bekle(t0, kosul) {
      if (!kosul()) {
        await new Promise((coz) => {
          const g = new MutationObserver(() => {
            if (kosul()) {
              g.disconnect();
              coz();
            }
          });
          g.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
        });
      }
      await boyaninSonu();
      return performance.now() - t0;
    },
    // For every key typed into `el` from now on: the time to the end of
    // the page's own work (its handlers and the redraw they ask for), and
    // to the end of the frame that shows it.
    tusOlc(el) {
      const olcumler = { is: [], boya: [], kendi: [] };
      // Capture on the window runs before any handler of the page.
      window.addEventListener(
        "input",
        (e) => {
          if (e.target !== el) return;
          const t1 = performance.now();
          setTimeout(() => olcumler.kendi.push(performance.now() - t1), 0);
        },
        true,
      );
      el.addEventListener(
        "keydown",
        (e) => {
          const t0 = e.timeStamp;
          setTimeout(() => {
            olcumler.is.push(performance.now() - t0);
            boyaninSonu().then(() => olcumler.boya.push(performance.now() - t0));
          }, 0);
        },
        true,
      );
      return olcumler;
    },
  };
}

async function tusla(sayfa, secici, metin) {
  await sayfa.evaluate((s) => (window.olcumler = window.olc.tusOlc(document.querySelector(s))), secici);
  await sayfa.focus(secici);
  for (const harf of metin) {
    await sayfa.keyboard.type(harf);
    // Lets each key finish and paint before the next, as a typist's pace.
    await sayfa.waitForTimeout(60);
  }
  for (let i = 0; i < metin.length; i++) {
    await sayfa.keyboard.press("Backspace");
    await sayfa.waitForTimeout(60);
  }
  await sayfa.waitForTimeout(200);
  return sayfa.evaluate(() => window.olcumler);
}

const kapaliMi = (sayfa) => sayfa.evaluate(() => !document.querySelector("[data-testid=donem-karti]"));

async function kartOlc(sayfa, donemAdi, satir) {
  const acilis = [];
  const sekme = [];
  const hucreTuslari = { is: [], boya: [], kendi: [] };
  const aramalar = { is: [], boya: [], kendi: [] };
  const ekle = (hedef, o) => (hedef.is.push(...o.is), hedef.boya.push(...o.boya), hedef.kendi.push(...o.kendi));
  let kartKomutu;
  for (let n = 0; n < tekrar; n++) {
    acilis.push(
      await sayfa.evaluate((ad) => {
        performance.clearResourceTimings();
        const satirEl = [...document.querySelectorAll("[data-testid=donem-listesi] tbody tr")].find(
          (r) => r.querySelector("input")?.value === ad,
        );
        const t0 = performance.now();
        [...satirEl.querySelectorAll("button")].find((b) => b.textContent === "Kart").click();
        return window.olc.bekle(t0, () => !!document.querySelector("[data-testid=donem-karti]"));
      }, donemAdi),
    );
    sekme.push(
      await sayfa.evaluate(() => {
        const kart = document.querySelector("[data-testid=donem-karti]");
        const t0 = performance.now();
        [...kart.querySelectorAll('[role="tab"]')].find((b) => b.textContent === "Mizan").click();
        return window.olc.bekle(t0, () => {
          const r = kart.querySelector("[data-testid=mizan-satirlari] tbody tr[data-hesap]");
          return !!r && r.getClientRects().length > 0;
        });
      }),
    );
    kartKomutu = await sayfa.evaluate(() =>
      performance.getEntriesByType("resource").find((e) => e.name.endsWith("/komut/donem_karti")),
    );
    if (n < 2) {
      // A cell in the middle of the period.
      await sayfa.evaluate((s) => {
        const k = document.querySelector("[data-testid=mizan-satirlari]").closest(".kaydirma");
        k.scrollTop = (s / 2) * k.querySelector("tbody tr[data-hesap]").getBoundingClientRect().height;
      }, satir);
      await sayfa.waitForTimeout(100);
      const hucre = await sayfa.evaluate(() => {
        const k = document.querySelector("[data-testid=mizan-satirlari]").closest(".kaydirma");
        const kr = k.getBoundingClientRect();
        const el = [...k.querySelectorAll("tbody input[aria-label^='Hesap Adı']")].find(
          (x) => x.getBoundingClientRect().top > kr.top + 40,
        );
        return el.getAttribute("aria-label");
      });
      ekle(hucreTuslari, await tusla(sayfa, `input[aria-label="${hucre}"]`, "abcdefgh"));
      if (await sayfa.locator("[data-testid=mizan-arama]").count())
        ekle(aramalar, await tusla(sayfa, "[data-testid=mizan-arama]", tuslar));
      // Leaves without saving.
      await sayfa.keyboard.press("Escape");
      await sayfa.waitForTimeout(200);
      if (!(await kapaliMi(sayfa))) await sayfa.getByTestId("onayla").click();
    } else {
      await sayfa.keyboard.press("Escape");
    }
    while (!(await kapaliMi(sayfa))) await sayfa.waitForTimeout(20);
    await sayfa.waitForTimeout(150);
  }
  const ad = satir.toLocaleString("en-US");
  yaz(`period card open, ${ad} rows (click → card)`, acilis);
  console.log(
    `  of which donem_karti: ${kartKomutu.duration.toFixed(1)} ms, ${(kartKomutu.encodedBodySize / 1e6).toFixed(2)} MB (last open)`,
  );
  yaz(`grid tab open, ${ad} rows (click → rows painted)`, sekme, 300);
  tusYaz(`key in a grid cell, ${ad} rows`, hucreTuslari, 16);
  if (aramalar.boya.length) tusYaz(`key in the grid's search box, ${ad} rows`, aramalar, 50);
}

// Chooses the period in the header and waits until the screen shows it: on
// the balance sheet, its asset total; elsewhere, any change in the screen.
async function donemDegistir(sayfa, hedefAd) {
  return sayfa.evaluate((ad) => {
    performance.clearResourceTimings();
    const secici = document.querySelector("[data-testid=donem-secici]");
    const goruntu = () =>
      document.querySelector("[data-testid=toplam-aktif]")?.textContent ?? document.querySelector("main")?.innerHTML;
    const once = goruntu();
    const t0 = performance.now();
    secici.value = [...secici.options].find((o) => o.textContent.startsWith(ad)).value;
    secici.dispatchEvent(new Event("change", { bubbles: true }));
    return window.olc.bekle(t0, () => goruntu() !== once && !!goruntu()).then((sure) => ({
      sure,
      komutlar: performance
        .getEntriesByType("resource")
        .filter((e) => e.name.includes("/komut/"))
        .map((e) => ({
          ad: e.name.split("/komut/")[1],
          bas: e.startTime - t0,
          sure: e.duration,
          bayt: e.encodedBodySize,
        })),
    }));
  }, hedefAd);
}

async function main() {
  const program = await programiBaslat();
  const tarayici = await tarayiciAc();
  try {
    const sayfa = await tarayici.newPage({ viewport: { width: 1440, height: 900 } });
    const hatalar = [];
    sayfa.on("pageerror", (e) => hatalar.push(e.message));
    await sayfa.goto(program.adres);
    const kucuk = join(program.klasor, "mizan_2025_12.csv");
    const buyuk = join(program.klasor, "mizan_2026_03.csv");
    writeFileSync(kucuk, buyukMizan(5000, 1));
    writeFileSync(buyuk, buyukMizan(50000, 2));
    console.log("importing 5,000 and 50,000 rows…");
    await dosyaylaDonemEkle(sayfa, kucuk);
    await dosyaylaDonemEkle(sayfa, buyuk);
    await sayfa.evaluate(yardimcilariKur);

    // The floor under every key figure: a bare input no script listens to.
    await sayfa.evaluate(() => {
      const el = document.createElement("input");
      el.id = "yalin-girdi";
      el.setAttribute("aria-label", "bench");
      document.body.append(el);
    });
    tusYaz("key in a bare input (the floor)", await tusla(sayfa, "#yalin-girdi", "abcdefgh"));
    await sayfa.evaluate(() => document.getElementById("yalin-girdi").remove());

    await sayfa.getByTestId("menu-donemler").click();
    await sayfa.getByTestId("ekran-donemler").waitFor();
    await kartOlc(sayfa, "2025/12", 5000);
    await kartOlc(sayfa, "2026/03", 50000);

    // The balance sheet's search box, with the 50,000-row period active.
    await sayfa.getByTestId("menu-bilanco").click();
    await sayfa.getByTestId("toplam-aktif").waitFor();
    if (await sayfa.getByTestId("bilanco-arama").count())
      tusYaz("key in the balance sheet's search box", await tusla(sayfa, "[data-testid=bilanco-arama]", "kasa izmir"), 50);

    // Switching the active period, each way, on each screen that shows a period.
    for (const [ekran, ad] of [
      ["bilanco", "balance sheet, total"],
      ["gelir", "income statement"],
      ["karsilastirma", "comparison"],
      ["donemler", "periods list"],
    ]) {
      await sayfa.getByTestId(`menu-${ekran}`).click();
      await sayfa.getByTestId(`ekran-${ekran}`).waitFor();
      await sayfa.waitForTimeout(500);
      const sureler = { "2025/12": [], "2026/03": [] };
      const sonKomutlar = {};
      for (let n = 0; n < tekrar; n++) {
        for (const hedef of ["2025/12", "2026/03"]) {
          const o = await donemDegistir(sayfa, hedef);
          sureler[hedef].push(o.sure);
          sonKomutlar[hedef] = o.komutlar;
          await sayfa.waitForTimeout(300);
        }
      }
      yaz(`period switch to 5,000 rows (${ad} painted)`, sureler["2025/12"], 100);
      yaz(`period switch to 50,000 rows (${ad} painted)`, sureler["2026/03"], 100);
      if (ekran !== "bilanco") continue;
      for (const [hedef, komutlar] of Object.entries(sonKomutlar)) {
        console.log(`  last switch to ${hedef}, commands (start after change, duration, body bytes):`);
        for (const k of komutlar)
          console.log(`    ${k.ad.padEnd(22)} +${k.bas.toFixed(1).padStart(6)} ms  ${k.sure.toFixed(1).padStart(6)} ms  ${k.bayt} B`);
      }
    }
    if (hatalar.length) console.log("page errors:", hatalar);
  } finally {
    await tarayici.close();
    await program.kapat();
  }
}

await main();
