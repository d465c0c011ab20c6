// The dashboard: where a company stands and how to begin.
import { komut } from "../core/kopru";
import { aktifDonem, aktifFirma } from "../core/durum";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import { m, t } from "../core/metin";
import { hataBildir } from "../app/bildirim";
import { git } from "../app/gezinti";

export function Pano(props: { d: KabukDurumu }) {
  const { d } = props;
  const firma = aktifFirma(d);
  const donem = aktifDonem(d);
  return (
    <section class="ekran pano" data-testid="ekran-pano">
      <div class="kartlar">
        <div class="kart">
          <h2>{t(m("Firma", "Company"))}</h2>
          <p class="buyuk">{firma?.ad}</p>
          {firma?.vkn && <p class="soluk">{firma.vkn}</p>}
        </div>
        <div class="kart">
          <h2>{t(m("Dönemler", "Periods"))}</h2>
          <p class="buyuk" data-testid="pano-donem-sayisi">{d.donemler.length}</p>
          {donem && (
            <p class="soluk">
              {t(m("Etkin dönem", "Active period"))}: {donem.ad} · {t(donem.denkMetni)}
            </p>
          )}
        </div>
      </div>
      {d.donemler.length === 0 ? (
        <div class="bos-durum">
          <p>{t(m("Bu firmada henüz dönem yok. Bir mizan yükleyin ya da örnek veriyle deneyin.", "This company has no periods yet. Load a trial balance or try the sample data."))}</p>
          <button
            class="birincil"
            data-testid="ornek-yukle"
            onClick={() => komut("ornek_yukle").then(() => git("donemler"), (e) => hataBildir(e))}
          >
            {t(m("Örnek veriyle dene", "Try with sample data"))}
          </button>
        </div>
      ) : (
        <button onClick={() => git("donemler")}>{t(m("Dönemlere git", "Go to periods"))}</button>
      )}
    </section>
  );
}
