import { describe, expect, it } from "vitest";
import { hataCifti } from "./hata";

describe("hataCifti", () => {
  it.each([
    // the detail follows in both languages
    ["geçersiz firma kimliği / invalid company id: x", { tr: "geçersiz firma kimliği: x", en: "invalid company id: x" }],
    // split at the first separator only
    ["a / b / c", { tr: "a", en: "b / c" }],
    // a passed-through system message reads the same in both languages
    ["/tmp/x: No such file or directory", { tr: "/tmp/x: No such file or directory", en: "/tmp/x: No such file or directory" }],
    ["", { tr: "", en: "" }],
    // a reason inside a reason
    [
      "Dosya okunamadı / Could not read the file: Dosya boş / The file is empty: b.csv",
      { tr: "Dosya okunamadı: Dosya boş: b.csv", en: "Could not read the file: The file is empty: b.csv" },
    ],
    // the part of the file, shared, before the reason
    [
      "Dosya okunamadı / Could not read the file: Çalışma kitabı okunamadı / The workbook could not be read: xl/workbook.xml: yok / missing",
      {
        tr: "Dosya okunamadı: Çalışma kitabı okunamadı: xl/workbook.xml: yok",
        en: "Could not read the file: The workbook could not be read: xl/workbook.xml: missing",
      },
    ],
    // a path, then a system reason given in both languages
    [
      "Açılamadı / Could not open: /a/b.dengemat: Böyle bir dosya ya da klasör yok / No such file or folder",
      { tr: "Açılamadı: /a/b.dengemat: Böyle bir dosya ya da klasör yok", en: "Could not open: /a/b.dengemat: No such file or folder" },
    ],
    // a message that keeps ": " with no value
    ["Dosya okunamadı / Could not read the file: ", { tr: "Dosya okunamadı: ", en: "Could not read the file: " }],
  ])("%s", (metin, beklenen) => {
    expect(hataCifti(metin)).toEqual(beklenen);
  });
});
