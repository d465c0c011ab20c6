// The keyboard alone: dialogs keep Tab inside and give focus back to what
// opened them, F1's help takes focus, and the header's menus open, move with
// the arrow keys and close with Esc.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ortam = ortamKur();
let sayfa;
let hatalar;

// One page with the sample data for both tests.
async function hazirla() {
  if (sayfa) return;
  ({ sayfa, hatalar } = await sayfaAc(ortam));
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();
}

// Where the focus is: the focused element's test id or text, and whether it
// sits inside the topmost dialog.
const odak = () =>
  sayfa.evaluate(() => {
    const el = document.activeElement;
    const diyaloglar = document.querySelectorAll('[role="dialog"]');
    const ust = diyaloglar[diyaloglar.length - 1];
    return {
      ad: el?.getAttribute("data-testid") ?? `${el?.tagName} ${el?.textContent?.trim().slice(0, 30)}`,
      diyalogda: !!ust && ust.contains(el),
      isaretli: el?.hasAttribute("data-acan") ?? false,
    };
  });

const menuOgesi = (metin) => sayfa.locator(".acilir-liste button", { hasText: metin });

// [dialog, how the keyboard opens it, the element focus returns to]
const diyaloglar = [
  ["period card", async () => {
    await sayfa.getByTestId("menu-donemler").click();
    await sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Kart" }).focus();
    await sayfa.keyboard.press("Enter");
  }, () => sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Kart" })],
  ["delete question", async () => {
    await sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Sil" }).focus();
    await sayfa.keyboard.press("Enter");
  }, () => sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Sil" })],
  ["help (F1)", async () => {
    await sayfa.getByTestId("menu-donemler").focus();
    await sayfa.keyboard.press("F1");
  }, () => sayfa.getByTestId("menu-donemler")],
  ...[
    ["new company", "Yeni firma…"],
    ["companies", "Firmalar…"],
    ["save as", "Farklı kaydet…"],
    ["password lock", "Parolayla kaydet…"],
  ].map(([ad, metin]) => [ad, async () => {
    await sayfa.getByTestId("dosya-menusu").click();
    await menuOgesi(metin).focus();
    await sayfa.keyboard.press("Enter");
  }, () => sayfa.getByTestId("dosya-menusu")]),
  ...[
    ["shortcuts", "Klavye kısayolları"],
    ["backup", "Yedek ve kurtarma…"],
  ].map(([ad, metin]) => [ad, async () => {
    await sayfa.getByTestId("yardim-menusu").click();
    await menuOgesi(metin).focus();
    await sayfa.keyboard.press("Enter");
  }, () => sayfa.getByTestId("yardim-menusu")]),
];

test("Tab stays inside each dialog, and closing gives focus back to its opener", async () => {
  await hazirla();
  const bulgular = [];
  for (const [ad, ac, acan] of diyaloglar) {
    await ac();
    await sayfa.locator('[role="dialog"]').last().waitFor();
    await acan().evaluate((el) => el.setAttribute("data-acan", ""));
    const ilk = await odak();
    if (!ilk.diyalogda) bulgular.push(`${ad}: focus is not in the dialog when it opens (${ilk.ad})`);
    for (const tus of [...Array(12).fill("Tab"), ...Array(12).fill("Shift+Tab")]) {
      await sayfa.keyboard.press(tus);
      const o = await odak();
      if (!o.diyalogda) {
        bulgular.push(`${ad}: ${tus} left the dialog for «${o.ad}»`);
        break;
      }
    }
    await sayfa.keyboard.press("Escape");
    await bekle(async () => (await sayfa.locator('[role="dialog"]').count()) === 0);
    const son = await odak();
    if (!son.isaretli) bulgular.push(`${ad}: focus went to «${son.ad}», not back to its opener`);
    await acan().evaluate((el) => el.removeAttribute("data-acan"));
  }
  assert.deepEqual(bulgular, []);
  assert.deepEqual(hatalar, []);
});

test("the header's menus open from the keyboard, move with the arrow keys and close with Esc", async () => {
  await hazirla();
  for (const menu of ["dosya-menusu", "cikti-menusu", "yardim-menusu"]) {
    const tetik = sayfa.getByTestId(menu);
    await tetik.focus();
    await sayfa.keyboard.press("Enter");
    const ogeler = sayfa.locator(".acilir-liste button:not([disabled])");
    await ogeler.first().waitFor();
    const adlar = await ogeler.allTextContents();
    const odaktaki = () => sayfa.evaluate(() => document.activeElement?.textContent ?? "");
    // Focus moves once the list is drawn, which a busy machine may show first.
    await bekle(async () => (await odaktaki()) === adlar[0]).catch(() => {});
    assert.equal(await odaktaki(), adlar[0], `${menu}: opening focuses the first item`);
    await sayfa.keyboard.press("ArrowDown");
    assert.equal(await odaktaki(), adlar[1], `${menu}: Down moves to the next item`);
    await sayfa.keyboard.press("ArrowUp");
    await sayfa.keyboard.press("ArrowUp");
    assert.equal(await odaktaki(), adlar[adlar.length - 1], `${menu}: Up from the first wraps to the last`);
    await sayfa.keyboard.press("Home");
    assert.equal(await odaktaki(), adlar[0], `${menu}: Home goes to the first`);
    await sayfa.keyboard.press("End");
    assert.equal(await odaktaki(), adlar[adlar.length - 1], `${menu}: End goes to the last`);
    await sayfa.keyboard.press("Escape");
    await bekle(async () => (await sayfa.locator(".acilir-liste").count()) === 0);
    assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("data-testid")), menu, `${menu}: Esc gives focus back`);
  }
  assert.deepEqual(hatalar, []);
});
