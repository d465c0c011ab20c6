// Loading a trial balance from a CSV file through the import screen, and the
// question before a period of the same name is replaced.
import { test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";

const ortam = ortamKur();

const mizan = [
  "Hesap Kodu;Hesap Adı;Borç;Alacak",
  "100;Kasa;1.500,00;500,00",
  "120.01;Alıcı A;2.000,00;0,00",
  "320;Satıcılar;0,00;1.000,00",
  "500;Sermaye;0,00;2.000,00",
].join("\r\n");

async function dosyaYukle(sayfa, yol) {
  const secici = sayfa.waitForEvent("filechooser");
  await sayfa.getByTestId("dosya-sec").click();
  await (await secici).setFiles(yol);
  // A file held from before shows its mapping too; wait for this one's.
  await metinBekle(sayfa.locator("h2.dosya-adi"), basename(yol));
  await sayfa.getByTestId("esleme").waitFor();
}

test("a CSV trial balance becomes a period", async () => {
  const yol = join(ortam.program.klasor, "mizan_2026_03.csv");
  writeFileSync(yol, mizan);
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-veri").click();
  await dosyaYukle(sayfa, yol);
  assert.equal(await sayfa.locator("[data-testid=onizleme] tbody tr").count(), 4);
  assert.equal(await sayfa.getByTestId("yeni-donem-adi").inputValue(), "2026/03", "period from the file name");
  await sayfa.getByTestId("donem-ekle").click();
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent()) === "2026/03 dönemi eklendi (4 satır).");
  await sayfa.getByTestId("ekran-bilanco").waitFor();

  // The same name again: asked first, then replaced, so one period remains.
  await sayfa.getByTestId("menu-veri").click();
  await dosyaYukle(sayfa, yol);
  await sayfa.getByTestId("donem-ekle").click();
  await sayfa.getByTestId("onay").waitFor();
  assert.match(await sayfa.getByTestId("onay").textContent(), /2026\/03 dönemi değiştirilsin mi\?/);
  await sayfa.getByTestId("onayla").click();
  await sayfa.getByTestId("ekran-bilanco").waitFor();
  assert.equal(await sayfa.getByTestId("menu-donemler").textContent(), "Dönemler1");

  // Pasted rows under an existing name ask first too.
  await sayfa.getByTestId("menu-veri").click();
  await sayfa.getByTestId("yapistir-sekmesi").click();
  // A copied range with its title row, in another column order, pasted into the first cell.
  await sayfa.locator('input[data-hucre="0-0"]').evaluate((hucre, metin) => {
    const veri = new DataTransfer();
    veri.setData("text/plain", metin);
    hucre.dispatchEvent(new ClipboardEvent("paste", { clipboardData: veri, bubbles: true, cancelable: true }));
  }, "Hesap Adı\tHesap Kodu\tBorç\tAlacak\nKasa\t100\t5\t0\nSermaye\t500\t0\t5\n");
  await sayfa.getByTestId("yapistirma-ekle").waitFor();
  assert.equal(await sayfa.locator('input[data-hucre="0-0"]').inputValue(), "100");
  assert.equal(await sayfa.locator('input[data-hucre="1-1"]').inputValue(), "Sermaye");
  assert.match(await sayfa.getByTestId("onizleme-ozeti").textContent(), /^Denk · Σ 0,00/);
  await sayfa.getByRole("textbox", { name: "Dönem adı" }).fill("2026/03");
  await sayfa.getByTestId("yapistirma-ekle").click();
  await sayfa.getByTestId("onay").waitFor();
  await sayfa.getByRole("button", { name: "Vazgeç" }).click();
  assert.equal(await sayfa.getByTestId("menu-donemler").textContent(), "Dönemler1");
  assert.deepEqual(hatalar, []);
});

