// The balance sheet: two sides of sections, groups that fold, and accounts
// that open to their sub-accounts. With a comparison period the sides stand
// one above the other, so the names keep their room beside the extra columns.
import { useEffect, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { BilancoHesabi } from "../../core/gorunumler/bilanco";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { AltHesap } from "../../core/gorunumler/tablolar";
import { m, t } from "../../core/metin";
import { aramaHali } from "../../core/arama";
import { AramaKutusu } from "../../app/aramaKutusu";
import { bilancoSuz } from "./arama";
import { AramaSonucu, Durum, KatlamaDugmesi, Rozetler, useEkranVerisi, useKatlama } from "./ortak";

// A sub-account's amount under the amount header; its debit and credit
// totals beside its name, and empty cells under the other headers.
function AltHesaplar(props: { kod: string; karsiVar: boolean }) {
  const [liste, setListe] = useState<AltHesap[] | null>(null);
  useEffect(() => {
    komut("alt_hesaplar", { kod: props.kod }).then(setListe, () => setListe([]));
  }, [props.kod]);
  if (!liste) return null;
  return (
    <>
      {liste.map((a, i) => {
        const toplamlar = [a.borcMetni, a.alacakMetni].filter(Boolean).join(" · ");
        return (
          <tr class="alt-hesap" key={i} data-hesap={a.kod}>
            <td class="girinti-3">
              {a.kod} {a.ad}
              {toplamlar && <span class="alt-toplamlar"> · {toplamlar}</span>}
            </td>
            <td class="sayi">{a.tutarMetni}</td>
            <td />
            {props.karsiVar && <td />}
            {props.karsiVar && <td />}
          </tr>
        );
      })}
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
            <KatlamaDugmesi sinif="acma" acik={acik} degistir={() => setAcik(!acik)}>
              {h.etiket}
            </KatlamaDugmesi>
          ) : (
            <>
              <span class="acma-bos" />
              {h.etiket}
            </>
          )}
        </td>
        <td class="sayi">{h.tutarMetni}</td>
        <td class="sayi soluk">{h.payMetni}</td>
        {props.karsiVar && <td class="sayi">{h.karsiMetni}</td>}
        {props.karsiVar && <td class="sayi soluk">{h.degisimMetni}</td>}
      </tr>
      {acik && <AltHesaplar kod={h.kod} karsiVar={props.karsiVar} />}
    </>
  );
}

export function Bilanco(props: { d: KabukDurumu }) {
  // Off by default; shown wrong-side balances stay in their own groups.
  const [tersSinifla, setTersSinifla] = useState(false);
  const [aranan, setAranan] = useState("");
  const katlama = useKatlama();
  const { veri, hata } = useEkranVerisi("bilanco_ekrani", props.d, { tersBakiyeSinifla: tersSinifla });
  if (!veri) return <Durum hata={hata} />;
  const karsiVar = !!veri.karsi;
  const a = aramaHali(aranan);
  const taraflar = bilancoSuz(veri.taraflar, a);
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
      <div class="arama-satiri">
        <AramaKutusu deger={aranan} degistir={setAranan} testid="bilanco-arama" />
        <AramaSonucu bos={a !== "" && taraflar.every((x) => x.bolumler.length === 0)} />
      </div>
      <div class={karsiVar ? "taraflar alt-alta" : "taraflar"}>
        {taraflar.map((taraf) => (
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
                ...b.gruplar.map((g) => {
                  // Matches are shown in folded groups too.
                  const acik = a !== "" || katlama.acik(g.anahtar);
                  return [
                    <tr class="grup" key={g.anahtar}>
                      <td class="girinti-1">
                        {g.hesaplar.length > 0 ? (
                          <KatlamaDugmesi acik={acik} degistir={() => katlama.degistir(g.anahtar)}>
                            {g.etiket}
                          </KatlamaDugmesi>
                        ) : (
                          g.etiket
                        )}
                      </td>
                      <td class="sayi">{g.tutarMetni}</td>
                      <td class="sayi soluk">{g.payMetni}</td>
                      {karsiVar && <td class="sayi">{g.karsiMetni}</td>}
                      {karsiVar && <td class="sayi soluk">{g.degisimMetni}</td>}
                    </tr>,
                    ...(acik ? g.hesaplar : []).map((h) => <HesapSatiri h={h} karsiVar={karsiVar} key={g.anahtar + h.kod} />),
                  ];
                }),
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
