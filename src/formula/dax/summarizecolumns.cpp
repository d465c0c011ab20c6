// SUMMARIZECOLUMNS: group-by columns (ROLLUPADDISSUBTOTAL and ROLLUPGROUP
// among them), filter tables, then named expressions. Columns of one table
// group by the combinations its active rows hold; columns of different
// tables combine in full. A combination whose expressions are all blank is
// dropped; subtotal rows are kept.
#include <algorithm>
#include <unordered_map>

#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

namespace {

// Above this many combinations the query is refused: a pivot of that size
// is a mistake, and each combination evaluates every expression.
constexpr std::size_t enCokBilesim = 200'000;

// "250.000": Turkish digit grouping.
std::string binlikli(std::size_t n) {
    std::string rakamlar = std::to_string(n);
    std::string sonuc;
    for (std::size_t i = 0; i < rakamlar.size(); ++i) {
        if (i != 0 && (rakamlar.size() - i) % 3 == 0) sonuc += '.';
        sonuc += rakamlar[i];
    }
    return sonuc;
}

// Group-by columns that are subtotalled together (one column, or a
// ROLLUPGROUP inside ROLLUPADDISSUBTOTAL), and the name of their flag.
struct Birim {
    std::vector<SutunYeri> sutunlar;
    bool araToplam = false;
    std::optional<std::string> bayrak;
};

// The distinct combinations of some columns of one table over its active
// rows: per combination its codes and the first row holding it.
struct TabloBilesimleri {
    std::size_t tablo;
    std::vector<std::size_t> sutunlar;
    std::vector<std::vector<std::uint32_t>> kodlar;
    std::vector<std::uint32_t> ilkSatir;
};

} // namespace

