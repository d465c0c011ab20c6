// The period card: the period with its rows, and the checks of its trial
// balance.
import type { IkiDilliMetin } from "../hata";

// An amount with its display text in both languages.
export interface TutarCifti {
  deger: number | null;
  tr: string;
  en: string;
}

export interface MizanSatiri {
  kod: string;
  ad: string;
  borc: number | null;
  alacak: number | null;
  bakiye: number;
}

// A row of the editable grid: its cells as the user reads and edits them.
export interface IzgaraSatiriGorunumu extends MizanSatiri {
  borcMetni: string;
  alacakMetni: string;
  bakiyeMetni: string;
}

export interface DonemKartiGorunumu {
  donem: {
    id: string;
    ad: string;
    bitis: string;
    // Months the income statement covers, when set by hand.
    ay: number | null;
    kaynak: string;
    eklenme: string;
    // Only on sample data.
    demo?: true;
  };
  bitisMetni: IkiDilliMetin;
  eklenmeMetni: IkiDilliMetin;
  // The language the grid's cells are written in, and read back in.
  dil: "tr" | "en";
  ay: number;
  satirSayisi: number;
  yaprakSayisi: number;
  anaHesapSayisi: number;
  sayilar: { satir: IkiDilliMetin; yaprak: IkiDilliMetin; anaHesap: IkiDilliMetin };
  satirlar: IzgaraSatiriGorunumu[];
  denetim: {
    toplamBorc: TutarCifti;
    toplamAlacak: TutarCifti;
    bakiyeToplami: TutarCifti;
    denk: boolean;
    tutarsizlik: { kod: string; ana: TutarCifti; altToplam: TutarCifti }[];
    // The first of them; tanimsizSayisi counts all.
    tanimsiz: MizanSatiri[];
    tanimsizSayisi: number;
    gecti: boolean;
  };
  baslikDurumu: IkiDilliMetin;
}
