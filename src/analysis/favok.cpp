// favokHesapla, the marked-code rule and the suggestions.
#include "analysis/favok.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "analysis/oran.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/hesap_plani.h"
#include "workspace/kod.h"
#include "workspace/metin.h"
#include "workspace/tutar.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

// amortismanOnerileri stops scanning as soon as its list holds this many rows, so later matches in
// trial-balance order are never offered.
constexpr std::size_t kEnCokOneri = 8;
// The accumulated depreciation main accounts compared by birikmisFarktanBul. Each code is looked
// up in both periods, and a code absent from one period counts as a zero balance there.
constexpr std::array<std::string_view, 4> kBirikmisAmortismanlar = {"257", "268", "278", "299"};
// Lower-case fragments searched as substrings in the folded leaf name, so one fragment covers
// several word forms, such as "amorti" in both "amortisman" and "amortization".
constexpr std::array<std::string_view, 4> kAmortismanSozcukleri = {"amorti", "itfa", "tukenme",
                                                                   "deprecia"};

// favokHesapla picks this pair, or the kBirikmis pair, from sonuc.yontem, and only once a
// depreciation amount exists.
const IkiDilliMetin kIsaretliAd{"İşaretlenen gider hesapları", "User-marked expense accounts"};
const IkiDilliMetin kIsaretliAciklama{
    "Amortisman, sizin işaretlediğiniz gider hesaplarının dönem bakiyesinden alındı.",
    "Depreciation was taken from the balances of the expense accounts you marked."};
const IkiDilliMetin kBirikmisAd{"Birikmiş amortisman farkı (iki dönem)",
                                "Change in accumulated depreciation (two periods)"};
const IkiDilliMetin kBirikmisAciklama{
    "Amortisman, birikmiş amortisman hesaplarının (257, 268, 278, 299) iki dönem arasındaki "
    "artışından hesaplandı. Dönem içinde varlık satışı/hurdaya ayırma varsa gerçek amortisman "
    "giderinden düşük çıkar.",
    "Depreciation was derived from the increase in accumulated depreciation accounts (257, 268, "
    "278, 299) between the two periods. If assets were sold or scrapped during the period, this "
    "understates the actual depreciation expense."};
// Used whenever neither step produced an amount; the specific reason text is then chosen
// separately from sebepKodu.
const IkiDilliMetin kYokAd{"Hesaplanamadı", "Could not be calculated"};
const IkiDilliMetin kYokAciklama{
    "Amortisman tutarı bulunamadı; FAVÖK hesaplanmadı.",
    "The depreciation amount could not be determined; EBITDA was not calculated."};

// The fallback reason: favokHesapla uses it for "girdiYok" and for any code other than "farkYok"
// or "farkEksi".
const IkiDilliMetin kGirdiYok{
    "Amortisman gideri belirlenemedi: ne amortisman hesabı işaretlendi ne de birikmiş amortisman "
    "farkı için önceki dönem verildi.",
    "Depreciation could not be determined: no expense account was marked and no prior period was "
    "given for the accumulated-depreciation method."};
const IkiDilliMetin kFarkYok{
    "Birikmiş amortisman hesapları (257, 268, 278, 299) iki dönemde de yok ya da değişmemiş; "
    "amortisman tutarı bulunamadı.",
    "Accumulated depreciation accounts (257, 268, 278, 299) are absent or unchanged in both "
    "periods; no depreciation amount found."};
const IkiDilliMetin kFarkEksi{
    "Birikmiş amortismanlar azalmış (varlık satışı/hurda olabilir); bu fark amortisman gideri "
    "yerine kullanılamaz. Amortisman gider hesaplarını işaretleyin.",
    "Accumulated depreciation decreased (possible disposals/scrapping); this change cannot stand "
    "in for depreciation expense. Mark the depreciation expense accounts instead."};

// An absent numerator gives an absent ratio; what happens with a zero denominator is left to
// oranHesapla.
std::optional<double> oran(std::optional<double> pay, double payda) {
    return pay ? oranHesapla(*pay, payda) : std::nullopt;
}

