// The cash-flow statement between two periods the user picks (by default
// the active period and the one it starts from). A line with accounts opens
// to list them; an account's code opens its card.
import { Fragment } from "preact";
import { useState } from "preact/hooks";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { NakitAkisGorunumu, NakitSatiri } from "../../core/gorunumler/nakit";
import { hesapKartiAc } from "../../app/diyaloglar/hesapKarti";
import { Durum, useEkranVerisi } from "../tablolar/ortak";

type Secim = { onceki?: string; simdiki?: string };

function Satir(props: { s: NakitSatiri; acik: boolean; degistir: () => void }) {
  const { s, acik } = props;
  const acilir = s.hesaplar.length > 0;
  return (
    <>
      <tr class={`seviye-${s.seviye}`} data-satir={s.id}>
        <td class={`girinti-${s.seviye}`}>
          {acilir ? (
            <button class="acma" aria-expanded={acik} onClick={props.degistir}>
              <span class="ok" aria-hidden="true">
                {acik ? "▾" : "▸"}
              </span>
              {s.ad}
            </button>
          ) : (
            s.ad
          )}
        </td>
        <td />
        <td />
        <td class="sayi">{s.etkiMetni}</td>
      </tr>
      {acik &&
        s.hesaplar.map((h) => (
          <tr key={h.kod} class="nakit-hesabi" data-hesap={h.kod}>
            <td class={`girinti-${s.seviye + 1}`}>
              <button class="kod" onClick={() => hesapKartiAc(h.kod)}>
                {h.kod}
              </button>{" "}
              {h.ad.startsWith(h.kod) ? h.ad.slice(h.kod.length).trimStart() : h.ad}
            </td>
            <td class="sayi">{h.oncekiMetni}</td>
            <td class="sayi">{h.simdikiMetni}</td>
            <td class="sayi">{h.etkiMetni}</td>
          </tr>
        ))}
    </>
  );
}

function Tablo(props: { tablo: NonNullable<NakitAkisGorunumu["tablo"]> }) {
  const { tablo } = props;
  const [acik, setAcik] = useState<ReadonlySet<string>>(new Set());
  const degistir = (id: string) =>
    setAcik((a) => {
      const yeni = new Set(a);
      if (!yeni.delete(id)) yeni.add(id);
      return yeni;
    });
  return (
    <>
      <h3 class="tablo-basligi">
        {tablo.baslik} <span class="soluk">{tablo.altBaslik}</span>
      </h3>
      <table class="tablo tablo-mali" data-testid="nakit-tablosu">
        <thead>
          <tr>
            {tablo.sutunlar.map((s, i) => (
              <th key={i} scope="col" class={i ? "sayi" : ""}>
                {s}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {tablo.bolumler.map((b) => (
            <Fragment key={b.id}>
              <tr class="bolum">
                <td colSpan={4}>{b.ad}</td>
              </tr>
              {b.satirlar.map((s) => (
                <Satir key={`${b.id}-${s.id}`} s={s} acik={acik.has(`${b.id}-${s.id}`)} degistir={() => degistir(`${b.id}-${s.id}`)} />
              ))}
            </Fragment>
          ))}
          {tablo.toplamlar.map((t, i) => (
            <tr key={i} class={`toplam ${t.tur}`} data-toplam={t.tur.split(" ")[0]}>
              <td>{t.ad}</td>
              <td class="sayi">{t.oncekiMetni}</td>
              <td class="sayi">{t.simdikiMetni}</td>
              <td class="sayi">{t.etkiMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p class="ipucu">{tablo.dipnot}</p>
    </>
  );
}

export function NakitAkis(props: { d: KabukDurumu }) {
  const [secim, setSecim] = useState<Secim>({});
  const { veri, hata } = useEkranVerisi("nakit_akis_ekrani", props.d, secim);
  if (!veri) return <Durum hata={hata} />;
  if (veri.yetersiz)
    return (
      <section class="ekran" data-testid="ekran-nakit">
        <h2>{veri.yetersiz.baslik}</h2>
        <p>{veri.yetersiz.metin}</p>
      </section>
    );
  const d = veri.donemler!;
  const sec = (alan: keyof Secim, id: string) => setSecim({ onceki: d.onceki, simdiki: d.simdiki, [alan]: id });
  return (
    <section class="ekran" data-testid="ekran-nakit">
      <h2>{veri.baslik}</h2>
      <div class="kart">
        <h3>{d.baslik}</h3>
        <p class="soluk">{d.altBaslik}</p>
        <div class="nakit-secimi">
          {(["onceki", "simdiki"] as const).map((alan) => (
            <label key={alan}>
              {alan === "onceki" ? d.oncekiEtiket : d.simdikiEtiket}
              <select data-testid={`nakit-${alan}`} value={d[alan]} onChange={(e) => sec(alan, (e.target as HTMLSelectElement).value)}>
                {d.secenekler.map((o) => (
                  <option key={o.id} value={o.id}>
                    {o.ad}
                  </option>
                ))}
              </select>
            </label>
          ))}
        </div>
        <div class="rozetler" data-testid="nakit-cipleri">
          {veri.cipler.map((c, i) => (
            <span key={i} class={`cip ${c.tur}`}>
              {c.metin ? `${c.etiket}: ${c.metin}` : c.etiket}
            </span>
          ))}
        </div>
      </div>
      {veri.ayni && (
        <div role="alert">
          <strong>{veri.ayni.baslik}</strong>
          <p>{veri.ayni.metin}</p>
        </div>
      )}
      {veri.tablo && <Tablo tablo={veri.tablo} />}
      {veri.nakitHesaplari && (
        <>
          <h3 class="tablo-basligi">{veri.nakitHesaplari.baslik}</h3>
          <table class="tablo tablo-mali">
            <thead>
              <tr>
                {veri.nakitHesaplari.sutunlar.map((s, i) => (
                  <th key={i} scope="col" class={i ? "sayi" : ""}>
                    {s}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {veri.nakitHesaplari.satirlar.map((h) => (
                <tr key={h.kod}>
                  <td>{h.ad}</td>
                  <td class="sayi">{h.oncekiMetni}</td>
                  <td class="sayi">{h.simdikiMetni}</td>
                  <td class="sayi">{h.degisimMetni}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
      {veri.notlar.liste.length > 0 && (
        <>
          <h3 class="tablo-basligi">{veri.notlar.baslik}</h3>
          <ul data-testid="nakit-notlari">
            {veri.notlar.liste.map((n, i) => (
              <li key={i}>{n}</li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}
