// The cash-flow screen, the dashboard and the early-warning card on the
// sample company's two periods, in both languages.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { adlarDenetle, axeDenetle, yerlesimDenetle } from "./denetim.mjs";

const ortam = ortamKur();

const denetimler = async (sayfa) => [
  ...(await yerlesimDenetle(sayfa)),
  ...(await axeDenetle(sayfa)),
  ...(await adlarDenetle(sayfa)),
];

test("cash flow opens its lines and takes another pair; the dashboard draws its trend", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();

  // The dashboard of 2026/06 against 2025/12.
  await sayfa.getByTestId("menu-pano").click();
  const kutular = sayfa.getByTestId("pano-kutulari");
  await kutular.waitFor();
  assert.equal(await kutular.locator("[data-kutu]").count(), 8);
  await metinBekle(kutular.locator("[data-kutu=toplamAktif] .degisim"), "▲ %17,6");
  assert.match(await kutular.locator("[data-kutu=netSatis]").textContent(), /karşılaştırma yok.*Dönem uzunlukları farklı/);
  const grafik = sayfa.getByTestId("trend-grafigi");
  assert.match(await grafik.getAttribute("aria-label"), /^Net kâr: 2025\/12 2\.025\.000,00, 2026\/06 1\.485\.000,00$/);
  assert.equal(await grafik.locator("circle").count(), 2);
  await sayfa.locator("[data-seri=aktif]").click();
  await bekle(async () => (await grafik.getAttribute("aria-label")).startsWith("Aktif toplamı: "));
  assert.match(await sayfa.getByTestId("dikkat-paneli").textContent(), /1 erken uyarı/);
  assert.deepEqual(await denetimler(sayfa), []);

  // Cash flow: reconciled, a line opens to its accounts.
  await sayfa.getByTestId("menu-nakit").click();
  const tablo = sayfa.getByTestId("nakit-tablosu");
  await tablo.waitFor();
  assert.match(await sayfa.getByTestId("nakit-cipleri").textContent(), /Mutabık/);
  assert.equal(await tablo.locator("tr.nakit-hesabi").count(), 0, "lines start closed");
  const acma = tablo.locator("button.acma").first();
  await acma.click();
  assert.equal(await acma.getAttribute("aria-expanded"), "true");
  assert.ok((await tablo.locator("tr.nakit-hesabi").count()) > 0);
  assert.deepEqual(await denetimler(sayfa), []);

  // The same period on both sides is refused; another pair is taken.
  const onceki = await sayfa.getByTestId("nakit-onceki").inputValue();
  await sayfa.getByTestId("nakit-simdiki").selectOption(onceki);
  await metinBekle(sayfa.getByRole("alert").locator("strong"), "İki farklı dönem seçin");
  assert.equal(await sayfa.getByTestId("nakit-tablosu").count(), 0);
  const ikinci = await sayfa.getByTestId("nakit-onceki").locator("option").nth(1).getAttribute("value");
  await sayfa.getByTestId("nakit-simdiki").selectOption(ikinci);
  await tablo.waitFor();

  // In English, with the early-warning card on the checks screen.
  await sayfa.getByTestId("dil-secici").selectOption("en");
  await metinBekle(sayfa.getByTestId("ekran-nakit").locator("h2"), "Cash flow");
  assert.match(await sayfa.getByTestId("nakit-cipleri").textContent(), /Cash at start: 2,290,000\.00/);
  await sayfa.getByTestId("menu-denetim").click();
  const erken = sayfa.getByTestId("erken-uyari");
  await erken.waitFor();
  assert.match(await erken.locator("h3").textContent(), /^Early warning$/);
  assert.equal(await erken.getByTestId("erken-sayim").textContent(), "0 critical · 0 warning · 1 watch");
  const aykiri = erken.locator("[data-erken=aykiriDegisim]");
  assert.match(await aykiri.textContent(), /Unusual account movement.*threshold/);
  assert.match(await aykiri.locator("details pre").textContent(), /DATEADD/);
  assert.equal(await erken.locator("[data-erken=enCokDegisen]").count(), 1);
  assert.deepEqual(await denetimler(sayfa), []);

  await sayfa.getByTestId("menu-pano").click();
  await metinBekle(sayfa.locator("[data-kutu=toplamAktif] .degisim"), "▲ 17.6%");
  assert.match(await sayfa.getByTestId("trend-grafigi").getAttribute("aria-label"), /^Net profit: 2025\/12 2,025,000\.00/);
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  assert.deepEqual(hatalar, []);
});
