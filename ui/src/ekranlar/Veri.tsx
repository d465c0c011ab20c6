// "Load trial balance": a file read by the engine, what it recognised, the
// column mapping, a preview, and the period it will become.
import { useState } from "preact/hooks";
import { dosyaAc, komutHam, komut, yolKodla } from "../core/kopru";
import { KomutHatasi, type IkiDilliMetin } from "../core/hata";
import type { KabukDurumu } from "../core/durum";
import { m, t } from "../core/metin";
import { bildir } from "../app/bildirim";
import { diyalog } from "../app/diyalog";
import { Onay } from "../app/diyaloglar/basit";
import { git } from "../app/gezinti";

interface Okuma {
  dosya: string;
  sayfalar: string[];
  sayfa: string;
  program: IkiDilliMetin | null;
  notlar: IkiDilliMetin[];
  esleme: { alan: IkiDilliMetin; sutun: string | null; baslik: string | null }[];
  eksik: IkiDilliMetin[];
  satirSayisi: number;
  hatalar: { satir: number; neden: IkiDilliMetin }[];
  onizleme: { kod: string; ad: string; borc: number | null; alacak: number | null; bakiye: number }[];
  oneri: { ad: string; yil: number; ay: number; kapsam: number };
}

const hataMetni = (e: unknown) => (e instanceof KomutHatasi ? t(e.metin) : String(e));

