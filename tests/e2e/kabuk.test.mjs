// The workspace shell against the real program: first start, sample data,
// language, renaming, a restart, and the menu keys.
import { before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bekle, programiBaslat, ortamKur, sayfaAc } from "./ortak.mjs";

const ekranGoruntuleri = join(tmpdir(), "dengemat-ekranlar");
const ortam = ortamKur();
before(() => {
  mkdirSync(ekranGoruntuleri, { recursive: true });
});

async function kabukAc() {
  const acilan = await sayfaAc(ortam);
  await acilan.sayfa.getByTestId("menu").waitFor();
  return acilan;
}

test("first start, sample data, language and renaming survive a restart", async () => {
  let { sayfa, hatalar } = await kabukAc();
  assert.equal(await sayfa.getByTestId("firma-secici").locator("option:checked").textContent(), "Firmam");
  await sayfa.getByTestId("ekran-pano").waitFor();
  assert.equal(await sayfa.getByTestId("pano-donem-sayisi").textContent(), "0");
  await sayfa.screenshot({ path: join(ekranGoruntuleri, "pano-bos.png") });

  await sayfa.getByTestId("ornek-yukle").first().click();
  await sayfa.getByTestId("ekran-donemler").waitFor();
  await sayfa.getByTestId("ornek-bandi").waitFor();
  await bekle(async () => (await sayfa.locator("[data-testid=donem-listesi] tbody tr").count()) === 2);
  assert.match(await sayfa.getByTestId("menu-donemler").textContent(), /2/);
  await sayfa.screenshot({ path: join(ekranGoruntuleri, "donemler.png") });

  // Rename the first period in place.
  const ad = sayfa.locator("[data-testid^=donem-adi-]").first();
  await ad.fill("Yıl sonu 2025");
  await ad.press("Enter");
  await bekle(async () => (await sayfa.locator("[data-testid=donem-secici] option", { hasText: "Yıl sonu 2025" }).count()) === 1);

  // Switch to English.
  await sayfa.getByTestId("dil-secici").selectOption("en");
  await bekle(async () => (await sayfa.getByTestId("ekran-basligi").textContent()) === "Periods");
  assert.deepEqual(hatalar, []);

  // Restart on the same data folder.
  await sayfa.close();
  await ortam.program.kapat(true);
  ortam.program = await programiBaslat(ortam.program.klasor);
  ({ sayfa, hatalar } = await kabukAc());
  await bekle(async () => (await sayfa.getByTestId("menu-donemler").textContent())?.includes("Periods"));
  await sayfa.getByTestId("menu-donemler").click();
  await bekle(async () => (await sayfa.locator("[data-testid^=donem-adi-]").first().inputValue()) === "Yıl sonu 2025");
  await sayfa.getByTestId("ornek-bandi").waitFor();
  assert.equal(await sayfa.getByTestId("ornek-bandi").textContent(), "SAMPLE DATA (DEMO) — not a real company");
  assert.deepEqual(hatalar, []);
});

test("the menu moves with the arrow keys and folds its groups", async () => {
  const { sayfa } = await kabukAc();
  await sayfa.getByTestId("menu-pano").focus();
  await sayfa.keyboard.press("ArrowDown");
  assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("data-testid")), "menu-veri");
  await sayfa.keyboard.press("ArrowDown");
  assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("data-testid")), "menu-donemler");
  await sayfa.keyboard.press("Enter");
  await sayfa.getByTestId("ekran-donemler").waitFor();
  await sayfa.keyboard.press("Home");
  await sayfa.keyboard.press("ArrowLeft"); // an item's Left goes to its group heading
  assert.equal(await sayfa.evaluate(() => document.activeElement?.classList.contains("grup-basligi")), true);
  await sayfa.keyboard.press("ArrowLeft"); // on the heading, Left folds the group
  await bekle(async () => (await sayfa.getByTestId("menu-pano").count()) === 0);
  await sayfa.reload();
  await sayfa.getByTestId("menu").waitFor();
  assert.equal(await sayfa.getByTestId("menu-pano").count(), 0, "the folded group is remembered");
  await sayfa.keyboard.press("F1");
  await sayfa.getByTestId("yardim").waitFor();
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await sayfa.getByTestId("yardim").count()) === 0);
});
