// Line charts drawn from the series the engine sends: the points and the
// axis marks come written in the user's language, so nothing here formats.
import type { GrafikSerisi } from "../core/gorunumler/pano";

const G = 560;
const Y = 220;
const SOL = 96;
const SAG = 16;
// Keeps the first and last period names inside the chart.
const KENAR = 28;
const UST = 12;
const ALT = 28;

// A series with its value axis on the left and the period names below.
export function CizgiGrafik(props: { seri: GrafikSerisi }) {
  const { noktalar, eksen } = props.seri;
  const degerler = [...eksen.map((e) => e.deger), ...noktalar.map((n) => n.deger)];
  const enAz = Math.min(...degerler);
  const enCok = Math.max(...degerler);
  const yukseklik = Y - UST - ALT;
  const y = (d: number) => UST + (enCok === enAz ? yukseklik / 2 : ((enCok - d) / (enCok - enAz)) * yukseklik);
  const genislik = G - SOL - SAG - 2 * KENAR;
  const adim = noktalar.length > 1 ? genislik / (noktalar.length - 1) : 0;
  const x = (i: number) => SOL + KENAR + (noktalar.length > 1 ? i * adim : genislik / 2);
  const yol = noktalar.map((n, i) => `${i ? "L" : "M"}${x(i).toFixed(1)},${y(n.deger).toFixed(1)}`).join(" ");
  const ozet = `${props.seri.ad}: ${noktalar.map((n) => `${n.ad} ${n.metin}`).join(", ")}`;
  return (
    <svg class="grafik" viewBox={`0 0 ${G} ${Y}`} role="img" aria-label={ozet} data-testid="trend-grafigi">
      {eksen.map((e) => (
        <g key={e.deger} class="eksen">
          <line x1={SOL} x2={G - SAG} y1={y(e.deger)} y2={y(e.deger)} />
          <text x={SOL - 6} y={y(e.deger) + 4} text-anchor="end">
            {e.metin}
          </text>
        </g>
      ))}
      {noktalar.map((n, i) => (
        <text key={`a${i}`} class="eksen-adi" x={x(i)} y={Y - 8} text-anchor="middle">
          {n.ad}
        </text>
      ))}
      <path class="cizgi" d={yol} />
      {noktalar.map((n, i) => (
        <circle key={`n${i}`} class="nokta" cx={x(i)} cy={y(n.deger)} r={3.5}>
          <title>{`${n.ad}: ${n.metin}`}</title>
        </circle>
      ))}
    </svg>
  );
}

// A small chart of a warning's series, named by its values.
export function Kivilcim(props: { noktalar: { donem: string; deger: number; metin: string }[]; ad: string }) {
  const { noktalar } = props;
  if (noktalar.length < 2) return null;
  const w = 120;
  const h = 32;
  const degerler = noktalar.map((n) => n.deger);
  const enAz = Math.min(...degerler);
  const enCok = Math.max(...degerler);
  const y = (d: number) => (enCok === enAz ? h / 2 : 3 + ((enCok - d) / (enCok - enAz)) * (h - 6));
  const x = (i: number) => 3 + (i * (w - 6)) / (noktalar.length - 1);
  const ozet = `${props.ad}: ${noktalar.map((n) => `${n.donem} ${n.metin}`).join(", ")}`;
  return (
    <svg class="kivilcim" viewBox={`0 0 ${w} ${h}`} width={w} height={h} role="img" aria-label={ozet}>
      <polyline points={noktalar.map((n, i) => `${x(i).toFixed(1)},${y(n.deger).toFixed(1)}`).join(" ")} />
    </svg>
  );
}
