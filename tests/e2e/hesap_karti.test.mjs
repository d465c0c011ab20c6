// The account finder and the account card from the shell: Ctrl+F and the
// header button, typing and Enter, the record keys, the tabs, F9 on the
// account under the mouse and the context menu, in both languages.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { adlarDenetle, axeDenetle, yerlesimDenetle } from "./denetim.mjs";

const ortam = ortamKur();

test("find an account, walk the records, open a card from a statement", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();
  // Ctrl+F needs an active period in the shell's state, which the header shows.
  await sayfa.getByTestId("hesap-bul").waitFor();

  await sayfa.keyboard.press("Control+f");
  const bulucu = sayfa.getByTestId("hesap-bulucu");
  await bulucu.waitFor();
  await sayfa.getByTestId("arama-metni").fill("alı");
  await metinBekle(sayfa.getByTestId("hesap-bulucu-altbilgi"), /^2 \/ \d+ kayıt$/);
  assert.deepEqual(await bulucu.locator("tbody tr").evaluateAll((r) => r.map((x) => x.dataset.hesap)), ["120", "340"]);
  assert.deepEqual([...(await yerlesimDenetle(sayfa)), ...(await axeDenetle(sayfa)), ...(await adlarDenetle(sayfa))], []);
  await sayfa.getByTestId("arama-metni").press("Enter");

  const kart = sayfa.getByTestId("hesap-karti");
  await kart.waitFor();
  await metinBekle(sayfa.getByTestId("kart-basligi"), "Alıcılar · 12 Ticari Alacaklar");
  assert.match(await kart.textContent(), /Tablodaki yeriBilanço → Aktif → 1 Dönen Varlıklar → 12 Ticari Alacaklar/);
  await sayfa.getByRole("tab", { name: /Tablo ve oran etkisi \(10\)/ }).click();
  assert.equal(await sayfa.getByTestId("kart-oranlari").locator("tbody tr").count(), 10);
  await sayfa.getByRole("tab", { name: /Dönem bakiyeleri \(2\)/ }).click();
  assert.equal(await sayfa.getByTestId("kart-donemleri").locator("tbody tr").count(), 2);
  assert.deepEqual([...(await axeDenetle(sayfa)), ...(await adlarDenetle(sayfa))], []);

  // Ctrl+PgDn moves to the next account of the list; Ctrl+Home to the first.
  await sayfa.getByTestId("kart-kodu").focus();
  await sayfa.keyboard.press("Control+PageDown");
  await bekle(async () => (await sayfa.getByTestId("kart-kodu").inputValue()) !== "120");
  assert.ok((await sayfa.getByTestId("kart-kodu").inputValue()) > "120");
  await sayfa.keyboard.press("Control+Home");
  await bekle(async () => (await sayfa.getByTestId("kart-kodu").inputValue()) === "100");
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await kart.count()) === 0);

  // From the balance sheet: F9 on the row under the mouse, and the context menu.
  await sayfa.getByTestId("menu-bilanco").click();
  const satir = sayfa.locator('tr[data-hesap="102"]').first();
  await satir.hover();
  await sayfa.keyboard.press("F9");
  await metinBekle(sayfa.getByTestId("kart-basligi"), "Bankalar · 10 Hazır Değerler");
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await kart.count()) === 0);
  await satir.click({ button: "right" });
  const menu = sayfa.locator(".baglam-menusu");
  await menu.waitFor();
  assert.deepEqual(await menu.locator("button").allTextContents(), [
    "102 hesap kartını aç (F9)",
    "Hesap kodunu kopyala",
    "Hesap bulucu (F5)",
  ]);
  await menu.locator("button").first().click();
  await kart.waitFor();

  // The card follows the language.
  await sayfa.keyboard.press("Escape");
  await sayfa.getByTestId("dil-secici").selectOption("en");
  await sayfa.getByTestId("hesap-bul").click();
  await metinBekle(sayfa.getByTestId("hesap-bulucu-altbilgi"), /^\d+ \/ \d+ records$/);
  await sayfa.keyboard.press("Escape");
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  assert.deepEqual(hatalar, []);
});
