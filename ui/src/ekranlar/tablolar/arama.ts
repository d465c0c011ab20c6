// The statements narrowed to the accounts searched for. A line stays when it
// matches, with all its accounts, or when one of its accounts matches, with
// those only; a section stays while a line in it does. Totals stay as they
// are: they are the statement's, not the search's.
import { hesapEslesir } from "../../core/arama";
import type { BilancoTarafi } from "../../core/gorunumler/bilanco";
import type { GelirSatiri } from "../../core/gorunumler/gelir";

type Hesap = { kod: string; ad: string };

// All of a matching line's accounts, else those that match; null for none.
function hesaplariSuz<H extends Hesap>(aranan: string, kod: string, ad: string, hesaplar: H[]): H[] | null {
  if (hesapEslesir(aranan, kod, ad)) return hesaplar;
  const kalan = hesaplar.filter((h) => hesapEslesir(aranan, h.kod, h.ad));
  return kalan.length ? kalan : null;
}

// `aranan` as aramaHali gives it.
export function bilancoSuz(taraflar: BilancoTarafi[], aranan: string): BilancoTarafi[] {
  if (aranan === "") return taraflar;
  return taraflar.map((taraf) => ({
    ...taraf,
    bolumler: taraf.bolumler.flatMap((b) => {
      const gruplar = b.gruplar.flatMap((g) => {
        const hesaplar = hesaplariSuz(aranan, g.kod, g.ad, g.hesaplar);
        return hesaplar ? [{ ...g, hesaplar }] : [];
      });
      return gruplar.length ? [{ ...b, gruplar }] : [];
    }),
  }));
}

// Subtotal lines have no accounts; they stay only when their name matches.
export function gelirSuz(satirlar: GelirSatiri[], aranan: string): GelirSatiri[] {
  if (aranan === "") return satirlar;
  return satirlar.flatMap((s): GelirSatiri[] => {
    if (s.tur === "ara") return hesapEslesir(aranan, "", s.etiket) ? [s] : [];
    const hesaplar = hesaplariSuz(aranan, s.kod, s.ad, s.hesaplar);
    return hesaplar ? [{ ...s, hesaplar }] : [];
  });
}
