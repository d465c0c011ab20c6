// The cash-flow screen as the engine sends it: every figure already written.
export interface NakitHesabi {
  kod: string;
  ad: string;
  oncekiMetni: string;
  simdikiMetni: string;
  etkiMetni: string;
  degisimMetni: string;
}

export interface NakitSatiri {
  id: string;
  ad: string;
  // 0 subtotal, 1 line, 2 working-capital group
  seviye: number;
  etkiMetni: string;
  hesaplar: NakitHesabi[];
}

export interface NakitAkisGorunumu {
  baslik: string;
  yetersiz: { baslik: string; metin: string } | null;
  donemler?: {
    baslik: string;
    altBaslik: string;
    oncekiEtiket: string;
    simdikiEtiket: string;
    secenekler: { id: string; ad: string }[];
    onceki: string;
    simdiki: string;
  };
  ayni: { baslik: string; metin: string } | null;
  cipler: { etiket: string; metin: string; tur: string }[];
  tablo: {
    baslik: string;
    altBaslik: string;
    sutunlar: string[];
    bolumler: { id: string; ad: string; satirlar: NakitSatiri[] }[];
    toplamlar: { ad: string; oncekiMetni: string; simdikiMetni: string; etkiMetni: string; tur: string }[];
    dipnot: string;
  } | null;
  nakitHesaplari: { baslik: string; sutunlar: string[]; satirlar: NakitHesabi[] } | null;
  notlar: { baslik: string; liste: string[] };
}
