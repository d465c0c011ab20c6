// The statement screens: balance sheet, income statement (with cost of sales
// and the EBITDA card) and period comparison. Every figure and text comes
// ready from the engine; these only lay it out.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../core/kopru";
import { KomutHatasi } from "../core/hata";
import type { BilancoHesabi } from "../core/gorunumler/bilanco";
import type { FavokKartiGorunumu, SmmGorunumu } from "../core/gorunumler/gelir";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import type { KomutCevaplari } from "../core/gorunumler/komutlar";
import type { AltHesap, Rozet } from "../core/gorunumler/tablolar";
import { m, t } from "../core/metin";

type EkranKomutu = "bilanco_ekrani" | "gelir_ekrani" | "karsilastirma_ekrani";

// Loads a screen's data again whenever the shell state changes.
function useEkranVerisi<A extends EkranKomutu>(komutAdi: A, d: KabukDurumu, arg: Record<string, unknown> = {}) {
  const [veri, setVeri] = useState<KomutCevaplari[A] | null>(null);
  const [hata, setHata] = useState<string | null>(null);
  const anahtar = JSON.stringify(arg);
  useEffect(() => {
    let gecerli = true;
    komut(komutAdi, arg).then(
      (v) => gecerli && (setVeri(v), setHata(null)),
      (e) => gecerli && setHata(e instanceof KomutHatasi ? t(e.metin) : String(e)),
    );
    return () => {
      gecerli = false;
    };
  }, [d, anahtar]);
  return { veri, hata };
}

// The statements' badges and the EBITDA card's, which carry a value and a
// weak mark instead of a kind.
type RozetCipi = { metin: string; tur?: Rozet<string>["tur"]; deger?: string | null; zayif?: boolean };

function Rozetler(props: { rozetler: RozetCipi[] }) {
  return (
    <div class="rozetler">
      {props.rozetler.map((r, i) => (
        <span class={`cip ${r.tur ?? ""} ${r.zayif ? "uyari" : ""}`} key={i}>
          {r.metin}
          {r.deger ? `: ${r.deger}` : ""}
        </span>
      ))}
    </div>
  );
}

function AltHesaplar(props: { kod: string }) {
  const [liste, setListe] = useState<AltHesap[] | null>(null);
  useEffect(() => {
    komut("alt_hesaplar", { kod: props.kod }).then(setListe, () => setListe([]));
  }, [props.kod]);
  if (!liste) return null;
  return (
    <>
      {liste.map((a, i) => (
        <tr class="alt-hesap" key={i} data-hesap={a.kod}>
          <td class="girinti-3">
            {a.kod} {a.ad}
          </td>
          <td class="sayi">{a.tutarMetni}</td>
          <td class="sayi soluk">{[a.borcMetni, a.alacakMetni].filter(Boolean).join(" · ")}</td>
          <td />
        </tr>
      ))}
    </>
  );
}

function HesapSatiri(props: { h: BilancoHesabi; karsiVar: boolean }) {
  const [acik, setAcik] = useState(false);
  const { h } = props;
  return (
    <>
      <tr data-hesap={h.kart ? h.kod : undefined} class={h.ters ? "ters" : ""}>
        <td class="girinti-2">
          {h.acilir ? (
            <button class="acma" aria-expanded={acik} onClick={() => setAcik(!acik)}>
              {acik ? "▾" : "▸"}
            </button>
          ) : (
            <span class="acma-bos" />
          )}
          {h.etiket}
        </td>
        <td class="sayi">{h.tutarMetni}</td>
        <td class="sayi soluk">{h.payMetni}</td>
        {props.karsiVar && <td class="sayi">{h.karsiMetni}</td>}
        {props.karsiVar && <td class="sayi soluk">{h.degisimMetni}</td>}
      </tr>
      {acik && <AltHesaplar kod={h.kod} />}
    </>
  );
}

function Durum(props: { hata: string | null }) {
  return props.hata ? <p role="alert">{props.hata}</p> : <p class="soluk">…</p>;
}

