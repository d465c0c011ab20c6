// libFuzzer target for evaluating DAX: a text from outside (a measure in a
// company file, a live query) is evaluated over a small model of three
// related tables with measures, under a tight budget. It must give a value
// or a "DAX: " message, never a crash, an exception or a hang; messages and
// texts stay valid UTF-8 (they go out as JSON), and an evaluation gives the
// same answer twice.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/dax/dax.h"
#include "formula/dax/model.h"
#include "formula/dax/utf8.h"

namespace {

using namespace dengemat::dax;

DaxDeger s(double x) {
    return DaxDeger::sayi(x);
}
DaxDeger m(std::string t) {
    return DaxDeger::metin(std::move(t));
}

const DaxModel& model() {
    static const DaxModel model = [] {
        DaxModelTanimi t;
        t.tables.push_back({"Hareket",
                            {"Kod", "Donem", "Tutar", "Tarih", "Onay"},
                            {{m("100"), m("2025-12"), s(10), m("2025-12-31"), DaxDeger::mantik(true)},
                             {m("100"), m("2026-01"), s(20), m("2026-01-31"), DaxDeger::mantik(false)},
                             {m("120"), m("2026-01"), s(-40.5), m("2026-01-31"), DaxDeger::bos()},
                             {m("320"), m("2026-02"), DaxDeger::bos(), m("2026-02-28"), m("")},
                             {m("999"), m("2026-02"), s(1e300), m("x"), s(0)}}});
        t.tables.push_back({"Hesap",
                            {"Kod", "Ad", "Sınıf"},
                            {{m("100"), m("Kasa"), m("1")},
                             {m("120"), m("Alıcılar"), m("1")},
                             {m("320"), m("Satıcılar"), m("3")}}});
        t.tables.push_back({"Donem",
                            {"Donem", "Yil", "Tarih"},
                            {{m("2025-12"), s(2025), m("2025-12-31")},
                             {m("2026-01"), s(2026), m("2026-01-31")},
                             {m("2026-02"), s(2026), m("2026-02-28")}}});
        t.relationships.push_back({"Hareket", "Kod", "Hesap", "Kod"});
        t.relationships.push_back({"Hareket", "Donem", "Donem", "Donem", true, CaprazFiltre::iki});
        t.relationships.push_back({"Hareket", "Tarih", "Donem", "Tarih", false});
        t.measures = {{"Toplam", "SUM(Hareket[Tutar])"},
                      {"Sinif1", "CALCULATE([Toplam], Hesap[Sınıf] = \"1\")"},
                      {"Pay", "DIVIDE([Toplam], CALCULATE([Toplam], ALL(Hesap)))"},
                      {"Dongu", "[Dongu] + 1"},
                      {"Bozuk", "SUM("}};
        return *DaxModel::kur(std::move(t));
    }();
    return model;
}

void denetle(const std::string& mesaj) {
    if (!mesaj.starts_with("DAX: ") || !gecerliUtf8Mi(mesaj)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view metin(reinterpret_cast<const char*>(veri), boyut);
    DaxButce butce;
    butce.sonAn = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    butce.enCokSatir = 100'000;
    const DaxSkalerSonuc deger = evalDax(metin, model(), butce);
    if (deger.error) {
        denetle(*deger.error);
        if (!deger.value.bosMu()) std::abort();
    } else {
        if (deger.value.tabloMu()) std::abort();
        if (deger.value.metinMi() && !gecerliUtf8Mi(deger.value.metinDegeri())) std::abort();
        // Without time running out the answer is the same again.
        butce.sonAn = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const DaxSkalerSonuc yeniden = evalDax(metin, model(), butce);
        if (yeniden.error || metne(yeniden.value) != metne(deger.value)) std::abort();
    }
    const DaxTabloSonuc tablo = evalDaxTable(metin, model(), butce);
    if (tablo.error) {
        denetle(*tablo.error);
        if (!tablo.rows.empty() || !tablo.columns.empty()) std::abort();
        return 0;
    }
    for (const DaxSatir& satir : tablo.rows) {
        if (satir.size() != tablo.columns.size()) std::abort();
        for (const DaxDeger& d : satir)
            if (d.tabloMu() || (d.metinMi() && !gecerliUtf8Mi(d.metinDegeri()))) std::abort();
    }
    return 0;
}