// Scales a part-year figure to twelve months and rounds to kuruş. For example, 30,000 over 9
// months gives 30,000 × 12 / 9 = 40,000. favokHesapla clamps ay to 1..12 first, so the division
// never sees zero.
std::optional<double> yillik(std::optional<double> tutar, int ay) {
    if (!tutar) return std::nullopt;
    return kurusaYuvarla(*tutar * 12.0 / ay);
}

IkiDilliMetin hesapAdi(const AnaHesap& hesap) {
    return {hesapGorunenAdi(hesap, Dil::tr), hesapGorunenAdi(hesap, Dil::en)};
}

// Dotless lengths at which the segments of a normalised code end.
bool bolumSonuMu(std::string_view normalKod, std::size_t noktasizUzunluk) {
    // Counts only non-dot characters. At each dot, and at the end of the string, it checks whether
    // the count so far equals the wanted length. "770.05.001" therefore ends segments at 3, 5 and
    // 8.
    std::size_t uzunluk = 0;
    // The loop runs one step past the last character so that the end of the final segment is also
    // tested.
    for (std::size_t i = 0; i <= normalKod.size(); ++i) {
        if (i == normalKod.size() || normalKod[i] == '.') {
            if (uzunluk == noktasizUzunluk) return true;
        } else {
            ++uzunluk;
        }
    }
    return false;
}

// A marked code that is not a main account: the leaves under it.
std::optional<FavokGirdisi> onekGirdisi(const HesapCozumu& cozum, const std::string& isaretli,
                                        const std::string& noktasiz) {
    // Sums the balances of every covered leaf, rounding at each step. tek ends up pointing at the
    // last leaf that matched, and it is read only when exactly one leaf matched.
    double toplam = 0;
    std::size_t adet = 0;
    const MizanSatiri* tek = nullptr;
    for (const MizanSatiri& yaprak : cozum.yapraklar) {
        if (!isaretliKodKapsar(isaretli, yaprak.kod)) continue;
        toplam = kurusaYuvarla(toplam + yaprak.bakiye);
        tek = &yaprak;
        ++adet;
    }
    // No covered leaf means no input; isaretlidenBul then reports the mark as not found in the
    // trial balance.
    if (adet == 0) return std::nullopt;
    // The first three dotless digits name the main account. A single matched leaf with a non-blank
    // name keeps its own name, untranslated, in both languages. Otherwise the name comes from the
    // resolved main account, or failing that from the chart definition.
    const std::string ana = noktasiz.substr(0, 3);
    IkiDilliMetin ad;
    if (adet == 1 && !kirp(tek->ad).empty()) {
        ad = {kirp(tek->ad), kirp(tek->ad)};
    } else if (const auto hesap = cozum.hesaplar.find(ana); hesap != cozum.hesaplar.end()) {
        ad = hesapAdi(hesap->second);
    } else {
        const HesapTanimi tanim = hesapTanimiBul(ana);
        ad = {tanim.tr, tanim.en};
    }
    return FavokGirdisi{isaretli, std::move(ad), toplam};
}

std::string virgulleBirlestir(const std::vector<std::string>& parcalar) {
    std::string sonuc;
    for (const std::string& parca : parcalar)
        sonuc += (sonuc.empty() ? "" : ", ") + parca;
    return sonuc;
}

// Rounding after every addition keeps the running total at kuruş precision, the same way the
// individual amounts were rounded.
double girdiToplami(const std::vector<FavokGirdisi>& girdiler) {
    double toplam = 0;
    for (const FavokGirdisi& girdi : girdiler)
        toplam = kurusaYuvarla(toplam + girdi.tutar);
    return toplam;
}

