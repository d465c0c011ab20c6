// Backup and recovery.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { IkiDilliMetin } from "../../core/hata";
import type { KurtarmaGirdisi, KurtarmaListesi, YedekAyari } from "../../core/gorunumler/yedek";
import { dil, m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";
import { bildir, hataBildir } from "../bildirim";

function GirdiTablosu(props: { girdiler: KurtarmaGirdisi[]; dugme: IkiDilliMetin; eylem: (g: KurtarmaGirdisi) => void }) {
  return (
    <table class="tablo">
      <tbody>
        {props.girdiler.map((g) => (
          <tr key={g.id}>
            <td>{g.id}</td>
            <td>
              {g.donem_sayisi} · {g.donemler.slice(0, 3).join(", ")}
              {g.donemler.length > 3 ? "…" : ""}
            </td>
            <td class="sayi">{t(g.boyutMetni)}</td>
            <td>{t(g.degismeMetni)}</td>
            <td>
              {g.acilabilir ? (
                <button onClick={() => props.eylem(g)}>{t(props.dugme)}</button>
              ) : (
                <span class="soluk"> — {g.not}</span>
              )}
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

export function YedekKurtarma(props: { bitir: (d: null) => void }) {
  const [ayar, setAyar] = useState<YedekAyari | null>(null);
  const [parola, setParola] = useState("");
  const [kurtarma, setKurtarma] = useState<KurtarmaListesi | null>(null);
  const yukle = async () => {
    setAyar(await komut("yedek_ayarlari"));
    setKurtarma(await komut("kurtarma_listesi"));
  };
  useEffect(() => void yukle(), []);
  if (!ayar) return null;
  const kaydet = async (degisen: Partial<YedekAyari> & { parola?: string }) => {
    const yeni = { ...ayar, ...degisen };
    try {
      await komut("yedek_ayarla", {
        otomatik: yeni.otomatik,
        klasor: yeni.klasor,
        parolali: yeni.parolali,
        parola: degisen.parola && degisen.parola.length >= 8 ? degisen.parola : undefined,
      });
      await yukle();
    } catch (e) {
      hataBildir(e);
    }
  };
  const simdi = async () => {
    try {
      const s = await komut("yedek_al");
      bildir(s.mesaj);
      await yukle();
    } catch (e) {
      hataBildir(e);
    }
  };
  const kisaParola = ayar.parolali && !ayar.parolaVar && parola.length < 8;
  return (
    <Diyalog
      baslik={t(m("Yedek ve kurtarma", "Backup and recovery"))}
      altBaslik={t(m("Her şey bu bilgisayarda kalır", "Everything stays on this computer"))}
      bitir={props.bitir}
      genis
      testid="yedek"
    >
      <section>
        <p class="ipucu">
          {t(
            m(
              "Yedek dosyaları başka bir bilgisayarda açılabilir; bu yüzden kilitlenmedikçe şifreli değildir.",
              "Backup files open on another computer, so they are not encrypted unless locked.",
            ),
          )}
        </p>
        <label class="satir">
          <input type="checkbox" checked={ayar.otomatik} onChange={(e) => kaydet({ otomatik: (e.target as HTMLInputElement).checked })} />
          {t(m("7 günde bir kendiliğinden yedekle", "Back up automatically every 7 days"))}
        </label>
        <label class="satir">
          <input type="checkbox" checked={ayar.parolali} onChange={(e) => kaydet({ parolali: (e.target as HTMLInputElement).checked })} />
          {t(m("Yedek dosyalarını parolayla kilitle (AES-256)", "Lock backup files with a password (AES-256)"))}
        </label>
        {ayar.parolali && (
          <label>
            {t(m("Yedek parolası", "Backup password"))}
            <input
              type="password"
              placeholder={t(m("En az 8 karakter", "At least 8 characters"))}
              value={parola}
              onInput={(e) => setParola((e.target as HTMLInputElement).value)}
              onBlur={() => parola.length >= 8 && kaydet({ parola })}
            />
            {parola.length > 0 && parola.length < 8 && <span role="alert">{t(m("En az 8 karakter olmalı.", "At least 8 characters."))}</span>}
            <span class="ipucu">
              {t(
                m(
                  "Parola bu bilgisayarın şifreli deposunda tutulur; haftalık yedek kendiliğinden çalışabilsin diye.",
                  "The password is kept in this computer's encrypted store so the weekly backup can run unattended.",
                ),
              )}
            </span>
          </label>
        )}
        <label>
          {t(m("Klasör", "Folder"))}
          <input value={ayar.klasor} placeholder={ayar.gecerliKlasor} onChange={(e) => kaydet({ klasor: (e.target as HTMLInputElement).value })} />
        </label>
        <button class="birincil" disabled={kisaParola} onClick={simdi} data-testid="simdi-yedekle">
          {t(m("Şimdi yedekle", "Back up now"))}
        </button>
        <p>
          {ayar.son
            ? `${t(m("Son yedek: ", "Last backup: "))}${ayar.sonMetni ? t(ayar.sonMetni) : ""} · ${ayar.sonDosyalar.length} ${t(m("dosya", "files"))}`
            : t(m("Henüz yedek alınmadı.", "No backup taken yet."))}
          {ayar.sonHata ? ` · ${ayar.sonHata}` : ""}
        </p>
      </section>
      {kurtarma && (
        <section>
          <h3>{t(m("Kurtarma", "Recovery"))}</h3>
          {kurtarma.hicYok && <p>{t(m("Veritabanı dosyası bulunamadı.", "No database file found."))}</p>}
          {kurtarma.listedeOkunabilen > 0 && (
            <p>
              {dil() === "en"
                ? `${kurtarma.listedeOkunabilen} companies in your list are on disk and readable.`
                : `Listenizdeki ${kurtarma.listedeOkunabilen} firma diskte ve okunabiliyor.`}
            </p>
          )}
          {kurtarma.listedeYok.length > 0 && (
            <>
              <h4>{t(m("Diskte var ama firma listenizde yok:", "On disk but not in your company list:"))}</h4>
              <GirdiTablosu
                girdiler={kurtarma.listedeYok}
                dugme={m("Listeye ekle", "Add to list")}
                eylem={(g) => komut("kurtarma_listeye_ekle", { id: g.id }).then(yukle, (e) => hataBildir(e))}
              />
            </>
          )}
          {kurtarma.silinenler.length > 0 && (
            <>
              <h4>{t(m("Silinenler (duruyor, geri getirilebilir):", "Deleted (kept, can be restored):"))}</h4>
              <GirdiTablosu
                girdiler={kurtarma.silinenler}
                dugme={m("Geri getir", "Restore")}
                eylem={(g) =>
                  komut("kurtarma_geri_getir", { dosya: g.id }).then(() => {
                    bildir(m("Firma geri getirildi — adını firma yöneticisinden değiştirebilirsiniz.", "Company restored — rename it from the company manager."));
                    return yukle();
                  }, (e) => hataBildir(e))
                }
              />
            </>
          )}
          <p class="ipucu">
            {t(
              m(
                "Veritabanı dosyaları bu kullanıcı hesabına bağlıdır; verinizi başka bilgisayara firma dosyasıyla taşıyın.",
                "The database files are bound to this user account; move data between computers with company files.",
              ),
            )}
          </p>
        </section>
      )}
    </Diyalog>
  );
}
