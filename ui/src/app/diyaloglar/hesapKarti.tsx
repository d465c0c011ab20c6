// The account card and the account finder, owned by the shell: every screen
// opens them through hesapKartiAc and hesapBulucuAc. The card is a record
// window over the account list: navigation keys and buttons, its own
// finder, and five tabs. It follows the active period, the language and the
// data, and closes when the company changes.
import { Fragment } from "preact";
import { useEffect, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import { KomutHatasi } from "../../core/hata";
import { aktifFirma, useKabuk } from "../../core/durum";
import type { HesapKarti as Kart, HesapListesi } from "../../core/gorunumler/hesap";
import { m, t } from "../../core/metin";
import { bildir } from "../bildirim";
import { Diyalog, diyalog } from "../diyalog";
import { Sekmeler, SekmePaneli } from "../sekmeler";
import { AramaDiyalogu, type AramaCevabi, type AramaIstegi } from "./aramaDiyalogu";

async function hesapAra(istek: AramaIstegi): Promise<AramaCevabi> {
  const l: HesapListesi = await komut("hesap_listesi", {
    ...(istek.arama ? { arama: istek.arama } : {}),
    ...(istek.siralama ? { siralama: istek.siralama } : {}),
  });
  return {
    sutunlar: l.sutunlar,
    not: l.not,
    altbilgi: l.altbilgi,
    satirlar: l.satirlar.map((s) => ({
      anahtar: s.kod,
      hucreler: {
        kod: s.kod,
        ad: s.ad,
        grup: s.grupMetni,
        son: s.sonMetni,
        sinif: s.sinif,
        donemSayisi: String(s.donemSayisi),
      },
    })),
  };
}

// The finder: the picked account's code, or null.
export function hesapBul(): Promise<string | null> {
  return diyalog<string>((b) => (
    <AramaDiyalogu baslik={t(m("Hesaplar", "Accounts"))} testid="hesap-bulucu" yukle={hesapAra} bitir={b} />
  ));
}

export function hesapBulucuAc(): void {
  void hesapBul().then((kod) => kod && hesapKartiAc(kod));
}

function kopyala(kod: string): void {
  void navigator.clipboard?.writeText(kod).then(() => bildir(m("Kopyalandı", "Copied")));
}

function Genel(props: { k: Kart }) {
  const g = props.k.genel;
  const satirlar: [ReturnType<typeof m>, string][] = [
    [m("Hesap kodu", "Account code"), g.kod],
    [m("Mizandaki adı", "Name in trial balance"), g.mizandakiAd],
    [m("Hesap planı adı", "Chart of accounts name"), g.planAdi],
    [m("Sınıf", "Class"), g.sinif],
    [m("Grup", "Group"), g.grup],
    [m("Normal bakiye", "Normal balance"), g.normalBakiye],
    [m("Düzenleyici hesap", "Contra account"), g.tersMetni],
    [m("Tablodaki yeri", "Appears in"), g.yeri],
    [m(`Bakiye · ${g.referansDonem}`, `Balance · ${g.referansDonem}`), g.bakiyeMetni],
    [m("Borç / alacak toplamı", "Debit / credit totals"), g.borcAlacakMetni],
    [m("Alt hesap sayısı", "Sub-accounts"), String(g.altHesapSayisi)],
    [m("Bulunduğu dönem", "Periods with activity"), g.bulunduguDonemMetni],
  ];
  return (
    <dl>
      {satirlar.map(([etiket, deger], i) => (
        <Fragment key={i}>
          <dt>{t(etiket)}</dt>
          <dd>{deger}</dd>
        </Fragment>
      ))}
    </dl>
  );
}

function Donemler(props: { k: Kart }) {
  return (
    <table class="tablo sik" data-testid="kart-donemleri">
      <thead>
        <tr>
          <th scope="col">{t(m("Dönem", "Period"))}</th>
          <th scope="col" class="sayi">{t(m("Borç", "Debit"))}</th>
          <th scope="col" class="sayi">{t(m("Alacak", "Credit"))}</th>
          <th scope="col" class="sayi">{t(m("Bakiye (tablo yönü)", "Balance (statement sign)"))}</th>
          <th scope="col" class="sayi">{t(m("Değişim", "Change"))}</th>
          <th scope="col">
            <span class="gizli-metin">{t(m("Çubuk", "Bar"))}</span>
          </th>
        </tr>
      </thead>
      <tbody>
        {props.k.donemBakiyeleri.satirlar.map((d) => (
          <tr key={d.donem} class={d.referans ? "referans" : ""}>
            <td>{d.ad}</td>
            <td class="sayi">{d.borcMetni}</td>
            <td class="sayi">{d.alacakMetni}</td>
            <td class={`sayi ${d.eksi ? "eksi" : ""}`}>{d.bakiyeMetni}</td>
            <td class="sayi">{d.degisimMetni}</td>
            <td>
              <span class={`bakiye-cubugu ${d.eksi ? "eksi" : ""}`} style={{ width: `${Math.round(d.cubuk * 120)}px` }} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function AltHesaplar(props: { k: Kart }) {
  const a = props.k.altHesaplar;
  if (a.bos) return <p class="soluk">{a.bos}</p>;
  return (
    <table class="tablo sik" data-testid="kart-alt-hesaplari">
      <thead>
        <tr>
          <th scope="col">{t(m("Kod", "Code"))}</th>
          <th scope="col">{t(m("Ad", "Name"))}</th>
          <th scope="col" class="sayi">{t(m("Borç", "Debit"))}</th>
          <th scope="col" class="sayi">{t(m("Alacak", "Credit"))}</th>
          <th scope="col" class="sayi">{t(m("Bakiye", "Balance"))}</th>
          <th scope="col" class="sayi">{t(m("Pay", "Share"))}</th>
        </tr>
      </thead>
      <tbody>
        {a.satirlar.map((s, i) => (
          <tr key={i}>
            <td>{s.kod}</td>
            <td>{s.ad}</td>
            <td class="sayi">{s.borcMetni}</td>
            <td class="sayi">{s.alacakMetni}</td>
            <td class="sayi">{s.bakiyeMetni}</td>
            <td class="sayi">{s.payMetni}</td>
          </tr>
        ))}
        {a.tutarsizlik && (
          <tr>
            <td colSpan={6} class="uyari">
              {a.tutarsizlik}
            </td>
          </tr>
        )}
      </tbody>
    </table>
  );
}

function Etki(props: { k: Kart }) {
  const e = props.k.etki;
  return (
    <>
      <p>{e.yeri}</p>
      <table class="tablo sik">
        <thead>
          <tr>
            <th scope="col">{t(m("Beslediği tutar", "Feeds the figure"))}</th>
            <th scope="col" class="sayi">{props.k.genel.referansDonem}</th>
            <th scope="col" class="sayi">{t(m("Bu hesabın payı", "This account's share"))}</th>
          </tr>
        </thead>
        <tbody>
          {e.tutarlar.map((x) => (
            <tr key={x.alan}>
              <td>{x.etiket}</td>
              <td class="sayi">{x.degerMetni}</td>
              <td class="sayi">{x.payMetni}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <table class="tablo sik" data-testid="kart-oranlari">
        <thead>
          <tr>
            <th scope="col">{t(m("Kullanan oranlar", "Ratios using it"))}</th>
            <th scope="col" class="sayi">{t(m("Değer", "Value"))}</th>
            <th scope="col">{t(m("Formül", "Formula"))}</th>
          </tr>
        </thead>
        <tbody>
          {e.oranlar.map((o) => (
            <tr key={o.id}>
              <td>
                {o.ad} {o.durumAdi && <span class={`cip durum-${o.durum}`}>{o.durumAdi}</span>}
              </td>
              <td class="sayi">{o.degerMetni}</td>
              <td class="soluk">{o.formul}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}

function Bulgular(props: { k: Kart }) {
  const b = props.k.bulgular;
  if (b.bos) return <p class="soluk">{b.bos}</p>;
  return (
    <ul class="bulgular">
      {b.satirlar.map((s) => (
        <li key={s.id} class={`bulgu ${s.seviye}`}>
          <span class={`cip seviye-${s.seviye}`}>{s.seviyeAdi}</span> <strong>{s.baslik}</strong>
          <p>{s.aciklama}</p>
        </li>
      ))}
    </ul>
  );
}

function HesapKarti(props: { kod: string; bitir: (x: null) => void }) {
  const d = useKabuk();
  const [kod, setKod] = useState(props.kod);
  const [girdi, setGirdi] = useState(props.kod);
  const [kart, setKart] = useState<Kart | null>(null);
  const [hata, setHata] = useState<string | null>(null);
  const [sekme, setSekme] = useState("genel");
  const [firma] = useState(() => (d ? aktifFirma(d)?.id : undefined));

  // A company switch closes the card; the period, the language or the data reload it.
  useEffect(() => {
    if (d && aktifFirma(d)?.id !== firma) props.bitir(null);
  }, [d]);
  useEffect(() => {
    let gecerli = true;
    komut("hesap_karti", { kod }).then(
      (k) => gecerli && (setKart(k), setHata(null), setGirdi(k.genel.kod)),
      (e) => gecerli && setHata(e instanceof KomutHatasi ? t(e.metin) : String(e)),
    );
    return () => {
      gecerli = false;
    };
  }, [kod, d]);

  const git = (yeni: string | null | undefined) => yeni && setKod(yeni);
  const bulucu = () => void hesapBul().then(git);
  const tus = (e: KeyboardEvent) => {
    const g = kart?.gezinti;
    if (!g) return;
    const ctrl = e.ctrlKey || e.metaKey;
    const hedef =
      ctrl && e.key === "Home" ? g.ilk : ctrl && e.key === "End" ? g.son : ctrl && e.key === "PageUp" ? g.onceki : ctrl && e.key === "PageDown" ? g.sonraki : undefined;
    if (hedef !== undefined) {
      e.preventDefault();
      git(hedef);
    } else if (e.key === "F5") {
      e.preventDefault();
      e.stopPropagation();
      bulucu();
    }
  };
  const g = kart?.gezinti;
  const sayi = (n: number | undefined) => (n === undefined ? "" : ` (${n})`);
  const sekmeler = [
    { id: "genel", etiket: t(m("Genel", "General")) },
    { id: "donemler", etiket: t(m("Dönem bakiyeleri", "Period balances")) + sayi(kart?.donemBakiyeleri.sayi) },
    { id: "alt", etiket: t(m("Alt hesaplar", "Sub-accounts")) + sayi(kart?.altHesaplar.sayi) },
    { id: "etki", etiket: t(m("Tablo ve oran etkisi", "Statement and ratio impact")) + sayi(kart?.etki.sayi) },
    { id: "denetim", etiket: t(m("Denetim", "Checks")) + sayi(kart?.bulgular.sayi) },
  ];
  return (
    <Diyalog
      baslik={t(m("Hesap Kartı", "Account card"))}
      altBaslik={t(
        m(
          "Bir hesabın bütün dönemlerdeki her şeyini gösterir: tablodaki yeri, bakiye geçmişi, alt hesaplar, beslediği oranlar ve bulgular.",
          "Shows everything about one account across all periods: where it sits in the statements, its balance history, sub-accounts, which ratios it feeds and any findings.",
        ),
      )}
      bitir={props.bitir}
      genis
      testid="hesap-karti"
    >
      <div onKeyDown={tus}>
        <div class="kayit-cubugu">
          <label class="secim">
            {t(m("Hesap *", "Account *"))}
            <input
              data-testid="kart-kodu"
              value={girdi}
              onInput={(e) => setGirdi((e.target as HTMLInputElement).value)}
              onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), git(girdi.trim()))}
            />
          </label>
          <button disabled={!g || g.ilk === kart?.genel.kod} onClick={() => git(g?.ilk)}>
            {t(m("İlk", "First"))}
          </button>
          <button disabled={!g?.onceki} onClick={() => git(g?.onceki)}>
            {t(m("Önceki", "Previous"))}
          </button>
          <button disabled={!g?.sonraki} onClick={() => git(g?.sonraki)}>
            {t(m("Sonraki", "Next"))}
          </button>
          <button disabled={!g || g.son === kart?.genel.kod} onClick={() => git(g?.son)}>
            {t(m("Son", "Last"))}
          </button>
          <button onClick={bulucu}>{t(m("Bulucu (F5)", "Finder (F5)"))}</button>
          <button onClick={() => kart && kopyala(kart.genel.kod)}>{t(m("Hesap kodunu kopyala", "Copy account code"))}</button>
        </div>
        {hata && <p role="alert">{hata}</p>}
        {kart && (
          <>
            <div class="kart-basligi">
              <h3 data-testid="kart-basligi">{kart.genel.baslik}</h3>
              <span>
                {kart.genel.referansDonem}: <strong class={kart.genel.bakiyeEksi ? "eksi" : ""}>{kart.genel.bakiyeMetni}</strong>
              </span>
            </div>
            <Sekmeler kapsam="hesap-karti" sekmeler={sekmeler} secili={sekme} sec={setSekme} />
            <SekmePaneli kapsam="hesap-karti" id="genel" secili={sekme}>
              <Genel k={kart} />
            </SekmePaneli>
            <SekmePaneli kapsam="hesap-karti" id="donemler" secili={sekme}>
              <Donemler k={kart} />
            </SekmePaneli>
            <SekmePaneli kapsam="hesap-karti" id="alt" secili={sekme}>
              <AltHesaplar k={kart} />
            </SekmePaneli>
            <SekmePaneli kapsam="hesap-karti" id="etki" secili={sekme}>
              <Etki k={kart} />
            </SekmePaneli>
            <SekmePaneli kapsam="hesap-karti" id="denetim" secili={sekme}>
              <Bulgular k={kart} />
            </SekmePaneli>
          </>
        )}
      </div>
    </Diyalog>
  );
}

export function hesapKartiAc(kod: string): void {
  void diyalog<null>((b) => <HesapKarti kod={kod} bitir={b} />);
}
