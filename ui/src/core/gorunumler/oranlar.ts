// The ratios screen and the checks screen, as the engine writes them.
import type { ErkenUyariKarti } from "./pano";
import type { FavokKartiGorunumu } from "./gelir";

export interface KullanilanTutar {
  alan: string;
  etiket: string;
  degerMetni: string;
  karsiMetni: string | null;
}

export interface OranKarti {
  id: string;
  ad: string;
  grupAdi: string;
  durum: "iyi" | "dikkat" | "zayif" | "notr";
  durumAdi: string;
  // A badge is shown: a value with a status other than info.
  rozet: boolean;
  degerMetni: string;
  karsiMetni: string | null;
  sebep: string | null;
  yorum: string | null;
  formul: string;
  // The annualisation note, when months are used and fewer than 12.
  yillik: string | null;
  kullanilan: KullanilanTutar[];
  // The workbook's measure of the same ratio: "name :=", a line break, its DAX.
  dax: string | null;
}

export interface OranlarGorunumu {
  giris: string;
  donem: string;
  karsiDonem: string | null;
  dipnot: string;
  favok: FavokKartiGorunumu;
  gruplar: { grup: string; ad: string; oranlar: OranKarti[] }[];
  duPont: {
    baslik: string;
    altBaslik: string;
    sebep: string | null;
    netMarj: string;
    aktifDevir: string;
    ozkaynakCarpani: string;
    carpim: string;
    roe: string;
    etiketler: { netMarj: string; aktifDevir: string; ozkaynakCarpani: string; saglama: string };
  };
}

export interface BulguEylemi {
  tur: "mizan" | "denetim" | "ekran" | "hesap";
  ekran: string;
  kod: string;
  etiket: string;
}

export interface BulguSatiri {
  id: string;
  seviye: "kritik" | "uyari" | "bilgi";
  seviyeAdi: string;
  baslik: string;
  aciklama: string;
  cozum: string | null;
  hesap: string | null;
  eylemler: BulguEylemi[];
}

export interface DenetimGorunumu {
  baslik: string;
  altBaslik: string;
  bosMetni: string;
  donem: string;
  bulgular: BulguSatiri[];
  dikkatSayisi: number;
  erken: ErkenUyariKarti;
}
