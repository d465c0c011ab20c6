// Errors from the engine arrive as one text "Türkçe / English: detail",
// where the detail may be a reason of the same form, and a part name or a
// path may stand before a reason ("xl/workbook.xml: yok / missing").
// Screens show the text of the chosen language, reasons included.

export interface IkiDilliMetin {
  tr: string;
  en: string;
}

// Splits at the first " / ": what stands before it up to the last ": " is a
// prefix both languages share; the English half ends at its first ": ", and
// what follows is split the same way. A text without " / " (a system
// message passed through) is the same in both languages.
export function hataCifti(metin: string): IkiDilliMetin {
  const ayrac = metin.indexOf(" / ");
  if (ayrac < 0) return { tr: metin, en: metin };
  const sol = metin.slice(0, ayrac);
  const onekSonu = sol.lastIndexOf(": ");
  const onek = onekSonu < 0 ? "" : sol.slice(0, onekSonu + 2);
  const tr = sol.slice(onek.length);
  const sag = metin.slice(ayrac + 3);
  const detayBasi = sag.indexOf(": ");
  if (detayBasi < 0) return { tr: onek + tr, en: onek + sag };
  const detay = hataCifti(sag.slice(detayBasi + 2));
  return { tr: `${onek}${tr}: ${detay.tr}`, en: `${onek}${sag.slice(0, detayBasi)}: ${detay.en}` };
}

export class KomutHatasi extends Error {
  readonly metin: IkiDilliMetin;
  constructor(hamMetin: string) {
    super(hamMetin);
    this.name = "KomutHatasi";
    this.metin = hataCifti(hamMetin);
  }
}
