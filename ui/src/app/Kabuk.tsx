// The workspace shell: side bar, header, the current screen, status bar,
// dialogs, context menus, notifications and the window-wide keys.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../core/kopru";
import { KomutHatasi } from "../core/hata";
import { aktifDonem, aktifFirma, kabuk, useKabuk } from "../core/durum";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import { m, t } from "../core/metin";
import { bildir, bildirimYazisi, hataBildir, useBildirim } from "./bildirim";
import { IlerlemeCubugu } from "./IlerlemeCubugu";
import { Baslik } from "./Baslik";
import { diyalog, diyalogAcikMi, DiyalogYeri, useDiyalogAcik, ustDiyaloguKapat } from "./diyalog";
import { Yardim } from "./diyaloglar/yardim";
import { hesapBulucuAc, hesapKartiAc } from "./diyaloglar/hesapKarti";
import { ekranBilesenleri } from "./ekranKaydi";
import { firmaDosyasiAc, firmaKaydet, yeniFirmaOlustur } from "./firmaIslemleri";
import { gecerliEkran, git, useEkran } from "./gezinti";
import { Menu } from "./Menu";
import { donemKartiAc, donemSilSor } from "../ekranlar/Donemler";

interface BaglamOgesi {
  etiket?: string;
  eylem?: () => void;
  pasif?: boolean;
}

function ekranBasligi(d: KabukDurumu, id: string): string {
  for (const g of d.menu) for (const e of g.ekranlar) if (e.id === id) return t(e.etiket);
  return "";
}

// Moves to the next (or previous) tab of the topmost dialog, else of the main area.
function sekmeDegistir(geri: boolean): void {
  const diyaloglar = document.querySelectorAll(".perde");
  const kapsam = diyaloglar.length ? diyaloglar[diyaloglar.length - 1] : document.querySelector("main");
  const sekmeler = [...(kapsam?.querySelectorAll<HTMLButtonElement>('[role="tablist"] [role="tab"]') ?? [])];
  if (!sekmeler.length) return;
  const i = sekmeler.findIndex((s) => s.getAttribute("aria-selected") === "true");
  const n = (i + (geri ? -1 : 1) + sekmeler.length) % sekmeler.length;
  sekmeler[n].click();
  sekmeler[n].focus();
}

// The account code under the mouse, for F9 when the focus is elsewhere.
let fareninHesabi: string | null = null;

function odaktakiHesap(): string | null {
  const odak = document.activeElement as HTMLElement | null;
  return odak?.closest<HTMLElement>("[data-hesap]")?.dataset.hesap ?? fareninHesabi;
}

function klavye(e: KeyboardEvent): void {
  const d = kabuk.durum;
  if (!d) return;
  const ctrl = e.ctrlKey || e.metaKey;
  const firma = d.aktifFirma;
  let islendi = true;
  if (e.key === "F9") {
    const hesap = odaktakiHesap();
    if (hesap) hesapKartiAc(hesap);
  } else if (e.key === "F5") {
    // Inside dialogs F5 belongs to the dialog (the card's own finder).
    if (!diyalogAcikMi() && d.donemler.length > 0) hesapBulucuAc();
  } else if (e.key === "F1") {
    void diyalog((b) => <Yardim ekran={gecerliEkran()} baslik={ekranBasligi(d, gecerliEkran())} bitir={b} />);
  } else if (ctrl && e.key === "Tab") {
    sekmeDegistir(e.shiftKey);
  } else if ((e.altKey && (e.key === "c" || e.key === "C")) || e.key === "Escape") {
    islendi = ustDiyaloguKapat();
  } else if (diyalogAcikMi()) {
    islendi = false;
  } else if (ctrl && e.shiftKey && (e.key === "S" || e.key === "s")) {
    if (firma) void firmaKaydet(firma, { farkli: true });
  } else if ((ctrl && (e.key === "s" || e.key === "S")) || (e.altKey && (e.key === "s" || e.key === "S"))) {
    if (firma) void firmaKaydet(firma);
  } else if (ctrl && (e.key === "o" || e.key === "O")) {
    void firmaDosyasiAc();
  } else if (ctrl && (e.key === "n" || e.key === "N")) {
    void yeniFirmaOlustur();
  } else if (ctrl && (e.key === "f" || e.key === "F") && d.aktif) {
    hesapBulucuAc();
  } else {
    islendi = false;
  }
  if (islendi) e.preventDefault();
}

