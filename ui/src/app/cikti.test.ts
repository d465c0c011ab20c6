import { describe, expect, it } from "vitest";
import { epostaTaslagi, yazdirmaBasligi } from "./cikti";

describe("yazdirmaBasligi", () => {
  it.each([
    ["Deniz A.Ş.", "Bilanço", "2026/06", "Deniz A.Ş. — Bilanço 2026 06"],
    [undefined, "Pano", undefined, "Pano"],
    ["a:b*c", "X", undefined, "a b c — X"],
  ])("%s / %s / %s", (firma, ekran, donem, beklenen) => {
    expect(yazdirmaBasligi(firma, ekran, donem, "eski")).toBe(beklenen);
  });
  it("keeps the old title when nothing is left", () => {
    expect(yazdirmaBasligi(undefined, "///", undefined, "eski")).toBe("eski");
  });
});

describe("epostaTaslagi", () => {
  it("builds a mailto link with the bilingual texts", () => {
    const adres = epostaTaslagi("  ", "2026/06", null, "tr");
    expect(adres.startsWith("mailto:?subject=")).toBe(true);
    const govde = decodeURIComponent(adres.split("&body=")[1]);
    expect(decodeURIComponent(adres.split("&body=")[0].slice(16))).toBe("firma — mali analiz 2026/06");
    // no double empty line where the attachment line is empty
    expect(govde).not.toContain("\r\n\r\n\r\n");
    expect(govde.startsWith("Merhaba,\r\n\r\nfirma için 2026/06")).toBe(true);
  });

  it("stays within the limit and cuts on character boundaries", () => {
    const uzun = "Çağ Şirketi ".repeat(200);
    const adres = epostaTaslagi(uzun, "2026/06", "rapor.docx", "en");
    expect(adres.length).toBeLessThanOrEqual(1900);
    const [konu, govde] = adres.slice(16).split("&body=");
    // decodes cleanly: no split code point or escape
    expect(decodeURIComponent(konu).endsWith("…")).toBe(true);
    expect(decodeURIComponent(govde).endsWith("\r\n[… shortened]")).toBe(true);
  });
});