// Columns the program cannot name are set by hand, remembered, and the next
// file with the same header is read with them.
test("a corrected mapping is remembered for the next file", async () => {
  const basliklar = "Kod;Açıklama;Tutar1;Tutar2";
  const ilk = join(ortam.program.klasor, "ocak.csv");
  const ikinci = join(ortam.program.klasor, "subat.csv");
  writeFileSync(ilk, [basliklar, "100;Kasa;1.000,00;0", "500;Sermaye;0;1.000,00"].join("\n"));
  writeFileSync(ikinci, [basliklar, "102;Bankalar;2.500,00;0", "500;Sermaye;0;2.500,00"].join("\n"));
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-veri").click();
  await dosyaYukle(sayfa, ilk);
  assert.match(await sayfa.getByTestId("baslik-rozeti").textContent(), /Başlık 1\. satırda/);
  assert.equal(await sayfa.getByTestId("donem-ekle").isDisabled(), true, "no amounts mapped yet");
  await sayfa.getByTestId("esleme-borc").selectOption({ label: "C · Tutar1 — 1.000,00" });
  await bekle(async () => (await sayfa.locator("[data-alan=borc]").textContent()).includes("Sizin seçiminiz"));
  await sayfa.getByTestId("esleme-alacak").selectOption("3");
  await bekle(async () => (await sayfa.getByTestId("onizleme-ozeti").textContent()).startsWith("Denk · Σ"));
  assert.match(await sayfa.getByTestId("dosya-gorunumu").locator("thead").textContent(), /C · Tutar1 → Borç \(toplam\)/);
  assert.equal(await sayfa.getByTestId("eslemeyi-hatirla").isChecked(), true);
  // The check box keeps apart from the add button, and a period field from
  // its label's text.
  const [secim, ekle, ad, adMetni] = await sayfa.evaluate(() => {
    const kutu = (el) => {
      const r = el.getBoundingClientRect();
      return { sol: r.left, sag: r.right, ust: r.top, alt: r.bottom };
    };
    const girdi = document.querySelector("[data-testid=yeni-donem-adi]");
    const aralik = document.createRange();
    aralik.selectNodeContents(girdi.closest("label").firstChild);
    return [kutu(document.querySelector(".secim")), kutu(document.querySelector("[data-testid=donem-ekle]")), kutu(girdi), kutu(aralik)];
  });
  const yanYana = (a, b) => a.ust < b.alt && b.ust < a.alt;
  assert.ok(!yanYana(secim, ekle) || ekle.sol - secim.sag >= 8, "the check box keeps 8 px from the add button");
  assert.ok(!yanYana(adMetni, ad) || ad.sol - adMetni.sag >= 4, "the period name field keeps apart from its label");
  await sayfa.getByTestId("yeni-donem-adi").fill("Ocak");
  await sayfa.getByTestId("donem-ekle").click();
  await sayfa.getByTestId("ekran-bilanco").waitFor();

  await sayfa.getByTestId("menu-veri").click();
  await dosyaYukle(sayfa, ikinci);
  assert.equal(await sayfa.getByTestId("baslik-rozeti").textContent(), "Kayıtlı eşleme");
  assert.equal(await sayfa.getByTestId("uygulanan-esleme").textContent(), "Kayıtlı eşleme (sizin)");
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent()) === "Kayıtlı sütun eşlemesi uygulandı.");
  assert.equal(await sayfa.getByTestId("eslemeyi-hatirla").count(), 0);
  assert.equal(await sayfa.locator("[data-testid=onizleme] tbody tr").count(), 2);
  assert.deepEqual(hatalar, []);
});

