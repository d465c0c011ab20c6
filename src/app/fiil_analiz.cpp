// The `analiz` verb: period documents in, statements out. Every failure is
// one bilingual line on stderr and exit code 2; nothing here may crash on a
// hostile file.
#include "app/fiil_analiz.h"
#include "app/fiil_ortak.h"
#include "app/terminal_ilerlemesi.h"

#include "app/metin_sutunu.h"
#include "app/mizan_dosyasi.h"

#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "analysis/bilanco_gorunumu.h"
#include "analysis/bulgular.h"
#include "analysis/donem_analizi.h"
#include "analysis/gelir_gorunumu.h"
#include "analysis/oranlar.h"
#include "base/dosya.h"
#include "workspace/bicim.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

using nlohmann::json;

// Column widths of the readable table. The name column loses the row's indent, so amounts and
// shares line up at every depth: at indent 6 a label gets 58 - 6 = 52 characters.
constexpr std::size_t kAdGenisligi = 58;
constexpr std::size_t kTutarGenisligi = 20;
constexpr std::size_t kPayGenisligi = 9;

// Prints one row from a view node's "etiket", "tutarMetni" and "payMetni" strings. json::at throws
// on a missing key, and get<std::string> throws on a value that is not a string; every caller runs
// inside the korumali body of fiilAnaliz.
void tabloSatiri(std::ostream& out, std::size_t girinti, const json& j) {
    out << std::string(girinti, ' ')
        << sutun(j.at("etiket").get<std::string>(), kAdGenisligi - girinti)
        << sutun(j.at("tutarMetni").get<std::string>(), kTutarGenisligi, true)
        << sutun(j.at("payMetni").get<std::string>(), kPayGenisligi, true) << '\n';
}

// Each badge text gets its own indented, bracketed line, in the order the view lists them.
void rozetleriYaz(std::ostream& out, const json& rozetler) {
    for (const json& r : rozetler)
        out << "  [" << r.at("metin").get<std::string>() << "]\n";
}

// Walks the balance-sheet view three levels deep: each section of a side at indent 2, its groups
// at 4 and each group's accounts at 6. The side's total row comes back to indent 2 after all of
// its sections.
void bilancoYaz(std::ostream& out, const json& g, Dil dil) {
    out << (dil == Dil::en ? "BALANCE SHEET" : "BİLANÇO") << '\n';
    rozetleriYaz(out, g.at("rozetler"));
    for (const json& taraf : g.at("taraflar")) {
        out << taraf.at("baslik").get<std::string>() << '\n';
        for (const json& bolum : taraf.at("bolumler")) {
            tabloSatiri(out, 2, bolum);
            for (const json& grup : bolum.at("gruplar")) {
                tabloSatiri(out, 4, grup);
                for (const json& hesap : grup.at("hesaplar"))
                    tabloSatiri(out, 6, hesap);
            }
        }
        tabloSatiri(out, 2, taraf.at("toplamSatiri"));
    }
}

// Rows whose "tur" is "ara" print alone. The continue skips their "hesaplar", so such rows need
// not carry that key. The accounts of any other row are listed under it at indent 4.
void gelirYaz(std::ostream& out, const json& g, Dil dil) {
    out << (dil == Dil::en ? "INCOME STATEMENT" : "GELİR TABLOSU") << '\n';
    rozetleriYaz(out, g.at("rozetler"));
    for (const json& satir : g.at("gelir").at("satirlar")) {
        const bool ara = satir.at("tur") == "ara";
        tabloSatiri(out, 2, satir);
        if (ara) continue;
        for (const json& hesap : satir.at("hesaplar"))
            tabloSatiri(out, 4, hesap);
    }
}

