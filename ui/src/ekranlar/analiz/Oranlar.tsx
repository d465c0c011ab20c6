// The ratios: a section per group with a card per ratio, the detail of a
// ratio in a dialog, and the DuPont decomposition.
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import type { OranKarti, OranlarGorunumu } from "../../core/gorunumler/oranlar";
import { m, t } from "../../core/metin";
import { Diyalog, diyalog } from "../../app/diyalog";
import { FavokKarti } from "../tablolar/favok";
import { Durum, useEkranVerisi } from "../tablolar/ortak";

function Rozet(props: { o: OranKarti }) {
  if (!props.o.rozet) return null;
  return <span class={`cip durum-${props.o.durum}`}>{props.o.durumAdi}</span>;
}

function OranAyrintisi(props: { o: OranKarti; v: OranlarGorunumu; bitir: (x: null) => void }) {
  const { o, v } = props;
  return (
    <Diyalog baslik={o.ad} altBaslik={`${o.grupAdi} · ${v.donem}`} bitir={props.bitir} testid="oran-ayrintisi">
      <p class="buyuk">
        {o.degerMetni} <Rozet o={o} />
        {o.karsiMetni !== null && v.karsiDonem && (
          <span class="soluk">
            {" "}
            {v.karsiDonem}: {o.karsiMetni}
          </span>
        )}
      </p>
      {o.sebep && <p class="cip uyari">{o.sebep}</p>}
      {o.yorum && <p>{o.yorum}</p>}
      <h3>{t(m("Formül", "Formula"))}</h3>
      <p>{o.formul}</p>
      <h3>{t(m("Kullanılan tutarlar", "Figures used"))}</h3>
      <table class="tablo sik">
        <tbody>
          {o.kullanilan.map((k) => (
            <tr key={k.alan}>
              <td>{k.etiket}</td>
              <td class="sayi">{k.degerMetni}</td>
              {k.karsiMetni !== null && <td class="sayi soluk">{k.karsiMetni}</td>}
            </tr>
          ))}
        </tbody>
      </table>
      {o.yillik && <p class="ipucu">{o.yillik}</p>}
      {o.dax && (
        <>
          <h3>{t(m("Excel dosyasındaki aynı ölçü (DAX)", "The same measure in the Excel file (DAX)"))}</h3>
          <pre class="dax" data-testid="oran-dax">
            {o.dax}
          </pre>
        </>
      )}
      <p class="soluk">{v.dipnot}</p>
    </Diyalog>
  );
}

function DuPontKarti(props: { d: OranlarGorunumu["duPont"] }) {
  const { d } = props;
  return (
    <section class="kart dupont" data-testid="dupont">
      <h2>{d.baslik}</h2>
      <p class="soluk">{d.altBaslik}</p>
      {d.sebep ? (
        <p class="uyari">{d.sebep}</p>
      ) : (
        <>
          <p class="rozetler">
            <span class="cip">
              {d.etiketler.netMarj} {d.netMarj}
            </span>
            ×
            <span class="cip">
              {d.etiketler.aktifDevir} {d.aktifDevir}
            </span>
            ×
            <span class="cip">
              {d.etiketler.ozkaynakCarpani} {d.ozkaynakCarpani}
            </span>
            = <strong>ROE {d.carpim}</strong>
          </p>
          <p class="soluk">
            {d.etiketler.saglama}: ROE {d.roe}
          </p>
        </>
      )}
    </section>
  );
}

export function Oranlar(props: { d: KabukDurumu }) {
  const { veri, hata } = useEkranVerisi("oranlar_ekrani", props.d);
  if (!veri) return <Durum hata={hata} />;
  const v = veri;
  const ac = (o: OranKarti) => diyalog<null>((b) => <OranAyrintisi o={o} v={v} bitir={b} />);
  return (
    <section class="ekran" data-testid="ekran-oranlar">
      <p class="ipucu">{v.giris}</p>
      <FavokKarti favok={v.favok} />
      {v.gruplar.map((g) => (
        <section key={g.grup} data-grup={g.grup}>
          <h2 class="tablo-basligi">{g.ad}</h2>
          <div class="oran-kartlari">
            {g.oranlar.map((o) => (
              <button class="kart oran-karti" key={o.id} data-oran={o.id} onClick={() => void ac(o)}>
                <span class="oran-adi">
                  {o.ad} <Rozet o={o} />
                </span>
                <strong class="oran-degeri">{o.degerMetni}</strong>
                {o.karsiMetni !== null && v.karsiDonem && (
                  <span class="soluk">
                    {v.karsiDonem}: {o.karsiMetni}
                  </span>
                )}
                {o.sebep && <span class="uyari">{o.sebep}</span>}
                {o.yorum && <span class="ipucu">{o.yorum}</span>}
                <span class="soluk formul">{o.formul}</span>
              </button>
            ))}
          </div>
        </section>
      ))}
      <DuPontKarti d={v.duPont} />
    </section>
  );
}
