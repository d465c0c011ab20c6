// The "From file" tab: what was recognised, the column mapping the user may
// change, the file itself with the mapped fields marked, and the rows.
import { komut } from "../../core/kopru";
import { m, t } from "../../core/metin";
import { SatirOnizlemesi } from "./SatirOnizlemesi";
import type { DosyaOkumasi, TespitPaneli } from "../../core/gorunumler/iceAktarma";

type Degistir = (yeni: Promise<DosyaOkumasi>) => void;

export function DosyaSekmesi(p: { o: DosyaOkumasi; degistir: Degistir }) {
  const { o, degistir } = p;
  return (
    <div class="ice-aktarma" data-testid="dosya-okumasi">
      <h2 class="dosya-adi">{o.dosya}</h2>
      <div class="rozetler">
        <span class="cip" data-testid="baslik-rozeti">
          {t(o.rozet)}
        </span>
        {o.sayfalar.length > 1 && (
          <label>
            {t(m("Sayfa", "Sheet"))}{" "}
            <select
              data-testid="sayfa-secimi"
              value={o.sayfa}
              onChange={(e) => degistir(komut("mizan_sayfa", { sayfa: (e.target as HTMLSelectElement).value }))}
            >
              {o.sayfalar.map((s) => (
                <option key={s}>{s}</option>
              ))}
            </select>
          </label>
        )}
      </div>
      <p class="ipucu">
        {t(
          m(
            "Logo, Mikro, Luca, Zirve, Netsis, ETA, QuickBooks, Xero çıktıları sütun adlarından tanınır. Aşağıdan istediğiniz sütunu değiştirin; aynı başlıklı sonraki dosyada eşleme hatırlanır.",
            "Logo, Mikro, Luca, Zirve, Netsis, ETA, QuickBooks, Xero exports are recognised by column names. Change any column below; the mapping is remembered for the next file with the same headers.",
          ),
        )}
      </p>
      {o.onerilenYol === "mali-tablo" && (
        <p class="uyari" role="alert" data-testid="mali-tablo-uyarisi">
          {t(
            m(
              "Bu dosya mizan değil, bilanço / gelir tablosu görünüyor; satırları mizan olarak eklemeden önce kontrol edin.",
              "This looks like a balance sheet / income statement, not a trial balance; check the rows before adding them as a trial balance.",
            ),
          )}
        </p>
      )}
      <Tespit t_={o.tespit} degistir={degistir} />
      <EslemeTablosu o={o} degistir={degistir} />
      {o.eksik.map((e, i) => (
        <p class="uyari" role="alert" key={i}>
          {t(e)}
        </p>
      ))}
      <DosyaGorunumu g={o.dosyaGorunumu} />
      <SatirOnizlemesi o={o.onizleme} hatalar={o.hatalar} />
    </div>
  );
}

