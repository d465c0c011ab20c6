// The income statement with its cost-of-sales tab and the EBITDA card. A
// line with accounts under it folds them away.
import { useState } from "preact/hooks";
import type { GelirGorunumu } from "../../core/gorunumler/gelir";
import type { KabukDurumu } from "../../core/gorunumler/kabuk";
import { Sekmeler, SekmePaneli } from "../../app/sekmeler";
import { aramaHali } from "../../core/arama";
import { AramaKutusu } from "../../app/aramaKutusu";
import { gelirSuz } from "./arama";
import { AramaSonucu, Durum, KatlamaDugmesi, Rozetler, useEkranVerisi, useKatlama } from "./ortak";
import { FavokKarti } from "./favok";
import { SmmSekmesi } from "./smm";

function GelirTablosu(props: { gelir: GelirGorunumu["gelir"]; karsiVar: boolean }) {
  const { gelir, karsiVar } = props;
  const katlama = useKatlama();
  const [aranan, setAranan] = useState("");
  const a = aramaHali(aranan);
  const satirlar = gelirSuz(gelir.satirlar, a);
  return (
    <>
      <div class="arama-satiri">
        <AramaKutusu deger={aranan} degistir={setAranan} testid="gelir-arama" />
        <AramaSonucu bos={a !== "" && satirlar.length === 0} />
      </div>
      <table class="tablo tablo-mali" data-testid="gelir-tablosu">
        <thead>
          <tr>
            <th>{gelir.sutunlar.kalem}</th>
            <th class="sayi">{gelir.sutunlar.donem}</th>
            <th class="sayi">{gelir.sutunlar.pay}</th>
            {karsiVar && <th class="sayi">{gelir.sutunlar.karsi}</th>}
            {karsiVar && <th class="sayi">{gelir.sutunlar.karsiPay}</th>}
          </tr>
        </thead>
        <tbody>
          {satirlar.map((s) => {
            const hesaplar = s.tur === "kalem" ? s.hesaplar : [];
            const acik = a !== "" || katlama.acik(s.anahtar);
            return [
              <tr key={s.anahtar} class={s.tur === "ara" ? "toplam" : "bolum"}>
                <td>
                  {hesaplar.length > 0 ? (
                    <KatlamaDugmesi acik={acik} degistir={() => katlama.degistir(s.anahtar)}>
                      {s.etiket}
                    </KatlamaDugmesi>
                  ) : (
                    s.etiket
                  )}
                </td>
                <td class="sayi">{s.tutarMetni}</td>
                <td class="sayi soluk">{s.payMetni}</td>
                {karsiVar && <td class="sayi">{s.karsiMetni}</td>}
                {karsiVar && <td class="sayi soluk">{s.karsiPayMetni}</td>}
              </tr>,
              ...(acik ? hesaplar : []).map((h) => (
                <tr key={s.anahtar + h.kod} data-hesap={h.kart ? h.kod : undefined}>
                  <td class="girinti-2">{h.etiket}</td>
                  <td class="sayi">{h.tutarMetni}</td>
                  <td class="sayi soluk">{h.payMetni}</td>
                  {karsiVar && <td class="sayi">{h.karsiMetni}</td>}
                  {karsiVar && <td class="sayi soluk">{h.karsiPayMetni}</td>}
                </tr>
              )),
            ];
          })}
        </tbody>
      </table>
    </>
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
      <Sekmeler
        kapsam="gelir"
        sekmeler={veri.sekmeler.map((s) => ({ id: s.anahtar, etiket: s.baslik, ipucu: s.altBaslik }))}
        secili={sekme}
        sec={setSekme}
      />
      <div class="gelir-duzeni">
        <div>
          <SekmePaneli kapsam="gelir" id="gelir" secili={sekme}>
            <GelirTablosu gelir={veri.gelir} karsiVar={karsiVar} />
          </SekmePaneli>
          <SekmePaneli kapsam="gelir" id="smm" secili={sekme}>
            <SmmSekmesi smm={veri.smm} alislar={alislar} setAlislar={setAlislar} />
          </SekmePaneli>
        </div>
        <FavokKarti favok={veri.favok} />
      </div>
    </section>
  );
}
