// The progress events of long commands (reading a large file, opening a big
// company): stages with counts, then one event with `bitti`.
import type { IkiDilliMetin } from "../hata";

export interface IlerlemeAsamasi {
  is: number;
  komut: string;
  asama: IkiDilliMetin;
  yapilan: number;
  toplam: number; // 0: unknown
  iptalEdilebilir: boolean;
  bitti: false;
}

export interface IlerlemeBitti {
  is: number;
  komut: string;
  bitti: true;
}

export type IlerlemeOlayi = IlerlemeAsamasi | IlerlemeBitti;
