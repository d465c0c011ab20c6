// Errors from the engine arrive as one text "Türkçe / English: detail".
// Screens show the half of the chosen language.

export interface IkiDilliMetin {
  tr: string;
  en: string;
}

// Splits at the first " / ". A text without it (a system message passed
// through) is the same in both languages.
export function hataCifti(metin: string): IkiDilliMetin {
  const ayrac = metin.indexOf(" / ");
  if (ayrac < 0) return { tr: metin, en: metin };
  return { tr: metin.slice(0, ayrac), en: metin.slice(ayrac + 3) };
}

export class KomutHatasi extends Error {
  readonly metin: IkiDilliMetin;
  constructor(hamMetin: string) {
    super(hamMetin);
    this.name = "KomutHatasi";
    this.metin = hataCifti(hamMetin);
  }
}
