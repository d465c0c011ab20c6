// Writes one generated trial balance as xlsx, xls and csv: the same rows in
// every format, so the readers are timed on equal work.
import * as XLSX from "xlsx";
import { writeFileSync } from "node:fs";
import { join } from "node:path";

const [klasor, adetMetni = "100000"] = process.argv.slice(2);
const adet = Number(adetMetni);
const anaHesaplar = ["100", "102", "120", "153", "191", "320", "335", "360", "600", "620", "632", "770"];
const adlar = ["Kasa", "Bankalar", "Alıcılar", "Ticari Mallar", "İndirilecek KDV", "Satıcılar", "Personele Borçlar", "Ödenecek Vergi ve Fonlar", "Yurt İçi Satışlar", "Satılan Ticari Mallar Maliyeti", "Genel Yönetim Giderleri", "Genel Yönetim Giderleri (Şube)"];

// A fixed seed: every run reads the same bytes.
let tohum = 12345;
const rastgele = () => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) / 2147483648);

const satirlar = [["Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye"]];
for (let i = 0; i < adet; i++) {
  const ana = i % anaHesaplar.length;
  const borc = Math.round(rastgele() * 1e8) / 100;
  const alacak = Math.round(rastgele() * 1e8) / 100;
  const bakiye = Math.round((borc - alacak) * 100) / 100;
  satirlar.push([
    `${anaHesaplar[ana]}.${String(Math.floor(i / anaHesaplar.length) % 100).padStart(2, "0")}.${String(i).padStart(6, "0")}`,
    `${adlar[ana]} ${i}`,
    borc,
    alacak,
    bakiye > 0 ? bakiye : 0,
    bakiye < 0 ? -bakiye : 0,
  ]);
}

const kitap = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet(satirlar), "Mizan");
XLSX.writeFile(kitap, join(klasor, "mizan.xlsx"), { bookType: "xlsx", compression: true });
// The same rows with their texts in the shared-strings part, as Excel writes
// them: readers load that part apart from the sheet.
XLSX.writeFile(kitap, join(klasor, "mizan_paylasimli.xlsx"), { bookType: "xlsx", compression: true, bookSST: true });
// A worksheet in xls holds at most 65,536 rows: the same rows over two sheets.
const eski = XLSX.utils.book_new();
const sinir = 65535;
XLSX.utils.book_append_sheet(eski, XLSX.utils.aoa_to_sheet(satirlar.slice(0, sinir + 1)), "Mizan");
if (satirlar.length > sinir + 1)
  XLSX.utils.book_append_sheet(eski, XLSX.utils.aoa_to_sheet([satirlar[0], ...satirlar.slice(sinir + 1)]), "Mizan (2)");
XLSX.writeFile(eski, join(klasor, "mizan.xls"), { bookType: "biff8" });

// The csv as a Turkish export writes it: ';' and decimal commas.
const tr = (x) => (typeof x === "number" ? x.toFixed(2).replace(".", ",") : `"${x.replaceAll('"', '""')}"`);
writeFileSync(join(klasor, "mizan.csv"), "\ufeff" + satirlar.map((s) => s.map(tr).join(";")).join("\r\n") + "\r\n");
