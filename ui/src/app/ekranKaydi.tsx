// Which component draws which screen. Screens the engine does not list do
// not exist in this build.
import type { JSX } from "preact";
import type { KabukDurumu } from "../core/gorunumler/kabuk";
import { Pano } from "../ekranlar/Pano";
import { Donemler } from "../ekranlar/Donemler";
import { Veri } from "../ekranlar/veri/Veri";
import { Bilanco } from "../ekranlar/tablolar/bilanco";
import { Gelir } from "../ekranlar/tablolar/gelir";
import { Karsilastirma } from "../ekranlar/tablolar/karsilastirma";
import { Oranlar } from "../ekranlar/analiz/Oranlar";
import { Denetim } from "../ekranlar/analiz/Denetim";
import { NakitAkis } from "../ekranlar/analiz/NakitAkis";
import { Excel } from "../ekranlar/Excel";

export const ekranBilesenleri: Record<string, (p: { d: KabukDurumu }) => JSX.Element> = {
  pano: Pano,
  donemler: Donemler,
  veri: Veri,
  bilanco: Bilanco,
  gelir: Gelir,
  karsilastirma: Karsilastirma,
  nakit: NakitAkis,
  oranlar: Oranlar,
  denetim: Denetim,
  excel: Excel,
};
