// The shell's state: companies, the active company's periods, the menu and
// the settings the screens follow.
import type { IkiDilliMetin } from "../hata";
import type { Dil } from "../metin";

export interface DonemOzeti {
  id: string;
  ad: string;
  bitis: string;
  bitisMetni: IkiDilliMetin;
  ay: number;
  kaynak: string;
  demo: boolean;
  eklenme: string;
  satirSayisi: number;
  satirSayisiMetni: IkiDilliMetin;
  yaprakSayisi: number;
  anaHesapSayisi: number;
  denk: boolean;
  bakiyeToplami: number;
  denkMetni: IkiDilliMetin;
}

// A company as it is stored.
export interface Firma {
  id: string;
  ad: string;
  vkn: string;
  renk: string;
  olusturma: string;
  degisme: string;
  donemSayisi: number;
  dosya: string | null;
  kaydedildi: string | null;
}

export interface FirmaOzeti extends Firma {
  kaydedilmedi: boolean;
}

export interface MenuEkrani {
  id: string;
  etiket: IkiDilliMetin;
  donemGerekir: boolean;
  etkin: boolean;
  rozet?: number;
  // "uyari": the count needs attention and is shown in red.
  rozetTuru?: "uyari";
  neden?: IkiDilliMetin;
}

export interface MenuGrubu {
  id: string;
  etiket: IkiDilliMetin;
  ekranlar: MenuEkrani[];
}

export interface SonAcilan {
  yol: string;
  ad: string;
  tarih: string;
  tarihMetni: IkiDilliMetin;
}

export interface KabukAyarlari {
  dil: Dil;
  tema: "sistem" | "acik" | "koyu";
  aktif: string | null;
  karsi: string | null;
  apiPort: number;
  apiAcik: boolean;
  aktifFirma: string | null;
  sonAcilanlar: SonAcilan[];
}

export interface KabukDurumu {
  urun: string;
  urunSatiri: IkiDilliMetin;
  ayarlar: KabukAyarlari;
  firmalar: FirmaOzeti[];
  aktifFirma: string | null;
  donemler: DonemOzeti[];
  aktif: string | null;
  karsi: string | null;
  ornekVar: boolean;
  ornekBandi: IkiDilliMetin;
  menu: MenuGrubu[];
  depo: { rozet: IkiDilliMetin; isaret: IkiDilliMetin };
  bilgiSatiri: IkiDilliMetin;
}
