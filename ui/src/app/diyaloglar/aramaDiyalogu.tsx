// The search dialog every finder uses: a column, an operator and a text
// (searched as you type unless auto search is off), sortable headings,
// columns to show or hide, and the highlighted row picked with Enter, a
// double click or "Seç". The engine searches and sorts; this only asks.
import { useEffect, useRef, useState } from "preact/hooks";
import { m, t } from "../../core/metin";
import { Diyalog } from "../diyalog";

export interface AramaSutunu {
  ad: string;
  baslik: string;
  gizli: boolean;
}
export interface AramaIstegi {
  arama: { sutun: number; islec: string; metin: string } | null;
  siralama: { sutun: number; azalan: boolean } | null;
}
export interface AramaCevabi {
  sutunlar: AramaSutunu[];
  satirlar: { anahtar: string; hucreler: Record<string, string> }[];
  not: string | null;
  altbilgi: string;
}

const islecler: [string, ReturnType<typeof m>][] = [
  ["baslar", m("ile başlar", "starts with")],
  ["icerir", m("içerir", "contains")],
  ["esit", m("eşittir", "equals")],
  ["buyuk", m("büyüktür", "greater than")],
  ["kucuk", m("küçüktür", "less than")],
];

export function AramaDiyalogu(props: {
  baslik: string;
  testid: string;
  ilkSutun?: number;
  yukle: (istek: AramaIstegi) => Promise<AramaCevabi>;
  bitir: (anahtar: string | null) => void;
}) {
  const [sutun, setSutun] = useState(props.ilkSutun ?? 1);
  const [islec, setIslec] = useState("icerir");
  const [metin, setMetin] = useState("");
  const [otomatik, setOtomatik] = useState(true);
  const [siralama, setSiralama] = useState<AramaIstegi["siralama"]>(null);
  const [gizli, setGizli] = useState<ReadonlySet<string> | null>(null);
  const [ayarlar, setAyarlar] = useState(false);
  const [cevap, setCevap] = useState<AramaCevabi | null>(null);
  const [vurgu, setVurgu] = useState(0);
  const sira = useRef(0);

  const bul = (aranan = metin) => {
    const no = ++sira.current;
    void props
      .yukle({ arama: aranan ? { sutun, islec, metin: aranan } : null, siralama })
      .then((c) => {
        if (no !== sira.current) return;
        setCevap(c);
        setGizli((g) => g ?? new Set(c.sutunlar.filter((s) => s.gizli).map((s) => s.ad)));
        setVurgu(0);
      });
  };
  useEffect(() => {
    if (otomatik || !cevap) bul();
  }, [sutun, islec, metin, siralama]);

  const satirlar = cevap?.satirlar ?? [];
  const gorunen = (cevap?.sutunlar ?? []).filter((s) => !gizli?.has(s.ad));
  const sec = (i: number) => satirlar[i] && props.bitir(satirlar[i].anahtar);
  const tus = (e: KeyboardEvent) => {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      setVurgu((v) => Math.max(0, Math.min(satirlar.length - 1, v + (e.key === "ArrowDown" ? 1 : -1))));
    } else if (e.key === "Enter") {
      e.preventDefault();
      if (otomatik) sec(vurgu);
      else bul();
    }
  };
  const basligaTikla = (no: number) =>
    setSiralama((s) => (s && s.sutun === no ? { sutun: no, azalan: !s.azalan } : { sutun: no, azalan: false }));

  return (
    <Diyalog baslik={props.baslik} bitir={() => props.bitir(null)} genis testid={props.testid}>
      <div class="form-izgara arama-olcutu">
        <label>
          {t(m("Bul ölçütü", "Find by"))}
          <select value={sutun} onChange={(e) => setSutun(Number((e.target as HTMLSelectElement).value))}>
            {(cevap?.sutunlar ?? []).map((s, i) => (
              <option key={s.ad} value={i}>
                {s.baslik}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t(m("İşleç", "Operator"))}
          <select value={islec} onChange={(e) => setIslec((e.target as HTMLSelectElement).value)}>
            {islecler.map(([ad, etiket]) => (
              <option key={ad} value={ad}>
                {t(etiket)}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t(m("Aranan", "Search"))}
          <input
            autofocus
            data-testid="arama-metni"
            placeholder={t(m("aramak için yazın…", "type to search…"))}
            value={metin}
            onInput={(e) => setMetin((e.target as HTMLInputElement).value)}
            onKeyDown={tus}
          />
        </label>
        <button onClick={() => bul()}>{t(m("Şimdi bul", "Find now"))}</button>
        <label class="secim">
          <input type="checkbox" checked={otomatik} onChange={(e) => setOtomatik((e.target as HTMLInputElement).checked)} />
          {t(m("Otomatik arama", "Auto search"))}
        </label>
        <button aria-expanded={ayarlar} onClick={() => setAyarlar(!ayarlar)}>
          {t(m("Sütunları ayarla", "Set columns"))}
        </button>
      </div>
      {ayarlar && cevap && (
        <fieldset class="sutun-ayarlari">
          <legend>{t(m("Gösterilen sütunlar", "Columns shown"))}</legend>
          {cevap.sutunlar.map((s) => (
            <label key={s.ad} class="secim">
              <input
                type="checkbox"
                checked={!gizli?.has(s.ad)}
                onChange={() =>
                  setGizli((g) => {
                    const yeni = new Set(g);
                    if (!yeni.delete(s.ad)) yeni.add(s.ad);
                    return yeni;
                  })
                }
              />
              {s.baslik}
            </label>
          ))}
        </fieldset>
      )}
      <div class="kaydirma">
        <table class="tablo sik arama-tablosu" data-testid={`${props.testid}-satirlari`}>
          <thead>
            <tr>
              {gorunen.map((s) => {
                const no = cevap!.sutunlar.indexOf(s);
                const yon = siralama?.sutun === no ? (siralama.azalan ? " ▼" : " ▲") : "";
                return (
                  <th key={s.ad} scope="col" aria-sort={yon ? (siralama!.azalan ? "descending" : "ascending") : undefined}>
                    <button class="katla" onClick={() => basligaTikla(no)}>
                      {s.baslik}
                      {yon}
                    </button>
                  </th>
                );
              })}
            </tr>
          </thead>
          <tbody>
            {satirlar.map((r, i) => (
              <tr
                key={r.anahtar}
                data-hesap={r.anahtar}
                class={i === vurgu ? "secili" : ""}
                onClick={() => setVurgu(i)}
                onDblClick={() => sec(i)}
              >
                {gorunen.map((s) => (
                  <td key={s.ad}>{r.hucreler[s.ad]}</td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {cevap?.not && <p class="uyari">{cevap.not}</p>}
      <footer>
        <span class="soluk" role="status" data-testid={`${props.testid}-altbilgi`}>
          {cevap?.altbilgi}
        </span>
        <button onClick={() => props.bitir(null)}>{t(m("Vazgeç", "Cancel"))}</button>
        <button class="birincil" disabled={!satirlar.length} onClick={() => sec(vurgu)}>
          {t(m("Seç", "Select"))}
        </button>
      </footer>
    </Diyalog>
  );
}