std::optional<DaxDeger> Degerlendirici::summarizeColumns(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    if (ad == "ROLLUPADDISSUBTOTAL" || ad == "ROLLUPGROUP")
        daxHata("DAX: " + ad + " yalnız SUMMARIZECOLUMNS içinde kullanılır");
    if (ad != "SUMMARIZECOLUMNS") return std::nullopt;
    const auto& a = cagri.args;

    // 1. Group-by columns.
    std::vector<Birim> birimler;
    std::size_t i = 0;
    const auto rollupGrubu = [&](const Call& grup) {
        Birim birim;
        for (const DaxIfade& arg : grup.args)
            if (sutunMu(arg)) birim.sutunlar.push_back(sutunYeri(*arg));
        return birim;
    };
    for (; i < a.size(); ++i) {
        if (sutunMu(a[i])) {
            birimler.push_back(Birim{{sutunYeri(*a[i])}, false, std::nullopt});
            continue;
        }
        const auto* c = std::get_if<Call>(&a[i]->icerik);
        if (c == nullptr) break;
        if (c->name == "ROLLUPGROUP") {
            birimler.push_back(rollupGrubu(*c));
        } else if (c->name == "ROLLUPADDISSUBTOTAL") {
            for (const DaxIfade& arg : c->args) {
                const auto* ic = std::get_if<Call>(&arg->icerik);
                if (sutunMu(arg)) {
                    birimler.push_back(Birim{{sutunYeri(*arg)}, true, std::nullopt});
                } else if (ic != nullptr && ic->name == "ROLLUPGROUP") {
                    birimler.push_back(rollupGrubu(*ic));
                    birimler.back().araToplam = true;
                } else if (const auto* str = std::get_if<Str>(&arg->icerik);
                           str != nullptr && !birimler.empty() && birimler.back().araToplam &&
                           !birimler.back().bayrak) {
                    birimler.back().bayrak = str->deger;
                }
            }
        } else {
            break;
        }
    }

    // 2. Filter tables, each evaluated in the caller's context; together
    // they intersect as the filters of one CALCULATE do.
    FiltreBaglami baglam = baglamGecisi(kapsam);
    const Kapsam dis{&baglam, nullptr, kapsam.olculer, kapsam.degiskenler};
    {
        const FiltreBaglami once = baglam;
        const Kapsam onceKapsam{&once, nullptr, kapsam.olculer, kapsam.degiskenler};
        std::vector<const SutunFiltresi*> buCalc;
        for (; i < a.size() && tabloIfadesiMi(a[i]); ++i) {
            const DaxDeger deger = degerlendir(a[i], onceKapsam);
            if (deger.tabloMu()) tabloFiltresiUygula(*deger.tabloDegeri(), baglam, buCalc);
        }
    }

    // 3. Named expressions.
    std::vector<std::string> adlar;
    std::vector<const DaxIfade*> ifadeler;
    for (; i + 1 < a.size(); i += 2) {
        const auto* str = std::get_if<Str>(&a[i]->icerik);
        adlar.push_back(str != nullptr ? str->deger : "Değer" + std::to_string(i));
        ifadeler.push_back(&a[i + 1]);
    }
    std::vector<SutunYeri> gruplar;
    for (const Birim& b : birimler)
        gruplar.insert(gruplar.end(), b.sutunlar.begin(), b.sutunlar.end());
    if (gruplar.empty() && ifadeler.empty())
        daxHata("DAX: SUMMARIZECOLUMNS en az bir sütun ya da ölçü bekliyor");

    DaxTablo sonuc{{}, std::nullopt, {}, nullptr, nullptr, {}};
    const auto kaynak =
        gruplar.empty() ? model().primaryTable() : std::optional<std::size_t>(gruplar[0].tablo);
    if (kaynak) {
        sonuc.kaynak = model().tablo(*kaynak).name;
        sonuc.kaynakTablo = kaynak;
    }
    for (const SutunYeri& g : gruplar)
        sonuc.sutunlar.push_back(model().tablo(g.tablo).sutunlar[g.sutun]);
    std::vector<std::size_t> bayrakli;
    for (std::size_t b = 0; b < birimler.size(); ++b)
        if (birimler[b].bayrak) {
            bayrakli.push_back(b);
            sonuc.sutunlar.push_back(*birimler[b].bayrak);
        }
    sonuc.sutunlar.insert(sonuc.sutunlar.end(), adlar.begin(), adlar.end());

    // One pass over the combinations of the group-by columns not left out;
    // `disarida` marks the left-out units (their flags are 1).
    const auto gecis = [&](const std::vector<char>& disarida, bool araToplamGecisi) {
        // Per table, the columns taking part, in first-seen order.
        std::vector<TabloBilesimleri> tablolar;
        std::vector<std::pair<std::size_t, std::size_t>> sutunYeri; // per group: table, column pos
        for (std::size_t b = 0; b < birimler.size(); ++b)
            for (const SutunYeri& g : birimler[b].sutunlar) {
                if (disarida[b] != 0) {
                    sutunYeri.emplace_back(SIZE_MAX, 0);
                    continue;
                }
                auto t =
                    std::find_if(tablolar.begin(), tablolar.end(),
                                 [&](const TabloBilesimleri& x) { return x.tablo == g.tablo; });
                if (t == tablolar.end()) {
                    tablolar.push_back(TabloBilesimleri{g.tablo, {}, {}, {}});
                    t = std::prev(tablolar.end());
                }
                auto s = std::find(t->sutunlar.begin(), t->sutunlar.end(), g.sutun);
                if (s == t->sutunlar.end()) {
                    t->sutunlar.push_back(g.sutun);
                    s = std::prev(t->sutunlar.end());
                }
                sutunYeri.emplace_back(static_cast<std::size_t>(t - tablolar.begin()),
                                       static_cast<std::size_t>(s - t->sutunlar.begin()));
            }
        std::size_t bilesimSayisi = 1;
        for (TabloBilesimleri& t : tablolar) {
            const ModelTablosu& mt = model().tablo(t.tablo);
            std::unordered_map<std::string, std::size_t> gorulen;
            std::string anahtar;
            etkinSatirlarda(t.tablo, dis, [&](std::uint32_t satir) {
                sayac().adim();
                anahtar.clear();
                std::vector<std::uint32_t> kod;
                for (const std::size_t s : t.sutunlar) {
                    kod.push_back(mt.sozlukler[s].kodlar[satir]);
                    anahtar.append(reinterpret_cast<const char*>(&kod.back()),
                                   sizeof(std::uint32_t));
                }
                if (gorulen.try_emplace(anahtar, t.kodlar.size()).second) {
                    t.kodlar.push_back(std::move(kod));
                    t.ilkSatir.push_back(satir);
                }
            });
            bilesimSayisi *= std::max<std::size_t>(1, t.kodlar.size());
            if (bilesimSayisi > enCokBilesim) {
                // The full count, for the message.
                std::size_t n = 1;
                for (const TabloBilesimleri& x : tablolar)
                    n *= std::max<std::size_t>(1, x.kodlar.size());
                daxHata("DAX: SUMMARIZECOLUMNS " + binlikli(n) + " bileşim üretecek (sınır " +
                        binlikli(enCokBilesim) +
                        ") — gruplama sütunlarını azaltın ya da filtre ekleyin");
            }
        }
        // A table whose active rows are none leaves no combination.
        for (const TabloBilesimleri& t : tablolar)
            if (t.kodlar.empty()) return;

        std::vector<std::size_t> sira(tablolar.size(), 0);
        while (true) {
            sayac().adim();
            FiltreBaglami ic = baglam;
            for (std::size_t t = 0; t < tablolar.size(); ++t) {
                const TabloBilesimleri& tb = tablolar[t];
                // Existing filters of the table stay whole: the value
                // intersects them.
                std::vector<const SutunFiltresi*> korunan;
                if (const auto& mevcut = ic.tablolar[tb.tablo]; mevcut && mevcut->filtreler)
                    for (const auto& f : *mevcut->filtreler)
                        korunan.push_back(f.get());
                filtreler().sutunFiltresiEkle(
                    ic, tb.tablo,
                    sutunFiltresi(model().tablo(tb.tablo), tb.sutunlar, {tb.kodlar[sira[t]]}),
                    FiltreKipi::kesis, &korunan);
            }
            DaxSatir satir;
            for (const auto& [t, s] : sutunYeri) {
                if (t == SIZE_MAX) {
                    satir.emplace_back();
                    continue;
                }
                const TabloBilesimleri& tb = tablolar[t];
                satir.push_back(
                    saklanan(model().tablo(tb.tablo).rows[tb.ilkSatir[sira[t]]][tb.sutunlar[s]]));
            }
            for (const std::size_t b : bayrakli)
                satir.push_back(DaxDeger::sayi(disarida[b] != 0 ? 1 : 0));
            const Kapsam icKapsam{&ic, nullptr, kapsam.olculer, kapsam.degiskenler};
            bool hepsiBos = true;
            for (const DaxIfade* ifade : ifadeler) {
                DaxDeger deger = skaler(*ifade, icKapsam);
                if (!deger.bosMu()) hepsiBos = false;
                satir.push_back(saklanan(deger));
            }
            if (araToplamGecisi || ifadeler.empty() || !hepsiBos) {
                sonuc.satirlar.push_back(std::move(satir));
                sayac().satirlar(sonuc.satirlar.size());
            }
            // Next combination, the last table fastest.
            std::size_t t = tablolar.size();
            while (t > 0 && ++sira[t - 1] == tablolar[t - 1].kodlar.size())
                sira[--t] = 0;
            if (t == 0) break;
        }
    };

    gecis(std::vector<char>(birimler.size(), 0), false);
    // Subtotals, the last subtotalled unit first: each leaves out itself
    // and every subtotalled unit after it.
    for (std::size_t b = birimler.size(); b-- > 0;) {
        if (!birimler[b].araToplam) continue;
        std::vector<char> disarida(birimler.size(), 0);
        for (std::size_t k = b; k < birimler.size(); ++k)
            disarida[k] = birimler[k].araToplam ? 1 : 0;
        gecis(disarida, true);
    }
    return DaxDeger::tablo(tabloYap(std::move(sonuc)));
}

} // namespace dengemat::dax
