// The Excel export screen as the engine sends it: the file name for the
// company name and language typed, and the notes under the button.
export interface ExcelEkrani {
  dosyaAdi: string;
  kitapDili: "tr" | "en";
  donemSayisi: number;
  satirSayisi: number;
  calisiyor: boolean;
  donemNotu: string;
  demoNotu: string | null;
  buyukNotu: string | null;
}
