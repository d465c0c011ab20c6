// The comparison screen's inflation card on the sample company: the index
// badges, the switch that shows the restated tables and keeps its state
// when the series changes, in both languages.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { adlarDenetle, axeDenetle, yerlesimDenetle } from "./denetim.mjs";

const ortam = ortamKur();

test("the earlier period restated by Yİ-ÜFE, then by TÜFE", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();
  await sayfa.getByTestId("menu-karsilastirma").click();
  await sayfa.getByTestId("ekran-karsilastirma").locator("button", { hasText: "2025/12" }).click();

  const kart = sayfa.getByTestId("enflasyon-karti");
  await kart.waitFor();
  // 2025-12 → 2026-06: 4783.04 → 5552.52.
  await metinBekle(
    sayfa.getByTestId("enflasyon-cipleri"),
    "2025-12 = 4.783,04 → 2026-06 = 5.552,52katsayı 1,1609 · enflasyon %16,09",
  );
  assert.match(await kart.textContent(), /TÜİK \(dağıtım: TCMB EVDS\) · TP\.TUFE1YI\.T1 · 2020-01 – 2026-08 · alınma 2026-12-15/);
  assert.match(await kart.textContent(), /Gelir tablosu dönemleri farklı uzunlukta \(12 ay ↔ 6 ay\)/);
  assert.equal(await sayfa.getByTestId("reel-aktif").count(), 0, "off at first");

  await sayfa.getByTestId("enflasyon-anahtari").check();
  const aktif = sayfa.getByTestId("reel-aktif");
  await aktif.waitFor();
  assert.match(await aktif.locator("thead").textContent(), /2025\/12 \(nominal\)2025\/12 \(düzeltilmiş\)2026\/06/);
  assert.deepEqual([...(await yerlesimDenetle(sayfa)), ...(await axeDenetle(sayfa)), ...(await adlarDenetle(sayfa))], []);

  await sayfa.getByTestId("enflasyon-endeksi").selectOption("tufe");
  await metinBekle(
    sayfa.getByTestId("enflasyon-cipleri"),
    "2025-12 = 3.513,87 → 2026-06 = 4.137,93katsayı 1,1776 · enflasyon %17,76",
  );
  assert.equal(await sayfa.getByTestId("enflasyon-anahtari").isChecked(), true, "the switch keeps its state");
  assert.equal(await sayfa.getByTestId("reel-gelir").count(), 1);

  await sayfa.getByTestId("dil-secici").selectOption("en");
  await metinBekle(
    sayfa.getByTestId("enflasyon-cipleri"),
    "2025-12 = 3,513.87 → 2026-06 = 4,137.93coefficient 1.1776 · inflation 17.76%",
  );
  await bekle(async () => /Assets — nominal and real/.test(await sayfa.getByTestId("ekran-karsilastirma").textContent()));
  await sayfa.getByTestId("enflasyon-anahtari").uncheck();
  await bekle(async () => (await sayfa.getByTestId("reel-aktif").count()) === 0);
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  assert.deepEqual(hatalar, []);
});
