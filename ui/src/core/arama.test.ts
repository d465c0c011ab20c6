import { describe, expect, it } from "vitest";
import { aramaHali, hesapEslesir, kucukHarf, onbellekliEslestirici } from "./arama";

describe("hesapEslesir", () => {
  it.each([
    // [typed, code, name, matches]
    ["120", "120.01", "Alıcılar", true],
    ["20", "120.01", "Alıcılar", false], // a code matches from its start only
    ["ALICI", "120", "Alıcılar", true],
    ["istanbul", "102", "İSTANBUL ŞUBESİ", true], // İ folds to i, not to i̇
    ["ISPARTA", "102", "Isparta Şubesi", true], // I folds to ı
    ["isparta", "102", "Isparta Şubesi", false], // i and ı are different letters
    ["  kasa ", "100", "Kasa", true],
    ["", "100", "Kasa", true],
  ])("%j in %s %s", (yazilan, kod, ad, beklenen) => {
    expect(hesapEslesir(aramaHali(yazilan), kod, ad)).toBe(beklenen);
  });
});

describe("kucukHarf", () => {
  it("agrees with the Turkish lower case, with or without I and İ", () => {
    for (const metin of ["IĞDIR", "İZMİR", "Isparta", "ÇAĞ ŞÜÖ", "Straße ΣΑΣ", "KIRIKKALE İli", "i̇"])
      expect(kucukHarf(metin)).toBe(metin.toLocaleLowerCase("tr"));
  });
});

describe("onbellekliEslestirici", () => {
  it("reads a replaced row afresh and agrees with hesapEslesir", () => {
    const eslesir = onbellekliEslestirici<{ kod: string; ad: string }>((s) => [s.kod, s.ad]);
    const satir = { kod: "320", ad: "Satıcılar" };
    expect(eslesir(aramaHali("SATICI"), satir)).toBe(true);
    expect(eslesir(aramaHali("İade"), satir)).toBe(false);
    const yeni = { ...satir, ad: "İadeler" };
    expect(eslesir(aramaHali("iade"), yeni)).toBe(true);
  });
});
