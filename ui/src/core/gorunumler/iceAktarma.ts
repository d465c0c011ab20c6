// What the engine answers about a file or pasted rows being imported.
import type { IkiDilliMetin } from "../hata";

export interface DonemOnerisi {
  yil: number;
  ay: number;
  kapsam: number;
}

export interface SatirOnizlemesi {
  denk: boolean;
  toplam: string;
  satirSayisi: number;
  anaHesap: number;
  planDisi: number;
  tutarsiz: number;
  satirlar: { kod: string; ad: string; borc: string; alacak: string; bakiye: string }[];
}

export interface SatirHatalari {
  ilkler: { satir: number; neden: IkiDilliMetin }[];
  adet: number;
}

export interface AlanSatiri {
  alan: string;
  etiket: IkiDilliMetin;
  sutun: number | null;
  guven: number;
  guvenMetni: IkiDilliMetin;
  neden: IkiDilliMetin;
}

export interface TespitPaneli {
  programAdi: IkiDilliMetin;
  duzenAdi: IkiDilliMetin | null;
  guven: number;
  guvenMetni: IkiDilliMetin;
  uygulanan: IkiDilliMetin;
  dogrulama: IkiDilliMetin | null;
  uyusma: IkiDilliMetin | null;
  otomatik: boolean;
  imzaEslemesiUygulanabilir: boolean;
  genelEslemeUygulanabilir: boolean;
  notlar: IkiDilliMetin[];
  kanit: IkiDilliMetin | null;
}

export interface DosyaOkumasi {
  dosya: string;
  sayfalar: string[];
  sayfa: string;
  rozet: IkiDilliMetin;
  kayitli: boolean;
  tespit: TespitPaneli;
  alanlar: AlanSatiri[];
  secenekler: { sutun: number; etiket: IkiDilliMetin }[];
  eksik: IkiDilliMetin[];
  dosyaGorunumu: {
    baslik: IkiDilliMetin;
    sutunlar: IkiDilliMetin[];
    baslikSatiri: number;
    satirlar: string[][];
    satirNumaralari: number[];
    toplamSatir: number;
    toplamSatirMetni: IkiDilliMetin;
  };
  onizleme: SatirOnizlemesi;
  hatalar: SatirHatalari;
  hatirlaGoster: boolean;
  onerilenYol: "mizan" | "mali-tablo" | "bilinmiyor";
  duyuru?: IkiDilliMetin;
  dosyaDonemi: DonemOnerisi | null;
  // The period settings as the user left them with this file.
  tutulanDonem: TutulanDonem | null;
}

export interface TutulanDonem {
  yil: number;
  ay: number;
  kapsam: number;
  ad: string;
  adElle: boolean;
}

export interface MizanDurumu {
  varsayilan: DonemOnerisi;
  dosya: DosyaOkumasi | null;
  kayitliEslemeSayisi: number;
}

export interface YapistirmaOkumasi {
  onizleme: SatirOnizlemesi;
  hatalar: SatirHatalari;
  // The grid after a paste, when text was pasted.
  izgara?: string[][];
}

// Adding the rows as a period: done, or a question before a period of the
// same name is replaced.
export type MizanEklemeSonucu =
  | { durum: "eklendi"; mesaj: IkiDilliMetin }
  | { durum: "onay_gerekli"; baslik: IkiDilliMetin; mesaj: IkiDilliMetin };
