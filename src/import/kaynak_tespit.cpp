// Detection: layouts, program marks, agreement and the decision.
#include "import/kaynak_tespit.h"

#include <algorithm>
#include <cmath>

#include "import/satir_duzeni.h"

namespace dengemat {

namespace {

// Layout matches scoring under 0.7 are discarded.
constexpr double kEnAzDuzenPuani = 0.7;
// A layout listed by a detected program replaces the best match if it scores at most this much
// lower.
constexpr double kProgramToleransi = 0.15;
// Minimum layout score for a verified program's mapping to be applied without agreement from the
// generic engine.
constexpr double kDogrulanmisEsik = 0.8;

// 0.8667 becomes 0.87.
double yuvarla2(double deger) {
    return std::round(deger * 100) / 100;
}

// The first of the listed fields mapped to different columns on both sides gives "celiski"; a
// field present on only one side gives "kismi"; otherwise "tam". Fields outside the list are not
// compared.
std::string uyusmaBul(const Esleme& duzen, const Esleme& genel) {
    if (genel.empty()) return "genel-yok";
    bool eksik = false;
    for (const char* alan :
         {"kod", "ad", "borc", "alacak", "borcBakiye", "alacakBakiye", "bakiye", "yon"}) {
        const auto d = duzen.find(alan);
        const auto g = genel.find(alan);
        const bool dVar = d != duzen.end();
        const bool gVar = g != genel.end();
        if (dVar && gVar && d->second != g->second) return "celiski";
        eksik = eksik || dVar != gVar;
    }
    return eksik ? "kismi" : "tam";
}

// A layout read from a single balance column may know no side column (or
// not its header); the generic engine's side column then stays, or every
// credit balance would read as a debit.
void yonuTasi(Esleme& esleme, const Esleme& genel) {
    const auto yon = genel.find("yon");
    if (!esleme.contains("bakiye") || esleme.contains("yon") || yon == genel.end()) return;
    // If another field already uses the generic side column, the side is not copied, so no column
    // is mapped twice.
    for (const auto& [alan, sutun] : esleme)
        if (sutun == yon->second) return;
    esleme["yon"] = yon->second;
}

bool listeler(const ProgramProfili& profil, const std::string& duzen) {
    return std::ranges::find(profil.duzenler, duzen) != profil.duzenler.end();
}

} // namespace

KaynakTespiti kaynakTespit(std::span<const HucreSatiri> satirlar, std::string_view dosyaAdi,
                           std::string_view sayfaAdi, std::span<const KayitliEsleme> kayitlilar) {
    KaynakTespiti tespit;
    // The generic engine runs first; its mapping, header row and whether it used a saved mapping
    // all feed the decision below.
    tespit.genelMotor = genelEslemeMotoru(satirlar, mizanSemasi(), kayitlilar);
    tespit.genelEsleme = tespit.genelMotor.esleme;
    tespit.onerilenYol = satirDuzeniTahmini(satirlar);

    std::vector<DuzenEslesmesi> eslesmeler;
    for (const DuzenKalibi& duzen : duzenKaliplari()) {
        auto eslesme = duzenEslestir(satirlar, duzen);
        if (eslesme && eslesme->puan >= kEnAzDuzenPuani) eslesmeler.push_back(std::move(*eslesme));
    }
    // Higher score first, then more columns found, then the smaller layout; the stable sort keeps
    // table order on full ties.
    std::ranges::stable_sort(eslesmeler, [](const DuzenEslesmesi& a, const DuzenEslesmesi& b) {
        if (a.puan != b.puan) return a.puan > b.puan;
        if (a.bulunan != b.bulunan) return a.bulunan > b.bulunan;
        return a.duzen->sutunlar.size() < b.duzen->sutunlar.size();
    });

    const std::vector<ProgramIzi> izler = programIziBul(satirlar, dosyaAdi, sayfaAdi);
    const ProgramProfili* program = izler.empty() ? nullptr : izler.front().profil;
    // Selection starts with the best match. Example: best klasik6 at 0.9 and a detected program
    // listing klasik5 at 0.8 pick klasik5; at 0.7 it would fall outside the 0.15 tolerance and
    // klasik6 stays.
    const DuzenEslesmesi* secilen = eslesmeler.empty() ? nullptr : &eslesmeler.front();
    if (secilen != nullptr) {
        for (const DuzenEslesmesi& eslesme : eslesmeler) {
            const bool programinki = std::ranges::any_of(izler, [&](const ProgramIzi& iz) {
                return listeler(*iz.profil, eslesme.duzen->id);
            });
            if (programinki && eslesme.puan >= secilen->puan - kProgramToleransi) {
                secilen = &eslesme;
                break;
            }
        }
    }
    // A candidate's owner is the first detected program listing its layout, else "genel"; only
    // owned candidates carry a verification state.
    for (const DuzenEslesmesi& eslesme : eslesmeler) {
        const auto sahibi = std::ranges::find_if(
            izler, [&](const ProgramIzi& iz) { return listeler(*iz.profil, eslesme.duzen->id); });
        tespit.adaylar.push_back(
            {sahibi == izler.end() ? "genel" : sahibi->profil->id, eslesme.duzen->id,
             yuvarla2(eslesme.puan),
             sahibi == izler.end() ? std::nullopt : sahibi->profil->dogrulama});
    }

    // Without a detected program the last profile is used for the id, name and notes.
    const ProgramProfili& profil = program ? *program : programProfilleri().back();
    tespit.program = profil.id;
    tespit.programAdi = profil.ad;
    tespit.dogrulama = profil.dogrulama;
    tespit.kanit = profil.kanit;
    tespit.duzen = secilen ? secilen->duzen : nullptr;
    tespit.programEslemesi = secilen ? secilen->esleme : Esleme{};
    tespit.uyusma = uyusmaBul(tespit.programEslemesi, tespit.genelEsleme);

    const bool dogrulanmis = program && program->dogrulama == "dogrulandi";
    // Example: verified program, layout 0.9 and full agreement give 0.495 + 0.3 + 0.15 = 0.945,
    // stored as 0.95; a conflict with no layout and no program clamps -0.1 to 0.
    double guven = secilen ? 0.55 * secilen->puan : 0;
    if (program) guven += dogrulanmis ? 0.3 : 0.15;
    if (tespit.uyusma == "tam") guven += 0.15;
    if (tespit.uyusma == "kismi") guven += 0.05;
    if (tespit.uyusma == "celiski") guven -= 0.1;
    tespit.guven = yuvarla2(std::clamp(guven, 0.0, 1.0));

    const std::string& adTr = profil.ad.tr;
    const std::string& adEn = profil.ad.en;
    // Exactly one of these notes is added, and the order matters: a saved mapping blocks automatic
    // application even for a verified program, and the mapping is applied automatically only in
    // the verified and "tam" branches.
    if (!secilen || tespit.programEslemesi.empty()) {
        tespit.notlar.push_back(
            {"Bilinen bir mizan sütun düzeni bulunamadı; genel eşleme motoru kullanıldı.",
             "No known trial-balance column layout was found; the generic mapping engine was "
             "used."});
    } else if (tespit.genelMotor.kayitli) {
        tespit.notlar.push_back(
            {"Bu başlık imzası için kayıtlı eşleme var — kayıtlı eşleme önceliklidir.",
             "There is a saved mapping for this header signature — the saved mapping takes "
             "precedence."});
    } else if (dogrulanmis && tespit.uyusma != "celiski" && secilen->puan >= kDogrulanmisEsik) {
        tespit.otomatikUygula = true;
        tespit.notlar.push_back({"Kaynak program doğrulanmış imzayla tanındı (" + adTr +
                                     "); sütun eşlemesi imzadan uygulandı.",
                                 "The source program was identified from a verified signature (" +
                                     adEn +
                                     "); the column mapping was applied from the signature."});
    } else if (tespit.uyusma == "tam") {
        tespit.otomatikUygula = true;
        if (program && !dogrulanmis) {
            tespit.notlar.push_back(
                {"\"" + adTr +
                     "\" imzası DOĞRULANMADI; genel eşleme motoru aynı sonucu verdiği için eşleme "
                     "uygulandı.",
                 "The \"" + adEn +
                     "\" signature is NOT VERIFIED; the mapping was applied because the generic "
                     "engine agrees."});
        } else {
            tespit.notlar.push_back(
                {"Düzen kalıbı ile genel eşleme motoru aynı sonucu verdi; eşleme uygulandı.",
                 "The layout pattern and the generic engine agree; the mapping was applied."});
        }
    } else if (tespit.uyusma == "celiski") {
        tespit.notlar.push_back(
            {"Düzen kalıbı ile genel eşleme motoru çelişiyor: güvenli olan genel eşleme "
             "kullanıldı, imza yalnız öneri olarak gösteriliyor.",
             "The layout pattern conflicts with the generic engine: the generic mapping was used "
             "and the signature is only shown as a suggestion."});
    } else {
        tespit.notlar.push_back(
            {"İmza doğrulanmadı ve genel motorla birebir uyuşmuyor: genel eşleme kullanıldı, imza "
             "öneri olarak gösteriliyor.",
             "The signature is unverified and does not exactly match the generic engine: the "
             "generic mapping was used and the signature is shown as a suggestion."});
    }

    // An unverified program also gets a note naming the text it was recognised from.
    if (program && !dogrulanmis) {
        const std::string& metin = izler.front().metin;
        tespit.notlar.push_back(
            {"Program adı \"" + metin +
                 "\" metninden okundu; bu programın sütun düzeni Dengemat'da doğrulanmadı.",
             "The program name was read from the text \"" + metin +
                 "\"; this program's column layout is not verified in Dengemat."});
    }
    if (secilen && secilen->duzen->notu) tespit.notlar.push_back(*secilen->duzen->notu);
    for (const IkiDilliMetin& not_ : profil.notlar)
        tespit.notlar.push_back(not_);
    // Skipped positions are listed zero-based, for example "2, 3".
    if (secilen && !secilen->atlanan.empty()) {
        std::string konumlar;
        for (const std::size_t konum : secilen->atlanan)
            konumlar += (konumlar.empty() ? "" : ", ") + std::to_string(konum);
        tespit.notlar.push_back(
            {"Tanınan ama eşlenmeyen sütun(lar): " + konumlar + " (ör. devir/açılış).",
             "Recognised but unmapped column(s): " + konumlar + " (e.g. opening balances)."});
    }

    const int motorBaslik = tespit.genelMotor.baslikSatiri;
    if (secilen) tespit.programBaslikSatiri = secilen->baslikSatiri;
    // otomatikUygula is only set after the first branch has ruled out a missing layout, so
    // `secilen` is non-null here.
    if (tespit.otomatikUygula) {
        tespit.esleme = tespit.programEslemesi;
        yonuTasi(tespit.esleme, tespit.genelEsleme);
        tespit.eslemeKaynagi = "program";
        tespit.baslikSatiri = secilen->baslikSatiri;
    } else {
        // The generic mapping wins unless it is empty; the header row is the generic one if found,
        // else the layout's, else -1.
        tespit.esleme = tespit.genelEsleme.empty() ? tespit.programEslemesi : tespit.genelEsleme;
        tespit.eslemeKaynagi = "genel";
        tespit.baslikSatiri = motorBaslik >= 0 ? motorBaslik : secilen ? secilen->baslikSatiri : -1;
    }
    return tespit;
}

} // namespace dengemat
