// Notifications: one at a time, 4.2 s each, a newer one replaces the older.
// A text already shown in the last 30 s may be suppressed (storage errors).
// A bilingual text is kept as the pair and put in the language at paint time,
// so a notice that lands while the language is being switched follows it.
import { useEffect, useState } from "preact/hooks";
import { KomutHatasi, type IkiDilliMetin } from "../core/hata";
import { t } from "../core/metin";

export type BildirimMetni = string | IkiDilliMetin;
type Dinleyici = (metin: BildirimMetni | null) => void;
const dinleyiciler = new Set<Dinleyici>();
let zamanlayici: ReturnType<typeof setTimeout> | undefined;
const sonGosterim = new Map<string, number>();

export function bildir(metin: BildirimMetni, tekrarBekle = false): void {
  if (tekrarBekle) {
    const anahtar = typeof metin === "string" ? metin : metin.tr;
    const son = sonGosterim.get(anahtar);
    if (son !== undefined && Date.now() - son < 30000) return;
    sonGosterim.set(anahtar, Date.now());
  }
  dinleyiciler.forEach((f) => f(metin));
  clearTimeout(zamanlayici);
  zamanlayici = setTimeout(() => dinleyiciler.forEach((f) => f(null)), 4200);
}

// An engine refusal keeps both languages; anything else is shown as it came.
export function hataBildir(e: unknown): void {
  bildir(e instanceof KomutHatasi ? e.metin : String(e));
}

export function bildirimYazisi(metin: BildirimMetni): string {
  return typeof metin === "string" ? metin : t(metin);
}

export function useBildirim(): BildirimMetni | null {
  const [metin, setMetin] = useState<BildirimMetni | null>(null);
  useEffect(() => {
    dinleyiciler.add(setMetin);
    return () => dinleyiciler.delete(setMetin);
  }, []);
  return metin;
}
