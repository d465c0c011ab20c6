import { describe, expect, it } from "vitest";
import type { BilancoTarafi } from "../../core/gorunumler/bilanco";
import type { GelirSatiri } from "../../core/gorunumler/gelir";
import { aramaHali } from "../../core/arama";
import { bilancoSuz, gelirSuz } from "./arama";

// Only what the search reads; the amounts do not matter to it.
const hesap = (kod: string, ad: string) => ({ kod, ad, etiket: `${kod} ${ad}` }) as never;
const grup = (anahtar: string, kod: string, ad: string, hesaplar: unknown[]) =>
  ({ anahtar, kod, ad, etiket: ad, hesaplar }) as never;

const taraf = {
  anahtar: "aktif",
  baslik: "Aktif",
  toplamSatiri: { etiket: "Aktif toplamı" },
  bolumler: [
    {
      anahtar: "donen",
      etiket: "Dönen Varlıklar",
      gruplar: [
        grup("hazir", "10", "Hazır Değerler", [hesap("100", "Kasa"), hesap("102", "Bankalar")]),
        grup("alacak", "12", "Ticari Alacaklar", [hesap("120", "Alıcılar"), hesap("121", "Alacak Senetleri")]),
      ],
    },
    {
      anahtar: "duran",
      etiket: "Duran Varlıklar",
      gruplar: [grup("mdv", "25", "Maddi Duran Varlıklar", [hesap("255", "Demirbaşlar")])],
    },
  ],
} as unknown as BilancoTarafi;

const kodlar = (t: BilancoTarafi[]) =>
  t[0].bolumler.map((b) => [b.anahtar, b.gruplar.map((g) => [g.anahtar, g.hesaplar.map((h) => h.kod)])]);

describe("bilancoSuz", () => {
  it("keeps matching accounts under their group and section, and drops the rest", () => {
    expect(kodlar(bilancoSuz([taraf], aramaHali("KASA")))).toEqual([["donen", [["hazir", ["100"]]]]]);
    expect(kodlar(bilancoSuz([taraf], aramaHali("12")))).toEqual([["donen", [["alacak", ["120", "121"]]]]]);
  });
  it("shows a matching group with all its accounts", () => {
    expect(kodlar(bilancoSuz([taraf], aramaHali("maddi")))).toEqual([["duran", [["mdv", ["255"]]]]]);
  });
  it("leaves the totals, and everything when the box is empty", () => {
    const bos = bilancoSuz([taraf], aramaHali("yok böyle"));
    expect(bos[0].bolumler).toEqual([]);
    expect(bos[0].toplamSatiri).toBe(taraf.toplamSatiri);
    expect(bilancoSuz([taraf], "")[0]).toBe(taraf);
  });
});

describe("gelirSuz", () => {
  const kalem = (anahtar: string, kod: string, ad: string, hesaplar: unknown[]) => ({ tur: "kalem", anahtar, kod, ad, etiket: ad, hesaplar });
  const satirlar = [
    kalem("brut", "60", "Brüt Satışlar", [hesap("600", "Yurt İçi Satışlar"), hesap("601", "Yurt Dışı Satışlar")]),
    { tur: "ara", anahtar: "net", etiket: "Net Satışlar" },
    kalem("gider", "63", "Faaliyet Giderleri", [hesap("632", "Genel Yönetim Giderleri")]),
  ] as unknown as GelirSatiri[];
  const ozet = (s: GelirSatiri[]) => s.map((x) => [x.anahtar, x.tur === "kalem" ? x.hesaplar.map((h) => h.kod) : null]);

  it.each([
    ["DIŞI", [["brut", ["601"]]]],
    ["satış", [["brut", ["600", "601"]], ["net", null]]],
    ["63", [["gider", ["632"]]]],
  ])("%s", (yazilan, beklenen) => {
    expect(ozet(gelirSuz(satirlar, aramaHali(yazilan as string)))).toEqual(beklenen);
  });
});
