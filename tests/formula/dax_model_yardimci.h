// The small model the evaluator tests share: movements (Hareket) with an
// account table (Hesap) and a period table (Donem) on their one sides.
//
// Hareket        Kod  Donem    Tutar       Hesap  Kod  Sınıf  Tür
//   1            100  2025-12     10              100  1      Aktif
//   2            100  2026-01     20              120  1      Aktif
//   3            120  2026-01     40              320  3      Pasif
//   4            120  2026-02     80              600  6      Gelir
//   5            320  2026-02   -160
//   6            600  2026-01   -320       Donem  Donem    Yil
//   7            600  2026-02  (blank)            2025-12  2025
//   8            999  2026-01      5              2026-01  2026
//                                                 2026-02  2026
// Totals: all -325; Sınıf 1 150, 3 -160, 6 -320; 2026 -335; account 999
// has no account row.
#pragma once

#include <string>
#include <string_view>

#include "formula/dax/dax.h"
#include "formula/dax/deger.h"
#include "formula/dax/model.h"

namespace dengemat::dax::test {

inline DaxDeger s(double x) {
    return DaxDeger::sayi(x);
}
inline DaxDeger m(std::string t) {
    return DaxDeger::metin(std::move(t));
}

inline DaxModelTanimi ornekTanim() {
    DaxModelTanimi t;
    const DaxDeger bos = DaxDeger::bos();
    t.tables.push_back({"Hareket",
                        {"Kod", "Donem", "Tutar"},
                        {{m("100"), m("2025-12"), s(10)},
                         {m("100"), m("2026-01"), s(20)},
                         {m("120"), m("2026-01"), s(40)},
                         {m("120"), m("2026-02"), s(80)},
                         {m("320"), m("2026-02"), s(-160)},
                         {m("600"), m("2026-01"), s(-320)},
                         {m("600"), m("2026-02"), bos},
                         {m("999"), m("2026-01"), s(5)}}});
    t.tables.push_back({"Hesap",
                        {"Kod", "Ad", "Sınıf", "Tür"},
                        {{m("100"), m("Kasa"), m("1"), m("Aktif")},
                         {m("120"), m("Alıcılar"), m("1"), m("Aktif")},
                         {m("320"), m("Satıcılar"), m("3"), m("Pasif")},
                         {m("600"), m("Satışlar"), m("6"), m("Gelir")}}});
    t.tables.push_back(
        {"Donem",
         {"Donem", "Yil"},
         {{m("2025-12"), s(2025)}, {m("2026-01"), s(2026)}, {m("2026-02"), s(2026)}}});
    t.relationships.push_back({"Hareket", "Kod", "Hesap", "Kod"});
    t.relationships.push_back({"Hareket", "Donem", "Donem", "Donem"});
    t.measures = {
        {"Toplam", "SUM(Hareket[Tutar])"},
        {"Sınıf1", "CALCULATE([Toplam], Hesap[Sınıf] = \"1\")"},
        {"TümHesaplar", "CALCULATE([Toplam], ALL(Hesap))"},
        {"Pay", "DIVIDE([Toplam], [TümHesaplar])"},
        {"Döngü1", "[Döngü2] + 1"},
        {"Döngü2", "[Döngü1]"},
        {"Bozuk", "SUM(Hareket[Tutar]"},
    };
    t.measureValues = {{"Kur", s(32.5)}};
    return t;
}

inline const DaxModel& ornekModel() {
    static const DaxModel model = *DaxModel::kur(ornekTanim());
    return model;
}

// The value as a test line: "∅" blank, "s:…" number, "m:…" text, "b:…"
// boolean; or "HATA: " and the message.
inline std::string goster(const DaxDeger& d) {
    if (d.bosMu()) return "∅";
    if (d.sayiMi()) return "s:" + metne(d);
    if (d.mantikMi()) return "b:" + metne(d);
    return "m:" + metne(d);
}

inline std::string deger(std::string_view dax, const DaxModel& model = ornekModel(),
                         const DaxButce& butce = {}) {
    const DaxSkalerSonuc sonuc = evalDax(dax, model, butce);
    return sonuc.error ? "HATA: " + *sonuc.error : goster(sonuc.value);
}

// A table result as a test line: the column names, then each row, cells
// as goster gives them, "|" between cells and "; " between lines.
inline std::string tablo(std::string_view dax, const DaxModel& model = ornekModel()) {
    const DaxTabloSonuc sonuc = evalDaxTable(dax, model);
    if (sonuc.error) return "HATA: " + *sonuc.error;
    std::string metin;
    for (std::size_t i = 0; i < sonuc.columns.size(); ++i) {
        if (i != 0) metin += '|';
        metin += sonuc.columns[i];
    }
    for (const DaxSatir& satir : sonuc.rows) {
        metin += "; ";
        for (std::size_t i = 0; i < satir.size(); ++i) {
            if (i != 0) metin += '|';
            metin += goster(satir[i]);
        }
    }
    return metin;
}

struct DegerDurumu {
    std::string dax;
    std::string beklenen;
};

} // namespace dengemat::dax::test
