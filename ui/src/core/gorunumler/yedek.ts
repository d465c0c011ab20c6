// Backups and the recovery list.
import type { IkiDilliMetin } from "../hata";

export interface YedekAyari {
  otomatik: boolean;
  klasor: string;
  gecerliKlasor: string;
  son: string | null;
  sonMetni: IkiDilliMetin | null;
  sonDosyalar: string[];
  sonHata: string | null;
  parolali: boolean;
  parolaVar: boolean;
}

export interface YedekSonucu {
  yazilanlar: string[];
  hatalar: { firma: string; hata: string }[];
  mesaj: IkiDilliMetin;
}

// A company database found on disk.
export interface KurtarmaGirdisi {
  id: string;
  dosya: string;
  boyut: number;
  boyutMetni: IkiDilliMetin;
  // Seconds since 1970.
  degisme: number;
  degismeMetni: IkiDilliMetin;
  silinmis: boolean;
  acilabilir: boolean;
  donem_sayisi: number;
  donemler: string[];
  not: string | null;
}

export interface KurtarmaListesi {
  listedeOkunabilen: number;
  listedeYok: KurtarmaGirdisi[];
  silinenler: KurtarmaGirdisi[];
  hicYok: boolean;
}
