// Pieces shared by the statement screens' data.

// An amount or percentage as the engine writes it: the value (null for none)
// and beside it, under the same name with "Metni", its display text.
export type Tutarli<Ad extends string, Deger = number | null> = { [A in Ad]: Deger } & {
  [A in `${Ad}Metni`]: string;
};

// A period as the statements name it.
export interface DonemBasligi {
  id: string;
  ad: string;
  bitis: string;
  ay: number;
}

export interface Rozet<Anahtar extends string> {
  anahtar: Anahtar;
  metin: string;
  tur: "iyi" | "uyari" | "bilgi";
}

// A trial-balance row behind a statement line, in the line's direction.
export interface AltHesap extends Tutarli<"tutar", number> {
  kod: string;
  ad: string;
  borc: number | null;
  alacak: number | null;
  // Only when the row has both totals.
  borcMetni: string | null;
  alacakMetni: string | null;
}
