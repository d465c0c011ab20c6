// The period card: general facts, the rows, the checks and a summary.
import { useEffect, useRef, useState } from "preact/hooks";
import { komut } from "../../core/kopru";
import type { DonemKartiGorunumu, TutarCifti } from "../../core/gorunumler/donemKarti";
import { m, t } from "../../core/metin";
import { Diyalog, diyalog } from "../diyalog";
import { hataBildir } from "../bildirim";
import { Sekmeler, SekmePaneli } from "../sekmeler";
import { Onay } from "./basit";
import { MizanIzgarasi } from "./mizanIzgarasi";

// Esc, Alt+C or × with edits not saved asks first, as reloading a company does.
function atilsinMi(): Promise<boolean> {
  return diyalog<true>((b) => (
    <Onay
      baslik={t(m("Değişiklikler atılsın mı?", "Discard changes?"))}
      mesaj={t(
        m(
          "Dönem kartında kaydedilmemiş değişiklik var. Kart kapatılıp bu değişiklikler atılsın mı?",
          "The period card has changes that are not saved. Close it and discard them?",
        ),
      )}
      dugme={t(m("Değişiklikleri at", "Discard changes"))}
      tehlikeli
      bitir={b}
    />
  )).then((evet) => evet === true);
}

const sekmeler = [
  { id: "genel", etiket: m("Genel", "General") },
  { id: "mizan", etiket: m("Mizan", "Trial balance") },
  { id: "denetim", etiket: m("Denetim", "Checks") },
  { id: "ozet", etiket: m("Özet", "Summary") },
];

