// Numbers, percentages and dates as the user's language writes them, on every
// screen, and the period card's cells read back in that language.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ortam = ortamKur();

// 1,202 rows, balanced: cash, 1,200 customers and sales.
function buyukMizan() {
  const satirlar = ["Hesap Kodu;Hesap Adı;Borç;Alacak", "100;Kasa;1.500,00;0,00"];
  for (let i = 1; i <= 1200; i++) satirlar.push(`120.${String(i).padStart(4, "0")};Alıcı ${i};1,00;0,00`);
  satirlar.push("600;Yurt İçi Satışlar;0,00;2.700,00");
  return satirlar.join("\r\n");
}

test("numbers, percentages and dates follow the language, and edits are read in it", async () => {
  const yol = join(ortam.program.klasor, "mizan_2024_12.csv");
  writeFileSync(yol, buyukMizan());
  const { sayfa, hatalar } = await sayfaAc(ortam);
  const dilSec = (dil) => sayfa.getByTestId("dil-secici").selectOption(dil);

  await sayfa.getByTestId("menu-veri").click();
  const secici = sayfa.waitForEvent("filechooser");
  await sayfa.getByTestId("dosya-sec").click();
  await (await secici).setFiles(yol);
  await sayfa.getByTestId("esleme").waitFor();
  const guven = () => sayfa.locator("[data-testid=esleme] tbody tr[data-alan=kod] td.sayi").textContent();
  assert.match(await guven(), /^%\d+$/);
  await dilSec("en");
  await bekle(async () => /^\d+%$/.test(await guven()));
  await dilSec("tr");
  await sayfa.getByTestId("donem-ekle").click();
  await sayfa.getByTestId("ekran-bilanco").waitFor();

  await sayfa.getByTestId("menu-donemler").click();
  const satir = sayfa.locator("[data-testid=donem-listesi] tbody tr").first();
  const hucreler = async () => (await satir.locator("td").allTextContents()).map((s) => s.trim());
  for (const [dil, tarih, adet] of [
    ["tr", "31.12.2024", "1.202"],
    ["en", "2024-12-31", "1,202"],
  ]) {
    await dilSec(dil);
    await bekle(async () => (await hucreler()).includes(tarih));
    assert.ok((await hucreler()).includes(adet), `${dil}: ${await hucreler()}`);
  }

  // The card in English: its cells, counts and time stamp; an edit typed
  // with English separators is stored as that amount.
  const kart = sayfa.getByTestId("donem-karti");
  await satir.getByRole("button", { name: "Card" }).click();
  await kart.waitFor();
  assert.match(await kart.locator("dd").nth(2).textContent(), /^\d{4}-\d\d-\d\d \d\d:\d\d$/, "loaded at");
  assert.equal(await kart.locator("dd").nth(3).textContent(), "1,202");
  await kart.getByRole("tab", { name: "Trial balance" }).click();
  const borc = kart.getByRole("textbox", { name: "Debit, row 1", exact: true });
  assert.equal(await borc.inputValue(), "1,500.00");
  await borc.fill("2,500.25");
  await kart.getByRole("textbox", { name: "Credit, row 1", exact: true }).fill("1000");
  await kart.getByTestId("mizan-kaydet").click();
  await metinBekle(sayfa.getByTestId("bildirim"), "Trial balance saved");
  await kart.locator("header button.kapat").click();
  await bekle(async () => (await kart.count()) === 0);

  await dilSec("tr");
  await satir.getByRole("button", { name: "Kart" }).click();
  await kart.waitFor();
  assert.match(await kart.locator("dd").nth(2).textContent(), /^\d\d\.\d\d\.\d{4} \d\d:\d\d$/);
  await kart.getByRole("tab", { name: "Mizan" }).click();
  assert.equal(await kart.getByRole("textbox", { name: "Borç, satır 1", exact: true }).inputValue(), "2.500,25");
  assert.equal(await kart.getByRole("textbox", { name: "Alacak, satır 1", exact: true }).inputValue(), "1.000,00");
  assert.equal(await kart.getByRole("textbox", { name: "Bakiye, satır 1", exact: true }).inputValue(), "1.500,25");

  // Text that is no number is refused with its row and column.
  await kart.getByRole("textbox", { name: "Borç, satır 2", exact: true }).fill("on beş");
  await kart.getByTestId("mizan-kaydet").click();
  await metinBekle(sayfa.getByTestId("bildirim"), "Satır 2 Borç hücresi sayı değil: on beş");
  assert.deepEqual(hatalar, []);
});