export function Bilanco(props: { d: KabukDurumu }) {
  // Off by default; shown wrong-side balances stay in their own groups.
  const [tersSinifla, setTersSinifla] = useState(false);
  const { veri, hata } = useEkranVerisi("bilanco_ekrani", props.d, { tersBakiyeSinifla: tersSinifla });
  if (!veri) return <Durum hata={hata} />;
  const karsiVar = !!veri.karsi;
  return (
    <section class="ekran" data-testid="ekran-bilanco">
      <Rozetler rozetler={veri.rozetler} />
      <label class="secenek">
        <input
          type="checkbox"
          data-testid="ters-bakiye-sinifla"
          checked={tersSinifla}
          onChange={(e) => setTersSinifla((e.target as HTMLInputElement).checked)}
        />{" "}
        {t(
          m(
            "Ters bakiyeli hesapları karşı tarafta göster (banka kredili mevduat, müşteri ve satıcı avansları)",
            "Show wrong-side balances on the other side (bank overdrafts, customer and supplier advances)",
          ),
        )}
      </label>
      {veri.notlar.map((n, i) => (
        <p class="ipucu" key={i} data-testid="bilanco-notu">
          {n}
        </p>
      ))}
      {veri.ipucu && <p class="ipucu">{veri.ipucu}</p>}
      <div class="taraflar">
        {veri.taraflar.map((taraf) => (
          <table class="tablo tablo-mali" key={taraf.anahtar} data-testid={`taraf-${taraf.anahtar}`}>
            <thead>
              <tr>
                <th>{taraf.baslik}</th>
                <th class="sayi">{veri.sutunlar.tutar}</th>
                <th class="sayi">{veri.sutunlar.pay}</th>
                {karsiVar && <th class="sayi">{veri.sutunlar.karsi ?? ""}</th>}
                {karsiVar && <th class="sayi">{veri.sutunlar.degisim ?? ""}</th>}
              </tr>
            </thead>
            <tbody>
              {taraf.bolumler.map((b) => [
                <tr class="bolum" key={b.anahtar}>
                  <td>{b.etiket}</td>
                  <td class="sayi">{b.tutarMetni}</td>
                  <td class="sayi soluk">{b.payMetni}</td>
                  {karsiVar && <td class="sayi">{b.karsiMetni}</td>}
                  {karsiVar && <td class="sayi soluk">{b.degisimMetni}</td>}
                </tr>,
                ...b.gruplar.map((g) => [
                  <tr class="grup" key={g.anahtar}>
                    <td class="girinti-1">{g.etiket}</td>
                    <td class="sayi">{g.tutarMetni}</td>
                    <td class="sayi soluk">{g.payMetni}</td>
                    {karsiVar && <td class="sayi">{g.karsiMetni}</td>}
                    {karsiVar && <td class="sayi soluk">{g.degisimMetni}</td>}
                  </tr>,
                  ...g.hesaplar.map((h) => <HesapSatiri h={h} karsiVar={karsiVar} key={g.anahtar + h.kod} />),
                ]),
              ])}
              <tr class="toplam">
                <td>{taraf.toplamSatiri.etiket}</td>
                <td class="sayi" data-testid={`toplam-${taraf.anahtar}`}>
                  {taraf.toplamSatiri.tutarMetni}
                </td>
                <td class="sayi soluk">{taraf.toplamSatiri.payMetni}</td>
                {karsiVar && <td class="sayi">{taraf.toplamSatiri.karsiMetni}</td>}
                {karsiVar && <td class="sayi soluk">{taraf.toplamSatiri.degisimMetni}</td>}
              </tr>
            </tbody>
          </table>
        ))}
      </div>
    </section>
  );
}

