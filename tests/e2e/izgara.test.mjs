// The period card's trial-balance grid on a period of 5,000 rows: it draws a
// window of rows, follows the keyboard, saves edits made far down and keeps
// edits through a search; the statements narrow to a search too.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, buyukMizan, dosyaylaDonemEkle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ortam = ortamKur();
const satirSayisi = 5000;

// An amount cell as a number, whether it shows 1234.5 or 1.234,50.
const sayi = (metin) => Number(metin.includes(",") ? metin.replace(/\./g, "").replace(",", ".") : metin);

let sayfa;
let hatalar;

async function kartiAc() {
  await sayfa.getByTestId("menu-donemler").click();
  await sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button", { name: "Kart" }).click();
  const kart = sayfa.getByTestId("donem-karti");
  await kart.getByRole("tab", { name: "Mizan" }).click();
  await kart.locator("[data-testid=mizan-satirlari] tbody tr[data-hesap]").first().waitFor();
  return kart;
}

const hucre = (kart, sutun, satir) => kart.getByRole("textbox", { name: `${sutun}, satır ${satir}`, exact: true });
// Saves the grid and waits for the card to load the period again, which
// leaves nothing edited (a notice may still be the last save's).
async function kaydet(kart) {
  const dugme = kart.getByTestId("mizan-kaydet");
  await dugme.click();
  await bekle(() => dugme.isDisabled());
  await metinBekle(sayfa.getByTestId("bildirim"), "Mizan kaydedildi");
}

// Whether the cell lies wholly inside the scroll box.
async function gorunurMu(kutu, oge) {
  const [k, o] = [await kutu.boundingBox(), await oge.boundingBox()];
  return o.y >= k.y && o.y + o.height <= k.y + k.height;
}
const izgaraSatirlari = (kart) => kart.locator("[data-testid=mizan-satirlari] tbody tr[data-hesap]");
// Scrolls the grid so the row at `sira` (from 1, among those shown) is at the top.
const kaydir = (kart, sira) =>
  kart.locator(".mizan-izgarasi .kaydirma").evaluate((k, s) => {
    k.scrollTop = (s - 1) * k.querySelector("tbody tr[data-hesap]").getBoundingClientRect().height;
  }, sira);

test("a 5,000-row period loads", async () => {
  ({ sayfa, hatalar } = await sayfaAc(ortam));
  const yol = join(ortam.program.klasor, "mizan_2026_03.csv");
  writeFileSync(yol, buyukMizan(satirSayisi));
  await dosyaylaDonemEkle(sayfa, yol);
  await sayfa.getByTestId("menu-donemler").click();
  // Counts are grouped as the language writes them.
  await metinBekle(sayfa.locator("[data-testid=donem-listesi] tbody tr td.sayi").nth(1), "5.000");
});

test("the grid draws a window of rows, follows the keyboard and saves edits made far down", async () => {
  const kart = await kartiAc();
  const kutu = kart.locator(".mizan-izgarasi .kaydirma");
  assert.ok((await izgaraSatirlari(kart).count()) < 80, "only a window of rows is drawn");
  assert.equal(await kart.locator("[data-testid=mizan-satirlari] tbody tr").count() <= 82, true);

  // A row added goes to the end, scrolled to and focused; undo takes it away.
  await kart.getByRole("button", { name: "Satır ekle" }).click();
  await bekle(async () =>
    (await sayfa.evaluate(() => document.activeElement?.getAttribute("aria-label"))) === `Hesap Kodu, satır ${satirSayisi + 1}`,
  );
  assert.ok(await gorunurMu(kutu, hucre(kart, "Hesap Kodu", satirSayisi + 1)), "the new row is in view");
  await kart.getByRole("button", { name: "Değişiklikleri geri al" }).click();
  await bekle(async () => (await hucre(kart, "Hesap Kodu", satirSayisi + 1).count()) === 0);
  assert.equal(await kart.getByTestId("mizan-kaydet").isDisabled(), true);

  // The last row, reached by scrolling.
  await kutu.evaluate((k) => (k.scrollTop = k.scrollHeight));
  const sonBorc = hucre(kart, "Borç", satirSayisi);
  await sonBorc.waitFor();
  assert.ok((await izgaraSatirlari(kart).count()) < 80);
  const sonKod = await hucre(kart, "Hesap Kodu", satirSayisi).inputValue();
  const sonAlacak = sayi(await hucre(kart, "Alacak", satirSayisi).inputValue());
  await sonBorc.fill("1234,5");
  assert.match(await izgaraSatirlari(kart).last().getAttribute("class"), /degisti/);

  // Row 2000, then 60 rows down with the arrow key: past the drawn window,
  // which follows; the column stays.
  await kaydir(kart, 2000);
  await hucre(kart, "Hesap Adı", 2000).click();
  for (let i = 0; i < 60; i++) await sayfa.keyboard.press("ArrowDown");
  await sayfa.keyboard.press("Enter");
  await sayfa.keyboard.press("ArrowUp");
  assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("aria-label")), "Hesap Adı, satır 2060");
  assert.ok(await gorunurMu(kutu, hucre(kart, "Hesap Adı", 2060)), "the focused cell is in view");
  const odakKodu = await hucre(kart, "Hesap Kodu", 2060).inputValue();
  await sayfa.keyboard.press("Control+A");
  await sayfa.keyboard.type("Klavyeyle değişen ad");
  // A row that is not edited, to see it comes back as it was.
  const digerAd = await hucre(kart, "Hesap Adı", 2061).inputValue();
  const digerKodu = await hucre(kart, "Hesap Kodu", 2061).inputValue();

  await kaydet(kart);
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await kart.count()) === 0);

  // Read back from the engine: the card loads the period again.
  const yeniKart = await kartiAc();
  const ara = async (kod) => {
    await yeniKart.getByTestId("mizan-arama").fill(kod);
    await bekle(async () => (await izgaraSatirlari(yeniKart).count()) === 1);
    return izgaraSatirlari(yeniKart).first().locator("input");
  };
  let girdiler = await ara(sonKod);
  assert.equal(sayi(await girdiler.nth(2).inputValue()), 1234.5);
  assert.equal(sayi(await girdiler.nth(3).inputValue()), sonAlacak);
  girdiler = await ara(odakKodu);
  assert.equal(await girdiler.nth(1).inputValue(), "Klavyeyle değişen ad");
  girdiler = await ara(digerKodu);
  assert.equal(await girdiler.nth(1).inputValue(), digerAd);
  assert.equal(await yeniKart.getByTestId("mizan-kaydet").isDisabled(), true, "nothing edited after the reload");
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await yeniKart.count()) === 0);
  assert.deepEqual(hatalar, []);
});

