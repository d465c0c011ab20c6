// Row building with balance priority and code+name splitting.
#include "import/satir_kur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "import/desenler.h"
#include "import/tutar_okuma.h"
#include "workspace/metin.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// An unmapped field or a column beyond the row's end gives a shared empty cell, so short rows read
// as blank instead of running out of range.
const HucreDegeri& hucreAl(const HucreSatiri& satir, const Esleme& esleme, const char* alan) {
    static const HucreDegeri bos;
    const auto bulunan = esleme.find(alan);
    if (bulunan == esleme.end() || bulunan->second >= satir.size()) return bos;
    return satir[bulunan->second];
}

// A cell with something in it that is neither an amount nor a dash.
bool okunamadi(const HucreDegeri& hucre, const MizanTutari& tutar) {
    if (tutar.deger) return false;
    const std::string metin = hucreMetni(hucre);
    return !metin.empty() && metin != "-" && metin != "—";
}

// Only whole normalised words match. An unrecognised word, such as "x", gives no side.
std::optional<char> yonKelimesi(const HucreDegeri& hucre) {
    const std::string normal = baslikNormal(hucreMetni(hucre));
    for (const char* alacak : {"a", "alacak", "alacakli", "c", "cr", "credit"})
        if (normal == alacak) return 'A';
    for (const char* borc : {"b", "borc", "borclu", "d", "dr", "debit"})
        if (normal == borc) return 'B';
    return std::nullopt;
}

// The mapped cells of a row that are formulas saved without a result, as
// "D5, E5"; "" when there are none.
std::string sonucsuzHucreler(const Sayfa& sayfa, const Esleme& esleme, std::size_t satir,
                             std::size_t satirNo) {
    // The row number in each label is the sheet's own number (satirNo), and columns are sorted so
    // labels read left to right.
    std::vector<std::size_t> sutunlar;
    for (const auto& [alan, sutun] : esleme)
        if (sayfa.sonucsuzFormuller.contains(Sayfa::gorunenAnahtari(satir, sutun)))
            sutunlar.push_back(sutun);
    std::ranges::sort(sutunlar);
    std::string hucreler;
    for (const std::size_t sutun : sutunlar)
        hucreler += (hucreler.empty() ? "" : ", ") + sutunHarfi(sutun) + std::to_string(satirNo);
    return hucreler;
}

} // namespace

