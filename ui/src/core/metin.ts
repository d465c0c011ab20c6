// Bilingual texts: every visible text is a {tr, en} pair shown in the
// interface language, Turkish unless the user chose English.
import type { IkiDilliMetin } from "./hata";

export type Dil = "tr" | "en";

let gecerliDil: Dil = "tr";

export function dilAyarla(dil: Dil): void {
  gecerliDil = dil;
  if (typeof document !== "undefined") document.documentElement.lang = dil;
}

export function dil(): Dil {
  return gecerliDil;
}

// The text in the current language (or in `secilen` when given).
export function t(metin: IkiDilliMetin, secilen: Dil = gecerliDil): string {
  return secilen === "en" ? metin.en : metin.tr;
}

// Shorthand for writing a pair inline: m("Kaydet", "Save").
export function m(tr: string, en: string): IkiDilliMetin {
  return { tr, en };
}