test("a search narrows the grid, keeps edits, and the save still sends every row", async () => {
  const kart = await kartiAc();
  const arama = kart.getByTestId("mizan-arama");
  // Turkish case: "IĞDIR" folds to "ığdır", which "Iğdır" holds and "İzmir" does not.
  await arama.fill("IĞDIR");
  await bekle(async () => (await kart.getByTestId("mizan-arama-sayisi").count()) === 1);
  const [bulunan, toplam] = (await kart.getByTestId("mizan-arama-sayisi").textContent()).match(/\d+/g).map(Number);
  assert.equal(toplam, satirSayisi);
  assert.ok(bulunan > 50 && bulunan < 500, `${bulunan} rows found`);
  const adlar = await izgaraSatirlari(kart).evaluateAll((s) => s.map((r) => r.querySelectorAll("input")[1].value));
  assert.ok(adlar.length > 0 && adlar.every((a) => a.includes("Iğdır")), adlar.join(", "));

  // An edit in the narrowed grid survives clearing the search.
  const ilk = izgaraSatirlari(kart).first();
  const etiket = await ilk.locator("input").nth(1).getAttribute("aria-label");
  await ilk.locator("input").nth(1).fill("Aramada değişen ad");
  await arama.fill("");
  await bekle(async () => (await kart.getByTestId("mizan-arama-sayisi").count()) === 0);
  const satir = Number(etiket.match(/\d+$/)[0]);
  await kaydir(kart, satir);
  await hucre(kart, "Hesap Adı", satir).waitFor();
  assert.equal(await hucre(kart, "Hesap Adı", satir).inputValue(), "Aramada değişen ad");

  // Saved while narrowed: the period keeps all its rows.
  await arama.fill("muğla");
  await kaydet(kart);
  await kart.getByRole("tab", { name: "Genel" }).click();
  const genel = await kart.locator("dl").first().textContent();
  assert.match(genel, /Dosyadaki satır5\.000/);
  await sayfa.keyboard.press("Escape");
  await bekle(async () => (await kart.count()) === 0);
  assert.deepEqual(hatalar, []);
});

test("a search narrows the balance sheet and the income statement; an empty box shows all", async () => {
  // The accounts' labels: the first cell without its fold mark.
  const etiketler = (satirlar) => satirlar.evaluateAll((s) => s.map((r) => r.cells[0].textContent.replace(/^[▸▾]/, "").trim()));
  const hesaplar = (tablo) => etiketler(tablo.locator("tbody tr:not(.bolum):not(.grup):not(.toplam)"));
  await sayfa.getByTestId("menu-bilanco").click();
  const bilanco = sayfa.getByTestId("ekran-bilanco");
  await bilanco.waitFor();
  const aktif = bilanco.getByTestId("taraf-aktif");
  const tumu = await hesaplar(aktif);
  assert.ok(tumu.length >= 5, tumu.join(" | "));

  const arama = bilanco.getByTestId("bilanco-arama");
  await arama.fill("KASA");
  const kasa = await hesaplar(aktif);
  assert.equal(kasa.length, 1, kasa.join(" | "));
  assert.match(kasa[0], /^100\b/);
  // Its group and section stay above it; the other side has nothing left.
  assert.equal(await aktif.locator("tbody tr.grup").count(), 1);
  assert.equal(await aktif.locator("tbody tr.bolum").count(), 1);
  assert.equal((await hesaplar(bilanco.getByTestId("taraf-pasif"))).length, 0);
  await arama.fill("25");
  assert.match((await hesaplar(aktif)).join(" | "), /^255\b/);
  await arama.fill("");
  assert.deepEqual(await hesaplar(aktif), tumu);

  await sayfa.getByTestId("menu-gelir").click();
  const gelir = sayfa.getByTestId("gelir-tablosu");
  await gelir.waitFor();
  const gelirTumu = await gelir.locator("tbody tr").count();
  await sayfa.getByTestId("gelir-arama").fill("632");
  const kalan = await etiketler(gelir.locator("tbody tr"));
  assert.equal(kalan.length, 2, kalan.join(" | "));
  assert.match(kalan[1], /^632\b/);
  await sayfa.getByTestId("gelir-arama").fill("");
  assert.equal(await gelir.locator("tbody tr").count(), gelirTumu);
  assert.deepEqual(hatalar, []);
});
