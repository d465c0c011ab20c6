// "Load trial balance": rows pasted from a spreadsheet or a file read by the
// engine, checked and mapped, then added as a period. The engine keeps the
// file while the user works on it, so coming back finds it as it was left.
import { useEffect, useRef, useState } from "preact/hooks";
import { dosyaAc, komutHam, komut, yolKodla } from "../../core/kopru";
import { KomutHatasi } from "../../core/hata";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import { m, t } from "../../core/metin";
import { bildir, hataBildir } from "../../app/bildirim";
import { diyalog } from "../../app/diyalog";
import { Onay } from "../../app/diyaloglar/basit";
import { git } from "../../app/gezinti";
import { Sekmeler, SekmePaneli } from "../../app/sekmeler";
import { DonemAyarlari, type DonemBilgisi } from "./DonemAyarlari";
import { DosyaSekmesi } from "./DosyaSekmesi";
import { SatirOnizlemesi } from "./SatirOnizlemesi";
import { bosIzgara, izgaraDoluMu, YapistirmaIzgarasi, type Izgara } from "./Izgara";
import type { DonemOnerisi, DosyaOkumasi, YapistirmaOkumasi } from "../../core/gorunumler/iceAktarma";

const hataMetni = (e: unknown) => (e instanceof KomutHatasi ? t(e.metin) : String(e));

type Sekme = "yapistir" | "dosya";

