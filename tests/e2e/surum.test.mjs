// The first page shows the version the engine reports, through a command.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ortamKur } from "./ortak.mjs";

const ortam = ortamKur();

test("the page shows the program's name and version", async () => {
  const sayfa = await ortam.tarayici.newPage();
  const hatalar = [];
  sayfa.on("pageerror", (e) => hatalar.push(e.message));
  sayfa.on("console", (m) => m.type() === "error" && hatalar.push(m.text()));
  await sayfa.goto(ortam.program.adres);
  await sayfa.getByTestId("surum").waitFor();
  assert.equal(await sayfa.getByTestId("urun-adi").textContent(), "Dengemat");
  assert.equal(await sayfa.getByTestId("surum").textContent(), "Sürüm 1.0.6");
  assert.equal(new URL(sayfa.url()).hash, "", "the session key leaves the address bar");
  // A reload keeps working with the key kept for this tab.
  await sayfa.reload();
  await sayfa.getByTestId("surum").waitFor();
  assert.deepEqual(hatalar, [], "no script errors and no policy violations");
});

test("a page without the session key is refused by the engine", async () => {
  const sayfa = await ortam.tarayici.newPage();
  await sayfa.goto(ortam.program.adres.split("#")[0]);
  const uyari = sayfa.getByTestId("hata");
  await uyari.waitFor();
  assert.match(await uyari.textContent(), /oturum anahtarı yok ya da yanlış/);
});
