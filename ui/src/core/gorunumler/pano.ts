// The dashboard and the early-warning card as the engine sends them.
export type Yon = "yukari" | "asagi" | null;

export interface PanoKutusu {
  id: string;
  etiket: string;
  degerMetni: string;
  degisimMetni: string;
  yon: Yon;
  durum: string;
  dipnot: string | null;
}

export interface PanoListesi {
  baslik: string;
  bosMetni: string | null;
  satirlar: { kod: string; ad: string; tutarMetni: string; degisimMetni: string; yon: Yon }[];
}

export interface GrafikSerisi {
  id: string;
  ad: string;
  noktalar: { ad: string; deger: number; metin: string }[];
  eksen: { deger: number; metin: string }[];
}

export interface PanoGorunumu {
  bos: { metin: string; dugme: string } | null;
  baslik?: string;
  donemAdi?: string;
  karsiMetni?: string | null;
  demo?: boolean;
  kutular?: PanoKutusu[];
  enBuyuk?: PanoListesi;
  enCokDegisen?: PanoListesi;
  trend?: { baslik: string; yetersizMetni: string | null; seriler: GrafikSerisi[] };
  uzunlukNotu?: string | null;
  dikkat?: { baslik: string; sayilar: string[]; dugme: string; ilk: string[] } | null;
  hesaplanamayanMetni?: string | null;
}

export interface ErkenUyariBlogu {
  id: string;
  baslik: string;
  seviye: "kritik" | "uyari" | "izle";
  seviyeAdi: string;
  ozet: string;
  tahmin: string | null;
  oneri: string;
  ekran: string;
  egilim: { donem: string; deger: number; metin: string }[];
  hesaplar: { kod: string; ad: string; degerMetni: string }[];
  dax: string | null;
}

export interface ErkenUyariKarti {
  baslik: string;
  altBaslik: string;
  yetersizMetni: string | null;
  bosMetni: string | null;
  sayimMetni: string | null;
  uyarilar: ErkenUyariBlogu[];
  bilgi: ErkenUyariBlogu | null;
  etiketler: { git: string; dax: string; hesap: string; tutar: string };
}