// Groups print in kOranGruplari order, and each group scans the whole set for its own ratios, so a
// ratio whose grup is not in that list never prints. The note column holds the ratio's sebep when
// it has one, otherwise its state name unless the state is "notr", otherwise nothing.
void oranlarYaz(std::ostream& out, const OranSeti& set, const DuPontSonucu& duPont, Dil dil) {
    out << (dil == Dil::en ? "RATIOS" : "ORANLAR") << '\n';
    for (const std::string_view grup : kOranGruplari) {
        out << "  " << secili(oranGrubuAdi(grup), dil) << '\n';
        for (const OranSonucu& o : set.oranlar) {
            if (o.grup != grup) continue;
            std::string not_;
            if (o.sebep)
                not_ = secili(*o.sebep, dil);
            else if (o.durum != "notr")
                not_ = secili(oranDurumuAdi(o.durum), dil);
            out << "    " << sutun(secili(o.ad, dil), kAdGenisligi - 4)
                << sutun(birimliBicimle(o.deger, o.birim, dil), kTutarGenisligi, true)
                << (not_.empty() ? "" : "  " + not_) << '\n';
        }
    }
    // With a sebep only that text follows "DuPont:". Otherwise the line reads netMarj × aktifDevir
    // × ozkaynakCarpani = ROE carpim, with the margin and the product as percentages to two
    // decimals.
    out << "  DuPont: ";
    if (duPont.sebep) {
        out << secili(*duPont.sebep, dil) << '\n';
    } else {
        out << yuzdeBicimle(duPont.netMarj, dil, 2) << " × " << sayiBicimle(duPont.aktifDevir, dil)
            << " × " << sayiBicimle(duPont.ozkaynakCarpani, dil) << " = ROE "
            << yuzdeBicimle(duPont.carpim, dil, 2) << '\n';
    }
}

void bulgularYaz(std::ostream& out, const std::vector<Bulgu>& bulgular, Dil dil) {
    out << (dil == Dil::en ? "CHECKS AND ALERTS" : "DENETİM VE UYARILAR") << '\n';
    // An empty list still prints a "no findings" line, so the section is never blank.
    if (bulgular.empty()) out << "  " << (dil == Dil::en ? "No findings" : "Bulgu yok") << '\n';
    for (const Bulgu& b : bulgular)
        out << "  [" << secili(bulguSeviyesiAdi(b.seviye), dil) << "] " << secili(b.baslik, dil)
            << " — " << secili(b.aciklama, dil) << '\n';
}

// One block per analysed period, in list order. A blank line separates the blocks; ilk suppresses
// it before the first.
void tabloYaz(std::ostream& out, const std::vector<DonemAnalizi>& analizler, Dil dil,
              BilancoSecenekleri bilancoSecenegi) {
    bool ilk = true;
    for (const DonemAnalizi& a : analizler) {
        if (!ilk) out << '\n';
        ilk = false;
        const Donem& d = a.donem;
        out << "== " << (dil == Dil::en ? "Period" : "Dönem") << ": " << d.ad << " · " << d.bitis
            << " · " << donemAyi(d) << (dil == Dil::en ? " months" : " ay") << " · " << d.kaynak
            << " ==\n";
        // The balance view gets nullptr here while the income view gets the whole list. The
        // balance sheet's notes print right after the sheet itself.
        const json bilanco = bilancoGorunumu(a, nullptr, dil, bilancoSecenegi);
        bilancoYaz(out, bilanco, dil);
        for (const json& not_ : bilanco.at("notlar"))
            out << "  " << not_.get<std::string>() << '\n';
        gelirYaz(out, gelirGorunumu(analizler, a, nullptr, {}, dil), dil);
        // Ratios are computed once per period and shared by the ratio table, DuPont and the
        // findings.
        const OranSeti oranlar = oranlariHesapla(a);
        oranlarYaz(out, oranlar, duPontHesapla(oranlar.temel), dil);
        bulgularYaz(out, bulgulariTopla(a, oranlar.temel), dil);
    }
}