// Step one: the marked accounts. Fills the result when they carry a debit
// balance; otherwise leaves only notes.
void isaretlidenBul(const DonemAnalizi& donem, const std::vector<std::string>& isaretliler,
                    FavokSonucu& sonuc) {
    std::vector<FavokGirdisi> girdiler;
    std::vector<std::string> bulunamayan;
    std::vector<std::string> icteKalan;
    for (std::size_t sira = 0; sira < isaretliler.size(); ++sira) {
        // Marks are trimmed here and again in the lambda, so surrounding spaces never affect
        // coverage or lookup.
        const std::string isaretli = kirp(isaretliler[sira]);
        // A mark inside another (770.05.001 under 770.05), or the same mark
        // twice, would count the same leaves again.
        const bool kapsanan = std::ranges::any_of(
            std::views::iota(std::size_t{0}, isaretliler.size()), [&](std::size_t diger) {
                if (diger == sira) return false;
                const std::string d = kirp(isaretliler[diger]);
                // A mark that is blank, or that has no digits, covers nothing; stray empty entries
                // therefore never suppress real marks.
                if (kodNoktasiz(d).empty() || !isaretliKodKapsar(d, isaretli)) return false;
                // A different mark that covers this one always suppresses it. An identical mark
                // after normalising suppresses only the later copy. With ["770", "770.05", "770"],
                // index 1 is inside index 0 and index 2 repeats index 0, so only the first "770"
                // is summed and the note lists "770.05, 770".
                return kodNormalle(d) != kodNormalle(isaretli) || diger < sira;
            });
        if (kapsanan) {
            icteKalan.push_back(isaretli);
            continue;
        }
        const std::string noktasiz = kodNoktasiz(isaretli);
        // A blank mark is dropped silently; it is neither summed nor reported as missing.
        if (noktasiz.empty()) continue;
        // A three-digit mark is first tried as a main account, which uses that account's aggregate
        // balance. If the period has no such main account, it falls through to leaf prefix
        // matching like any longer code.
        if (noktasiz.size() == 3) {
            if (const auto hesap = donem.cozum.hesaplar.find(noktasiz);
                hesap != donem.cozum.hesaplar.end()) {
                girdiler.push_back(
                    {isaretli, hesapAdi(hesap->second), kurusaYuvarla(hesap->second.bakiye)});
                continue;
            }
        }
        if (std::optional<FavokGirdisi> girdi = onekGirdisi(donem.cozum, isaretli, noktasiz)) {
            girdiler.push_back(std::move(*girdi));
        } else {
            bulunamayan.push_back(isaretli);
        }
    }
    if (!icteKalan.empty()) {
        const std::string kodlar = virgulleBirlestir(icteKalan);
        sonuc.notlar.push_back(
            {"Başka bir işaretli hesabın içinde kalan kodlar bir kez sayıldı: " + kodlar + ".",
             "Codes inside another marked account were counted once: " + kodlar + "."});
    }
    if (!bulunamayan.empty()) {
        const bool cogul = bulunamayan.size() > 1;
        const std::string kodlar = virgulleBirlestir(bulunamayan);
        sonuc.notlar.push_back({std::string("İşaretlenen hesap") + (cogul ? "lar" : "") +
                                    " mizanda bulunamadı: " + kodlar + ".",
                                std::string("Marked account") + (cogul ? "s" : "") +
                                    " not found in the trial balance: " + kodlar + "."});
    }
    // Without inputs, amortisman stays empty and favokHesapla may go on to the
    // accumulated-depreciation step.
    if (girdiler.empty()) return;
    const double toplam = girdiToplami(girdiler);
    // Only a positive total above tolerance is used. A zero or credit total leaves only a note,
    // and the collected inputs are discarded, so step two can still run.
    if (toplam > kSifirToleransi) {
        sonuc.yontem = "isaretli";
        sonuc.amortisman = toplam;
        sonuc.girdiler = std::move(girdiler);
        return;
    }
    sonuc.notlar.push_back(
        {"İşaretlenen hesapların dönem bakiyesi " + sayiBicimle(toplam, Dil::tr) +
             " (borç bakiyesi beklenirdi); amortisman olarak kullanılmadı.",
         "The marked accounts have a balance of " + sayiBicimle(toplam, Dil::en) +
             " (a debit balance was expected); not used as depreciation."});
}

