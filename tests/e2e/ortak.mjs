// Shared by the browser tests: start the real program on a fresh data folder
// and drive Debian's Chromium against it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

export const program =
  process.env.DENGEMAT_BINARY ?? new URL("../../build/src/app/dengemat", import.meta.url).pathname;

// Starts `dengemat sunucu` and resolves with its start address once printed.
export async function programiBaslat() {
  const veri = mkdtempSync(join(tmpdir(), "dengemat-e2e-"));
  const surec = spawn(program, ["sunucu", "--veri", veri], { stdio: ["ignore", "pipe", "pipe"] });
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
    veri,
    async kapat() {
      surec.kill("SIGTERM");
      await new Promise((coz) => (surec.exitCode !== null ? coz() : surec.on("exit", coz)));
      rmSync(veri, { recursive: true, force: true });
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