// JSON mode skips the display views. With tersBakiyeSinifla the balance sheet is rebuilt from the
// period's resolution with that option; otherwise the stored a.bilanco is used as is.
json jsonYaz(const std::vector<DonemAnalizi>& analizler, BilancoSecenekleri bilancoSecenegi) {
    json dizi = json::array();
    for (const DonemAnalizi& a : analizler) {
        const Donem& d = a.donem;
        const OranSeti oranlar = oranlariHesapla(a);
        dizi.push_back({{"donem",
                         {{"id", d.id},
                          {"ad", d.ad},
                          {"bitis", d.bitis},
                          {"ay", donemAyi(d)},
                          {"kaynak", d.kaynak}}},
                        {"bilanco", bilancoJsona(bilancoSecenegi.tersBakiyeSinifla
                                                     ? bilancoKur(a.cozum, bilancoSecenegi)
                                                     : a.bilanco)},
                        {"gelir", gelirTablosuJsona(a.gelir)},
                        {"oranlar", oranSetiJsona(oranlar, duPontHesapla(oranlar.temel))},
                        {"bulgular", bulgularJsona(bulgulariTopla(a, oranlar.temel))}});
    }
    return dizi;
}

} // namespace

Sonuc<std::vector<Donem>> analizDonemleriOku(const std::vector<std::string>& dosyalar,
                                             const DonemAyari& ayar, std::ostream& err,
                                             bool jsonCikti) {
    // An empty file list is refused before any progress indicator exists.
    if (dosyalar.empty()) return Hata{"Dönem dosyası verilmedi", "No period file was given", {}};
    // ayar.ad and ayar.ay describe a single file, so they are refused with two or more files.
    if ((ayar.ad || ayar.ay) && dosyalar.size() > 1)
        return Hata{"--donem ve --ay tek dosyayla kullanılır",
                    "--donem and --ay go with a single file",
                    {}};
    std::vector<Donem> donemler;
    std::set<std::string> kimlikler;
    // Progress goes to err. Each file is one stage out of dosyalar.size(), and the display is
    // cleared after each read so that warnings and errors print on clean lines.
    TerminalIlerlemesi gosterge(err, jsonCikti);
    std::uint64_t sira = 0;
    for (const std::string& yol : dosyalar) {
        gosterge.ilerleme().asama({"Okunuyor: " + yol, "Reading: " + yol}, dosyalar.size());
        gosterge.ilerleme().ilerle(sira++);
        Sonuc<DosyaDonemleri> okunan = dosyaDonemleriOku(yol, ayar);
        gosterge.temizle();
        // The first file that fails ends the whole read; no periods are returned from earlier
        // files.
        if (!okunan) return okunan.hata();
        for (const std::string& uyari : okunan->uyarilar)
            err << uyari << '\n';
        for (Donem& d : okunan->donemler) {
            // Missing ids are numbered by the count of periods read so far across all files. If
            // file 1 gives two periods, an id-less first period of file 2 becomes "donem-3".
            if (d.id.empty()) d.id = "donem-" + std::to_string(donemler.size() + 1);
            // Generated ids also go through this set, so a generated id that meets an explicit one
            // in another period is refused like any other duplicate.
            if (!kimlikler.insert(d.id).second) {
                return Hata{"Aynı dönem kimliği birden çok kez geçiyor",
                            "The same period id occurs more than once", yol + ": " + d.id};
            }
            donemler.push_back(std::move(d));
        }
    }
    return donemler;
}

// Order matters: the language is checked first, then every file is read, then all periods are
// analysed together in one donemleriAnalizEt call, so each analysis can see the others. JSON
// output is built whole before writing, while the table is written period by period.
int fiilAnaliz(const std::vector<std::string>& dosyalar, const AnalizSecenekleri& secenek,
               std::ostream& out, std::ostream& err) {
    const bool jsonCikti = secenek.json;
    const std::string& dil = secenek.dil;
    return korumali(err, [&] {
        if (const auto h = dilHatasi(dil)) return hataVer(err, *h);
        Sonuc<std::vector<Donem>> donemler =
            analizDonemleriOku(dosyalar, secenek.ayar, err, jsonCikti);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        if (jsonCikti) {
            // Texts came from validated UTF-8 files or from us; replace, never throw.
            out << jsonYaz(analizler, {secenek.tersBakiyeSinifla})
                       .dump(2, ' ', false, json::error_handler_t::replace)
                << '\n';
        } else {
            tabloYaz(out, analizler, dilOku(dil), {secenek.tersBakiyeSinifla});
        }
        return 0;
    });
}

} // namespace dengemat
