// The long command running now, as its progress events tell it; the bar
// shows the newest one until it ends.
import { useEffect, useState } from "preact/hooks";
import type { IlerlemeAsamasi, IlerlemeOlayi } from "../core/gorunumler/ilerleme";

const calisanlar = new Map<number, IlerlemeAsamasi>();
const dinleyiciler = new Set<(a: IlerlemeAsamasi | null) => void>();

function enYeni(): IlerlemeAsamasi | null {
  let son: IlerlemeAsamasi | null = null;
  for (const a of calisanlar.values()) if (!son || a.is > son.is) son = a;
  return son;
}

export function ilerlemeOlayi(olay: IlerlemeOlayi): void {
  if (olay.bitti) calisanlar.delete(olay.is);
  else calisanlar.set(olay.is, olay);
  const gosterilen = enYeni();
  dinleyiciler.forEach((f) => f(gosterilen));
}

export function useIlerleme(): IlerlemeAsamasi | null {
  const [a, setA] = useState<IlerlemeAsamasi | null>(enYeni());
  useEffect(() => {
    dinleyiciler.add(setA);
    return () => dinleyiciler.delete(setA);
  }, []);
  return a;
}
