// "Excel'e kaydet (Power Pivot)": the company name shown on the dashboard,
// the workbook's language, what the workbook holds, and the run: the engine
// builds the workbook while the program stays usable, then it is saved
// where the user says. A run can be cancelled while it is being built.
import { useEffect, useState } from "preact/hooks";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import type { ExcelEkrani } from "../core/gorunumler/excel";
import { dosyaKaydet, komut, komutBayt } from "../core/kopru";
import { KomutHatasi } from "../core/hata";
import { dil, m, t } from "../core/metin";
import { useIlerleme } from "../app/ilerleme";

type Durum =
  | { tur: "bos" }
  | { tur: "calisiyor" }
  | { tur: "kaydediliyor" }
  | { tur: "bitti"; yol: string }
  | { tur: "vazgecildi" }
  | { tur: "hata"; mesaj: string };

export function Excel(props: { d: KabukDurumu }) {
  const [firma, setFirma] = useState("");
  const [kitapDili, setKitapDili] = useState<"tr" | "en">(dil());
  const [ekran, setEkran] = useState<ExcelEkrani | null>(null);
  const [durum, setDurum] = useState<Durum>({ tur: "bos" });
  const ilerleme = useIlerleme();

  useEffect(() => {
    let gecerli = true;
    komut("excel_ekrani", { firma, dil: kitapDili }).then((e) => gecerli && setEkran(e));
    return () => {
      gecerli = false;
    };
  }, [props.d, firma, kitapDili]);

  const calisiyor = durum.tur === "calisiyor" || durum.tur === "kaydediliyor";
  const kaydet = async () => {
    if (!ekran) return;
    setDurum({ tur: "calisiyor" });
    try {
      const bayt = await komutBayt("excel_kitabi", { firma, dil: kitapDili });
      setDurum({ tur: "kaydediliyor" });
      const yol = await dosyaKaydet(bayt, ekran.dosyaAdi, dil());
      setDurum(yol === null ? { tur: "bos" } : { tur: "bitti", yol });
    } catch (e) {
      if (e instanceof KomutHatasi && e.metin.en.startsWith("Cancelled")) {
        setDurum({ tur: "vazgecildi" });
        return;
      }
      const metin = e instanceof KomutHatasi ? t(e.metin) : String(e);
      setDurum({ tur: "hata", mesaj: t(m("Dosya oluşturulamadı: ", "Could not create the file: ")) + metin });
    }
  };
  const vazgec = () => {
    if (ilerleme) void komut("islem_iptal", { is: ilerleme.is });
  };
  const dugmeMetni =
    durum.tur === "kaydediliyor"
      ? t(m("Kaydediliyor…", "Saving…"))
      : durum.tur === "calisiyor"
        ? ilerleme
          ? t(ilerleme.asama)
          : t(m("Model kuruluyor…", "Building the model…"))
        : t(m("Power Pivot .xlsx kaydet…", "Save Power Pivot .xlsx…"));

  return (
    <section class="ekran" data-testid="ekran-excel">
      <h2>{t(m("Excel'e kaydet (Power Pivot)", "Save to Excel (Power Pivot)"))}</h2>
      <div class="kart">
        <div class="alanlar">
          <label>
            {t(m("Firma adı (panoda görünür)", "Company name (shown on the dashboard)"))}
            <input
              data-testid="excel-firma"
              value={firma}
              placeholder={t(m("ör. Örnek A.Ş.", "e.g. Example Ltd."))}
              onInput={(e) => setFirma((e.target as HTMLInputElement).value)}
            />
          </label>
          <label>
            {t(m("Kitabın dili", "Workbook language"))}
            <select
              data-testid="excel-dil"
              value={kitapDili}
              onChange={(e) => setKitapDili((e.target as HTMLSelectElement).value as "tr" | "en")}
            >
              <option value="tr">Türkçe</option>
              <option value="en">English</option>
            </select>
          </label>
        </div>
        <ul data-testid="excel-icerik">
          <li>{t(m("Her model tablosu için bir sayfa ve bir Excel tablosu", "A sheet and an Excel table for each model table"))}</li>
          <li>
            {t(
              m(
                "60 DAX ölçüsü: tablolar, 22 oran, Altman Z'', önceki dönem, yatay/dikey %",
                "60 DAX measures: statements, 22 ratios, Altman Z'', prior period, horizontal/vertical %",
              ),
            )}
          </li>
          <li>
            {t(
              m(
                "Panoda CUBEVALUE ana rakamları (değerleri yazılmış olarak) ve tablo blokları",
                "Dashboard CUBEVALUE key figures (with their values written) and statement blocks",
              ),
            )}
          </li>
        </ul>
        {ekran?.buyukNotu && <p class="uyari">{ekran.buyukNotu}</p>}
        <div class="dugmeler">
          <button
            class="birincil"
            data-testid="excel-kaydet"
            disabled={calisiyor || !ekran || ekran.donemSayisi === 0}
            onClick={() => void kaydet()}
          >
            {dugmeMetni}
          </button>
          {durum.tur === "calisiyor" && (
            <button data-testid="excel-vazgec" onClick={vazgec}>
              {t(m("Vazgeç", "Cancel"))}
            </button>
          )}
        </div>
        {ekran && (
          <p class="soluk" data-testid="excel-notlar">
            {ekran.donemNotu}
            {ekran.demoNotu && ` ${ekran.demoNotu}`} {ekran.dosyaAdi}
          </p>
        )}
        <p role="status" data-testid="excel-durum">
          {durum.tur === "bitti" && `${t(m("Kaydedildi: ", "Saved: "))}${durum.yol}`}
          {durum.tur === "vazgecildi" && t(m("Vazgeçildi.", "Cancelled."))}
          {durum.tur === "hata" && <span class="uyari">{durum.mesaj}</span>}
        </p>
      </div>
    </section>
  );
}
