// The shell and the active company's periods: selection, renaming, the card.
#include "core/oturum_komutlari_ortak.h"

namespace dengemat::oturum_komutu {

void donemKomutlariniEkle(KomutTablosu& tablo, Oturum& o) {
    tablo.ekle({"kabuk_durumu", {}, false, [&o](const KomutIstegi&) {
                    return jsonCevap(o.kabukDurumu());
                }});
    // The trailing true sets degistirir. Every command here except kabuk_durumu and donem_karti
    // has it, so listeners hear of each successful change.
    tablo.ekle({"aktif_donem_sec",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.aktifDonemSec(metin(i, "id"))); },
                true});
    tablo.ekle({"karsi_donem_sec",
                {{"id", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // id is optional, so an absent or null id passes the table's check and reaches
                    // karsiDonemSec through secimliMetin.
                    return bosCevap(o.karsiDonemSec(secimliMetin(i.argumanlar, "id")));
                },
                true});
    tablo.ekle(
        {"donem_degistir",
         {{"id", A::metin}, {"ad", A::metin, true}, {"ay", A::tamsayi, true}},
         false,
         [&o](const KomutIstegi& i) {
             std::optional<int> ay;
             // The table has already ensured that ay, when present, is an integer, so only its
             // range is checked here. An ay of 13 or 0 is refused with its value as the detail, 3
             // becomes 3, and an absent or null ay leaves the optional empty.
             if (const auto u = i.argumanlar.find("ay"); u != i.argumanlar.end() && !u->is_null()) {
                 const auto deger = u->get<std::int64_t>();
                 if (deger < 1 || deger > 12)
                     return Sonuc<KomutCevabi>(Hata{"ay 1 ile 12 arasında olmalı",
                                                    "months must be 1 to 12",
                                                    std::to_string(deger)});
                 ay = static_cast<int>(deger);
             }
             return bosCevap(o.donemDegistir(metin(i, "id"), secimliMetin(i.argumanlar, "ad"), ay));
         },
         true});
    tablo.ekle({"donem_sil",
                {{"id", A::metin}},
                false,
                [&o](const KomutIstegi& i) { return bosCevap(o.donemSil(metin(i, "id"))); },
                true});
    tablo.ekle({"ornek_yukle",
                {},
                false,
                [&o](const KomutIstegi&) { return bosCevap(o.ornekYukle()); },
                true});
    tablo.ekle({"ornek_kaldir",
                {},
                false,
                [&o](const KomutIstegi&) { return bosCevap(o.ornekKaldir()); },
                true});
    tablo.ekle({"ayar_degistir",
                {{"dil", A::metin, true}, {"tema", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    return bosCevap(o.ayarDegistir(secimliMetin(i.argumanlar, "dil"),
                                                   secimliMetin(i.argumanlar, "tema")));
                },
                true});
    tablo.ekle({"donem_satirlari_kaydet",
                {{"id", A::metin}, {"satirlar", A::dizi}, {"dil", A::metin, true}},
                false,
                [&o](const KomutIstegi& i) {
                    // Cells come as typed (text) or as numbers; objects count as empty.
                    auto hucre = [](const json& j) -> HucreDegeri {
                        if (j.is_number()) return j.get<double>();
                        if (j.is_string()) return j.get<std::string>();
                        return std::monostate{};
                    };
                    std::vector<IzgaraSatiri> satirlar;
                    // The table guarantees satirlar is an array. Entries that are not objects are
                    // skipped rather than refused.
                    for (const json& s : i.argumanlar["satirlar"]) {
                        if (!s.is_object()) continue;
                        IzgaraSatiri g;
                        // kaynak is taken only when it is a non-negative integer, which the reader
                        // stores as unsigned. A value of 4 is kept, while -1 or 4.5 leave the
                        // row's default.
                        if (const auto k = s.find("kaynak");
                            k != s.end() && k->is_number_unsigned())
                            g.kaynak = k->get<std::size_t>();
                        // A row without degisti counts as changed. json::value throws when a key
                        // is present with a type it cannot convert, and korunakliCalistir then
                        // turns that into an internal-error answer.
                        g.degisti = s.value("degisti", true);
                        g.kod = s.value("kod", "");
                        g.ad = s.value("ad", "");
                        // A missing cell is passed as null and so becomes an empty cell, as an
                        // object or a boolean would.
                        g.borc = hucre(s.value("borc", json()));
                        g.alacak = hucre(s.value("alacak", json()));
                        g.bakiye = hucre(s.value("bakiye", json()));
                        satirlar.push_back(std::move(g));
                    }
                    return bosCevap(o.donemSatirlariKaydet(metin(i, "id"), satirlar,
                                                           secimliMetin(i.argumanlar, "dil")));
                },
                true});
    tablo.ekle({"donem_karti", {{"id", A::metin}}, false, [&o](const KomutIstegi& i) {
                    auto kart = o.donemKarti(metin(i, "id"));
                    if (!kart) return Sonuc<KomutCevabi>(kart.hata());
                    return jsonCevap(std::move(*kart));
                }});
}

} // namespace dengemat::oturum_komutu
