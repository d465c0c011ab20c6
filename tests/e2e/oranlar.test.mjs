// The ratios and checks screens on a trial balance with known findings.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { axeDenetle } from "./denetim.mjs";

const ortam = ortamKur();

// Bank 102 in credit (an overdraft) and much cash on hand.
const mizan = [
  "Hesap Kodu;Hesap Adı;Borç;Alacak",
  "100;Kasa;800,00;0,00",
  "102;Bankalar;0,00;100,00",
  "153;Ticari Mallar;400,00;0,00",
  "320;Satıcılar;0,00;300,00",
  "500;Sermaye;0,00;400,00",
  "600;Yurt İçi Satışlar;0,00;1.000,00",
  "621;Satılan Ticari Mallar Maliyeti;600,00;0,00",
].join("\r\n");

test("ratios and checks show the period's figures and lead to their places", async () => {
  const yol = join(ortam.program.klasor, "mizan_2025_12.csv");
  writeFileSync(yol, mizan);
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-veri").click();
  const secici = sayfa.waitForEvent("filechooser");
  await sayfa.getByTestId("dosya-sec").click();
  await (await secici).setFiles(yol);
  await sayfa.getByTestId("esleme").waitFor();
  await sayfa.getByTestId("donem-ekle").click();
  await sayfa.getByTestId("ekran-bilanco").waitFor();

  // The checks count in red: the overdraft is a warning, the cash only info.
  await bekle(async () => (await sayfa.getByTestId("menu-denetim").textContent()) === "Denetim1");
  assert.match(await sayfa.locator("[data-testid=menu-denetim] .rozet").getAttribute("class"), /kirmizi/);

  await sayfa.getByTestId("menu-oranlar").click();
  const ekran = sayfa.getByTestId("ekran-oranlar");
  await ekran.waitFor();
  assert.equal(await ekran.locator("[data-oran]").count(), 22);
  const cari = ekran.locator("[data-oran=cariOran]");
  assert.match(await cari.textContent(), /Cari Oran.*İyi.*3,67×/);
  assert.match(await ekran.locator("[data-oran=faizKarsilama]").textContent(), /Finansman gideri yok \(66 grubu boş\)/);
  assert.match(await ekran.getByTestId("dupont").textContent(), /sağlama: ROE %/);
  await cari.click();
  const ayrinti = sayfa.getByTestId("oran-ayrintisi");
  await ayrinti.waitFor();
  assert.match(await ayrinti.textContent(), /Kullanılan tutarlar.*Dönen varlıklar \(1\)1\.100,00/);
  // The workbook's measure of the same ratio, as the Excel file writes it.
  assert.match(await ayrinti.getByTestId("oran-dax").textContent(), /^Cari Oran :=\nVAR dv = CALCULATE\(\[Dönen Varlıklar\]/);
  assert.deepEqual(await axeDenetle(sayfa), []);
  await sayfa.keyboard.press("Escape");
  await sayfa.getByTestId("dil-secici").selectOption("en");
  await metinBekle(cari.locator(".oran-adi"), "Current Ratio Good");

  await sayfa.getByTestId("menu-denetim").click();
  const denetim = sayfa.getByTestId("ekran-denetim");
  await denetim.waitFor();
  const banka = denetim.locator("[data-bulgu=bankaAlacak]");
  assert.match(await banka.textContent(), /102 Banks shows a credit balance/);
  assert.deepEqual(await banka.locator("button").allTextContents(), ["Account 102", "Go to balance sheet"]);
  assert.deepEqual(await axeDenetle(sayfa), []);
  await banka.getByRole("button", { name: "Account 102" }).click();
  // The card opens at once and fills in when its account arrives.
  await metinBekle(sayfa.getByTestId("hesap-karti"), /102/);
  await sayfa.keyboard.press("Escape");
  await banka.getByRole("button", { name: "Go to balance sheet" }).click();
  await sayfa.getByTestId("ekran-bilanco").waitFor();
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  assert.deepEqual(hatalar, []);
});
