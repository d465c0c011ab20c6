// What the screens say must hold: the side menu marks the screen shown, a
// company is not created without a name, and the period card asks before
// Esc throws an edit away.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ortam = ortamKur();

// The screen shown and the menu items marked as the current page.
const isaretler = (sayfa) =>
  sayfa.evaluate(() => ({
    gosterilen: document.querySelector("main section[data-testid^=ekran-]")?.getAttribute("data-testid")?.slice(6),
    isaretli: [...document.querySelectorAll('[aria-current="page"]')].map((e) => e.getAttribute("data-testid")),
  }));

test("the side menu marks the screen that is shown after every load", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  const yol = join(ortam.program.klasor, "mizan_2026_03.csv");
  writeFileSync(yol, ["Hesap Kodu;Hesap Adı;Borç;Alacak", "100;Kasa;10,00;0", "500;Sermaye;0;10,00"].join("\n"));
  const yuklemeler = [
    ["sample data", async () => {
      await sayfa.getByTestId("ornek-yukle").click();
      await sayfa.getByTestId("ekran-donemler").waitFor();
    }],
    ["a start with periods", async () => {
      await sayfa.reload();
      await sayfa.getByTestId("ekran-bilanco").waitFor();
    }],
    ["an imported file", async () => {
      await sayfa.getByTestId("menu-veri").click();
      const secici = sayfa.waitForEvent("filechooser");
      await sayfa.getByTestId("dosya-sec").click();
      await (await secici).setFiles(yol);
      await sayfa.getByTestId("donem-ekle").click();
      await sayfa.getByTestId("ekran-bilanco").waitFor();
    }],
  ];
  for (const [ad, yukle] of yuklemeler) {
    await yukle();
    await sayfa.waitForTimeout(300);
    const { gosterilen, isaretli } = await isaretler(sayfa);
    assert.deepEqual(isaretli, [`menu-${gosterilen}`], `after ${ad}`);
  }
  assert.deepEqual(hatalar, []);
});

test("closing the period card with an edit asks first", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-donemler").click();
  const kart = sayfa.getByTestId("donem-karti");
  const kartiAc = async () => {
    await sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Kart" }).click();
    await kart.waitFor();
  };
  // [what is edited, the edit, how the card is closed]
  const durumlar = [
    ["a trial-balance cell", async () => {
      await kart.getByRole("tab", { name: "Mizan" }).click();
      await kart.locator("[data-testid=mizan-satirlari] tbody input").nth(1).fill("Değişen ad");
    }, () => sayfa.keyboard.press("Escape")],
    ["the period name", () => kart.getByTestId("donem-adi").fill("Başka ad"), () => sayfa.keyboard.press("Escape")],
    ["a trial-balance cell", async () => {
      await kart.getByRole("tab", { name: "Mizan" }).click();
      await kart.locator("[data-testid=mizan-satirlari] tbody input").nth(2).fill("1");
    }, () => kart.locator("header button.kapat").click()],
  ];
  for (const [ne, degistir, kapat] of durumlar) {
    await kartiAc();
    await degistir();
    await kapat();
    await sayfa.getByTestId("onay").waitFor();
    assert.match(await sayfa.getByTestId("onay").textContent(), /Değişiklikler atılsın mı\?/, ne);
    await sayfa.getByTestId("onay").getByRole("button", { name: "Vazgeç" }).click();
    await bekle(async () => (await sayfa.getByTestId("onay").count()) === 0);
    assert.equal(await kart.count(), 1, `${ne}: the card stays after Cancel`);
    await kapat();
    await sayfa.getByTestId("onayla").click();
    await bekle(async () => (await kart.count()) === 0);
  }
  // Without an edit Esc closes at once.
  await kartiAc();
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await kart.count()) === 0);
  assert.equal(await sayfa.getByTestId("onay").count(), 0);
  assert.deepEqual(hatalar, []);
});

test("a new company is not created without a name", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu").waitFor();
  const firmalar = await sayfa.getByTestId("firma-secici").locator("option").count();
  for (const ad of ["", "   "]) {
    await sayfa.getByTestId("dosya-menusu").click();
    await sayfa.locator(".acilir-liste button", { hasText: "Yeni firma…" }).click();
    const girdi = sayfa.getByTestId("firma-adi");
    await girdi.fill(ad);
    await sayfa.getByTestId("olustur").click();
    await bekle(async () => (await sayfa.getByTestId("yeni-firma").getByRole("alert").count()) === 1);
    assert.equal(await sayfa.getByTestId("yeni-firma").getByRole("alert").textContent(), "Firma adı gerekli.");
    assert.equal(await girdi.getAttribute("aria-invalid"), "true");
    assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("data-testid")), "firma-adi");
    await sayfa.keyboard.press("Escape");
    await bekle(async () => (await sayfa.getByTestId("yeni-firma").count()) === 0);
  }
  assert.equal(await sayfa.getByTestId("firma-secici").locator("option").count(), firmalar, "no company was added");
  assert.deepEqual(hatalar, []);
});
