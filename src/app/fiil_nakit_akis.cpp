/*
 * Implements `nakit-akis`. It reads and analyses the periods, then chooses an opening and a
 * closing analysis, either by name from --onceki/--simdiki or through varsayilanNakitCifti.
 * nakitAkisKur builds the statement from that pair. The statement is printed as indented JSON or
 * as a fixed-width table by tabloYaz, which writes every row through satirYaz.
 */
#include "app/fiil_nakit_akis.h"
#include "app/fiil_ortak.h"

#include "app/fiil_analiz.h"
#include "app/metin_sutunu.h"

#include <new>
#include <ostream>

#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "analysis/donem_analizi.h"
#include "analysis/nakit_akis.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

// Width of the name column and of each right-aligned amount column.
constexpr std::size_t kAd = 60;
constexpr std::size_t kTutar = 18;

// The indentation is taken out of the name column so the amount columns stay aligned; an
// indentation of 4 leaves 56 characters for the name. A missing amount prints as blank padding.
void satirYaz(std::ostream& out, std::size_t girinti, const std::string& ad,
              std::optional<double> onceki, std::optional<double> simdiki, double etki, Dil dil) {
    const auto tutar = [dil](std::optional<double> x) {
        return x ? sayiBicimle(*x, dil, 2) : std::string();
    };
    out << std::string(girinti, ' ') << sutun(ad, kAd - girinti)
        << sutun(tutar(onceki), kTutar, true) << sutun(tutar(simdiki), kTutar, true)
        << sutun(tutar(etki), kTutar, true) << '\n';
}

void tabloYaz(std::ostream& out, const NakitAkisTablosu& t, Dil dil) {
    const bool en = dil == Dil::en;
    out << (en ? "CASH FLOW STATEMENT" : "NAKİT AKIŞ TABLOSU") << ": " << t.oncekiDonem << " → "
        << t.simdikiDonem << '\n';
    out << sutun(en ? "Line" : "Kalem", kAd) << sutun(t.oncekiDonem, kTutar, true)
        << sutun(t.simdikiDonem, kTutar, true)
        << sutun(en ? "Effect on cash" : "Nakde etkisi", kTutar, true) << '\n';
    for (const NakitBolumu& b : t.bolumler) {
        out << secili(b.ad, dil) << '\n';
        for (const NakitSatiri& s : b.satirlar) {
            // Line rows are indented 2 at level 0, 4 at level 1 and 6 at level 2, and carry only
            // the effect on cash. Their account rows sit at 2*seviye+6 and carry both balances and
            // the effect.
            satirYaz(out, s.seviye == 0 ? 2 : 2 * static_cast<std::size_t>(s.seviye) + 2,
                     secili(s.ad, dil), std::nullopt, std::nullopt, s.tutar, dil);
            for (const NakitHesapHareketi& h : s.hesaplar)
                satirYaz(out, 2 * static_cast<std::size_t>(s.seviye) + 6, secili(h.ad, dil),
                         h.onceki, h.simdiki, h.etki, dil);
        }
    }
    // Three closing rows: the net change of the three sections, the change in group 10 with its
    // opening and closing balances, and the difference between the two.
    satirYaz(out, 0, en ? "NET CHANGE IN CASH (A+B+C)" : "NAKİTTEKİ NET DEĞİŞİM (A+B+C)",
             std::nullopt, std::nullopt, t.netDegisim, dil);
    satirYaz(out, 0,
             en ? "Change in group 10 (cash and cash equivalents)"
                : "10 Hazır Değerler grubundaki değişim",
             t.nakitBasi, t.nakitSonu, t.nakitDegisimi, dil);
    satirYaz(out, 0,
             en ? "DIFFERENCE (statement − cash accounts)" : "FARK (tablo − nakit hesapları)",
             std::nullopt, std::nullopt, t.fark, dil);
    if (!t.uyarilar.empty()) out << (en ? "Notes and warnings" : "Notlar ve uyarılar") << '\n';
    for (const IkiDilliMetin& u : t.uyarilar)
        out << "  " << secili(u, dil) << '\n';
}

} // namespace

int fiilNakitAkis(const std::vector<std::string>& dosyalar, const NakitAkisSecenekleri& secenek,
                  std::ostream& out, std::ostream& err) {
    const std::string& dil = secenek.dil;
    return korumali(err, [&] {
        if (const auto h = dilHatasi(dil)) return hataVer(err, *h);
        // --onceki and --simdiki must be given together or not at all.
        if (secenek.onceki.has_value() != secenek.simdiki.has_value())
            return hataVer(err, Hata{"--onceki ve --simdiki birlikte verilir",
                                     "--onceki and --simdiki go together",
                                     {}});
        auto donemler = analizDonemleriOku(dosyalar, {}, err, secenek.json);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        const DonemAnalizi* once = nullptr;
        const DonemAnalizi* sonra = nullptr;
        if (secenek.onceki) {
            once = analizAdlaBul(analizler, *secenek.onceki);
            sonra = analizAdlaBul(analizler, *secenek.simdiki);
            if (once == nullptr || sonra == nullptr)
                return hataVer(err, Hata{"Dönem bulunamadı", "Period not found",
                                         once == nullptr ? *secenek.onceki : *secenek.simdiki});
        } else if (const auto cift = varsayilanNakitCifti(
                       analizler, analizler.empty() ? nullptr : &analizler.back(), nullptr)) {
            once = cift->first;
            sonra = cift->second;
        } else {
            return hataVer(
                err, Hata{"İkinci bir mizan gerekiyor", "A second trial balance is needed", {}});
        }
        // Naming the same period twice is rejected, with that period's name as the detail.
        if (once == sonra)
            return hataVer(err, Hata{"İki farklı dönem seçin", "Choose two different periods",
                                     once->donem.ad});
        const NakitAkisTablosu tablo = nakitAkisKur(*once, *sonra);
        // JSON is indented by two, and any bad byte is replaced rather than thrown.
        if (secenek.json)
            out << nakitAkisJsona(tablo).dump(2, ' ', false,
                                              nlohmann::json::error_handler_t::replace)
                << '\n';
        else
            tabloYaz(out, tablo, dilOku(dil));
        return 0;
    });
}

} // namespace dengemat
