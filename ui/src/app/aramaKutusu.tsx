// The account search box of the grid and the statements.
import { m, t } from "../core/metin";

export function AramaKutusu(props: { deger: string; degistir: (metin: string) => void; testid: string }) {
  const etiket = t(m("Hesap ara (kod ya da ad)", "Search accounts (code or name)"));
  return (
    <input
      type="search"
      class="arama-kutusu"
      data-testid={props.testid}
      aria-label={etiket}
      placeholder={etiket}
      autocomplete="off"
      spellcheck={false}
      value={props.deger}
      onInput={(e) => props.degistir((e.target as HTMLInputElement).value)}
    />
  );
}
