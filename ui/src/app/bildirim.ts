// Notifications: one at a time, 4.2 s each, a newer one replaces the older.
// A text already shown in the last 30 s may be suppressed (storage errors).
import { useEffect, useState } from "preact/hooks";

type Dinleyici = (metin: string | null) => void;
const dinleyiciler = new Set<Dinleyici>();
let zamanlayici: ReturnType<typeof setTimeout> | undefined;
const sonGosterim = new Map<string, number>();

export function bildir(metin: string, tekrarBekle = false): void {
  if (tekrarBekle) {
    const son = sonGosterim.get(metin);
    if (son !== undefined && Date.now() - son < 30000) return;
    sonGosterim.set(metin, Date.now());
  }
  dinleyiciler.forEach((f) => f(metin));
  clearTimeout(zamanlayici);
  zamanlayici = setTimeout(() => dinleyiciler.forEach((f) => f(null)), 4200);
}

export function useBildirim(): string | null {
  const [metin, setMetin] = useState<string | null>(null);
  useEffect(() => {
    dinleyiciler.add(setMetin);
    return () => dinleyiciler.delete(setMetin);
  }, []);
  return metin;
}
