// Column profiles.
#include "import/sutun_profili.h"

#include <algorithm>

#include "import/desenler.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

// Code cells needed before their order counts as evidence.
constexpr std::size_t kSiraBakilanKod = 5;

} // namespace

std::vector<SutunProfili> sutunProfilleri(std::span<const HucreSatiri> satirlar, int baslikSatiri) {
    // Width is that of the widest row of the whole table, header included, so a column filled only
    // outside the sample still gets a profile.
    std::size_t genislik = 0;
    for (const HucreSatiri& satir : satirlar)
        genislik = std::max(genislik, satir.size());

    // Header row 2 makes the sample start at row 3; a header on the last row leaves it empty, so
    // every ratio is 0 and bosOrani is 1.
    const std::size_t ilk = baslikSatiri < 0 ? 0 : static_cast<std::size_t>(baslikSatiri) + 1;
    const std::span<const HucreSatiri> ornek =
        ilk >= satirlar.size()
            ? std::span<const HucreSatiri>()
            : satirlar.subspan(ilk, std::min(kProfilSatiri, satirlar.size() - ilk));

    std::vector<SutunProfili> profiller;
    profiller.reserve(genislik);
    for (std::size_t sutun = 0; sutun < genislik; ++sutun) {
        SutunProfili profil;
        profil.index = sutun;
        if (baslikSatiri >= 0) {
            const HucreSatiri& baslik = satirlar[static_cast<std::size_t>(baslikSatiri)];
            if (sutun < baslik.size()) profil.baslik = hucreMetni(baslik[sutun]);
            // Without a header row, baslik and normal stay empty.
            profil.normal = baslikNormal(profil.baslik);
        }
        std::size_t dolu = 0, sayi = 0, tarih = 0, kod = 0, kodAd = 0, metin = 0, yon = 0;
        std::size_t artan = 0; // adjacent code cells whose main account repeats or rises
        // oncekiAna is the main account of the last code cell seen, so non-code cells between
        // codes do not break the order check.
        std::string oncekiAna;
        for (const HucreSatiri& satir : ornek) {
            if (sutun >= satir.size() || hucreBosMu(satir[sutun])) continue;
            const HucreDegeri& hucre = satir[sutun];
            const std::string yazi = hucreMetni(hucre);
            if (yazi.empty()) continue; // blanks only
            ++dolu;
            if (profil.ornekler.size() < 4) profil.ornekler.push_back(yazi);
            const bool sayiHucresi = std::holds_alternative<double>(hucre);
            // Side words are kept out of metin, so a side column does not pass for a name column.
            const bool yonMu = !sayiHucresi && yonKelimesiMi(yazi);
            sayi += sayiHucresi || tutarMetniGibi(yazi) ? 1 : 0;
            tarih += tarihGibi(hucre) ? 1 : 0;
            // The first three characters compare as text: "120.01" then "320.05" counts as rising,
            // "600" then "153" does not.
            if (hesapKoduHucresi(yazi)) {
                const std::string ana = yazi.substr(0, 3);
                artan += !oncekiAna.empty() && ana >= oncekiAna ? 1 : 0;
                oncekiAna = ana;
                ++kod;
            }
            kodAd += !sayiHucresi && kodVeAdAyir(yazi) ? 1 : 0;
            metin += !sayiHucresi && !yonMu && harfIceriyor(yazi) ? 1 : 0;
            yon += yonMu ? 1 : 0;
        }
        const auto oran = [&](std::size_t adet) {
            return static_cast<double>(adet) / static_cast<double>(std::max<std::size_t>(1, dolu));
        };
        profil.sayiOrani = oran(sayi);
        profil.tarihOrani = oran(tarih);
        // A trial balance lists its accounts in order, so down a code column
        // the main accounts repeat or rise; amounts that happen to look like
        // codes come in no order.
        const bool sirali = kod < kSiraBakilanKod || artan * 10 >= (kod - 1) * 7;
        profil.kodOrani = sirali ? oran(kod) : 0;
        profil.kodAdOrani = oran(kodAd);
        profil.metinOrani = oran(metin);
        profil.yonOrani = oran(yon);
        // Unlike the ratios, this divides by sampled rows: 50 filled cells in 200 rows gives 0.75.
        profil.bosOrani = 1.0 - static_cast<double>(dolu) /
                                    static_cast<double>(std::max<std::size_t>(1, ornek.size()));
        profiller.push_back(std::move(profil));
    }
    return profiller;
}

} // namespace dengemat