export function Kabuk() {
  const d = useKabuk();
  const ekran = useEkran();
  const bildirim = useBildirim();
  const [baglam, setBaglam] = useState<{ x: number; y: number; ogeler: BaglamOgesi[] } | null>(null);
  const [ipucu, setIpucu] = useState<string | null>(null);
  const [hata, setHata] = useState<string | null>(null);
  const [surum, setSurum] = useState<string | null>(null);
  const diyalogAcik = useDiyalogAcik();

  useEffect(() => {
    kabuk
      .yenile()
      .then(() => {
        // With periods the statements open first; without, the dashboard.
        const k = kabuk.durum;
        if (k && k.donemler.length > 0 && k.menu.some((g) => g.ekranlar.some((e) => e.id === "bilanco"))) git("bilanco");
        void komut("otomatik_yedek").then(
          (s) => s && bildir(s.mesaj),
          (e) => hataBildir(e),
        );
      })
      .catch((e) => setHata(e instanceof KomutHatasi ? t(e.metin) : String(e)));
    komut("uygulama_bilgisi").then((b) => setSurum(b.surum), () => undefined);
    kabuk.olaylariBaslat();
    window.addEventListener("keydown", klavye);
    const kapat = () => setBaglam(null);
    window.addEventListener("click", kapat);
    return () => {
      window.removeEventListener("keydown", klavye);
      window.removeEventListener("click", kapat);
    };
  }, []);

  if (hata)
    return (
      <p role="alert" data-testid="hata" class="acilis-hatasi">
        {hata}
      </p>
    );
  if (!d) return <p class="yukleniyor">Dengemat…</p>;

  // A screen that needs a period falls back to the dashboard without one.
  const tanim = d.menu.flatMap((g) => g.ekranlar).find((e) => e.id === ekran);
  const gosterilen = tanim && tanim.etkin && ekranBilesenleri[ekran] ? ekran : "pano";
  const Ekran = ekranBilesenleri[gosterilen];
  const baslik = ekranBasligi(d, gosterilen);
  const firma = aktifFirma(d);
  const donem = aktifDonem(d);

  const sagTik = (e: MouseEvent) => {
    const hedef = e.target as HTMLElement;
    const hesap = hedef.closest<HTMLElement>("[data-hesap]")?.dataset.hesap;
    const donemId = hedef.closest<HTMLElement>("[data-donem]")?.dataset.donem;
    const ogeler: BaglamOgesi[] = [];
    if (hesap) {
      ogeler.push(
        { etiket: t(m(`${hesap} hesap kartını aç (F9)`, `Open account card of ${hesap} (F9)`)), eylem: () => hesapKartiAc(hesap) },
        {
          etiket: t(m("Hesap kodunu kopyala", "Copy account code")),
          eylem: () => navigator.clipboard?.writeText(hesap).then(() => bildir(m("Kopyalandı", "Copied"))),
        },
        {},
        { etiket: t(m("Hesap bulucu (F5)", "Account finder (F5)")), eylem: hesapBulucuAc },
      );
    } else if (donemId) {
      const p = d.donemler.find((x) => x.id === donemId);
      if (!p) return;
      ogeler.push(
        {
          etiket: t(m("Analizde kullan", "Use in analysis")),
          pasif: donemId === d.aktif,
          eylem: () => void komut("aktif_donem_sec", { id: donemId }),
        },
        { etiket: t(m("Dönem kartını aç", "Open period card")), eylem: () => donemKartiAc(donemId) },
        { etiket: t(m("Mizanı düzenle", "Edit trial balance")), eylem: () => donemKartiAc(donemId, "mizan") },
        {},
        { etiket: t(m("Dönemi sil…", "Delete period…")), eylem: () => void donemSilSor(p) },
      );
    } else return;
    e.preventDefault();
    setBaglam({ x: e.clientX, y: e.clientY, ogeler });
  };

  const fareUzerinde = (e: MouseEvent) => {
    fareninHesabi = (e.target as HTMLElement).closest<HTMLElement>("[data-hesap]")?.dataset.hesap ?? null;
    const el = (e.target as HTMLElement).closest<HTMLElement>("[data-ipucu], [title]");
    setIpucu(el?.dataset.ipucu ?? el?.getAttribute("title") ?? null);
  };

  return (
    <div
      class="kabuk"
      style={{ "--vurgu": firma?.renk || "#1f7a5c" }}
      onContextMenu={sagTik}
      onMouseOver={fareUzerinde}
    >
      <aside class="yan" inert={diyalogAcik}>
        <div class="marka">
          <strong data-testid="urun-adi">Dengemat</strong>
          <small>{t(d.urunSatiri)}</small>
        </div>
        <Menu gruplar={d.menu} secili={gosterilen} />
        <div class="yan-alt">
          <select
            aria-label={t(m("Dil", "Language"))}
            data-testid="dil-secici"
            value={d.ayarlar.dil}
            onChange={(e) => komut("ayar_degistir", { dil: (e.target as HTMLSelectElement).value })}
          >
            <option value="tr">Türkçe</option>
            <option value="en">English</option>
          </select>
          <select
            aria-label={t(m("Tema", "Theme"))}
            data-testid="tema-secici"
            value={d.ayarlar.tema}
            onChange={(e) => komut("ayar_degistir", { tema: (e.target as HTMLSelectElement).value })}
          >
            <option value="sistem">{t(m("Sistem", "System"))}</option>
            <option value="acik">{t(m("Açık", "Light"))}</option>
            <option value="koyu">{t(m("Koyu", "Dark"))}</option>
          </select>
          <div class="depo-rozeti">{t(d.depo.rozet)}</div>
          {surum && (
            <div class="soluk" data-testid="surum">
              {t(m("Sürüm", "Version"))} {surum}
            </div>
          )}
        </div>
      </aside>
      <div class="govde" inert={diyalogAcik}>
        <Baslik d={d} ekranBasligi={baslik} ekranId={gosterilen} />
        {d.ornekVar && (
          <div class="ornek-bandi" data-testid="ornek-bandi">
            {t(d.ornekBandi)}
          </div>
        )}
        <div class="yazdirma-basligi">
          {firma?.ad} — {baslik} {donem ? `${donem.ad}${donem.demo ? " · DEMO" : ""}` : ""} · Dengemat ·{" "}
          {new Date().toLocaleDateString()}
        </div>
        <main>
          <Ekran d={d} />
          <p class="bilgi-satiri">{t(d.bilgiSatiri)}</p>
        </main>
        <footer class="durum-cubugu">
          <span class="ipucu-alani">{ipucu ?? t(m("Yardım için F1'e basın", "For help, press F1"))}</span>
          {firma && (
            <span>
              <span class="renk-rozet" style={{ background: firma.renk || "var(--vurgu)" }} /> {firma.ad}
              {firma.vkn ? ` · ${firma.vkn}` : ""}
              {firma.kaydedilmedi && (
                <span class="nokta uyari" title={t(m("Değişiklikler dosyaya kaydedilmedi", "Changes not saved to a file"))}>
                  {" "}
                  ●
                </span>
              )}
            </span>
          )}
          {donem && <span data-testid="durum-donem">{donem.ad + (donem.demo ? " · DEMO" : "")}</span>}
          <span>{t(d.depo.isaret)}</span>
        </footer>
      </div>
      {baglam && (
        <div class="baglam-menusu" role="menu" style={{ left: baglam.x, top: baglam.y }}>
          {baglam.ogeler.map((o, i) =>
            o.etiket ? (
              <button key={i} role="menuitem" disabled={o.pasif} onClick={() => { setBaglam(null); o.eylem?.(); }}>
                {o.etiket}
              </button>
            ) : (
              <hr key={i} role="separator" />
            ),
          )}
        </div>
      )}
      <DiyalogYeri />
      <IlerlemeCubugu />
      {bildirim && (
        <div class="bildirim" role="status" data-testid="bildirim">
          {bildirimYazisi(bildirim)}
        </div>
      )}
    </div>
  );
}