function Tespit(p: { t_: TespitPaneli; degistir: Degistir }) {
  const d = p.t_;
  const yuzde = Math.round(d.guven * 100);
  return (
    <div class="kart tespit" data-testid="tespit">
      <dl>
        <dt>{t(m("Kaynak program", "Source program"))}</dt>
        <dd data-testid="kaynak-program">{t(d.programAdi)}</dd>
        <dt>{t(m("Sütun düzeni", "Column layout"))}</dt>
        <dd>{d.duzenAdi ? t(d.duzenAdi) : t(m("tanınmadı", "not recognised"))}</dd>
        <dt>{t(m("Güven", "Confidence"))}</dt>
        <dd>
          <span class="guven-cubugu" aria-hidden="true">
            <span style={{ width: `${yuzde}%` }} />
          </span>{" "}
          {t(d.guvenMetni)}
        </dd>
        <dt>{t(m("Uygulanan eşleme", "Applied mapping"))}</dt>
        <dd data-testid="uygulanan-esleme">{t(d.uygulanan)}</dd>
      </dl>
      <div class="rozetler">
        {d.dogrulama && <span class="cip">{t(d.dogrulama)}</span>}
        {d.uyusma && <span class="cip">{t(d.uyusma)}</span>}
        {d.otomatik && <span class="cip iyi">{t(m("Otomatik uygulandı", "Applied automatically"))}</span>}
      </div>
      <div class="dugmeler">
        {d.imzaEslemesiUygulanabilir && (
          <button data-testid="imza-eslemesi" onClick={() => p.degistir(komut("mizan_esleme_uygula", { kaynak: "program" }))}>
            {t(m("İmzanın eşlemesini uygula", "Apply the signature's mapping"))}
          </button>
        )}
        {d.genelEslemeUygulanabilir && (
          <button data-testid="genel-esleme" onClick={() => p.degistir(komut("mizan_esleme_uygula", { kaynak: "genel" }))}>
            {t(m("Genel eşlemeyi uygula", "Apply the generic mapping"))}
          </button>
        )}
      </div>
      {d.notlar.map((n, i) => (
        <p class="ipucu" key={i}>
          {t(n)}
        </p>
      ))}
      {d.kanit && <p class="soluk">{t(d.kanit)}</p>}
    </div>
  );
}

function EslemeTablosu(p: { o: DosyaOkumasi; degistir: Degistir }) {
  const { o } = p;
  return (
    <table class="tablo" data-testid="esleme">
      <thead>
        <tr>
          <th>{t(m("Alan", "Field"))}</th>
          <th>{t(m("Dosyanızdaki sütun", "Column in your file"))}</th>
          <th class="sayi">{t(m("Güven", "Confidence"))}</th>
          <th>{t(m("Neden", "Reason"))}</th>
        </tr>
      </thead>
      <tbody>
        {o.alanlar.map((a) => (
          <tr key={a.alan} data-alan={a.alan}>
            <td>{t(a.etiket)}</td>
            <td>
              <select
                data-testid={`esleme-${a.alan}`}
                aria-label={`${t(a.etiket)} — ${t(m("dosyanızdaki sütun", "column in your file"))}`}
                value={a.sutun === null ? "" : String(a.sutun)}
                onChange={(e) => {
                  const v = (e.target as HTMLSelectElement).value;
                  p.degistir(komut("mizan_esleme", { alan: a.alan, sutun: v === "" ? null : Number(v) }));
                }}
              >
                <option value="">{t(m("— dosyada yok —", "— not in file —"))}</option>
                {o.secenekler.map((s) => (
                  <option key={s.sutun} value={String(s.sutun)}>
                    {t(s.etiket)}
                  </option>
                ))}
              </select>
            </td>
            <td class="sayi">{a.sutun === null ? "" : t(a.guvenMetni)}</td>
            <td class="soluk">{t(a.neden)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function DosyaGorunumu(p: { g: DosyaOkumasi["dosyaGorunumu"] }) {
  const { g } = p;
  return (
    <details class="dosya-gorunumu" open>
      <summary>{t(g.baslik)}</summary>
      <div class="kaydirma">
        <table class="tablo sik" data-testid="dosya-gorunumu">
          <thead>
            <tr>
              <th>#</th>
              {g.sutunlar.map((s, i) => (
                <th key={i}>{t(s)}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {g.satirlar.map((satir, i) => (
              <tr key={i} class={i === g.baslikSatiri ? "baslik-satiri" : undefined}>
                <td class="soluk">{g.satirNumaralari[i] ?? i + 1}</td>
                {g.sutunlar.map((_, j) => (
                  <td key={j}>{satir[j] ?? ""}</td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {g.toplamSatir > g.satirlar.length && (
        <p class="soluk">
          {t(m(`İlk ${g.satirlar.length} satır gösteriliyor (toplam ${t(g.toplamSatirMetni)}).`, `First ${g.satirlar.length} rows shown (${t(g.toplamSatirMetni)} in all).`))}
        </p>
      )}
    </details>
  );
}
