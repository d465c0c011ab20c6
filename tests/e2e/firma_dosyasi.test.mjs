// Company files from the screens: save asks for a place, a locked save needs
// a strong password, and opening a locked file asks for it again after a
// wrong try.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, metinBekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { adlarDenetle, axeDenetle, yerlesimDenetle } from "./denetim.mjs";

const ortam = ortamKur();

test("save, lock and reopen a company file", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();

  // Ctrl+S on a company without a file asks where, suggesting the documents folder.
  await sayfa.keyboard.press("Control+s");
  const girdi = sayfa.getByTestId("metin-girdi");
  await girdi.waitFor();
  assert.equal(await girdi.inputValue(), join(ortam.program.klasor, "Belgeler", "Firmam.dengemat"));
  const yol = join(ortam.program.klasor, "dosyalar", "Firmam.dengemat");
  await girdi.fill(yol);
  await girdi.press("Enter");
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent())?.startsWith("Kaydedildi: "));
  assert.equal(existsSync(yol), true);
  await bekle(async () => (await sayfa.getByTestId("kayit-noktasi").textContent()) === "");

  // Save with password: a weak one is refused with the rule's text.
  await sayfa.getByTestId("dosya-menusu").click();
  await sayfa.locator(".acilir-liste button", { hasText: "Parolayla kaydet…" }).click();
  await sayfa.getByTestId("parola").fill("12345678");
  await sayfa.getByTestId("parola-tekrar").fill("12345678");
  await sayfa.getByRole("button", { name: "Kilitle ve kaydet" }).click();
  await bekle(async () => (await sayfa.getByRole("alert").textContent())?.includes("çok yaygın"));
  await sayfa.getByTestId("parola").fill("Mizan-2026-Analiz!");
  await sayfa.getByTestId("parola-tekrar").fill("Mizan-2026-Analiz!");
  await sayfa.getByRole("button", { name: "Kilitle ve kaydet" }).click();
  await sayfa.getByTestId("metin-girdi").fill(yol);
  await sayfa.getByTestId("metin-girdi").press("Enter");
  await bekle(async () => readFileSync(yol).subarray(0, 5).toString() === "DGMK1");

  // Open it: the password is asked, a wrong one leaves the prompt for another try.
  await sayfa.keyboard.press("Control+o");
  await sayfa.getByTestId("metin-girdi").fill(yol);
  await sayfa.getByTestId("metin-girdi").press("Enter");
  await sayfa.getByTestId("parola-iste").waitFor();
  await sayfa.getByTestId("parola-iste").evaluate((el) => el.setAttribute("data-ilk", ""));
  await sayfa.getByTestId("parola").fill("yanlis-parola");
  await sayfa.getByTestId("parola").press("Enter");
  // The same prompt stays, with the reason under the field and the typed
  // password there to correct.
  const uyari = sayfa.getByTestId("parola-iste").getByRole("alert");
  await bekle(async () => (await uyari.count()) === 1);
  assert.match(await uyari.textContent(), /^Parola yanlış/);
  assert.equal(await sayfa.getByTestId("parola-iste").getAttribute("data-ilk"), "", "not closed and reopened");
  assert.equal(await sayfa.getByTestId("parola").inputValue(), "yanlis-parola");
  assert.equal(await sayfa.getByTestId("parola").getAttribute("aria-invalid"), "true");
  assert.equal(await sayfa.getByTestId("parola").getAttribute("aria-describedby"), await uyari.getAttribute("id"));
  assert.equal(await sayfa.evaluate(() => document.activeElement?.getAttribute("data-testid")), "parola");
  assert.deepEqual([...(await yerlesimDenetle(sayfa)), ...(await axeDenetle(sayfa)), ...(await adlarDenetle(sayfa))], []);
  await sayfa.getByTestId("parola").fill("Mizan-2026-Analiz!");
  await sayfa.getByTestId("parola").press("Enter");
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent())?.startsWith("Açıldı: "));
  assert.equal(await sayfa.getByTestId("firma-secici").locator("option").count(), 1, "the same company");
  assert.deepEqual(hatalar, []);
});

// A place that cannot be opened or written to is named with the reason, in
// the user's language.
test("a path that cannot be opened or saved to says why", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  await sayfa.getByTestId("menu").waitFor();
  const dosya = join(ortam.program.klasor, "bir-dosya.txt");
  writeFileSync(dosya, "klasör değil");
  const yok = join(ortam.program.klasor, "yok", "boyle.dengemat");
  const durumlar = [
    ["Control+o", yok, "tr", `Açılamadı: ${yok}: Böyle bir dosya ya da klasör yok`],
    ["Control+o", yok, "en", `Could not open: ${yok}: No such file or folder`],
    ["Control+Shift+S", join(dosya, "Firmam.dengemat"), "tr", `Kaydedilemedi: ${dosya}: Yolun bir parçası klasör değil`],
    ["Control+Shift+S", join(dosya, "Firmam.dengemat"), "en", `Could not save: ${dosya}: A part of the path is not a folder`],
  ];
  for (const [tus, yol, dil, beklenen] of durumlar) {
    await sayfa.getByTestId("dil-secici").selectOption(dil);
    await sayfa.keyboard.press(tus);
    await sayfa.getByTestId("metin-girdi").fill(yol);
    await sayfa.getByTestId("metin-girdi").press("Enter");
    await metinBekle(sayfa.getByTestId("bildirim"), beklenen);
  }
  // A notice on screen follows a language switch.
  await sayfa.getByTestId("dil-secici").selectOption("tr");
  await metinBekle(sayfa.getByTestId("bildirim"), durumlar[2][3]);
  assert.deepEqual(hatalar, []);
});
