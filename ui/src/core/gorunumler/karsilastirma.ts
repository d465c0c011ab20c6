// The period-comparison screen's data.
import type { DonemBasligi, Tutarli } from "./tablolar";

export interface KarsilastirmaSatiri
  extends Tutarli<"onceki" | "simdiki" | "fark", number>,
    Tutarli<"degisim" | "dikeyOnceki" | "dikeySimdiki"> {
  anahtar: string;
  ad: string;
  // 0 section, total or subtotal; 1 group or line.
  seviye: number;
}

export interface KarsilastirmaTablosu {
  anahtar: "aktif" | "pasif" | "gelir";
  baslik: string;
  sutunlar: {
    ad: string;
    onceki: string;
    simdiki: string;
    fark: string;
    degisim: string;
    dikeyOnceki: string;
    dikeySimdiki: string;
  };
  satirlar: KarsilastirmaSatiri[];
}

// Without a comparison period the screen asks for one, or for a second
// trial balance when there is no other period.
export type KarsilastirmaGorunumu =
  | { durum: "secim"; mesaj: string; secenekler: DonemBasligi[] }
  | { durum: "tekDonem"; mesaj: string }
  | {
      durum: "hazir";
      onceki: DonemBasligi;
      simdiki: DonemBasligi;
      uyari: string | null;
      tablolar: KarsilastirmaTablosu[];
    };