// Step two: the increase in accumulated depreciation (credit balances, so
// prior minus current) since the prior period.
void birikmisFarktanBul(const DonemAnalizi& donem, const DonemAnalizi& onceki, FavokSonucu& sonuc) {
    std::vector<FavokGirdisi> girdiler;
    for (const std::string_view kodGorunumu : kBirikmisAmortismanlar) {
        const std::string kod(kodGorunumu);
        const auto simdiki = donem.cozum.hesaplar.find(kod);
        const auto eski = onceki.cozum.hesaplar.find(kod);
        const bool simdikiVar = simdiki != donem.cozum.hesaplar.end();
        const bool eskiVar = eski != onceki.cozum.hesaplar.end();
        if (!simdikiVar && !eskiVar) continue;
        // Prior minus current: a credit balance going from -100,000 to -130,000 gives an increase
        // of 30,000. An account present only now counts its prior balance as 0.
        const double artis = kurusaYuvarla((eskiVar ? eski->second.bakiye : 0.0) -
                                           (simdikiVar ? simdiki->second.bakiye : 0.0));
        // Unchanged accounts are left out of the inputs entirely. If all four are left out, the
        // reason becomes "farkYok".
        if (sifirMi(artis)) continue;
        girdiler.push_back({kod, hesapAdi(simdikiVar ? simdiki->second : eski->second), artis});
    }
    if (girdiler.empty()) {
        sonuc.sebepKodu = "farkYok";
        return;
    }
    const double toplam = girdiToplami(girdiler);
    // The inputs are kept even when the net change is not positive, so the card can still show
    // which accounts fell.
    sonuc.girdiler = std::move(girdiler);
    if (toplam <= kSifirToleransi) {
        sonuc.sebepKodu = "farkEksi";
        return;
    }
    sonuc.yontem = "birikmisFark";
    sonuc.amortisman = toplam;
    const std::string& o = onceki.donem.ad;
    const std::string& s = donem.donem.ad;
    // The note names both periods so that the reader sees which interval the increase spans.
    sonuc.notlar.push_back(
        {"Amortisman, " + o + " → " + s +
             " birikmiş amortisman artışından alındı; varlık çıkışı varsa gerçek giderden "
             "düşüktür.",
         "Depreciation was taken from the increase in accumulated depreciation " + o + " → " + s +
             "; it understates the real expense if assets were disposed of."});
}

} // namespace

bool isaretliKodKapsar(std::string_view isaretli, std::string_view satirKodu) {
    const std::string isaretliNormal = kodNormalle(isaretli);
    const std::string satirNormal = kodNormalle(satirKodu);
    // An empty normalised mark covers no row at all, which stops a blank mark from matching every
    // code as a prefix of nothing.
    if (isaretliNormal.empty()) return false;
    const std::string isaretliNoktasiz = kodNoktasiz(isaretliNormal);
    const std::string satirNoktasiz = kodNoktasiz(satirNormal);
    // Digit prefix comparison comes first. "770.1" gives 7701, and row "770.10" gives 77010, so
    // this check alone would accept it.
    if (!satirNoktasiz.starts_with(isaretliNoktasiz)) return false;
    // Without separators the row's levels cannot be told apart: a prefix is all there is.
    if (satirNormal.find('.') == std::string::npos) return true;
    // The prefix must end exactly at a segment boundary of the row. "770.10" has boundaries at 3
    // and 5 but not 4, so "770.1" does not cover it.
    return bolumSonuMu(satirNormal, isaretliNoktasiz.size());
}

