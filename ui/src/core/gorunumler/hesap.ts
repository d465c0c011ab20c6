// The account finder's list and the account card, as the engine writes them.
export interface HesapListesiSatiri {
  kod: string;
  ad: string;
  sinif: string;
  grup: string;
  grupMetni: string;
  son: number;
  sonMetni: string;
  donemSayisi: number;
}

export interface HesapListesi {
  sutunlar: { ad: string; baslik: string; gizli: boolean }[];
  satirlar: HesapListesiSatiri[];
  not: string | null;
  altbilgi: string;
}

export interface HesapKarti {
  genel: {
    kod: string;
    baslik: string;
    referansDonem: string;
    mizandakiAd: string;
    planAdi: string;
    sinif: string;
    grup: string;
    normalBakiye: string;
    ters: boolean;
    tersMetni: string;
    yeri: string;
    bakiye: number | null;
    bakiyeMetni: string;
    bakiyeEksi: boolean;
    borcAlacakMetni: string;
    altHesapSayisi: number;
    bulunduguDonem: number;
    donemSayisi: number;
    bulunduguDonemMetni: string;
  };
  donemBakiyeleri: {
    sayi: number;
    satirlar: {
      donem: string;
      ad: string;
      borc: number | null;
      alacak: number | null;
      bakiye: number | null;
      degisim: number | null;
      borcMetni: string;
      alacakMetni: string;
      bakiyeMetni: string;
      degisimMetni: string;
      cubuk: number;
      eksi: boolean;
      referans: boolean;
    }[];
  };
  altHesaplar: {
    sayi: number;
    bos: string | null;
    satirlar: {
      kod: string;
      ad: string;
      borc: number | null;
      alacak: number | null;
      bakiye: number;
      pay: number | null;
      borcMetni: string;
      alacakMetni: string;
      bakiyeMetni: string;
      payMetni: string;
    }[];
    tutarsizlik: string | null;
  };
  etki: {
    sayi: number;
    yeri: string;
    tutarlar: { alan: string; etiket: string; deger: number; degerMetni: string; pay: number | null; payMetni: string }[];
    oranlar: {
      id: string;
      ad: string;
      durum: string;
      durumAdi: string | null;
      deger: number | null;
      degerMetni: string;
      formul: string;
    }[];
  };
  bulgular: {
    sayi: number;
    bos: string | null;
    satirlar: { id: string; seviye: string; seviyeAdi: string; baslik: string; aciklama: string }[];
  };
  gezinti: { ilk: string; onceki: string | null; sonraki: string | null; son: string };
}
