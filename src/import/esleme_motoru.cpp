// Scoring and greedy assignment of columns to fields.
#include "import/esleme_motoru.h"

#include <algorithm>
#include <cmath>

#include "workspace/metin.h"

namespace dengemat {

namespace {

// Compared with bosOrani, the share of empty cells; such columns never become candidates for any
// field.
constexpr double kAtlanacakBosluk = 0.98; // columns emptier than this are ignored
// Minimum combined score a candidate needs, with or without a header row.
constexpr double kEnAzPuan = 0.45;
// With a header, a column whose best synonym similarity is below this is dropped however well its
// contents fit.
constexpr double kEnAzBaslikUyumu = 0.5;

// One scored (field, column) pairing; `icerik` is kept apart from `puan` for the percentage in the
// explanation text.
struct Aday {
    const AlanTanimi* alan;
    std::size_t sutun;
    double puan;
    double icerik;
    std::string esAnlam; // the synonym the header matched best
};

// Content fit for a field type. An amount field gets only 0.2 from a column where more than 80% of
// cells look like codes, so a code column is not taken for amounts; a text field is cut to 40%
// when kodAdOrani exceeds 0.5.
double icerikUyumu(AlanTuru tur, const SutunProfili& profil) {
    switch (tur) {
    case AlanTuru::kod:
        return std::max(profil.kodOrani, 0.9 * profil.kodAdOrani);
    case AlanTuru::sayi:
        return profil.kodOrani > 0.8 ? 0.2 : profil.sayiOrani;
    case AlanTuru::tarih:
        return profil.tarihOrani;
    case AlanTuru::yon:
        return profil.yonOrani;
    case AlanTuru::metin:
        return profil.kodAdOrani > 0.5 ? 0.4 * profil.metinOrani : profil.metinOrani;
    }
    return 0;
}

// 0.834 becomes "83".
std::string yuzde(double oran) {
    return std::to_string(static_cast<long>(std::lround(oran * 100)));
}

IkiDilliMetin eslenmedi() {
    return {"Eşlenmedi", "Not mapped"};
}

} // namespace

// One warning per required field that is unmapped, plus one for the group when it is non-empty and
// none of its fields is mapped.
std::vector<IkiDilliMetin> eksikAlanlar(const Esleme& esleme, const AlanSemasi& sema) {
    std::vector<IkiDilliMetin> eksik;
    for (const AlanTanimi& alan : sema.alanlar)
        if (alan.zorunlu && !esleme.contains(alan.id))
            eksik.push_back({alan.etiket.tr + " eşlenmedi", alan.etiket.en + " not mapped"});
    const bool grupVar = std::ranges::any_of(
        sema.enAzBirGrubu, [&](const std::string& id) { return esleme.contains(id); });
    if (!sema.enAzBirGrubu.empty() && !grupVar)
        eksik.push_back({sema.enAzBirGrubuAdi.tr + ": en az biri eşlenmeli",
                         sema.enAzBirGrubuAdi.en + ": at least one must be mapped"});
    return eksik;
}

MotorSonucu genelEslemeMotoru(std::span<const HucreSatiri> satirlar, const AlanSemasi& sema,
                              std::span<const KayitliEsleme> kayitlilar) {
    MotorSonucu sonuc;
    sonuc.sema = sema.id;
    sonuc.baslikSatiri = baslikSatiriBul(satirlar, sema);
    sonuc.sutunlar = sutunProfilleri(satirlar, sonuc.baslikSatiri);
    const bool baslikVar = sonuc.baslikSatiri >= 0;
    if (baslikVar)
        sonuc.imza = baslikImzasi(satirlar[static_cast<std::size_t>(sonuc.baslikSatiri)]);

    // The baslikVar test keeps a headerless table, whose imza stays "", from ever matching a saved
    // entry.
    const auto kayitli = std::ranges::find_if(kayitlilar, [&](const KayitliEsleme& k) {
        return baslikVar && k.sema == sema.id && k.imza == sonuc.imza;
    });
    if (kayitli != kayitlilar.end()) {
        sonuc.kayitli = true;
        // Saved entries are dropped when their column lies past the profiled columns or their
        // field is not in this schema.
        for (const auto& [alan, sutun] : kayitli->esleme)
            if (sutun < sonuc.sutunlar.size() && alanBul(sema, alan)) sonuc.esleme[alan] = sutun;
        for (const AlanTanimi& alan : sema.alanlar) {
            const auto bulunan = sonuc.esleme.find(alan.id);
            if (bulunan == sonuc.esleme.end()) {
                sonuc.oneriler.push_back({alan.id, std::nullopt, 0, eslenmedi()});
            } else {
                sonuc.oneriler.push_back({alan.id,
                                          bulunan->second,
                                          1,
                                          {"Kayıtlı eşleme: \"" + kayitli->ad + "\"",
                                           "Saved mapping: \"" + kayitli->ad + "\""}});
            }
        }
        sonuc.eksik = eksikAlanlar(sonuc.esleme, sema);
        return sonuc;
    }

    std::vector<Aday> adaylar;
    for (const AlanTanimi& alan : sema.alanlar) {
        for (const SutunProfili& profil : sonuc.sutunlar) {
            if (profil.bosOrani > kAtlanacakBosluk) continue;
            double baslikUyumu = 0;
            std::string esAnlam;
            if (baslikVar) {
                for (const std::string& aday : alan.esAnlamlar) {
                    const double benzerlik = metinBenzerligi(profil.normal, aday);
                    if (benzerlik > baslikUyumu) {
                        baslikUyumu = benzerlik;
                        esAnlam = aday;
                    }
                }
            }
            const double icerik = icerikUyumu(alan.tur, profil);
            // Example with a header: similarity 0.8 and content 0.5 give 0.56 + 0.15 = 0.71, which
            // passes. Without a header the score tops out at 0.6, so content must reach 0.75 to
            // get past 0.45.
            const double puan = baslikVar ? 0.7 * baslikUyumu + 0.3 * icerik : 0.6 * icerik;
            if (puan < kEnAzPuan || (baslikVar && baslikUyumu < kEnAzBaslikUyumu)) continue;
            adaylar.push_back({&alan, profil.index, puan, icerik, std::move(esAnlam)});
        }
    }
    // Best score first, ties to the leftmost column; the stable sort keeps schema field order
    // within full ties.
    std::ranges::stable_sort(adaylar, [](const Aday& a, const Aday& b) {
        if (a.puan != b.puan) return a.puan > b.puan;
        return a.sutun < b.sutun;
    });

    std::map<std::string, AlanOnerisi> atanan;
    std::vector<bool> sutunDolu(sonuc.sutunlar.size(), false);
    for (const Aday& aday : adaylar) {
        // Each column is given to at most one field.
        if (sutunDolu[aday.sutun]) continue;
        std::string alan = aday.alan->id;
        bool ikinci = false;
        // A field already mapped takes a further column only through its tekrarAlan, only while
        // that is unmapped, and only when the new column lies right of the first; otherwise the
        // candidate is dropped.
        if (sonuc.esleme.contains(alan)) {
            const auto& tekrar = aday.alan->tekrarAlan;
            if (!tekrar || sonuc.esleme.contains(*tekrar) || aday.sutun < sonuc.esleme[alan])
                continue;
            alan = *tekrar;
            ikinci = true;
        }
        sonuc.esleme[alan] = aday.sutun;
        sutunDolu[aday.sutun] = true;
        const std::string n = yuzde(aday.icerik);
        IkiDilliMetin neden =
            baslikVar
                ? IkiDilliMetin{"Başlık \"" + sonuc.sutunlar[aday.sutun].baslik + "\" ≈ \"" +
                                    aday.esAnlam + "\"" + (ikinci ? " (ikinci tekrar)" : "") +
                                    " · içerik %" + n + " uygun",
                                "Header \"" + sonuc.sutunlar[aday.sutun].baslik + "\" ≈ \"" +
                                    aday.esAnlam + "\"" + (ikinci ? " (second occurrence)" : "") +
                                    " · content " + n + "% fit"}
                : IkiDilliMetin{"Başlık yok — içerik %" + n + " uygun",
                                "No header — content " + n + "% fit"};
        // Confidence is capped at 1.
        atanan[alan] = {alan, aday.sutun, std::min(1.0, aday.puan), std::move(neden)};
    }
    // Fields with no assigned column still get an entry, so oneriler has one per field in schema
    // order.
    for (const AlanTanimi& alan : sema.alanlar) {
        const auto bulunan = atanan.find(alan.id);
        sonuc.oneriler.push_back(bulunan != atanan.end()
                                     ? bulunan->second
                                     : AlanOnerisi{alan.id, std::nullopt, 0, eslenmedi()});
    }
    sonuc.eksik = eksikAlanlar(sonuc.esleme, sema);
    return sonuc;
}

} // namespace dengemat
