// The progress bar of long work, with a cancel button where stopping is
// safe (reading; never while a company is being stored).
import { komut } from "../core/kopru";
import { m, t } from "../core/metin";
import { useIlerleme } from "./ilerleme";

export function IlerlemeCubugu() {
  const a = useIlerleme();
  if (!a) return null;
  const yuzde = a.toplam > 0 ? Math.min(100, Math.round((a.yapilan / a.toplam) * 100)) : undefined;
  const asama = t(a.asama);
  return (
    <div class="ilerleme" data-testid="ilerleme" role="status">
      <span class="ilerleme-asama">{asama}</span>
      <progress
        aria-label={asama}
        max={100}
        {...(yuzde === undefined ? {} : { value: yuzde })}
      />
      {a.iptalEdilebilir && (
        <button data-testid="ilerleme-iptal" onClick={() => void komut("islem_iptal", { is: a.is })}>
          {t(m("İptal", "Cancel"))}
        </button>
      )}
    </div>
  );
}
