import { describe, expect, it } from "vitest";
import { hataCifti } from "./hata";

describe("hataCifti", () => {
  it.each([
    ["geçersiz firma kimliği / invalid company id: x", { tr: "geçersiz firma kimliği", en: "invalid company id: x" }],
    // split at the first separator only
    ["a / b / c", { tr: "a", en: "b / c" }],
    // a passed-through system message reads the same in both languages
    ["/tmp/x: No such file or directory", { tr: "/tmp/x: No such file or directory", en: "/tmp/x: No such file or directory" }],
    ["", { tr: "", en: "" }],
  ])("%s", (metin, beklenen) => {
    expect(hataCifti(metin)).toEqual(beklenen);
  });
});
