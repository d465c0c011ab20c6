// SheetJS reading a file into rows of cell values, as our reader gives them.
import * as XLSX from "xlsx";
import { readFileSync } from "node:fs";

const dosya = process.argv[2];
const bas = process.hrtime.bigint();
const kitap = XLSX.read(readFileSync(dosya), { type: "buffer", dense: true });
let satir = 0;
for (const ad of kitap.SheetNames) satir += XLSX.utils.sheet_to_json(kitap.Sheets[ad], { header: 1, raw: true }).length;
const ms = Number(process.hrtime.bigint() - bas) / 1e6;
console.log(JSON.stringify({ ms, maxRssKB: process.resourceUsage().maxRSS, satir }));
