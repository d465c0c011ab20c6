// What each command the screens call answers. The bridge takes its result
// types from here only, and the engine's tests check real answers against
// this table, so a member renamed on either side breaks the build.
import type { DenetimGorunumu, OranlarGorunumu } from "./oranlar";
import type { BilancoGorunumu } from "./bilanco";
import type { DonemKartiGorunumu } from "./donemKarti";
import type { ExcelEkrani } from "./excel";
import type { DosyaIslemSonucu, FirmaSatiri, ParolaDenetimi } from "./firma";
import type { GelirGorunumu } from "./gelir";
import type { DosyaOkumasi, MizanDurumu, MizanEklemeSonucu, YapistirmaOkumasi } from "./iceAktarma";
import type { KabukDurumu } from "./kabuk";
import type { HesapKarti, HesapListesi } from "./hesap";
import type { KarsilastirmaGorunumu } from "./karsilastirma";
import type { NakitAkisGorunumu } from "./nakit";
import type { PanoGorunumu } from "./pano";
import type { AltHesap } from "./tablolar";
import type { KurtarmaListesi, YedekAyari, YedekSonucu } from "./yedek";

export interface KomutCevaplari {
  uygulama_bilgisi: { ad: string; surum: string; kimlik: string; tanim: string };
  kabuk_durumu: KabukDurumu;
  ayar_degistir: null;
  // True when a running long command was asked to stop.
  islem_iptal: boolean;

  // Companies and their files.
  firma_ekle: FirmaSatiri;
  firma_sec: null;
  firma_sil: null;
  firma_onerilen_yol: string;
  firma_kaydet: DosyaIslemSonucu;
  firma_dosyasi_ac: DosyaIslemSonucu;
  parola_denetle: ParolaDenetimi;
  // The window's own file dialogs: null when cancelled.
  pencere_kaydet_diyalogu: string | null;
  pencere_ac_diyalogu: string[] | null;

  // Periods.
  aktif_donem_sec: null;
  karsi_donem_sec: null;
  donem_karti: DonemKartiGorunumu;
  donem_degistir: null;
  donem_satirlari_kaydet: null;
  donem_sil: null;
  ornek_yukle: null;
  ornek_kaldir: null;

  // Statements.
  bilanco_ekrani: BilancoGorunumu;
  gelir_ekrani: GelirGorunumu;
  karsilastirma_ekrani: KarsilastirmaGorunumu;
  oranlar_ekrani: OranlarGorunumu;
  denetim_ekrani: DenetimGorunumu;
  nakit_akis_ekrani: NakitAkisGorunumu;
  pano_ekrani: PanoGorunumu;
  alt_hesaplar: AltHesap[];
  hesap_listesi: HesapListesi;
  hesap_karti: HesapKarti;
  amortisman_hesaplari: null;

  // Excel export; excel_kitabi answers the workbook's bytes.
  excel_ekrani: ExcelEkrani;

  // Import.
  mizan_durumu: MizanDurumu;
  mizan_oku: DosyaOkumasi;
  mizan_sayfa: DosyaOkumasi;
  mizan_esleme: DosyaOkumasi;
  mizan_esleme_uygula: DosyaOkumasi;
  mizan_donem_tut: null;
  mizan_izgara: YapistirmaOkumasi;
  mizan_ekle: MizanEklemeSonucu;

  // Backups and recovery.
  yedek_ayarlari: YedekAyari;
  yedek_ayarla: null;
  yedek_al: YedekSonucu;
  // Null when the weekly backup was not due.
  otomatik_yedek: YedekSonucu | null;
  kurtarma_listesi: KurtarmaListesi;
  kurtarma_listeye_ekle: FirmaSatiri;
  kurtarma_geri_getir: FirmaSatiri;
}

export type KomutAdi = keyof KomutCevaplari;