// satirNo is the sheet's own row number when a Sayfa is given, else the one-based position
// offset+index+1. The check for formulas without a result runs before the empty-code skip, so such
// a row is reported even with an empty code.
KurulanSatirlar satirlariKur(std::span<const HucreSatiri> satirlar, const Esleme& esleme,
                             std::size_t satirOfseti, const Sayfa* sayfa) {
    KurulanSatirlar sonuc;
    const auto var = [&](const char* alan) { return esleme.contains(alan); };
    for (std::size_t sira = 0; sira < satirlar.size(); ++sira) {
        const HucreSatiri& satir = satirlar[sira];
        const std::size_t satirNo =
            sayfa != nullptr ? sayfa->satirNumarasi(satirOfseti + sira) : satirOfseti + sira + 1;
        const HucreDegeri& kodHucresi = hucreAl(satir, esleme, "kod");
        std::string kod = hucreMetni(kodHucresi);
        if (sayfa != nullptr && std::holds_alternative<double>(kodHucresi))
            if (const std::string* metin =
                    sayfa->gorunenMetin(satirOfseti + sira, esleme.at("kod")))
                kod = *metin; // 120.10 stored as 120.1 under "0.00"
        if (sayfa != nullptr && !sayfa->sonucsuzFormuller.empty()) {
            if (std::string hucreler =
                    sonucsuzHucreler(*sayfa, esleme, satirOfseti + sira, satirNo);
                !hucreler.empty()) {
                sonuc.hatalar.push_back({satirNo,
                                         {"Kayıtlı sonucu olmayan formül: " + hucreler,
                                          "Formula saved without its result: " + hucreler}});
                continue;
            }
        }
        if (kod.empty()) continue;
        std::string ad = hucreMetni(hucreAl(satir, esleme, "ad"));
        // A code written with blanks ("120 01 003") is all code: splitting
        // it would put every sub-account on "120".
        if (auto ayrik = hesapKoduGibi(kod) ? std::nullopt : kodVeAdAyir(kod)) {
            kod = std::move(ayrik->first);
            if (ad.empty()) ad = std::move(ayrik->second);
        }

        constexpr std::array<const char*, 5> kTutarAlanlari = {"borc", "alacak", "borcBakiye",
                                                               "alacakBakiye", "bakiye"};
        std::array<MizanTutari, 5> tutarlar;
        std::array<bool, 5> okunamayan{};
        for (std::size_t alan = 0; alan < kTutarAlanlari.size(); ++alan) {
            const HucreDegeri& hucre = hucreAl(satir, esleme, kTutarAlanlari[alan]);
            tutarlar[alan] = mizanTutariOku(hucre);
            okunamayan[alan] = okunamadi(hucre, tutarlar[alan]);
        }
        const auto& [borc, alacak, borcBakiye, alacakBakiye, tekBakiye] = tutarlar;
        // Debit and credit are kept on the row; of the balance columns only
        // the ones the balance is taken from count.
        bool bozuk = okunamayan[0] || okunamayan[1];

        std::optional<double> bakiye;
        // Balance priority: separate balance columns first, then one balance column with a side,
        // then debit minus credit. A missing half counts as 0, so borcBakiye 500 with an empty
        // alacakBakiye gives 500.
        if (var("borcBakiye") || var("alacakBakiye")) {
            bakiye = borcBakiye.deger.value_or(0) - alacakBakiye.deger.value_or(0);
            bozuk = bozuk || okunamayan[2] || okunamayan[3];
        } else if (var("bakiye")) {
            bozuk = bozuk || okunamayan[4];
            const HucreDegeri& yonHucresi = hucreAl(satir, esleme, "yon");
            // A side read from the amount cell itself wins over the yon column.
            const std::optional<char> yon = tekBakiye.yon ? tekBakiye.yon : yonKelimesi(yonHucresi);
            // A side nobody can read must not turn a credit into a debit.
            bozuk = bozuk || (!yon && tekBakiye.deger && *tekBakiye.deger != 0 &&
                              !hucreMetni(yonHucresi).empty());
            const double deger = tekBakiye.deger.value_or(0);
            // 250 with 'A' gives -250, and -250 with 'B' gives 250. Without a side the value keeps
            // its own sign.
            bakiye = yon == 'A' ? -std::fabs(deger) : yon == 'B' ? std::fabs(deger) : deger;
        } else if (var("borc") || var("alacak")) {
            bakiye = borc.deger.value_or(0) - alacak.deger.value_or(0);
        }

        // When no balance source is mapped, bakiye stays empty and every row with a code is
        // reported as unreadable.
        if (bozuk || !bakiye || !std::isfinite(*bakiye)) {
            sonuc.hatalar.push_back({satirNo,
                                     {"\"" + kod + "\" satırında tutar okunamadı",
                                      "Could not read amounts on row \"" + kod + "\""}});
            continue;
        }
        MizanSatiri mizanSatiri;
        mizanSatiri.kod = std::move(kod);
        mizanSatiri.ad = std::move(ad);
        // Debit and credit are set only when mapped and are stored as read. Only the balance is
        // passed through kurusaYuvarla.
        if (var("borc")) mizanSatiri.borc = borc.deger.value_or(0);
        if (var("alacak")) mizanSatiri.alacak = alacak.deger.value_or(0);
        mizanSatiri.bakiye = kurusaYuvarla(*bakiye);
        sonuc.satirlar.push_back(std::move(mizanSatiri));
    }
    return sonuc;
}

} // namespace dengemat
