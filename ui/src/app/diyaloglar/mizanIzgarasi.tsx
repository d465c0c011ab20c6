// The period card's trial balance as an editable grid. A period may have tens
// of thousands of rows, so only the rows in view are drawn (fixed row height,
// spacers for the rest), and an edit redraws its own row only: the rows live
// in an array that an edit changes in place, not in a state copied per key.
import { Component } from "preact";
import { useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { IkiDilliMetin } from "../../core/hata";
import type { IzgaraSatiriGorunumu } from "../../core/gorunumler/donemKarti";
import { aramaHali, onbellekliEslestirici } from "../../core/arama";
import { m, t } from "../../core/metin";
import { bildir, hataBildir } from "../bildirim";
import { AramaKutusu } from "../aramaKutusu";

export type Alan = "kod" | "ad" | "borc" | "alacak" | "bakiye";

export interface IzgaraSatiri {
  // The row's index in the period as loaded; null for a row added here.
  kaynak: number | null;
  degisti: boolean;
  kod: string;
  ad: string;
  borc: string;
  alacak: string;
  bakiye: string;
}

const alanlar: [Alan, IkiDilliMetin][] = [
  ["kod", m("Hesap Kodu", "Account code")],
  ["ad", m("Hesap Adı", "Account name")],
  ["borc", m("Borç", "Debit")],
  ["alacak", m("Alacak", "Credit")],
  ["bakiye", m("Bakiye", "Balance")],
];

// What a cell shows of a row: amounts as the engine wrote them in the
// user's language; edits go back as typed, with that language, and the
// engine reads them.
export function hucreMetni(s: IzgaraSatiriGorunumu, alan: Alan): string {
  if (alan === "borc") return s.borcMetni;
  if (alan === "alacak") return s.alacakMetni;
  if (alan === "bakiye") return s.bakiyeMetni;
  return s[alan];
}

export function izgaraKur(satirlar: IzgaraSatiriGorunumu[]): IzgaraSatiri[] {
  return satirlar.map((s, i) => ({
    kaynak: i,
    degisti: false,
    kod: hucreMetni(s, "kod"),
    ad: hucreMetni(s, "ad"),
    borc: hucreMetni(s, "borc"),
    alacak: hucreMetni(s, "alacak"),
    bakiye: hucreMetni(s, "bakiye"),
  }));
}

// Row height in pixels as the style sheet draws it; measured again once a
// row is on screen, since the spacers must add up to exactly that.
const varsayilanYukseklik = 28;
// Rows drawn beyond each edge, so a fast wheel or Tab does not show a gap.
const tampon = 8;
// The scroll box's height when it cannot be measured (the tab is hidden).
const varsayilanKutu = 480;

const eslesir = onbellekliEslestirici<IzgaraSatiri>((s) => [s.kod, s.ad]);

interface SatirOzellikleri {
  s: IzgaraSatiri;
  // Index in the array, and position among the rows shown.
  i: number;
  p: number;
  yaz: (i: number, alan: Alan, deger: string) => void;
  tus: (e: KeyboardEvent, p: number, alan: Alan) => void;
}

// A row draws again only when its own object or place changes.
class Satir extends Component<SatirOzellikleri> {
  shouldComponentUpdate(yeni: SatirOzellikleri) {
    return yeni.s !== this.props.s || yeni.i !== this.props.i || yeni.p !== this.props.p;
  }
  render() {
    const { s, i, p, yaz, tus } = this.props;
    const satir = t(m("satır", "row"));
    return (
      <tr data-hesap={s.kod} class={s.degisti ? "degisti" : ""} aria-rowindex={p + 2}>
        {alanlar.map(([alan, ad]) => (
          <td key={alan} class={alan === "kod" || alan === "ad" ? "" : "sayi"}>
            <input
              data-hucre={`${i}-${alan}`}
              aria-label={`${t(ad)}, ${satir} ${i + 1}`}
              value={s[alan]}
              onInput={(e) => yaz(i, alan, (e.target as HTMLInputElement).value)}
              onKeyDown={(e) => tus(e, p, alan)}
            />
          </td>
        ))}
      </tr>
    );
  }
}

// The rows as an editable grid. Only edited rows are sent as edited, so the
// engine keeps the others exactly as imported.
export function MizanIzgarasi(props: {
  donemId: string;
  satirlar: IzgaraSatiriGorunumu[];
  dil: "tr" | "en";
  yenile: () => Promise<void>;
  degisti: { current: boolean };
}) {
  const izgara = useRef<IzgaraSatiri[] | null>(null);
  if (!izgara.current) izgara.current = izgaraKur(props.satirlar);
  const [, ciz] = useState(0);
  // Bumped when rows are added or all are reset: the search runs again.
  const [yapi, setYapi] = useState(0);
  const [degisti, setDegisti] = useState(false);
  const [aranan, setAranan] = useState("");
  const [ilk, setIlk] = useState(0);
  const [yukseklik, setYukseklik] = useState(varsayilanYukseklik);
  const kutu = useRef<HTMLDivElement>(null);
  const kutuYuksekligi = useRef(varsayilanKutu);
  const olculdu = useRef(false);
  // A cell to focus once its row is drawn (keys, or a row just added).
  const hedef = useRef<{ i: number; alan: Alan } | null>(null);
  props.degisti.current = degisti;
  // Edits so far, and the last search with what it found.
  const duzeltme = useRef(0);
  const onceki = useRef<{ a: string; yapi: number; duzeltme: number; sonuc: number[] } | null>(null);

  // Array indexes of the rows shown, in order; null when all are.
  const gorunen = useMemo(() => {
    const a = aramaHali(aranan);
    if (a === "") return (onceki.current = null);
    const o = onceki.current;
    // Typing on narrows what the last search found, unless rows changed since.
    const aday = o && a.startsWith(o.a) && o.yapi === yapi && o.duzeltme === duzeltme.current ? o.sonuc : null;
    const dizi = izgara.current!;
    const sonuc: number[] = [];
    const bak = (i: number) => {
      // A row added here stays in view so it can be filled in.
      if (dizi[i].kaynak === null || eslesir(a, dizi[i])) sonuc.push(i);
    };
    if (aday) aday.forEach(bak);
    else for (let i = 0; i < dizi.length; i++) bak(i);
    onceki.current = { a, yapi, duzeltme: duzeltme.current, sonuc };
    return sonuc;
  }, [aranan, yapi]);
  const satirlar = izgara.current;
  const adet = gorunen ? gorunen.length : satirlar.length;
  const indeks = (p: number) => (gorunen ? gorunen[p] : p);
  const konum = (i: number) => (gorunen ? gorunen.indexOf(i) : i);

  // The latest of what the handlers read; they stay the same functions so
  // the rows they are handed to need not draw again.
  const son = useRef({ adet, indeks, konum, yukseklik, ilk, degisti });
  son.current = { adet, indeks, konum, yukseklik, ilk, degisti };

  const pencereyiGuncelle = () => {
    const k = kutu.current;
    if (!k) return;
    kutuYuksekligi.current = k.clientHeight || varsayilanKutu;
    const yeni = Math.max(0, Math.floor(k.scrollTop / son.current.yukseklik) - tampon);
    if (yeni !== son.current.ilk) {
      son.current.ilk = yeni;
      setIlk(yeni);
    }
  };

  // Scrolls so position p is in full view below the fixed header.
  const goster = (p: number) => {
    const k = kutu.current;
    if (!k) return;
    const y = son.current.yukseklik;
    const baslik = k.querySelector("thead")?.getBoundingClientRect().height ?? y;
    const alan = k.clientHeight - baslik;
    if (p * y < k.scrollTop) k.scrollTop = p * y;
    else if ((p + 1) * y > k.scrollTop + alan) k.scrollTop = (p + 1) * y - alan;
    pencereyiGuncelle();
  };

  const islemler = useMemo(
    () => ({
      yaz(i: number, alan: Alan, deger: string) {
        const dizi = izgara.current!;
        dizi[i] = { ...dizi[i], [alan]: deger, degisti: true };
        duzeltme.current++;
        if (!son.current.degisti) setDegisti(true);
        ciz((n) => n + 1);
      },
      // Enter and the arrows move to the row below or above, same column.
      tus(e: KeyboardEvent, p: number, alan: Alan) {
        let q: number;
        if (e.key === "Enter" || (e.key === "ArrowDown" && !e.altKey)) q = p + 1;
        else if (e.key === "ArrowUp" && !e.altKey) q = p - 1;
        else return;
        e.preventDefault();
        if (q < 0 || q >= son.current.adet) return;
        hedef.current = { i: son.current.indeks(q), alan };
        goster(q);
        ciz((n) => n + 1);
      },
    }),
    [],
  );

  useLayoutEffect(() => {
    const k = kutu.current;
    if (!k) return;
    // Measured once the tab shows; not on every key, where reading the
    // layout would force it in the middle of the key's work.
    if (!olculdu.current) {
      const olculen = k.querySelector("tbody tr[data-hesap]")?.getBoundingClientRect().height ?? 0;
      if (olculen > 0) {
        olculdu.current = true;
        kutuYuksekligi.current = k.clientHeight || varsayilanKutu;
        if (Math.abs(olculen - yukseklik) > 0.01) {
          setYukseklik(olculen);
          return;
        }
      }
    }
    const h = hedef.current;
    if (!h) return;
    const hucre = k.querySelector<HTMLInputElement>(`input[data-hucre="${h.i}-${h.alan}"]`);
    if (hucre) {
      hedef.current = null;
      hucre.focus({ preventScroll: true });
      return;
    }
    const p = konum(h.i);
    const once = son.current.ilk;
    if (p >= 0) goster(p);
    // Not drawn and the window did not move: it never will be.
    if (p < 0 || son.current.ilk === once) hedef.current = null;
  });

  const bitis = Math.min(adet, ilk + Math.ceil(kutuYuksekligi.current / yukseklik) + 2 * tampon);
  const cizilen = [];
  for (let p = ilk; p < bitis; p++) {
    const i = indeks(p);
    cizilen.push(<Satir key={i} s={satirlar[i]} i={i} p={p} yaz={islemler.yaz} tus={islemler.tus} />);
  }
  const ust = ilk * yukseklik;
  const alt = Math.max(0, adet - bitis) * yukseklik;

  const ara = (metin: string) => {
    setAranan(metin);
    if (kutu.current) kutu.current.scrollTop = 0;
    son.current.ilk = 0;
    setIlk(0);
  };
  const satirEkle = () => {
    satirlar.push({ kaynak: null, degisti: true, kod: "", ad: "", borc: "", alacak: "", bakiye: "" });
    hedef.current = { i: satirlar.length - 1, alan: "kod" };
    setDegisti(true);
    setYapi((n) => n + 1);
  };
  const geriAl = () => {
    izgara.current = izgaraKur(props.satirlar);
    setDegisti(false);
    setYapi((n) => n + 1);
  };
  const kaydet = async () => {
    try {
      await komut("donem_satirlari_kaydet", { id: props.donemId, satirlar: izgara.current, dil: props.dil });
      await props.yenile();
      bildir(m("Mizan kaydedildi", "Trial balance saved"));
    } catch (e) {
      hataBildir(e);
    }
  };

  return (
    <div class="mizan-izgarasi">
      <div class="izgara-araclari">
        <AramaKutusu deger={aranan} degistir={ara} testid="mizan-arama" />
        {gorunen && (
          <span class="soluk" role="status" data-testid="mizan-arama-sayisi">
            {gorunen.length} / {satirlar.length} {t(m("satır", "rows"))}
          </span>
        )}
      </div>
      <div class="kaydirma" ref={kutu} onScroll={pencereyiGuncelle}>
        <table class="tablo sik izgara mizan" data-testid="mizan-satirlari" aria-rowcount={adet + 1}>
          <colgroup>
            <col class="kod" />
            <col class="ad" />
            <col />
            <col />
            <col />
          </colgroup>
          <thead>
            <tr aria-rowindex={1}>
              {alanlar.map(([alan, ad]) => (
                <th key={alan} class={alan === "kod" || alan === "ad" ? "" : "sayi"}>
                  {t(ad)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {ust > 0 && (
              <tr class="bosluk" aria-hidden="true" style={{ height: `${ust}px` }}>
                <td colSpan={alanlar.length} />
              </tr>
            )}
            {cizilen}
            {alt > 0 && (
              <tr class="bosluk" aria-hidden="true" style={{ height: `${alt}px` }}>
                <td colSpan={alanlar.length} />
              </tr>
            )}
          </tbody>
        </table>
      </div>
      <footer>
        <button onClick={satirEkle}>{t(m("Satır ekle", "Add row"))}</button>
        <button disabled={!degisti} onClick={geriAl}>
          {t(m("Değişiklikleri geri al", "Undo changes"))}
        </button>
        <button class="birincil" disabled={!degisti} data-testid="mizan-kaydet" onClick={kaydet}>
          {t(m("Mizanı kaydet", "Save trial balance"))}
        </button>
      </footer>
    </div>
  );
}
