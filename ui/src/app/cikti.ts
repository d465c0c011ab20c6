// Print title and e-mail draft: texts built from what the shell shows.

const yasakliKarakterler = /[\\/:*?"<>|]+/g;

// "<company> — <screen> <period>" made safe as a file name for printing to PDF.
export function yazdirmaBasligi(
  firma: string | undefined,
  ekran: string,
  donem: string | undefined,
  eskiBaslik: string,
): string {
  let baslik = ekran;
  if (firma) baslik = `${firma} — ${baslik}`;
  if (donem) baslik = `${baslik} ${donem}`;
  const temiz = baslik.replace(yasakliKarakterler, " ").trim();
  return temiz || eskiBaslik;
}

const SINIR = 1900;

// Cuts to 90 % of the length on code-point boundaries, so no character (and
// no percent-encoded sequence of one) is split.
function kisalt(metin: string): string {
  const noktalar = Array.from(metin);
  return noktalar.slice(0, Math.floor(noktalar.length * 0.9)).join("");
}

function uzunluk(metin: string): number {
  return Array.from(metin).length;
}

export function epostaTaslagi(
  firmaAdi: string,
  donem: string,
  dosyaAdi: string | null,
  dil: "tr" | "en",
): string {
  const firma = firmaAdi.trim() || (dil === "en" ? "the company" : "firma");
  let konu =
    dil === "en" ? `${firma} — financial analysis ${donem}` : `${firma} — mali analiz ${donem}`;
  const satirlar =
    dil === "en"
      ? [
          "Hello,",
          "",
          `Please find attached the financial analysis for ${firma}, period ${donem}.`,
          dosyaAdi ? `Attachment: ${dosyaAdi}` : "",
          "",
          "The figures were produced from the trial balance with Dengemat. They are for information only and are not accountancy, tax or investment advice.",
          "",
          "Kind regards,",
        ]
      : [
          "Merhaba,",
          "",
          `${firma} için ${donem} dönemi mali analizini ekte bulabilirsiniz.`,
          dosyaAdi ? `Ek: ${dosyaAdi}` : "",
          "",
          "Rakamlar mizandan Dengemat ile üretilmiştir. Bilgilendirme amaçlıdır; mali müşavirlik, vergi ya da yatırım tavsiyesi değildir.",
          "",
          "Saygılarımla,",
        ];
  // An empty line right after another empty line is dropped.
  const temiz: string[] = [];
  for (const s of satirlar) if (!(s === "" && temiz.length > 0 && temiz[temiz.length - 1] === "")) temiz.push(s);
  let govde = temiz.join("\r\n");
  const adres = () =>
    `mailto:?subject=${encodeURIComponent(konu)}&body=${encodeURIComponent(govde)}`;

  let kesildi = false;
  while (uzunluk(konu) > 10 && encodeURIComponent(konu).length > SINIR / 3) {
    konu = kisalt(konu);
    kesildi = true;
  }
  if (kesildi) konu = konu.trimEnd() + "…";

  const isaret = dil === "en" ? "\r\n[… shortened]" : "\r\n[… kısaltıldı]";
  if (adres().length > SINIR) {
    const isaretli = () =>
      `mailto:?subject=${encodeURIComponent(konu)}&body=${encodeURIComponent(govde + isaret)}`;
    while (uzunluk(govde) > 20 && isaretli().length > SINIR) govde = kisalt(govde);
    govde += isaret;
  }
  return adres();
}
