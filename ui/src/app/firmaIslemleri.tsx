// Company operations as the File menu, the company manager and the keys run
// them: each asks what the engine says it needs (a place, a password, a
// confirmation) and notifies the outcome.
import { komut, masaustuMu } from "../core/kopru";
import { KomutHatasi } from "../core/hata";
import { dil, m, t } from "../core/metin";
import { kabuk } from "../core/durum";
import type { DosyaIslemSonucu } from "../core/gorunumler/firma";
import type { FirmaOzeti } from "../core/gorunumler/kabuk";
import { bildir, hataBildir } from "./bildirim";
import { diyalog } from "./diyalog";
import { MetinSor, Onay, ParolaIste, ParolaKur } from "./diyaloglar/basit";
import { git } from "./gezinti";
import { YeniFirma } from "./diyaloglar/yeniFirma";

const dosyaFiltresi = () => ({
  name: t(m("Dengemat firma dosyası", "Dengemat company file")),
  extensions: ["dengemat", "falvimora"],
});

// A place to save to: the window's own dialog, or a path typed in a browser
// (the engine runs on this computer and writes there).
async function kayitYeriSor(onerilen: string): Promise<string | null> {
  if (masaustuMu())
    return komut("pencere_kaydet_diyalogu", { onerilenAd: onerilen, filtre: dosyaFiltresi() });
  return diyalog<string>((bitir) => (
    <MetinSor
      baslik={t(m("Farklı kaydet", "Save as"))}
      etiket={t(m("Dosya yolu", "File path"))}
      ilk={onerilen}
      dugme={t(m("Kaydet", "Save"))}
      bitir={bitir}
    />
  ));
}

async function acilacakYolSor(): Promise<string | null> {
  if (masaustuMu()) {
    const yollar = await komut("pencere_ac_diyalogu", { filtre: dosyaFiltresi() });
    return yollar && yollar.length === 1 ? yollar[0] : null;
  }
  return diyalog<string>((bitir) => (
    <MetinSor
      baslik={t(m("Firma dosyası aç", "Open company file"))}
      etiket={t(m("Dosya yolu (.dengemat)", "File path (.dengemat)"))}
      dugme={t(m("Aç", "Open"))}
      bitir={bitir}
    />
  ));
}

export async function firmaKaydet(
  firmaId: string,
  secim: { farkli?: boolean; parolali?: boolean } = {},
): Promise<void> {
  try {
    let parola: string | undefined;
    let yol: string | undefined;
    let kilitsiz = false;
    if (secim.parolali) {
      const p = await diyalog<string>((bitir) => <ParolaKur bitir={bitir} />);
      if (p === null) return;
      parola = p;
    }
    if (secim.farkli) {
      const firma = kabuk.durum?.firmalar.find((f) => f.id === firmaId);
      const ilk = firma?.dosya ?? (await komut("firma_onerilen_yol", { id: firmaId }));
      const y = await kayitYeriSor(ilk);
      if (y === null) return;
      yol = y;
    }
    for (;;) {
      const sonuc = await komut("firma_kaydet", { id: firmaId, yol, parola, kilitsiz });
      if (sonuc.durum === "yol_gerekli") {
        const y = await kayitYeriSor(sonuc.yol ?? sonuc.onerilenAd ?? "");
        if (y === null) return;
        yol = y;
        continue;
      }
      if (sonuc.durum === "parola_gerekli") {
        const p = await diyalog<string>((bitir) => (
          <ParolaIste dosya={sonuc.yol ?? ""} mesaj={sonuc.mesaj ? t(sonuc.mesaj) : undefined} bitir={bitir} />
        ));
        if (p === null) return;
        parola = p;
        continue;
      }
      if (sonuc.mesaj) bildir(sonuc.mesaj);
      return;
    }
  } catch (e) {
    hataBildir(e);
  }
}

