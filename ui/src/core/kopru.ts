// The one bridge from the screens to the engine.
//
// In a browser the engine is the app server that served this page: commands
// go to POST /komut/<ad> with the session key that came in the start
// address. In the program's own window the same paths are reached through
// its URI scheme. Screens never touch files themselves; they call these.
import { KomutHatasi } from "./hata";
import type { KomutAdi, KomutCevaplari } from "./gorunumler/komutlar";

const oturumAnahtariAdi = "dengemat.oturum";

// The key arrives once in the address fragment; it is kept for reloads of
// this tab and removed from the visible address.
function oturumAnahtari(): string {
  const parca = new URLSearchParams(location.hash.slice(1)).get("oturum");
  if (parca) {
    sessionStorage.setItem(oturumAnahtariAdi, parca);
    history.replaceState(null, "", location.pathname + location.search);
    return parca;
  }
  return sessionStorage.getItem(oturumAnahtariAdi) ?? "";
}

let anahtar: string | undefined;
function baslikAnahtari(): string {
  if (anahtar === undefined) anahtar = oturumAnahtari();
  return anahtar;
}

async function cevapOku(cevap: Response): Promise<Response> {
  if (!cevap.ok) throw new KomutHatasi(await cevap.text());
  return cevap;
}

// Calls a command with JSON arguments and returns its JSON result.
export async function komut<A extends KomutAdi>(
  ad: A,
  argumanlar: Record<string, unknown> = {},
  sinyal?: AbortSignal,
): Promise<KomutCevaplari[A]> {
  const cevap = await fetch(`/komut/${encodeURIComponent(ad)}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Dengemat-Oturum": baslikAnahtari() },
    body: JSON.stringify(argumanlar),
    signal: sinyal,
  });
  return (await (await cevapOku(cevap)).json()) as KomutCevaplari[A];
}

// Calls a command that answers raw bytes.
export async function komutBayt(
  ad: string,
  argumanlar: Record<string, unknown>,
  sinyal?: AbortSignal,
): Promise<Uint8Array> {
  const cevap = await fetch(`/komut/${encodeURIComponent(ad)}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Dengemat-Oturum": baslikAnahtari() },
    body: JSON.stringify(argumanlar),
    signal: sinyal,
  });
  return new Uint8Array(await (await cevapOku(cevap)).arrayBuffer());
}

// Calls a command with raw bytes as its body and extra headers; JSON result.
export async function komutHam<A extends KomutAdi>(
  ad: A,
  bayt: Uint8Array,
  basliklar: Record<string, string> = {},
): Promise<KomutCevaplari[A]> {
  const cevap = await fetch(`/komut/${encodeURIComponent(ad)}`, {
    method: "POST",
    headers: {
      ...basliklar,
      "Content-Type": "application/octet-stream",
      "X-Dengemat-Oturum": baslikAnahtari(),
    },
    body: bayt,
  });
  return (await (await cevapOku(cevap)).json()) as KomutCevaplari[A];
}

export function masaustuMu(): boolean {
  return location.protocol === "dengemat:";
}

// Percent-encodes every character other than A-Z a-z 0-9 - _ . ! ~ * ' ( ).
export function yolKodla(yol: string): string {
  return encodeURIComponent(yol);
}

export async function yolaYaz(bayt: Uint8Array, yol: string): Promise<string> {
  const cevap = await fetch("/komut/dosya_yaz", {
    method: "POST",
    headers: {
      "Content-Type": "application/octet-stream",
      "X-Dengemat-Oturum": baslikAnahtari(),
      "dosya-yolu": yolKodla(yol),
    },
    body: bayt,
  });
  return (await (await cevapOku(cevap)).json()) as string;
}

export function yoldanOku(yol: string): Promise<Uint8Array> {
  return komutBayt("dosya_oku", { yol });
}

export interface DosyaFiltresi {
  name: string;
  extensions: string[];
}

async function bayta(veri: Uint8Array | Blob): Promise<Uint8Array> {
  return veri instanceof Uint8Array ? veri : new Uint8Array(await veri.arrayBuffer());
}

export async function farkliKaydet(
  veri: Uint8Array | Blob,
  onerilenAd: string,
  filtre: DosyaFiltresi,
): Promise<string | null> {
  if (!masaustuMu()) {
    const blob = veri instanceof Blob ? veri : new Blob([veri]);
    const adres = URL.createObjectURL(blob);
    const baglanti = document.createElement("a");
    baglanti.href = adres;
    baglanti.download = onerilenAd;
    baglanti.click();
    setTimeout(() => URL.revokeObjectURL(adres), 4000);
    return onerilenAd;
  }
  const yol = await komut("pencere_kaydet_diyalogu", { onerilenAd, filtre });
  if (yol === null) return null;
  return yolaYaz(await bayta(veri), yol);
}

export function dosyaKaydet(
  veri: Uint8Array | Blob,
  ad: string,
  secilenDil: "tr" | "en",
): Promise<string | null> {
  const filtreAdi = secilenDil === "en" ? "Excel workbook" : "Excel çalışma kitabı";
  return farkliKaydet(veri, ad, { name: filtreAdi, extensions: ["xlsx"] });
}

export interface AcilanDosya {
  ad: string;
  yol: string | null;
  bayt: Uint8Array;
}

export function sonParca(yol: string): string {
  const parcalar = yol.split(/[\\/]/);
  return parcalar[parcalar.length - 1] ?? yol;
}

export async function dosyaAc(filtre: DosyaFiltresi): Promise<AcilanDosya | null> {
  if (!masaustuMu()) {
    const girdi = document.createElement("input");
    girdi.type = "file";
    girdi.accept = filtre.extensions.map((u) => "." + u).join(",");
    const dosya = await new Promise<File | null>((coz) => {
      girdi.addEventListener("change", () => coz(girdi.files?.[0] ?? null), { once: true });
      girdi.addEventListener("cancel", () => coz(null), { once: true });
      girdi.click();
    });
    if (!dosya) return null;
    return { ad: dosya.name, yol: null, bayt: new Uint8Array(await dosya.arrayBuffer()) };
  }
  const yollar = await komut("pencere_ac_diyalogu", { filtre });
  if (!yollar || yollar.length !== 1) return null;
  const yol = yollar[0];
  return { ad: sonParca(yol), yol, bayt: await yoldanOku(yol) };
}

// The engine's event stream; calls `dinleyici` for every event until the
// signal aborts. EventSource cannot send the session key in a header, so the
// stream is read with fetch.
export async function olaylariDinle(
  dinleyici: (ad: string, veri: unknown) => void,
  sinyal: AbortSignal,
): Promise<void> {
  const cevap = await cevapOku(
    await fetch("/olaylar", { headers: { "X-Dengemat-Oturum": baslikAnahtari() }, signal: sinyal }),
  );
  const okuyucu = cevap.body!.pipeThrough(new TextDecoderStream()).getReader();
  let tampon = "";
  for (;;) {
    const { value, done } = await okuyucu.read();
    if (done) return;
    tampon += value;
    let son: number;
    while ((son = tampon.indexOf("\n\n")) >= 0) {
      const blok = tampon.slice(0, son);
      tampon = tampon.slice(son + 2);
      let ad = "";
      let veri = "";
      for (const satir of blok.split("\n")) {
        if (satir.startsWith("event: ")) ad = satir.slice(7);
        else if (satir.startsWith("data: ")) veri += satir.slice(6);
      }
      if (ad) dinleyici(ad, JSON.parse(veri));
    }
  }
}