export function Veri(_props: { d: KabukDurumu }) {
  const [okuma, setOkuma] = useState<Okuma | null>(null);
  const [bayt, setBayt] = useState<Uint8Array | null>(null);
  const [ad, setAd] = useState("");
  const [yil, setYil] = useState(2025);
  const [ay, setAy] = useState(12);
  const [kapsam, setKapsam] = useState(12);
  const [mesgul, setMesgul] = useState(false);
  const [sekme, setSekme] = useState<"dosya" | "yapistir">("dosya");
  const [yapistirilan, setYapistirilan] = useState("");
  const [yapistirma, setYapistirma] = useState<{ satirSayisi: number; hatalar: Okuma["hatalar"] } | null>(null);

  const ayarlar = { ad, setAd, yil, setYil, ay, setAy, kapsam, setKapsam };

  const yapistirOku = async (metin: string) => {
    setYapistirilan(metin);
    if (!metin.trim()) return setYapistirma(null);
    try {
      const o = await komut<{ satirSayisi: number; hatalar: Okuma["hatalar"]; oneri: Okuma["oneri"] }>(
        "mizan_yapistir",
        { metin },
      );
      setYapistirma(o);
      setAd(o.oneri.ad);
      setYil(o.oneri.yil);
      setAy(o.oneri.ay);
      setKapsam(o.oneri.kapsam);
    } catch (e) {
      bildir(hataMetni(e));
    }
  };

  const oku = async (dosyaAdi: string, icerik: Uint8Array, sayfa?: string) => {
    setMesgul(true);
    try {
      const o = await komutHam<Okuma>("mizan_oku", icerik, {
        "dosya-adi": yolKodla(dosyaAdi),
        ...(sayfa ? { sayfa: yolKodla(sayfa) } : {}),
      });
      setOkuma(o);
      setBayt(icerik);
      setAd(o.oneri.ad);
      setYil(o.oneri.yil);
      setAy(o.oneri.ay);
      setKapsam(o.oneri.kapsam);
    } catch (e) {
      bildir(hataMetni(e));
    } finally {
      setMesgul(false);
    }
  };

  const sec = async () => {
    const dosya = await dosyaAc({
      name: t(m("Mizan dosyası", "Trial balance file")),
      extensions: ["xlsx", "xlsm", "xls", "ods", "csv", "tsv", "txt"],
    });
    if (dosya) await oku(dosya.ad, dosya.bayt);
  };

  const ekle = async (onay = false) => {
    try {
      const s = await komut<{ durum: string; baslik?: IkiDilliMetin; mesaj?: IkiDilliMetin }>("mizan_ekle", {
        ad,
        yil,
        ay,
        kapsam,
        onay,
      });
      if (s.durum === "onay_gerekli") {
        const evet = await diyalog<true>((b) => (
          <Onay baslik={t(s.baslik!)} mesaj={t(s.mesaj!)} dugme={t(m("Değiştir", "Replace"))} bitir={b} />
        ));
        if (evet) await ekle(true);
        return;
      }
      bildir(t(s.mesaj!));
      setOkuma(null);
      setYapistirma(null);
      setYapistirilan("");
      git("bilanco");
    } catch (e) {
      bildir(hataMetni(e));
    }
  };

  return (
    <section class="ekran" data-testid="ekran-veri">
      <p class="ipucu">
        {t(
          m(
            "Muhasebe programınızdan aldığınız mizanı (Excel, CSV ya da metin) seçin. Program sütunları tanır; eşlemeyi ve dönemi kontrol edip ekleyin.",
            "Choose the trial balance exported by your accounting program (Excel, CSV or text). The columns are recognised; check the mapping and the period, then add it.",
          ),
        )}
      </p>
      <div role="tablist" class="sekmeler">
        <button role="tab" aria-selected={sekme === "dosya"} onClick={() => setSekme("dosya")}>
          {t(m("Dosyadan", "From file"))}
        </button>
        <button role="tab" aria-selected={sekme === "yapistir"} data-testid="yapistir-sekmesi" onClick={() => setSekme("yapistir")}>
          {t(m("Yapıştır", "Paste"))}
        </button>
      </div>
      {sekme === "yapistir" && (
        <div>
          <p class="ipucu">
            {t(
              m(
                "Excel'de mizanı kopyalayın (başlık satırıyla ya da başlıksız) ve buraya yapıştırın (Ctrl+V). Sütunlar başlık adına göre yerleşir. Bakiye sütunları isteğe bağlıdır.",
                "Copy the trial balance in Excel (with or without the header row) and paste it here (Ctrl+V). Columns are matched by header name. Balance columns are optional.",
              ),
            )}
          </p>
          <textarea
            class="yapistirma"
            data-testid="yapistirma-alani"
            rows={10}
            placeholder="Hesap Kodu	Hesap Adı	Borç	Alacak	Borç Bakiye	Alacak Bakiye"
            value={yapistirilan}
            onInput={(e) => yapistirOku((e.target as HTMLTextAreaElement).value)}
          />
          {yapistirma && (
            <p>
              {yapistirma.satirSayisi} {t(m("satır", "rows"))}
              {yapistirma.hatalar.slice(0, 5).map((h) => ` · ${t(m("Satır", "Row"))} ${h.satir}: ${t(h.neden)}`)}
            </p>
          )}
        </div>
      )}
      {sekme === "dosya" && (
        <button class="birincil" disabled={mesgul} onClick={sec} data-testid="dosya-sec">
          {t(m("Dosya seç…", "Choose file…"))}
        </button>
      )}
      {sekme === "dosya" && okuma && (
        <div class="ice-aktarma">
          <h3>{okuma.dosya}</h3>
          {okuma.sayfalar.length > 1 && (
            <label>
              {t(m("Sayfa", "Sheet"))}{" "}
              <select value={okuma.sayfa} onChange={(e) => bayt && oku(okuma.dosya, bayt, (e.target as HTMLSelectElement).value)}>
                {okuma.sayfalar.map((s) => (
                  <option key={s}>{s}</option>
                ))}
              </select>
            </label>
          )}
          <div class="rozetler">
            {okuma.program && <span class="cip">{t(okuma.program)}</span>}
            <span class="cip">
              {okuma.satirSayisi} {t(m("satır", "rows"))}
            </span>
            {okuma.hatalar.length > 0 && (
              <span class="cip uyari">
                {okuma.hatalar.length} {t(m("hatalı satır", "rows with errors"))}
              </span>
            )}
          </div>
          {okuma.notlar.map((n, i) => (
            <p class="ipucu" key={i}>
              {t(n)}
            </p>
          ))}
          <table class="tablo" data-testid="esleme">
            <thead>
              <tr>
                <th>{t(m("Alan", "Field"))}</th>
                <th>{t(m("Sütun", "Column"))}</th>
              </tr>
            </thead>
            <tbody>
              {okuma.esleme.map((e, i) => (
                <tr key={i}>
                  <td>{t(e.alan)}</td>
                  <td>{e.sutun ? `${e.sutun}${e.baslik ? ` · ${e.baslik}` : ""}` : t(m("Eşlenmedi", "Not mapped"))}</td>
                </tr>
              ))}
            </tbody>
          </table>
          {okuma.eksik.map((e, i) => (
            <p role="alert" key={i}>
              {t(e)}
            </p>
          ))}
          {okuma.hatalar.slice(0, 10).map((h) => (
            <p class="uyari" key={h.satir}>
              {t(m("Satır", "Row"))} {h.satir}: {t(h.neden)}
            </p>
          ))}
          <table class="tablo sik" data-testid="onizleme">
            <thead>
              <tr>
                <th>{t(m("Hesap Kodu", "Account code"))}</th>
                <th>{t(m("Hesap Adı", "Account name"))}</th>
                <th class="sayi">{t(m("Borç", "Debit"))}</th>
                <th class="sayi">{t(m("Alacak", "Credit"))}</th>
                <th class="sayi">{t(m("Bakiye", "Balance"))}</th>
              </tr>
            </thead>
            <tbody>
              {okuma.onizleme.map((s, i) => (
                <tr key={i}>
                  <td>{s.kod}</td>
                  <td>{s.ad}</td>
                  <td class="sayi">{s.borc ?? ""}</td>
                  <td class="sayi">{s.alacak ?? ""}</td>
                  <td class="sayi">{s.bakiye}</td>
                </tr>
              ))}
            </tbody>
          </table>
          <DonemAyarlari {...ayarlar} />
          <button class="birincil" data-testid="donem-ekle" disabled={okuma.satirSayisi === 0} onClick={() => ekle()}>
            {t(m("Dönemi ekle", "Add period"))}
          </button>
        </div>
      )}
      {sekme === "yapistir" && yapistirma && yapistirma.satirSayisi > 0 && (
        <div>
          <DonemAyarlari {...ayarlar} />
          <button class="birincil" data-testid="yapistirma-ekle" onClick={() => ekle()}>
            {t(m("Dönemi ekle", "Add period"))}
          </button>
        </div>
      )}
    </section>
  );
}