export function Veri(props: { d: KabukDurumu }) {
  const [sekme, setSekme] = useState<Sekme>("yapistir");
  const [okuma, setOkuma] = useState<DosyaOkumasi | null>(null);
  const [donem, setDonem] = useState<DonemBilgisi | null>(null);
  const [hatirla, setHatirla] = useState(true);
  const [mesgul, setMesgul] = useState(false);
  const [dosyaHatasi, setDosyaHatasi] = useState<string | null>(null);
  const [izgara, setIzgara] = useState<Izgara>(bosIzgara);
  const [yapistirma, setYapistirma] = useState<YapistirmaOkumasi | null>(null);
  // A file picked while the engine's state is on its way is newer than that
  // answer, which must then not overwrite it.
  const sonIstek = useRef(0);

  // What the engine holds for this company; another company holds nothing,
  // and a held file keeps the period it was read with.
  useEffect(() => {
    const no = ++sonIstek.current;
    komut("mizan_durumu").then((d) => {
      if (no !== sonIstek.current) return;
      setDonem(d.dosya?.tutulanDonem ?? { ...(d.dosya?.dosyaDonemi ?? d.varsayilan), ad: "", adElle: false });
      setOkuma(d.dosya);
      setYapistirma(null);
      setIzgara(bosIzgara);
      if (d.dosya) setSekme("dosya");
    }, (e) => hataBildir(e));
  }, [props.d.aktifFirma]);

  // The file's period settings live with the file in the engine, so coming
  // back to the screen shows them as they were left.
  const dosyaDonemiDegisti = (b: DonemBilgisi) => {
    setDonem(b);
    komut("mizan_donem_tut", { ...b }).catch((e) => hataBildir(e));
  };

  const donemOner = (o: DonemOnerisi | null) => {
    if (o) setDonem((b) => ({ ...(b ?? { ad: "", adElle: false }), ...o, ad: "", adElle: false }));
  };

  const okumaGeldi = async (istek: Promise<DosyaOkumasi>, yeniDosya = false) => {
    ++sonIstek.current;
    setMesgul(true);
    try {
      const o = await istek;
      setOkuma(o);
      setDosyaHatasi(null);
      setSekme("dosya");
      if (yeniDosya) {
        donemOner(o.dosyaDonemi);
        setHatirla(true);
        if (o.duyuru) bildir(o.duyuru);
      }
    } catch (e) {
      if (yeniDosya) {
        setSekme("dosya");
        setDosyaHatasi(hataMetni(e));
      } else hataBildir(e);
    } finally {
      setMesgul(false);
    }
  };

  const sec = async () => {
    const dosya = await dosyaAc({
      name: t(m("Mizan dosyası", "Trial balance file")),
      extensions: ["xlsx", "xls", "xlsm", "ods", "csv", "tsv", "txt"],
    });
    if (dosya)
      await okumaGeldi(komutHam("mizan_oku", dosya.bayt, { "dosya-adi": yolKodla(dosya.ad) }), true);
  };

  const ekle = async (kaynak: Sekme, onay = false): Promise<void> => {
    if (!donem) return;
    try {
      const s = await komut("mizan_ekle", {
        kaynak: kaynak === "dosya" ? "dosya" : "yapistirma",
        ad: donem.adElle ? donem.ad : "",
        yil: donem.yil,
        ay: donem.ay,
        kapsam: donem.kapsam,
        onay,
        hatirla: kaynak === "dosya" && okuma?.hatirlaGoster === true && hatirla,
      });
      if (s.durum === "onay_gerekli") {
        const evet = await diyalog<true>((b) => (
          <Onay baslik={t(s.baslik)} mesaj={t(s.mesaj)} dugme={t(m("Değiştir", "Replace"))} bitir={b} />
        ));
        if (evet) await ekle(kaynak, true);
        return;
      }
      bildir(s.mesaj);
      if (kaynak === "dosya") setOkuma(null);
      else {
        setYapistirma(null);
        setIzgara(bosIzgara());
      }
      git("bilanco");
    } catch (e) {
      hataBildir(e);
    }
  };

  const ornek = () =>
    komut("ornek_yukle").then(
      () => {
        bildir(m("Örnek veri yüklendi (DEMO).", "Sample data loaded (DEMO)."));
        git("donemler");
      },
      (e) => hataBildir(e),
    );

  const ornekDugmesi = (
    <button data-testid="ornek-dene" onClick={ornek}>
      {t(m("Örnek veriyle dene (DEMO)", "Try with sample data (DEMO)"))}
    </button>
  );

  return (
    <section class="ekran" data-testid="ekran-veri">
      <div class="dugmeler">
        <button class="birincil" disabled={mesgul} onClick={sec} data-testid="dosya-sec">
          {t(m("Excel / CSV aç…", "Open Excel / CSV…"))}
        </button>
        {ornekDugmesi}
      </div>
      {props.d.donemler.length === 0 && !okuma && (
        <div class="bos-durum kart">
          <h2>{t(m("Henüz mizan yok", "No trial balance yet"))}</h2>
          <p>
            {t(
              m(
                "Muhasebe programınızdan aldığınız mizanı (Excel ya da CSV) yükleyin ya da Excel'den kopyalayıp yapıştırın. Veri bu bilgisayardan çıkmaz.",
                "Load the trial balance exported from your accounting program (Excel or CSV), or copy and paste it from Excel. Data never leaves this computer.",
              ),
            )}
          </p>
          <button class="birincil" onClick={sec}>
            {t(m("Dosya seç…", "Choose a file…"))}
          </button>{" "}
          {ornekDugmesi}
        </div>
      )}
      <Sekmeler
        kapsam="veri"
        sekmeler={[
          { id: "yapistir", etiket: t(m("Excel tablosu (yapıştır / yaz)", "Excel sheet (paste / type)")), testid: "yapistir-sekmesi" },
          { id: "dosya", etiket: t(m("Dosyadan", "From file")), testid: "dosya-sekmesi" },
        ]}
        secili={sekme}
        sec={(s) => setSekme(s as Sekme)}
      />
      <SekmePaneli kapsam="veri" id="yapistir" secili={sekme}>
        <p class="ipucu">
          {t(
            m(
              "Excel'de mizanı kopyalayın (başlık satırıyla ya da başlıksız) ve ilk hücreye yapıştırın (Ctrl+V). Sütunlar başlık adına göre yerleşir. Bakiye sütunları isteğe bağlıdır.",
              "Copy the trial balance in Excel (with or without the header row) and paste it into the first cell (Ctrl+V). Columns are matched by header name. Balance columns are optional.",
            ),
          )}
        </p>
        <YapistirmaIzgarasi
          izgara={izgara}
          degisti={(g, o) => {
            ++sonIstek.current;
            setIzgara(g);
            if (o || !izgaraDoluMu(g)) setYapistirma(o);
          }}
          hata={(e) => hataBildir(e)}
        />
        {yapistirma && <SatirOnizlemesi o={yapistirma.onizleme} hatalar={yapistirma.hatalar} />}
        {yapistirma && yapistirma.onizleme.satirSayisi > 0 && donem && (
          <div class="donem-ekleme">
            <DonemAyarlari b={donem} degistir={setDonem} />
            <div class="dugmeler">
              <button class="birincil" data-testid="yapistirma-ekle" onClick={() => ekle("yapistir")}>
                {t(m("Dönemi ekle", "Add period"))}
              </button>
            </div>
          </div>
        )}
      </SekmePaneli>
      <SekmePaneli kapsam="veri" id="dosya" secili={sekme}>
        {dosyaHatasi && (
          <p class="uyari" role="alert" data-testid="dosya-hatasi">
            {dosyaHatasi}
          </p>
        )}
        {!okuma && !dosyaHatasi && <p class="soluk">{t(m("Henüz dosya seçilmedi.", "No file chosen yet."))}</p>}
        {okuma && (
          <div>
            <DosyaSekmesi o={okuma} degistir={(istek) => okumaGeldi(istek)} />
            <div class="donem-ekleme">
              {donem && <DonemAyarlari b={donem} degistir={dosyaDonemiDegisti} />}
              <div class="dugmeler">
                {okuma.hatirlaGoster && (
                  <label class="secim">
                    <input
                      type="checkbox"
                      data-testid="eslemeyi-hatirla"
                      checked={hatirla}
                      onChange={(e) => setHatirla((e.target as HTMLInputElement).checked)}
                    />
                    {t(m("Bu sütun eşlemesini hatırla", "Remember this column mapping"))}
                  </label>
                )}
                <button
                  class="birincil"
                  data-testid="donem-ekle"
                  disabled={okuma.onizleme.satirSayisi === 0 || mesgul}
                  onClick={() => ekle("dosya")}
                >
                  {t(m("Dönemi ekle", "Add period"))}
                </button>
              </div>
            </div>
          </div>
        )}
      </SekmePaneli>
    </section>
  );
}
