// The statement screens on the sample data: the balance sheet balances, a
// group opens to its sub-accounts, the income statement's tabs switch with
// Ctrl+Tab, and the comparison shows both periods.
import { before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ekranGoruntuleri = join(tmpdir(), "dengemat-ekranlar");
const ortam = ortamKur();
before(() => {
  mkdirSync(ekranGoruntuleri, { recursive: true });
});

test("statements of the sample data", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  assert.equal(await sayfa.getByTestId("menu-bilanco").isDisabled(), true, "no period yet");
  await sayfa.getByTestId("ornek-yukle").click();
  await bekle(async () => !(await sayfa.getByTestId("menu-bilanco").isDisabled()));

  await sayfa.getByTestId("menu-bilanco").click();
  await sayfa.getByTestId("toplam-aktif").waitFor();
  const aktif = await sayfa.getByTestId("toplam-aktif").textContent();
  assert.equal(await sayfa.getByTestId("toplam-pasif").textContent(), aktif, "assets equal liabilities");
  const alt = sayfa.locator("tr.alt-hesap");
  await sayfa.locator("button.acma").first().click();
  await bekle(async () => (await alt.count()) > 0);
  await sayfa.screenshot({ path: join(ekranGoruntuleri, "bilanco.png"), fullPage: true });

  await sayfa.getByTestId("menu-gelir").click();
  await sayfa.getByTestId("gelir-tablosu").waitFor();
  await sayfa.getByTestId("favok-karti").waitFor();
  await sayfa.keyboard.press("Control+Tab");
  await bekle(async () => (await sayfa.getByTestId("gelir-tablosu").count()) === 0);
  await sayfa.screenshot({ path: join(ekranGoruntuleri, "gelir-smm.png"), fullPage: true });

  await sayfa.getByTestId("karsi-secici").selectOption({ index: 1 });
  await sayfa.getByTestId("menu-karsilastirma").click();
  await bekle(async () => (await sayfa.locator("[data-testid=ekran-karsilastirma] table").count()) === 3);
  await sayfa.screenshot({ path: join(ekranGoruntuleri, "karsilastirma.png"), fullPage: true });
  assert.deepEqual(hatalar, []);
});

// Lines of text a cell's content takes.
const satirSayisi = (hucre) =>
  hucre.evaluate((el) => {
    const aralik = document.createRange();
    aralik.selectNodeContents(el);
    return new Set([...aralik.getClientRects()].map((r) => Math.round(r.top))).size;
  });

test("groups and lines fold from the mouse and the keyboard", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-bilanco").click();
  const aktif = sayfa.getByTestId("taraf-aktif");
  await aktif.waitFor();
  const kasa = aktif.locator("tr", { hasText: "100 Kasa" });
  const grup = aktif.getByRole("button", { name: "10 Hazır Değerler" });
  assert.equal(await grup.getAttribute("aria-expanded"), "true");
  await grup.click();
  await bekle(async () => (await kasa.count()) === 0);
  assert.equal(await grup.getAttribute("aria-expanded"), "false");
  for (const tus of ["Enter", " "]) {
    await grup.focus();
    await sayfa.keyboard.press(tus);
    await bekle(async () => (await kasa.count()) === (tus === "Enter" ? 1 : 0));
  }
  await grup.press("Enter");
  await kasa.waitFor();

  await sayfa.getByTestId("menu-gelir").click();
  const tablo = sayfa.getByTestId("gelir-tablosu");
  await tablo.waitFor();
  const satirlar = await tablo.locator("tbody tr").count();
  const kalem = tablo.locator("tbody button[aria-expanded]").first();
  await kalem.click();
  await bekle(async () => (await tablo.locator("tbody tr").count()) < satirlar);
  await kalem.press("Enter");
  await bekle(async () => (await tablo.locator("tbody tr").count()) === satirlar);
  assert.deepEqual(hatalar, []);
});

test("sub-account rows keep the columns, and names beside the comparison columns stay short", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-bilanco").click();
  const aktif = sayfa.getByTestId("taraf-aktif");
  await aktif.waitFor();
  for (const karsi of [false, true]) {
    await sayfa.getByTestId("karsi-secici").selectOption(karsi ? { index: 1 } : "");
    await bekle(async () => (await aktif.locator("thead th").count()) === (karsi ? 5 : 3));
    const acma = aktif.locator("tr", { hasText: "102 Bankalar" }).locator("button.acma");
    if ((await acma.getAttribute("aria-expanded")) === "false") await acma.click();
    const alt = aktif.locator("tr.alt-hesap");
    await bekle(async () => (await alt.count()) > 0);
    const basliklar = await aktif.locator("thead th").count();
    for (const satir of await alt.all()) {
      const hucreler = satir.locator("td");
      assert.equal(await hucreler.count(), basliklar, "one cell per header");
      assert.doesNotMatch(await hucreler.nth(2).textContent(), /B /, "debit and credit are not under the share");
    }
  }
  for (const hucre of await sayfa.locator("[data-testid^=taraf-] tbody td:first-child").all())
    assert.ok((await satirSayisi(hucre)) <= 2, `«${await hucre.textContent()}» wraps to more than two lines`);
  assert.deepEqual(hatalar, []);
});

test("the cost-of-sales table has a header row", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-gelir").click();
  await sayfa.getByRole("tab", { name: "Satışların maliyeti" }).click();
  // The first table once the tab shows: the card's comes after it.
  const smm = sayfa.locator("[data-testid=ekran-gelir] table").first();
  await smm.waitFor();
  assert.deepEqual(await smm.locator("thead th").allTextContents(), ["Kalem", "Tutar"]);
  assert.deepEqual(hatalar, []);
});
