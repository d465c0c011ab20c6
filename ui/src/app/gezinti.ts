// The current screen; starts on the dashboard.
import { useEffect, useState } from "preact/hooks";

let ekran = "pano";
const dinleyiciler = new Set<(e: string) => void>();

export function git(yeni: string): void {
  ekran = yeni;
  dinleyiciler.forEach((f) => f(yeni));
}

export function gecerliEkran(): string {
  return ekran;
}

export function useEkran(): string {
  const [e, setE] = useState(ekran);
  useEffect(() => {
    dinleyiciler.add(setE);
    // A move made between the first drawing and this subscription.
    setE(ekran);
    return () => dinleyiciler.delete(setE);
  }, []);
  return e;
}
