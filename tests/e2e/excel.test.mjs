// The Excel screen: the file name follows the company name and language
// typed, the workbook is built by the engine and downloaded, and its bytes
// are a zip archive holding the dashboard.
import { test } from "node:test";
import assert from "node:assert/strict";
import { metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { axeDenetle } from "./denetim.mjs";

const ortam = ortamKur();

test("the workbook of the sample company downloads with its name", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();
  await sayfa.getByTestId("menu-excel").click();
  const ekran = sayfa.getByTestId("ekran-excel");
  await ekran.waitFor();
  await sayfa.getByTestId("excel-firma").fill("A/B*C");
  await sayfa.getByTestId("excel-dil").selectOption("en");
  await metinBekle(sayfa.getByTestId("excel-notlar"), "2 dönem dahil. DEMO veri içerir. A B C_FinancialAnalysis_2026-06.xlsx");
  assert.deepEqual(await axeDenetle(sayfa), []);

  const indirme = sayfa.waitForEvent("download");
  await sayfa.getByTestId("excel-kaydet").click();
  const dosya = await indirme;
  assert.equal(dosya.suggestedFilename(), "A B C_FinancialAnalysis_2026-06.xlsx");
  const akis = await dosya.createReadStream();
  const parcalar = [];
  for await (const p of akis) parcalar.push(p);
  const bayt = Buffer.concat(parcalar);
  assert.equal(bayt.subarray(0, 2).toString("latin1"), "PK");
  assert.ok(bayt.includes(Buffer.from("xl/worksheets/sheet1.xml")));
  assert.ok(bayt.includes(Buffer.from("Dashboard")));
  await metinBekle(sayfa.getByTestId("excel-durum"), "Kaydedildi: A B C_FinancialAnalysis_2026-06.xlsx");
  assert.deepEqual(hatalar, []);
});
