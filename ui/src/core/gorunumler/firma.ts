// Answers about companies and their files.
import type { IkiDilliMetin } from "../hata";
import type { Firma, FirmaOzeti } from "./kabuk";

// A company as the company list and its changes answer it.
export interface FirmaSatiri extends FirmaOzeti {
  dosyaDurumu: IkiDilliMetin;
  cip: IkiDilliMetin;
}

// A save or open: done, or what the screen must ask first.
export interface DosyaIslemSonucu {
  durum: "kaydedildi" | "acildi" | "yol_gerekli" | "parola_gerekli" | "onay_gerekli";
  yol?: string;
  onerilenAd?: string;
  baslik?: IkiDilliMetin;
  mesaj?: IkiDilliMetin;
  firma?: Firma;
  // The screen to show after opening.
  ekran?: string;
}

export interface ParolaDenetimi {
  // The rule the password breaks, if any.
  kural: IkiDilliMetin | null;
  guc: number;
  gucSatiri: IkiDilliMetin;
}
