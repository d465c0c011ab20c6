// No module of the front end imports itself through others: in a circle the
// load order decides which module sees another half-initialised.
import { describe, expect, it } from "vitest";

type Kaynaklar = Record<string, string>;

// Relative paths in static, type-only, re-exporting, side-effect and
// dynamic imports.
const yolDesenleri = [
  /\bfrom\s*["'](\.[^"']*)["']/g,
  /\bimport\s*["'](\.[^"']*)["']/g,
  /\bimport\s*\(\s*["'](\.[^"']*)["']\s*\)/g,
];

function birlestir(klasor: string, goreli: string): string {
  const parcalar = klasor.split("/");
  for (const parca of goreli.split("/")) {
    if (parca === "..") parcalar.pop();
    else if (parca !== ".") parcalar.push(parca);
  }
  return parcalar.join("/");
}

// The modules a module imports, among the given ones (styles and other
// assets are not modules here).
function komsular(kaynaklar: Kaynaklar, dosya: string): string[] {
  const klasor = dosya.slice(0, dosya.lastIndexOf("/"));
  const sonuc = new Set<string>();
  for (const desen of yolDesenleri)
    for (const eslesme of kaynaklar[dosya].matchAll(desen)) {
      const yol = birlestir(klasor, eslesme[1]);
      const bulunan = [yol, `${yol}.ts`, `${yol}.tsx`, `${yol}/index.ts`, `${yol}/index.tsx`].find(
        (aday) => aday in kaynaklar,
      );
      if (bulunan) sonuc.add(bulunan);
    }
  return [...sonuc];
}

// The first circle found, from a module back to itself; null when none.
function donguBul(kaynaklar: Kaynaklar): string[] | null {
  const bitti = new Set<string>();
  const yigin: string[] = [];
  const yolda = new Set<string>();
  const gez = (dosya: string): string[] | null => {
    if (yolda.has(dosya)) return [...yigin.slice(yigin.indexOf(dosya)), dosya];
    if (bitti.has(dosya)) return null;
    yolda.add(dosya);
    yigin.push(dosya);
    for (const komsu of komsular(kaynaklar, dosya)) {
      const dongu = gez(komsu);
      if (dongu) return dongu;
    }
    yigin.pop();
    yolda.delete(dosya);
    bitti.add(dosya);
    return null;
  };
  for (const dosya of Object.keys(kaynaklar).sort()) {
    const dongu = gez(dosya);
    if (dongu) return dongu;
  }
  return null;
}

describe("donguBul", () => {
  it.each<[string, Kaynaklar, string[] | null]>([
    ["a chain", { "./a.ts": 'import { b } from "./b";', "./b.ts": 'import { c } from "./c";', "./c.ts": "" }, null],
    ["a style sheet", { "./a.ts": 'import "./a.css";' }, null],
    ["a module importing itself", { "./a.ts": 'export * from "./a";' }, ["./a.ts", "./a.ts"]],
    [
      "two modules",
      { "./a.ts": 'import { b } from "./b";', "./b.tsx": 'import { a } from "./a";' },
      ["./a.ts", "./b.tsx", "./a.ts"],
    ],
    [
      "type-only and spread over lines",
      { "./a.ts": 'import type {\n  B,\n} from "./b";', "./b.ts": "import type { A } from './a';" },
      ["./a.ts", "./b.ts", "./a.ts"],
    ],
    [
      "a side-effect import",
      { "./a.ts": 'import "./b";', "./b.ts": 'import { a } from "./a";' },
      ["./a.ts", "./b.ts", "./a.ts"],
    ],
    [
      "a dynamic import",
      { "./a.ts": 'const b = () => import("./b");', "./b.ts": 'import { a } from "./a";' },
      ["./a.ts", "./b.ts", "./a.ts"],
    ],
    [
      "across folders through an index",
      {
        "./app/a.tsx": 'import { k } from "../core";',
        "./core/index.ts": 'export { k } from "./k";',
        "./core/k.ts": 'import { a } from "../app/a";',
      },
      ["./app/a.tsx", "./core/index.ts", "./core/k.ts", "./app/a.tsx"],
    ],
  ])("%s", (_, kaynaklar, beklenen) => {
    expect(donguBul(kaynaklar)).toEqual(beklenen);
  });
});

describe("the front end's modules", () => {
  const kaynaklar = import.meta.glob<string>(["./**/*.ts", "./**/*.tsx"], {
    query: "?raw",
    import: "default",
    eager: true,
  });

  it("are all read, with their imports", () => {
    expect(Object.keys(kaynaklar)).toContain("./main.tsx");
    expect(komsular(kaynaklar, "./main.tsx")).toContain("./app/Kabuk.tsx");
  });

  it("import one another without a circle", () => {
    expect(donguBul(kaynaklar)).toBeNull();
  });
});