function SmmSekmesi(props: { smm: SmmGorunumu; alislar: string; setAlislar: (s: string) => void }) {
  const { smm } = props;
  return (
    <div>
      <Rozetler rozetler={smm.rozetler} />
      <label title={smm.alislarGirdisi.baslik}>
        {smm.alislarGirdisi.etiket}
        <input
          value={props.alislar}
          placeholder={smm.alislarGirdisi.yerTutucu}
          onChange={(e) => props.setAlislar((e.target as HTMLInputElement).value)}
          aria-invalid={smm.alislarGirdisi.hata ? true : undefined}
          data-testid="alislar-girdisi"
        />
      </label>
      {smm.alislarGirdisi.hata && (
        <p class="uyari" role="alert">
          {smm.alislarGirdisi.hata}
        </p>
      )}
      <table class="tablo tablo-mali">
        <tbody>
          {[...smm.satirlar, ...smm.faaliyetGiderleri].map((s, i) => (
            <tr key={i} class={s.baslik ? "bolum" : `seviye-${s.seviye}`}>
              <td class={`girinti-${s.seviye}`}>
                {s.ad}
                {s.cipler.map((c) => (
                  <span class="cip" key={c}>
                    {c}
                  </span>
                ))}
                {s.aciklama && <div class="ipucu">{s.aciklama}</div>}
              </td>
              <td class="sayi">{s.baslik ? "" : s.tutarMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {smm.notlar.map((n, i) => (
        <p class="ipucu" key={i}>
          {n}
        </p>
      ))}
    </div>
  );
}

// The depreciation accounts marked for the company, with the trial
// balance's suggestions.
function IsaretliHesaplar(props: { isaretli: FavokKartiGorunumu["isaretli"] }) {
  const i = props.isaretli;
  const [yeni, setYeni] = useState("");
  const kaydet = (liste: string[]) => komut("amortisman_hesaplari", { kodlar: liste });
  return (
    <div>
      <h4>{i.baslik}</h4>
      <div class="rozetler">
        {i.kodlar.map((k) => (
          <span class="cip" key={k}>
            {k}{" "}
            <button class="kucuk" aria-label="×" onClick={() => kaydet(i.kodlar.filter((x) => x !== k))}>
              ×
            </button>
          </span>
        ))}
      </div>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          if (yeni.trim()) void kaydet([...i.kodlar, yeni.trim()]).then(() => setYeni(""));
        }}
      >
        <input value={yeni} placeholder={i.yerTutucu} onInput={(e) => setYeni((e.target as HTMLInputElement).value)} />
        <button type="submit">{i.ekle}</button>
      </form>
      {i.oneriler.length > 0 && (
        <p class="ipucu">
          {i.onerilerBasligi}{" "}
          {i.oneriler.map((o) => (
            <button class="kucuk" key={o.kod} onClick={() => kaydet([...i.kodlar, o.kod])}>
              {o.kod} {o.ad}
            </button>
          ))}
        </p>
      )}
      {i.yardim && <p class="ipucu">{i.yardim}</p>}
    </div>
  );
}

function FavokKarti(props: { favok: FavokKartiGorunumu }) {
  const f = props.favok;
  return (
    <aside class="kart favok" data-testid="favok-karti">
      <h3>{f.baslik}</h3>
      <p class="soluk">{f.altBaslik}</p>
      <p class="buyuk">{f.favokMetni}</p>
      <Rozetler rozetler={f.rozetler} />
      <table class="tablo">
        <tbody>
          {f.tablo.map((s, i) => (
            <tr key={i} data-hesap={s.kod}>
              <td>{s.etiket}</td>
              <td class="sayi">{s.tutarMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {f.yontemAciklama && <p class="ipucu">{f.yontemAciklama}</p>}
      {f.sebep && <p class="uyari">{f.sebep}</p>}
      {f.notlar.map((n, i) => (
        <p class="ipucu" key={i}>
          {n}
        </p>
      ))}
      <IsaretliHesaplar isaretli={f.isaretli} />
    </aside>
  );
}

export function Gelir(props: { d: KabukDurumu }) {
  const [sekme, setSekme] = useState("gelir");
  const [alislar, setAlislar] = useState("");
  // Sent as typed: the engine reads the amount in the user's language.
  const { veri, hata } = useEkranVerisi("gelir_ekrani", props.d, {
    alislar: alislar.trim() === "" ? undefined : alislar,
  });
  if (!veri) return <Durum hata={hata} />;
  const karsiVar = !!veri.karsi;
  return (
    <section class="ekran" data-testid="ekran-gelir">
      <Rozetler rozetler={veri.rozetler} />
      <div role="tablist" class="sekmeler">
        {veri.sekmeler.map((s) => (
          <button role="tab" key={s.anahtar} aria-selected={sekme === s.anahtar} title={s.altBaslik} onClick={() => setSekme(s.anahtar)}>
            {s.baslik}
          </button>
        ))}
      </div>
      <div class="gelir-duzeni">
        <div>
          {sekme === "gelir" ? (
            <table class="tablo tablo-mali" data-testid="gelir-tablosu">
              <thead>
                <tr>
                  <th>{veri.gelir.sutunlar.kalem}</th>
                  <th class="sayi">{veri.gelir.sutunlar.donem}</th>
                  <th class="sayi">{veri.gelir.sutunlar.pay}</th>
                  {karsiVar && <th class="sayi">{veri.gelir.sutunlar.karsi}</th>}
                  {karsiVar && <th class="sayi">{veri.gelir.sutunlar.karsiPay}</th>}
                </tr>
              </thead>
              <tbody>
                {veri.gelir.satirlar.map((s) => [
                  <tr key={s.anahtar} class={s.tur === "ara" ? "toplam" : "bolum"}>
                    <td>{s.etiket}</td>
                    <td class="sayi">{s.tutarMetni}</td>
                    <td class="sayi soluk">{s.payMetni}</td>
                    {karsiVar && <td class="sayi">{s.karsiMetni}</td>}
                    {karsiVar && <td class="sayi soluk">{s.karsiPayMetni}</td>}
                  </tr>,
                  ...(s.tur === "kalem" ? s.hesaplar : []).map((h) => (
                    <tr key={s.anahtar + h.kod} data-hesap={h.kart ? h.kod : undefined}>
                      <td class="girinti-2">{h.etiket}</td>
                      <td class="sayi">{h.tutarMetni}</td>
                      <td class="sayi soluk">{h.payMetni}</td>
                      {karsiVar && <td class="sayi">{h.karsiMetni}</td>}
                      {karsiVar && <td class="sayi soluk">{h.karsiPayMetni}</td>}
                    </tr>
                  )),
                ])}
              </tbody>
            </table>
          ) : (
            <SmmSekmesi smm={veri.smm} alislar={alislar} setAlislar={setAlislar} />
          )}
        </div>
        <FavokKarti favok={veri.favok} />
      </div>
    </section>
  );
}

export function Karsilastirma(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("karsilastirma_ekrani", props.d);
  if (!veri) return <Durum hata={hata} />;
  if (veri.durum !== "hazir") {
    const secenekler = veri.durum === "secim" ? veri.secenekler : [];
    return (
      <section class="ekran" data-testid="ekran-karsilastirma">
        <p>{veri.mesaj}</p>
        {secenekler.length > 0 && (
          <div class="eylemler">
            {secenekler.map((s) => (
              <button key={s.id} onClick={() => komut("karsi_donem_sec", { id: s.id })}>
                {s.ad}
              </button>
            ))}
          </div>
        )}
      </section>
    );
  }
  return (
    <section class="ekran" data-testid="ekran-karsilastirma">
      {veri.uyari && <p class="uyari">{veri.uyari}</p>}
      {veri.tablolar.map((tb) => (
        <div key={tb.anahtar}>
          <h3>{tb.baslik}</h3>
          <table class="tablo tablo-mali">
            <thead>
              <tr>
                <th>{tb.sutunlar.ad}</th>
                <th class="sayi">{tb.sutunlar.onceki}</th>
                <th class="sayi">{tb.sutunlar.simdiki}</th>
                <th class="sayi">{tb.sutunlar.fark}</th>
                <th class="sayi">{tb.sutunlar.degisim}</th>
                <th class="sayi">{tb.sutunlar.dikeyOnceki}</th>
                <th class="sayi">{tb.sutunlar.dikeySimdiki}</th>
              </tr>
            </thead>
            <tbody>
              {tb.satirlar.map((s) => (
                <tr key={s.anahtar} class={`seviye-${s.seviye}`}>
                  <td class={`girinti-${s.seviye}`}>{s.ad}</td>
                  <td class="sayi">{s.oncekiMetni}</td>
                  <td class="sayi">{s.simdikiMetni}</td>
                  <td class="sayi">{s.farkMetni}</td>
                  <td class="sayi">{s.degisimMetni}</td>
                  <td class="sayi soluk">{s.dikeyOncekiMetni}</td>
                  <td class="sayi soluk">{s.dikeySimdikiMetni}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      ))}
    </section>
  );
}

export const tabloYardimlari = {
  bilanco: m(
    "Bilanço, etkin dönemin mizanından ana hesap bakiyeleriyle kurulur. Grupları ▸ ile açıp alt hesapları görebilirsiniz. Karşılaştırma dönemi seçiliyse yanında önceki tutar ve değişim görünür. Kapanmamış 6-7 sınıfı sonucu dönem kârı olarak özkaynaklara eklenir.",
    "The balance sheet is built from the active period's main-account balances. Open a group with ▸ to see its sub-accounts. With a comparison period, its amount and the change appear beside. An unclosed class 6–7 result is added to equity as the period result.",
  ),
  gelir: m(
    "Gelir tablosu 6. sınıf hesaplardan kurulur; SMM sekmesi satılan malın maliyetini, FAVÖK kartı faaliyet kârına amortismanı ekleyerek hesaplar. Amortisman hesaplarını kartta işaretleyin.",
    "The income statement is built from class 6 accounts; the cost-of-sales tab works out the cost of goods sold and the EBITDA card adds depreciation to operating profit. Mark the depreciation accounts on the card.",
  ),
  karsilastirma: m(
    "İki dönemi yan yana koyar: fark, değişim yüzdesi ve her dönemin kendi toplamına oranı (dikey analiz). Karşılaştırma dönemini başlıktaki seçiciden seçin.",
    "Puts two periods side by side: the difference, the change and each period's shares of its own total (vertical analysis). Choose the comparison period in the header.",
  ),
};