const aylar = Array.from({ length: 12 }, (_, i) => i + 1);

// The period a file or pasted rows become: name, year and month of the end
// date, and the months its income statement covers.
function DonemAyarlari(p: {
  ad: string;
  setAd: (v: string) => void;
  yil: number;
  setYil: (v: number) => void;
  ay: number;
  setAy: (v: number) => void;
  kapsam: number;
  setKapsam: (v: number) => void;
}) {
  return (
    <div class="form-izgara">
      <label>
        {t(m("Dönem adı", "Period name"))}
        <input data-testid="yeni-donem-adi" value={p.ad} onInput={(e) => p.setAd((e.target as HTMLInputElement).value)} />
      </label>
      <label>
        {t(m("Yıl", "Year"))}
        <input type="number" value={p.yil} onInput={(e) => p.setYil(Number((e.target as HTMLInputElement).value))} />
      </label>
      <label>
        {t(m("Ay", "Month"))}
        <select value={p.ay} onChange={(e) => p.setAy(Number((e.target as HTMLSelectElement).value))}>
          {aylar.map((n) => (
            <option key={n} value={n}>
              {n}
            </option>
          ))}
        </select>
      </label>
      <label>
        {t(m("Gelir tablosu kaç ay", "Income statement months"))}
        <select value={p.kapsam} onChange={(e) => p.setKapsam(Number((e.target as HTMLSelectElement).value))}>
          {aylar.map((n) => (
            <option key={n} value={n}>
              {n}
            </option>
          ))}
        </select>
      </label>
    </div>
  );
}
