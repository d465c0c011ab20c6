// Every screen, tab, menu and dialog in both languages, checked for boxes
// that leave the window or their parent, for axe's serious and critical
// findings, and for names, tab panels and heading order. A screenshot of
// each is left in the temporary folder.
import { before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bekle, ortamKur, sayfaAc } from "./ortak.mjs";
import { adlarDenetle, axeDenetle, yerlesimDenetle } from "./denetim.mjs";

const ekranGoruntuleri = join(tmpdir(), "dengemat-ekranlar");
const ortam = ortamKur();
before(() => mkdirSync(ekranGoruntuleri, { recursive: true }));

const mizan = ["Hesap Kodu;Hesap Adı;Borç;Alacak", "100;Kasa;1.500,00;500,00", "120.01;Alıcı A;2.000,00;0,00", "500;Sermaye;0,00;3.000,00"].join("\r\n");

test("every screen and dialog passes the layout, axe and naming checks in both languages", async () => {
  const { sayfa, hatalar } = await sayfaAc(ortam);
  const dosya = join(ortam.program.klasor, "mizan_2026_03.csv");
  writeFileSync(dosya, mizan);
  await sayfa.getByTestId("ornek-yukle").click();
  await sayfa.getByTestId("ekran-donemler").waitFor();

  const bulgular = [];
  let dil = "tr";
  const yazi = (tr, en) => (dil === "tr" ? tr : en);
  const denetle = async (durum) => {
    await sayfa.screenshot({ path: join(ekranGoruntuleri, `${dil}-${durum}.png`) });
    const hepsi = [...(await yerlesimDenetle(sayfa)), ...(await axeDenetle(sayfa)), ...(await adlarDenetle(sayfa))];
    for (const b of hepsi) bulgular.push(`${dil} ${durum}: ${b}`);
  };
  const ekran = async (id) => {
    await sayfa.getByTestId(`menu-${id}`).click();
    await sayfa.getByTestId(`ekran-${id}`).waitFor();
  };
  const menuAc = async (testid) => {
    await sayfa.getByTestId(testid).click();
    await sayfa.locator(".acilir-liste").waitFor();
  };
  const menudenSec = async (testid, tr, en) => {
    await menuAc(testid);
    await sayfa.locator(".acilir-liste button", { hasText: yazi(tr, en) }).click();
  };
  const diyalogDenetle = async (durum, ac) => {
    await ac();
    await sayfa.locator('[role="dialog"]').last().waitFor();
    await denetle(durum);
    await sayfa.keyboard.press("Escape");
    await bekle(async () => (await sayfa.locator('[role="dialog"]').count()) === 0);
  };

  for (dil of ["tr", "en"]) {
    await sayfa.getByTestId("dil-secici").selectOption(dil);
    await bekle(async () => (await sayfa.getByTestId("menu-pano").textContent()).startsWith(yazi("Pano", "Dashboard")));
    await sayfa.getByTestId("karsi-secici").selectOption("");

    await ekran("pano");
    await denetle("pano");
    await ekran("donemler");
    await denetle("donemler");

    await ekran("veri");
    const secici = sayfa.waitForEvent("filechooser");
    await sayfa.getByTestId("dosya-sec").click();
    await (await secici).setFiles(dosya);
    await sayfa.getByTestId("esleme").waitFor();
    await denetle("veri-dosya");
    await sayfa.getByTestId("yapistir-sekmesi").click();
    await sayfa.locator('input[data-hucre="0-0"]').evaluate((hucre, metin) => {
      const veri = new DataTransfer();
      veri.setData("text/plain", metin);
      hucre.dispatchEvent(new ClipboardEvent("paste", { clipboardData: veri, bubbles: true, cancelable: true }));
    }, "100\tKasa\t5\t0\n500\tSermaye\t0\t5\n");
    await sayfa.getByTestId("yapistirma-ekle").waitFor();
    await denetle("veri-yapistir");

    await ekran("bilanco");
    await sayfa.locator("button.acma").first().click();
    await bekle(async () => (await sayfa.locator("tr.alt-hesap").count()) > 0);
    await denetle("bilanco");

    await ekran("gelir");
    await denetle("gelir");
    await sayfa.getByRole("tab").nth(1).click();
    await bekle(async () => (await sayfa.getByTestId("gelir-tablosu").count()) === 0);
    await denetle("gelir-smm");

    await sayfa.getByTestId("karsi-secici").selectOption({ index: 1 });
    await ekran("karsilastirma");
    await bekle(async () => (await sayfa.locator("[data-testid=ekran-karsilastirma] table").count()) === 3);
    await denetle("karsilastirma");
    await ekran("bilanco");
    await sayfa.locator("button.acma").first().click();
    await bekle(async () => (await sayfa.locator("tr.alt-hesap").count()) > 0);
    await denetle("bilanco-karsilastirmali");
    await ekran("gelir");
    await denetle("gelir-karsilastirmali");

    await ekran("donemler");
    await sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button").first().click();
    const kart = sayfa.getByTestId("donem-karti");
    await kart.waitFor();
    for (const [i, sekme] of ["genel", "mizan", "denetim", "ozet"].entries()) {
      await kart.getByRole("tab").nth(i).click();
      await denetle(`donem-karti-${sekme}`);
    }
    await sayfa.keyboard.press("Escape");
    await bekle(async () => (await kart.count()) === 0);

    for (const [menu, durum] of [["dosya-menusu", "dosya"], ["cikti-menusu", "cikti"], ["yardim-menusu", "yardim"]]) {
      await menuAc(menu);
      await denetle(`menu-${durum}`);
      await sayfa.getByTestId(menu).click();
    }

    await diyalogDenetle("yeni-firma", () => menudenSec("dosya-menusu", "Yeni firma…", "New company…"));
    await diyalogDenetle("firmalar", () => menudenSec("dosya-menusu", "Firmalar…", "Companies…"));
    await diyalogDenetle("farkli-kaydet", () => menudenSec("dosya-menusu", "Farklı kaydet…", "Save as…"));
    await diyalogDenetle("parola-kur", () => menudenSec("dosya-menusu", "Parolayla kaydet…", "Save with password…"));
    await diyalogDenetle("yardim-f1", () => sayfa.keyboard.press("F1"));
    await diyalogDenetle("kisayollar", () => menudenSec("yardim-menusu", "Klavye kısayolları", "Keyboard shortcuts"));
    await diyalogDenetle("yedek", () => menudenSec("yardim-menusu", "Yedek ve kurtarma…", "Backup and recovery…"));
    await ekran("donemler");
    await diyalogDenetle("onay", () =>
      sayfa.locator("[data-testid=donem-listesi] tbody tr").first().getByRole("button").last().click(),
    );
  }
  assert.deepEqual(bulgular, []);
  assert.deepEqual(hatalar, []);
});
