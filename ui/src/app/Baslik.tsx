// The header: the File menu, company and period selectors, the screen title,
// the Output and Help menus.
import { komut } from "../core/kopru";
import { aktifDonem, aktifFirma } from "../core/durum";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import { dil, m, t } from "../core/metin";
import { AcilirMenu, MenuAyraci, MenuOgesi } from "./acilirMenu";
import { hataBildir } from "./bildirim";
import { diyalog } from "./diyalog";
import { FirmaYoneticisi } from "./diyaloglar/firma";
import { YedekKurtarma } from "./diyaloglar/yedek";
import { Kisayollar, Yardim } from "./diyaloglar/yardim";
import { firmaDosyasiAc, firmaKaydet, firmaSec, yeniFirmaOlustur } from "./firmaIslemleri";
import { epostaTaslagi, yazdirmaBasligi } from "./cikti";
import { hesapBulucuAc } from "./diyaloglar/hesapKarti";

export function yazdir(d: KabukDurumu, ekranBasligi: string): void {
  const eski = document.title;
  const donem = aktifDonem(d);
  document.title = yazdirmaBasligi(aktifFirma(d)?.ad, ekranBasligi, donem?.ad, eski);
  document.documentElement.classList.add("yazdiriliyor");
  const geriAl = () => {
    document.title = eski;
    document.documentElement.classList.remove("yazdiriliyor");
    window.removeEventListener("afterprint", geriAl);
  };
  window.addEventListener("afterprint", geriAl);
  setTimeout(geriAl, 60000);
  window.print();
}