// Files that cannot be read, with the reason the engine gives in each
// language: which part failed and what was expected.
const okunamayanlar = [
  ["bozuk.xlsx", "PK\x03\x04 yarım kalmış",
    "Dosya okunamadı: Çalışma kitabı okunamadı: zip arşivi değil; .xlsx ve .ods çalışma kitapları zip arşividir",
    "Could not read the file: The workbook could not be read: not a zip archive; .xlsx and .ods workbooks are zip archives"],
  ["rastgele.xlsx", Buffer.from(Array.from({ length: 600 }, (_, i) => (i * 7919 + 13) % 256)),
    "Dosya okunamadı: Çalışma kitabı okunamadı: zip arşivi değil; .xlsx ve .ods çalışma kitapları zip arşividir",
    "Could not read the file: The workbook could not be read: not a zip archive; .xlsx and .ods workbooks are zip archives"],
  ["bos.csv", "", "Dosya okunamadı: Dosya boş: bos.csv", "Could not read the file: The file is empty: bos.csv"],
  ["rastgele.csv", Buffer.from(Array.from({ length: 600 }, (_, i) => (i * 7919 + 13) % 256)),
    "Dosya okunamadı: Dosya metin değil; CSV ya da metin dosyası beklendi: rastgele.csv",
    "Could not read the file: The file is not text; a CSV or text file was expected: rastgele.csv"],
];

test("an unreadable file is reported with its reason in the user's language, and nothing changes", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu").waitFor();
  const donemler = await sayfa.getByTestId("menu-donemler").textContent();
  for (const dil of ["tr", "en"]) {
    await sayfa.getByTestId("dil-secici").selectOption(dil);
    await sayfa.getByTestId("menu-veri").click();
    for (const [ad, icerik, tr, en] of okunamayanlar) {
      const yol = join(ortam.program.klasor, ad);
      writeFileSync(yol, icerik);
      const secici = sayfa.waitForEvent("filechooser");
      await sayfa.getByTestId("dosya-sec").click();
      await (await secici).setFiles(yol);
      await metinBekle(sayfa.getByTestId("dosya-hatasi"), dil === "tr" ? tr : en);
    }
  }
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  await bekle(async () => (await sayfa.getByTestId("menu-donemler").textContent()) === donemler);
  assert.deepEqual(hatalar, []);
});

test("a file from a program not recognised says the general mapping was applied", async () => {
  const yol = join(ortam.program.klasor, "alti_sutun.csv");
  writeFileSync(yol, ["Hesap Kodu;Hesap Adı;Borç;Alacak;Borç Bakiye;Alacak Bakiye", "100;Kasa;1.500,00;500,00;1.000,00;0,00", "500;Sermaye;0,00;1.000,00;0,00;1.000,00"].join("\r\n"));
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu").waitFor();
  for (const [dil, beklenen] of [
    ["tr", "Kaynak program tanınmadı; genel sütun eşlemesi uygulandı."],
    ["en", "Source program not recognised; the general column mapping was applied."],
  ]) {
    await sayfa.getByTestId("dil-secici").selectOption(dil);
    await sayfa.getByTestId("menu-veri").click();
    await dosyaYukle(sayfa, yol);
    await metinBekle(sayfa.getByTestId("bildirim"), beklenen);
  }
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  assert.deepEqual(hatalar, []);
});

test("a file being imported keeps its period when the user comes back", async () => {
  const yol = join(ortam.program.klasor, "mizan_2024_12.csv");
  writeFileSync(yol, mizan);
  const { sayfa } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu-veri").click();
  await dosyaYukle(sayfa, yol);
  assert.equal(await sayfa.getByTestId("yeni-donem-adi").inputValue(), "2024/12");
  await sayfa.getByTestId("menu-donemler").click();
  await sayfa.getByTestId("menu-veri").click();
  await sayfa.getByTestId("esleme").waitFor();
  assert.equal(await sayfa.getByTestId("yeni-donem-adi").inputValue(), "2024/12", "not the current month");
  assert.equal(await sayfa.getByTestId("donem-kapsami").inputValue(), "12");

  // What the user typed there is kept with the file too.
  await sayfa.getByTestId("yeni-donem-adi").fill("Aralık kapanış");
  await sayfa.getByTestId("donem-kapsami").selectOption("6");
  await sayfa.getByTestId("menu-donemler").click();
  await sayfa.getByTestId("menu-veri").click();
  await sayfa.getByTestId("esleme").waitFor();
  await bekle(async () => (await sayfa.getByTestId("yeni-donem-adi").inputValue()) === "Aralık kapanış");
  assert.equal(await sayfa.getByTestId("donem-kapsami").inputValue(), "6");
});
