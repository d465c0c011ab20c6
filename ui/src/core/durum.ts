// The shell's state as the engine hands it over, and a small store that keeps
// it current: it refetches after every change the engine announces.
import { useEffect, useState } from "preact/hooks";
import { komut, masaustuMu, olaylariDinle } from "./kopru";
import { ilerlemeOlayi } from "../app/ilerleme";
import type { IlerlemeOlayi } from "./gorunumler/ilerleme";
import { dilAyarla } from "./metin";
import type { DonemOzeti, FirmaOzeti, KabukDurumu } from "./gorunumler/kabuk";

type Dinleyici = (d: KabukDurumu) => void;

class KabukDeposu {
  durum: KabukDurumu | null = null;
  private dinleyiciler = new Set<Dinleyici>();
  private olayIptali: AbortController | null = null;

  async yenile(): Promise<void> {
    const d = await komut("kabuk_durumu");
    this.durum = d;
    dilAyarla(d.ayarlar.dil);
    temaUygula(d.ayarlar.tema);
    this.dinleyiciler.forEach((f) => f(d));
  }

  // Listens to the engine's change events for as long as the page lives;
  // a dropped stream reconnects after a pause.
  olaylariBaslat(): void {
    if (this.olayIptali) return;
    if (masaustuMu()) {
      // In the program's window the engine calls this hook directly.
      (window as unknown as { dengematOlay: (ad: string, veri: unknown) => void }).dengematOlay = (
        ad,
        veri,
      ) => this.olay(ad, veri);
      this.olayIptali = new AbortController();
      return;
    }
    this.olayIptali = new AbortController();
    const sinyal = this.olayIptali.signal;
    const baglan = async () => {
      while (!sinyal.aborted) {
        try {
          await olaylariDinle((ad, veri) => this.olay(ad, veri), sinyal);
        } catch {
          /* reconnect below */
        }
        await new Promise((coz) => setTimeout(coz, 1000));
      }
    };
    void baglan();
  }

  private olay(ad: string, veri: unknown): void {
    if (ad === "durum") void this.yenile();
    else if (ad === "ilerleme") ilerlemeOlayi(veri as IlerlemeOlayi);
  }

  abone(f: Dinleyici): () => void {
    this.dinleyiciler.add(f);
    return () => this.dinleyiciler.delete(f);
  }
}

export const kabuk = new KabukDeposu();

export function useKabuk(): KabukDurumu | null {
  const [d, setD] = useState(kabuk.durum);
  useEffect(() => kabuk.abone(setD), []);
  return d;
}

export function temaUygula(tema: string): void {
  const kok = document.documentElement;
  if (tema === "koyu") kok.setAttribute("data-theme", "dark");
  else if (tema === "acik") kok.setAttribute("data-theme", "light");
  else kok.removeAttribute("data-theme");
}

export function aktifFirma(d: KabukDurumu): FirmaOzeti | undefined {
  return d.firmalar.find((f) => f.id === d.aktifFirma);
}

export function aktifDonem(d: KabukDurumu): DonemOzeti | undefined {
  return d.donemler.find((p) => p.id === d.aktif);
}
