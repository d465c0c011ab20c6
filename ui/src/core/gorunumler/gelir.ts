// The income-statement screen's data, with its cost-of-sales tab and the
// EBITDA card.
import type { DonemBasligi, Rozet, Tutarli } from "./tablolar";

// "pay" is the share of net sales; "karsi" and "karsiPay" are the
// comparison period's, null without one.
export type GelirTutarlari = Tutarli<"tutar", number> & Tutarli<"pay" | "karsi" | "karsiPay">;

export interface GelirHesabi extends GelirTutarlari {
  kod: string;
  ad: string;
  etiket: string;
  ters: boolean;
  kart: boolean;
  acilir: boolean;
}

export interface GelirKalemi extends GelirTutarlari {
  tur: "kalem";
  anahtar: string;
  kod: string;
  ad: string;
  etiket: string;
  hesaplar: GelirHesabi[];
}

export interface GelirAraToplami extends GelirTutarlari {
  tur: "ara";
  anahtar: string;
  etiket: string;
}

export type GelirSatiri = GelirKalemi | GelirAraToplami;

export interface SmmSatiri extends Tutarli<"tutar"> {
  id: string;
  ad: string;
  // 0 heading or subtotal, 1 line, 2 detail.
  seviye: number;
  baslik: boolean;
  kodlar: string[];
  cipler: string[];
  aciklama: string | null;
}

export interface SmmGorunumu extends Tutarli<"smmTablo" | "smmGelirTablosu" | "fark", number> {
  rozetler: Rozet<"donem" | "acilis" | "acilisYok" | "mutabik" | "fark">[];
  alislarGirdisi: {
    etiket: string;
    baslik: string;
    yerTutucu: string;
    // Set when the purchases typed could not be read as an amount.
    hata?: string;
  };
  sutunlar: { kalem: string; tutar: string };
  satirlar: SmmSatiri[];
  faaliyetGiderleri: SmmSatiri[];
  notlar: string[];
}

export interface FavokSatiri extends Tutarli<"tutar"> {
  anahtar: "faaliyetKari" | "amortisman" | "favok" | "netSatis" | "girdi";
  // Only on the accounts the depreciation was taken from.
  kod?: string;
  etiket: string;
}

export interface FavokKartiGorunumu extends Tutarli<"favok"> {
  baslik: string;
  altBaslik: string;
  rozetler: { anahtar: "marj" | "yillik" | "yontem"; metin: string; deger: string | null; zayif: boolean }[];
  tablo: FavokSatiri[];
  yontem: "isaretli" | "birikmisFark" | "yok";
  yontemAciklama: string;
  sebep: string | null;
  notlar: string[];
  isaretli: {
    baslik: string;
    kodlar: string[];
    yerTutucu: string;
    ekle: string;
    onerilerBasligi: string;
    oneriler: { kod: string; ad: string }[];
    yardim: string;
  };
}

export interface GelirGorunumu {
  donem: DonemBasligi;
  karsi: DonemBasligi | null;
  onceki: DonemBasligi | null;
  rozetler: Rozet<"ay" | "kapanis" | "yansitilmamis" | "ayFarki">[];
  sekmeler: { anahtar: "gelir" | "smm"; baslik: string; altBaslik: string }[];
  gelir: {
    sutunlar: { kalem: string; donem: string; pay: string; karsi: string | null; karsiPay: string | null };
    satirlar: GelirSatiri[];
  };
  smm: SmmGorunumu;
  favok: FavokKartiGorunumu;
}
