// Account search as the screens share it: a code that starts with what was
// typed, or a name that contains it, with case folded the Turkish way (İ/i
// and I/ı are pairs).

// Lower case as Turkish has it. The two letters where Turkish differs from
// the default (I and İ) are rare enough that the default's much faster path
// is taken for texts without them.
export const kucukHarf = (metin: string): string =>
  /[Iİ]/.test(metin) ? metin.toLocaleLowerCase("tr") : metin.toLowerCase();

// What was typed, in the form it is compared in; "" matches everything.
export const aramaHali = (metin: string): string => kucukHarf(metin.trim());

// `aranan` as aramaHali gives it.
export function hesapEslesir(aranan: string, kod: string, ad: string): boolean {
  return aranan === "" || kucukHarf(kod).startsWith(aranan) || kucukHarf(ad).includes(aranan);
}

// For lists searched on every key: each row's folded code and name are kept
// until the row object is replaced (an edit replaces it).
export function onbellekliEslestirici<S extends object>(kodAd: (s: S) => [string, string]) {
  const hal = new WeakMap<S, [string, string]>();
  return (aranan: string, s: S): boolean => {
    if (aranan === "") return true;
    let h = hal.get(s);
    if (!h) {
      const [kod, ad] = kodAd(s);
      h = [kucukHarf(kod), kucukHarf(ad)];
      hal.set(s, h);
    }
    return h[0].startsWith(aranan) || h[1].includes(aranan);
  };
}
