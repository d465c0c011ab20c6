// Shared by the browser tests: start the real program on a fresh data folder
// and drive Debian's Chromium against it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const program =
  process.env.DENGEMAT_BINARY ?? new URL("../../build/src/app/dengemat", import.meta.url).pathname;

// Starts `dengemat sunucu` on a fresh data folder (or the given one, to test
// a restart) and resolves with its start address once printed. The user key
// and the documents folder live in the test's own folder too.
export async function programiBaslat(klasor = mkdtempSync(join(tmpdir(), "dengemat-e2e-"))) {
  const veri = join(klasor, "veri");
  const surec = spawn(program, ["sunucu", "--veri", veri], {
    stdio: ["ignore", "pipe", "pipe"],
    env: {
      ...process.env,
      XDG_CONFIG_HOME: join(klasor, "ayar"),
      XDG_DOCUMENTS_DIR: join(klasor, "Belgeler"),
    },
  });
  let hataMetni = "";
  surec.stderr.on("data", (parca) => (hataMetni += parca));
  const adres = await new Promise((coz, reddet) => {
    let cikti = "";
    const zaman = setTimeout(() => reddet(new Error("no address in 20 s: " + hataMetni)), 20000);
    surec.stdout.on("data", (parca) => {
      cikti += parca;
      const bulunan = cikti.match(/^Dengemat: (http:\/\/\S+)$/m);
      if (bulunan) {
        clearTimeout(zaman);
        coz(bulunan[1]);
      }
    });
    surec.on("exit", (kod) => reddet(new Error(`program exited (${kod}): ${hataMetni}`)));
  });
  return {
    adres,
    klasor,
    // Stops the program; the folder stays when `sakla` is set (for a restart).
    async kapat(sakla = false) {
      surec.kill("SIGTERM");
      await new Promise((coz) => (surec.exitCode !== null ? coz() : surec.on("exit", coz)));
      if (!sakla) rmSync(klasor, { recursive: true, force: true });
    },
  };
}

export async function tarayiciAc() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// Polls until `kosul` holds instead of sleeping a fixed time.
export async function bekle(kosul, ms = 15000) {
  const son = Date.now() + ms;
  for (;;) {
    const sonuc = await kosul();
    if (sonuc) return sonuc;
    if (Date.now() > son) throw new Error("condition not met in time");
    await new Promise((coz) => setTimeout(coz, 50));
  }
}

// Waits until the element shows `beklenen`; if it never does, fails showing
// the last text it had (a notice may have gone by then).
export async function metinBekle(oge, beklenen, ms = 15000) {
  let son = null;
  try {
    await bekle(async () => {
      son = (await oge.count()) ? await oge.first().textContent() : son;
      return beklenen instanceof RegExp ? beklenen.test(son ?? "") : son === beklenen;
    }, ms);
  } catch {
    throw new Error(`expected «${beklenen}», last shown «${son}»`);
  }
}

// The program and a browser for one test file: started before its tests,
// stopped after them. A test may put a restarted program in `program`; the
// one there at the end is stopped.
export function ortamKur() {
  const ortam = { program: null, tarayici: null };
  before(async () => {
    ortam.program = await programiBaslat();
    ortam.tarayici = await tarayiciAc();
  });
  after(async () => {
    await ortam.tarayici?.close();
    await ortam.program?.kapat();
  });
  return ortam;
}

// A 1440×900 page on the program, collecting the script errors it raises.
export async function sayfaAc(ortam) {
  const sayfa = await ortam.tarayici.newPage({ viewport: { width: 1440, height: 900 } });
  const hatalar = [];
  sayfa.on("pageerror", (e) => hatalar.push(e.message));
  await sayfa.goto(ortam.program.adres);
  return { sayfa, hatalar };
}

// A balanced trial balance of `n` leaf rows as a CSV text, the same for the
// same `n` and `tohum`: sub-accounts of a few main accounts, some named
// after towns whose names hold the Turkish dotted and dotless I.
export function buyukMizan(n, tohum = 1) {
  let x = tohum;
  const rastgele = () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
  const iller = ["İstanbul", "İzmir", "Ankara", "Isparta", "Çanakkale", "Şanlıurfa", "Muğla", "Iğdır"];
  // [main code, debit side, name of the k-th sub-account]
  const anaHesaplar = [
    ["120", true, (k) => `Müşteri ${k}`],
    ["320", false, (k) => `Satıcı ${k}`],
    ["120", true, (k) => `Alıcı ${iller[k % iller.length]} ${k}`],
    ["770", true, (k) => `Gider ${k}`],
    ["600", false, (k) => `Satış ${iller[k % iller.length]} ${k}`],
    ["102", true, (k) => `Banka ${iller[k % iller.length]} Şubesi ${k}`],
    ["153", true, (k) => `Mal ${k}`],
    ["255", true, (k) => `Demirbaş ${k}`],
    ["100", true, (k) => `Kasa ${iller[k % iller.length]} ${k}`],
    ["632", true, (k) => `Yönetim Gideri ${k}`],
  ];
  const tutar = (kurus) =>
    (kurus / 100).toLocaleString("tr-TR", { minimumFractionDigits: 2, maximumFractionDigits: 2 });
  const satirlar = ["Hesap Kodu;Hesap Adı;Borç;Alacak"];
  let fark = 0;
  for (let k = 1; k < n; k++) {
    const [ana, borcTarafi, ad] = anaHesaplar[k % anaHesaplar.length];
    const kurus = Math.round(rastgele() * 5_000_000) + 100;
    fark += borcTarafi ? kurus : -kurus;
    const kod = `${ana}.${String(k).padStart(5, "0")}`;
    satirlar.push(borcTarafi ? `${kod};${ad(k)};${tutar(kurus)};0,00` : `${kod};${ad(k)};0,00;${tutar(kurus)}`);
  }
  // The capital row closes the difference, so the file balances.
  satirlar.push(fark >= 0 ? `500.00001;Sermaye;0,00;${tutar(fark)}` : `500.00001;Sermaye;${tutar(-fark)};0,00`);
  return satirlar.join("\r\n");
}

// Adds the file as a period through the import screen, as a user does.
export async function dosyaylaDonemEkle(sayfa, yol) {
  await sayfa.getByTestId("menu-veri").click();
  const secici = sayfa.waitForEvent("filechooser");
  await sayfa.getByTestId("dosya-sec").click();
  await (await secici).setFiles(yol);
  await metinBekle(sayfa.locator("h2.dosya-adi"), basename(yol), 60000);
  await sayfa.getByTestId("esleme").waitFor();
  await sayfa.getByTestId("donem-ekle").click();
  await sayfa.getByTestId("ekran-bilanco").waitFor({ timeout: 120000 });
}