FavokSonucu favokHesapla(const DonemAnalizi& donem, const FavokSecenekleri& secenekler) {
    FavokSonucu sonuc;
    sonuc.donem = donem.donem.ad;
    // A missing or zero month count is read as a full year; any other value is clamped, so 15
    // becomes 12 and -3 becomes 1.
    const int ay = donem.donem.ay.value_or(0);
    sonuc.ay = ay == 0 ? 12 : std::clamp(ay, 1, 12);
    sonuc.faaliyetKari = araToplamTutari(donem.gelir, "faaliyetKari");
    sonuc.netSatis = araToplamTutari(donem.gelir, "netSatis");

    // The order matters. The marked accounts are tried first, and the prior-period difference is
    // tried only when they produced nothing and a prior period was given. Only step two sets
    // sebepKodu, so an empty code afterwards means no usable input.
    isaretlidenBul(donem, secenekler.amortismanHesaplari, sonuc);
    if (!sonuc.amortisman && secenekler.onceki != nullptr)
        birikmisFarktanBul(donem, *secenekler.onceki, sonuc);
    if (!sonuc.amortisman && sonuc.sebepKodu.empty()) sonuc.sebepKodu = "girdiYok";

    if (sonuc.amortisman) {
        // For example, operating profit 500,000 plus depreciation 120,000 gives an EBITDA of
        // 620,000.
        sonuc.favok = kurusaYuvarla(sonuc.faaliyetKari + *sonuc.amortisman);
        const bool isaretli = sonuc.yontem == "isaretli";
        sonuc.yontemAd = isaretli ? kIsaretliAd : kBirikmisAd;
        sonuc.yontemAciklama = isaretli ? kIsaretliAciklama : kBirikmisAciklama;
    } else {
        sonuc.yontem = "yok";
        sonuc.yontemAd = kYokAd;
        sonuc.yontemAciklama = kYokAciklama;
        sonuc.sebep = sonuc.sebepKodu == "farkYok"    ? kFarkYok
                      : sonuc.sebepKodu == "farkEksi" ? kFarkEksi
                                                      : kGirdiYok;
    }
    // An absent EBITDA leaves the margin and the annualised EBITDA absent too, while the
    // operating-profit figures are always computed.
    sonuc.marj = oran(sonuc.favok, sonuc.netSatis);
    sonuc.faaliyetMarji = oran(sonuc.faaliyetKari, sonuc.netSatis);
    sonuc.yillikFavok = yillik(sonuc.favok, sonuc.ay);
    sonuc.yillikFaaliyetKari = yillik(sonuc.faaliyetKari, sonuc.ay);
    return sonuc;
}

std::vector<MizanSatiri> amortismanOnerileri(const DonemAnalizi& donem,
                                             std::span<const std::string> isaretli) {
    // Both sides are normalised so that differently typed separators compare equal. Exclusion is
    // by exact equality of the normalised codes.
    std::vector<std::string> isaretliNormal;
    for (const std::string& kod : isaretli)
        isaretliNormal.push_back(kodNormalle(kod));
    std::vector<MizanSatiri> oneriler;
    for (const MizanSatiri& yaprak : donem.cozum.yapraklar) {
        // The cap is checked before each leaf, so at most kEnCokOneri rows are returned.
        if (oneriler.size() == kEnCokOneri) break;
        const std::string kod = kodNormalle(yaprak.kod);
        // The class is read from the first character of the normalised code; empty codes are
        // skipped.
        if (kod.empty() || (kod.front() != '6' && kod.front() != '7')) continue;
        if (std::find(isaretliNormal.begin(), isaretliNormal.end(), kod) != isaretliNormal.end())
            continue;
        // Folding the name lets the lower-case ASCII fragments match Turkish spellings and mixed
        // case.
        const std::string ad = turkceKatla(yaprak.ad);
        const bool amortismanAdi = std::any_of(
            kAmortismanSozcukleri.begin(), kAmortismanSozcukleri.end(),
            [&](std::string_view sozcuk) { return ad.find(sozcuk) != std::string::npos; });
        if (amortismanAdi) oneriler.push_back(yaprak);
    }
    return oneriler;
}

} // namespace dengemat
