// The balance-sheet screen's data.
import type { DonemBasligi, Rozet, Tutarli } from "./tablolar";

// "pay" is the share of the side's total; "karsi" and "degisim" are null
// without a comparison period.
export type BilancoTutarlari = Tutarli<"tutar", number> & Tutarli<"pay" | "karsi" | "degisim">;

export interface BilancoHesabi extends BilancoTutarlari {
  kod: string;
  ad: string;
  etiket: string;
  ters: boolean;
  // Opens the account card (false for a line made by the engine).
  kart: boolean;
  // Has sub-account rows to show.
  acilir: boolean;
}

export interface BilancoGrubu extends BilancoTutarlari {
  anahtar: string;
  kod: string;
  ad: string;
  etiket: string;
  hesaplar: BilancoHesabi[];
}

export interface BilancoBolumu extends BilancoTutarlari {
  anahtar: string;
  sinif: string;
  etiket: string;
  gruplar: BilancoGrubu[];
}

export interface BilancoTarafi {
  anahtar: "aktif" | "pasif";
  baslik: string;
  bolumler: BilancoBolumu[];
  toplamSatiri: BilancoTutarlari & { etiket: string };
}

export interface BilancoGorunumu {
  donem: DonemBasligi;
  karsi: DonemBasligi | null;
  tersBakiyeSinifla: boolean;
  notlar: string[];
  rozetler: Rozet<"denk" | "fark" | "donemKari">[];
  ipucu: string;
  sutunlar: { hesap: string; tutar: string; pay: string; karsi: string | null; degisim: string | null };
  taraflar: BilancoTarafi[];
}
