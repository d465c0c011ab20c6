// Company files from the screens: save asks for a place, a locked save needs
// a strong password, and opening a locked file asks for it again after a
// wrong try.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { bekle, ortamKur, sayfaAc } from "./ortak.mjs";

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
  await sayfa.getByRole("button", { name: "Parolayla kaydet…" }).click();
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
  await sayfa.getByTestId("parola").fill("yanlis-parola");
  await sayfa.getByTestId("parola").press("Enter");
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent())?.includes("Parola yanlış"));
  await sayfa.getByTestId("parola-iste").waitFor();
  await sayfa.getByTestId("parola").fill("Mizan-2026-Analiz!");
  await sayfa.getByTestId("parola").press("Enter");
  await bekle(async () => (await sayfa.getByTestId("bildirim").textContent())?.startsWith("Açıldı: "));
  assert.equal(await sayfa.getByTestId("firma-secici").locator("option").count(), 1, "the same company");
  assert.deepEqual(hatalar, []);
});