export function DonemKarti(props: { donemId: string; ilkSekme?: string; bitir: (d: null) => void }) {
  const [kart, setKart] = useState<DonemKartiGorunumu | null>(null);
  const [sekme, setSekme] = useState(props.ilkSekme ?? "genel");
  const [ad, setAd] = useState("");
  const [ay, setAy] = useState(12);
  const [yuklemeSayisi, setYuklemeSayisi] = useState(0);
  // Set by the grid as it draws, so an edit counts the moment it is made.
  const izgaraDegisti = useRef(false);
  const yukle = (): Promise<void> =>
    komut("donem_karti", { id: props.donemId }).then((k) => {
      setKart(k);
      setYuklemeSayisi((n) => n + 1);
      setAd(k.donem.ad);
      setAy(k.ay);
    });
  useEffect(() => void yukle(), [props.donemId]);
  if (!kart) return null;
  const genelDegisti = ad !== kart.donem.ad || ay !== kart.ay;
  const tc = (x: TutarCifti) => t({ tr: x.tr, en: x.en });
  const kaydet = async () => {
    try {
      await komut("donem_degistir", { id: props.donemId, ad, ay });
      await yukle();
    } catch (e) {
      hataBildir(e);
    }
  };
  return (
    <Diyalog
      baslik={t(m("Dönem Kartı", "Period card"))}
      altBaslik={`${kart.donem.ad} · ${t(kart.bitisMetni)} · ${kart.ay} ${t(m("ay", "months"))} · ${kart.donem.kaynak}${kart.donem.demo ? " · DEMO" : ""} · ${t(kart.baslikDurumu)}`}
      bitir={props.bitir}
      genis
      testid="donem-karti"
      kapanmadan={async () => !(genelDegisti || izgaraDegisti.current) || atilsinMi()}
    >
      <Sekmeler
        kapsam="donem-karti"
        sekmeler={sekmeler.map((s) => ({ id: s.id, etiket: t(s.etiket) }))}
        secili={sekme}
        sec={setSekme}
      />
      <SekmePaneli kapsam="donem-karti" id="genel" secili={sekme}>
        <div class="genel-sekmesi">
          <label>
            {t(m("Dönem adı", "Period name"))}
            <input data-testid="donem-adi" value={ad} onInput={(e) => setAd((e.target as HTMLInputElement).value)} />
          </label>
          <label>
            {t(m("Gelir tablosu kaç ay", "Income statement months"))}
            <select value={ay} onChange={(e) => setAy(Number((e.target as HTMLSelectElement).value))}>
              {Array.from({ length: 12 }, (_, i) => i + 1).map((n) => (
                <option value={n} key={n}>
                  {n}
                </option>
              ))}
            </select>
          </label>
          <dl>
            <dt>{t(m("Bitiş", "End date"))}</dt>
            <dd>{t(kart.bitisMetni)}</dd>
            <dt>{t(m("Kaynak", "Source"))}</dt>
            <dd>{kart.donem.kaynak}</dd>
            <dt>{t(m("Yüklenme", "Loaded"))}</dt>
            <dd>{t(kart.eklenmeMetni)}</dd>
            <dt>{t(m("Dosyadaki satır", "Rows in file"))}</dt>
            <dd>{t(kart.sayilar.satir)}</dd>
            <dt>{t(m("Kullanılan yaprak satır", "Leaf rows used"))}</dt>
            <dd>{t(kart.sayilar.yaprak)}</dd>
            <dt>{t(m("Ana hesap", "Main accounts"))}</dt>
            <dd>{t(kart.sayilar.anaHesap)}</dd>
          </dl>
          <p class="ipucu">
            {t(
              m(
                "Bir mizan = bir dönem. Adını ya da gelir tablosunun kaç ayı kapsadığını değiştirin; model ve bütün analiz güncellenir.",
                "One trial balance = one period. Rename it or change how many months its income statement covers; the model and all analysis update.",
              ),
            )}
          </p>
          <footer>
            <button class="birincil" data-testid="donem-kaydet" onClick={kaydet}>
              {t(m("Kaydet", "Save"))}
            </button>
          </footer>
        </div>
      </SekmePaneli>
      <SekmePaneli kapsam="donem-karti" id="mizan" secili={sekme} tut>
        <MizanIzgarasi
          key={yuklemeSayisi}
          donemId={props.donemId}
          satirlar={kart.satirlar}
          dil={kart.dil}
          yenile={yukle}
          degisti={izgaraDegisti}
        />
      </SekmePaneli>
      <SekmePaneli kapsam="donem-karti" id="denetim" secili={sekme}>
        <div>
          <dl>
            <dt>{t(m("Borç toplamı", "Debit total"))}</dt>
            <dd class="sayi">{tc(kart.denetim.toplamBorc)}</dd>
            <dt>{t(m("Alacak toplamı", "Credit total"))}</dt>
            <dd class="sayi">{tc(kart.denetim.toplamAlacak)}</dd>
            <dt>{t(m("Bakiyeler toplamı", "Sum of balances"))}</dt>
            <dd class="sayi">{tc(kart.denetim.bakiyeToplami)}</dd>
          </dl>
          {kart.denetim.tutarsizlik.length > 0 && (
            <table class="tablo">
              <thead>
                <tr>
                  <th>{t(m("Ana hesap", "Parent account"))}</th>
                  <th>{t(m("Ana satır", "Parent row"))}</th>
                  <th>{t(m("Alt hesaplar toplamı", "Sum of sub-accounts"))}</th>
                </tr>
              </thead>
              <tbody>
                {kart.denetim.tutarsizlik.map((x) => (
                  <tr key={x.kod} data-hesap={x.kod}>
                    <td>{x.kod}</td>
                    <td class="sayi">{tc(x.ana)}</td>
                    <td class="sayi">{tc(x.altToplam)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
          {kart.denetim.tanimsiz.length > 0 && (
            <>
              <h3>{t(m("Hesap planı dışı satırlar (tablolara girmedi)", "Rows outside the chart of accounts (left out)"))}</h3>
              <ul>
                {kart.denetim.tanimsiz.map((s, i) => (
                  <li key={i}>
                    {s.kod} {s.ad}
                  </li>
                ))}
              </ul>
            </>
          )}
          {kart.denetim.gecti && <p class="basari">{t(m("Bütün denetimler geçti", "All checks passed"))}</p>}
        </div>
      </SekmePaneli>
      <SekmePaneli kapsam="donem-karti" id="ozet" secili={sekme}>
        <p>
          {t(kart.sayilar.anaHesap)} {t(m("ana hesap", "main accounts"))} · {t(kart.sayilar.yaprak)} {t(m("yaprak satır", "leaf rows"))} ·{" "}
          {t(kart.baslikDurumu)}
        </p>
      </SekmePaneli>
    </Diyalog>
  );
}
