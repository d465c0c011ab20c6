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

export interface DuzeltilmisSatir
  extends Tutarli<"nominalOnceki" | "simdiki" | "nominalFark", number>,
    Tutarli<"duzeltilmisOnceki" | "reelFark" | "nominalYuzde" | "reelYuzde"> {
  anahtar: string;
  ad: string;
  seviye: number;
  nominalEksi: boolean;
  reelEksi: boolean;
}

// The inflation card: the restated tables only when there is a coefficient.
export interface EnflasyonKarti {
  baslik: string;
  altBaslik: string;
  anahtarEtiketi: string;
  kullanilabilir: boolean;
  sebep: string | null;
  endeksEtiketi: string;
  seriler: { kod: string; ad: string }[];
  seri: string;
  cipler: string[];
  kaynak: string;
  uyarilar: string[];
  not: string;
  tablolar: {
    anahtar: "aktif" | "pasif" | "gelir";
    baslik: string;
    sutunlar: {
      ad: string;
      nominal: string;
      duzeltilmis: string;
      simdiki: string;
      nominalFark: string;
      nominalYuzde: string;
      reelFark: string;
      reelYuzde: string;
    };
    satirlar: DuzeltilmisSatir[];
  }[];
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
      enflasyon: EnflasyonKarti;
    };