export function Baslik(props: { d: KabukDurumu; ekranBasligi: string; ekranId: string }) {
  const { d } = props;
  const firma = aktifFirma(d);
  const donemVar = d.donemler.length > 0;
  const onceYukle = t(m("Önce mizan yükleyin.", "Load a trial balance first."));
  return (
    <header class="baslik">
      <AcilirMenu etiket={t(m("Dosya", "File"))} testid="dosya-menusu">
        <MenuOgesi onClick={() => yeniFirmaOlustur()}>{t(m("Yeni firma…", "New company…"))} <kbd>Ctrl+N</kbd></MenuOgesi>
        <MenuOgesi onClick={() => firmaDosyasiAc()}>{t(m("Firma dosyası aç…", "Open company file…"))} <kbd>Ctrl+O</kbd></MenuOgesi>
        <MenuOgesi disabled={!firma} onClick={() => firma && firmaKaydet(firma.id)}>
          {t(m("Kaydet", "Save"))} <kbd>Ctrl+S</kbd>
        </MenuOgesi>
        <MenuOgesi disabled={!firma} onClick={() => firma && firmaKaydet(firma.id, { farkli: true })}>
          {t(m("Farklı kaydet…", "Save as…"))} <kbd>Ctrl+Shift+S</kbd>
        </MenuOgesi>
        <MenuOgesi disabled={!firma} onClick={() => firma && firmaKaydet(firma.id, { farkli: true, parolali: true })}>
          {t(m("Parolayla kaydet…", "Save with password…"))}
        </MenuOgesi>
        <MenuOgesi onClick={() => diyalog((b) => <FirmaYoneticisi bitir={b} />)}>{t(m("Firmalar…", "Companies…"))}</MenuOgesi>
        <MenuAyraci />
        <div class="menu-notu">{t(m("Son açılanlar", "Recent files"))}</div>
        {(d.ayarlar.sonAcilanlar ?? []).slice(0, 6).map((s) => (
          <MenuOgesi key={s.yol} title={s.yol} onClick={() => firmaDosyasiAc(s.yol)}>
            {s.ad} <span class="soluk">{t(s.tarihMetni)}</span>
          </MenuOgesi>
        ))}
        <MenuAyraci />
        <div class="menu-notu">{firma?.dosya ?? t(m("Henüz dosyaya kaydedilmedi", "Not saved to a file yet"))}</div>
      </AcilirMenu>
      <label class="firma-secici">
        <select
          data-testid="firma-secici"
          aria-label={t(m("Firma", "Company"))}
          value={d.aktifFirma ?? ""}
          onChange={(e) => firmaSec((e.target as HTMLSelectElement).value)}
        >
          {d.firmalar.map((f) => (
            <option value={f.id} key={f.id}>
              {f.ad}
              {f.vkn ? ` · ${f.vkn}` : ""}
            </option>
          ))}
        </select>
        {firma && (
          <span
            class={firma.kaydedilmedi ? "nokta uyari" : "nokta"}
            data-testid="kayit-noktasi"
            title={
              firma.kaydedilmedi
                ? t(m("Değişiklikler dosyaya kaydedilmedi (veri bu cihazda güvende)", "Changes not saved to a file (data is kept safely on this device)"))
                : t(m("Dosyaya kaydedildi", "Saved to file"))
            }
          >
            {firma.kaydedilmedi ? "●" : ""}
          </span>
        )}
      </label>
      <h1 class="ekran-basligi" data-testid="ekran-basligi">{props.ekranBasligi}</h1>
      {donemVar && (
        <>
          <label>
            <span class="gizli-etiket">{t(m("Dönem", "Period"))}</span>
            <select
              data-testid="donem-secici"
              value={d.aktif ?? ""}
              onChange={(e) => komut("aktif_donem_sec", { id: (e.target as HTMLSelectElement).value }).catch((x) => hataBildir(x))}
            >
              {donemSecenekleri(d.donemler)}
            </select>
          </label>
          <label>
            {t(m("Karşılaştır", "Compare with"))}{" "}
            <select
              data-testid="karsi-secici"
              value={d.karsi ?? ""}
              onChange={(e) => {
                const v = (e.target as HTMLSelectElement).value;
                komut("karsi_donem_sec", { id: v || null }).catch((x) => hataBildir(x));
              }}
            >
              <option value="">{t(m("— yok —", "— none —"))}</option>
              {donemSecenekleri(d.donemler.filter((p) => p.id !== d.aktif))}
            </select>
          </label>
        </>
      )}
      {donemVar && (
        <button data-testid="hesap-bul" title="F5 · Ctrl+F" onClick={hesapBulucuAc}>
          {t(m("Hesap bul", "Find account"))}
        </button>
      )}
      <AcilirMenu etiket={t(m("Çıktı", "Output"))} testid="cikti-menusu" sagda>
        <MenuOgesi disabled={!donemVar} title={donemVar ? undefined : onceYukle} onClick={() => yazdir(d, props.ekranBasligi)}>
          {t(m("Yazdır / PDF", "Print / PDF"))}
        </MenuOgesi>
        <MenuOgesi
          disabled={!donemVar}
          title={donemVar ? undefined : onceYukle}
          onClick={() => {
            const adres = epostaTaslagi(firma?.ad ?? "", aktifDonem(d)?.ad ?? "", null, dil());
            // Only a mailto: link is ever opened from here.
            if (adres.startsWith("mailto:")) window.location.href = adres;
          }}
        >
          {t(m("E-posta taslağı", "E-mail draft"))}
        </MenuOgesi>
        <div class="menu-notu">
          {t(
            m(
              "PDF için yazdırma penceresinde \"PDF olarak kaydet\" seçin. E-posta taslağı ek taşıyamaz — dosyayı kaydedip sürükleyin.",
              "PDF: choose \"Save as PDF\" in the print window. The e-mail draft cannot carry attachments — save the file and drag it in.",
            ),
          )}
        </div>
      </AcilirMenu>
      <AcilirMenu etiket={t(m("Yardım", "Help"))} testid="yardim-menusu" sagda>
        <MenuOgesi onClick={() => diyalog((b) => <Yardim ekran={props.ekranId} baslik={props.ekranBasligi} bitir={b} />)}>
          {t(m("Bu ekran", "This screen"))} <kbd>F1</kbd>
        </MenuOgesi>
        <MenuOgesi onClick={() => diyalog((b) => <Kisayollar bitir={b} />)}>{t(m("Klavye kısayolları", "Keyboard shortcuts"))}</MenuOgesi>
        <MenuOgesi data-testid="yedek-ac" onClick={() => diyalog((b) => <YedekKurtarma bitir={b} />)}>
          {t(m("Yedek ve kurtarma…", "Backup and recovery…"))}
        </MenuOgesi>
      </AcilirMenu>
    </header>
  );
}

function donemSecenekleri(donemler: KabukDurumu["donemler"]) {
  return donemler.map((p) => (
    <option value={p.id} key={p.id}>
      {p.ad}
      {p.demo ? " · DEMO" : ""}
    </option>
  ));
}