// A wrong password is told in the password dialog, which stays open for
// another try; every other outcome goes on from here.
function parolaYanlisMi(e: unknown): e is KomutHatasi {
  return e instanceof KomutHatasi && e.metin.tr.startsWith("Parola yanlış");
}

export async function firmaDosyasiAc(verilenYol?: string): Promise<void> {
  const yol = verilenYol ?? (await acilacakYolSor());
  if (yol === null) return;
  let parola: string | undefined;
  let onay = false;
  for (;;) {
    let sonuc: DosyaIslemSonucu;
    try {
      sonuc = await komut("firma_dosyasi_ac", { yol, parola, onay });
    } catch (e) {
      hataBildir(e);
      return;
    }
    if (sonuc.durum === "parola_gerekli") {
      let acilan: DosyaIslemSonucu | null = null;
      const p = await diyalog<string>((bitir) => (
        <ParolaIste
          dosya={yol}
          dene={async (denenen) => {
            try {
              acilan = await komut("firma_dosyasi_ac", { yol, parola: denenen, onay });
              return null;
            } catch (e) {
              if (parolaYanlisMi(e)) return t(e.metin);
              hataBildir(e);
              return null;
            }
          }}
          bitir={bitir}
        />
      ));
      if (p === null || acilan === null) return;
      parola = p;
      sonuc = acilan;
    }
    if (sonuc.durum === "onay_gerekli") {
      const evet = await diyalog<true>((bitir) => (
        <Onay
          baslik={t(sonuc.baslik!)}
          mesaj={t(sonuc.mesaj!)}
          dugme={t(m("Yeniden yükle", "Reload"))}
          bitir={bitir}
        />
      ));
      if (evet === null) return;
      onay = true;
      continue;
    }
    if (sonuc.mesaj) bildir(sonuc.mesaj);
    await kabuk.yenile();
    git(sonuc.ekran === "bilanco" && kabuk.durum?.menu.some((g) => g.ekranlar.some((e) => e.id === "bilanco")) ? "bilanco" : "donemler");
    return;
  }
}

export async function yeniFirmaOlustur(): Promise<void> {
  const girdi = await diyalog<{ ad: string; vkn: string }>((bitir) => <YeniFirma bitir={bitir} />);
  if (girdi === null) return;
  try {
    const firma = await komut("firma_ekle", girdi);
    bildir(m(`"${firma.ad}" firması oluşturuldu.`, `Company "${firma.ad}" created.`));
    await kabuk.yenile();
    git(kabuk.durum?.menu.some((g) => g.ekranlar.some((e) => e.id === "veri")) ? "veri" : "pano");
  } catch (e) {
    hataBildir(e);
  }
}

export async function firmaSil(firma: FirmaOzeti): Promise<void> {
  if ((kabuk.durum?.firmalar.length ?? 0) < 2) return;
  const evet = await diyalog<true>((bitir) => (
    <Onay
      baslik={dil() === "en" ? `Delete "${firma.ad}"?` : `"${firma.ad}" silinsin mi?`}
      mesaj={t(
        m(
          "Firma ve bütün dönemleri bu cihazdan kaldırılır (veritabanı dosyası 'silinenler' klasörüne taşınır). Diske kaydedilmiş dosyalara dokunulmaz.",
          "The company and all its periods are removed from this device (the database file is moved to the 'deleted' folder). Files saved on disk are not touched.",
        ),
      )}
      dugme={t(m("Sil", "Delete"))}
      tehlikeli
      bitir={bitir}
    />
  ));
  if (evet === null) return;
  try {
    await komut("firma_sil", { id: firma.id });
  } catch (e) {
    hataBildir(e);
  }
}

export async function firmaSec(id: string): Promise<void> {
  if (kabuk.durum?.aktifFirma === id) return;
  try {
    await komut("firma_sec", { id });
    await kabuk.yenile();
    git(kabuk.durum && kabuk.durum.donemler.length > 0 ? "donemler" : "pano");
  } catch (e) {
    hataBildir(e);
  }
}
