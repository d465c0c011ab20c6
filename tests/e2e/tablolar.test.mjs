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
