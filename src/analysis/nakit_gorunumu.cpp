/*
 * Turns the loaded periods into the cash-flow screen's JSON, with every amount formatted by
 * tutarBicimle and every text chosen by language through sec. It first settles an opening and a
 * closing period: the default pair from varsayilanNakitCifti or the last two, then any ids the
 * screen chose. It returns early with the yetersiz or ayni block when there is no usable pair.
 * Otherwise it builds the statement with nakitAkisKur and EBITDA figures for the closing period,
 * and tabloJsona, hareketJsona and cip shape the statement, the cash accounts and the summary
 * chips.
 */
#include "analysis/nakit_gorunumu.h"

#include <cmath>

#include "analysis/favok.h"
#include "analysis/gorunum_ortak.h"
#include "analysis/nakit_akis.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

using gorunum::sec;
using nlohmann::json;

// One summary chip; tur carries the chip's style, which this file sets to bilgi, iyi or uyari.
json cip(std::string etiket, std::string metin, std::string_view tur) {
    return {{"etiket", std::move(etiket)}, {"metin", std::move(metin)}, {"tur", tur}};
}

// One account row with its opening, closing, effect and change amounts as display texts, used both
// under statement lines and in the cash-account list.
json hareketJsona(const NakitHesapHareketi& h, Dil dil) {
    return {{"kod", h.kod},
            {"ad", sec(h.ad, dil)},
            {"oncekiMetni", tutarBicimle(h.onceki, dil)},
            {"simdikiMetni", tutarBicimle(h.simdiki, dil)},
            {"etkiMetni", tutarBicimle(h.etki, dil)},
            {"degisimMetni", tutarBicimle(h.degisim, dil)}};
}

// Nests sections, lines and their accounts in the statement's order. A section's toplam is not
// written, and each line's tutar goes out as etkiMetni. The three total rows set the statement's
// net change against the change in group 10 and show the difference between them.
json tabloJsona(const NakitAkisTablosu& t, Dil dil) {
    json bolumler = json::array();
    for (const NakitBolumu& b : t.bolumler) {
        json satirlar = json::array();
        for (const NakitSatiri& s : b.satirlar) {
            json hesaplar = json::array();
            for (const NakitHesapHareketi& h : s.hesaplar)
                hesaplar.push_back(hareketJsona(h, dil));
            satirlar.push_back({{"id", s.id},
                                {"ad", sec(s.ad, dil)},
                                {"seviye", s.seviye},
                                {"etkiMetni", tutarBicimle(s.tutar, dil)},
                                {"hesaplar", std::move(hesaplar)}});
        }
        bolumler.push_back(
            {{"id", b.id}, {"ad", sec(b.ad, dil)}, {"satirlar", std::move(satirlar)}});
    }
    // Total rows with no opening or closing figure show this empty text in those columns.
    const json bos = "";
    // The difference row's tur becomes "fark hata" from 0.01 upwards in size, the same test as the
    // reconciliation chip: a difference of 0.004 stays "fark", one of -0.02 is marked.
    return {
        {"baslik", sec("Nakit akış tablosu", "Cash flow statement", dil)},
        {"altBaslik", t.oncekiDonem + " → " + t.simdikiDonem},
        {"sutunlar",
         {sec("Kalem", "Line", dil), t.oncekiDonem, t.simdikiDonem,
          sec("Nakde etkisi", "Effect on cash", dil)}},
        {"bolumler", std::move(bolumler)},
        {"toplamlar",
         json::array(
             {{{"ad", sec("NAKİTTEKİ NET DEĞİŞİM (A+B+C)", "NET CHANGE IN CASH (A+B+C)", dil)},
               {"oncekiMetni", bos},
               {"simdikiMetni", bos},
               {"etkiMetni", tutarBicimle(t.netDegisim, dil)},
               {"tur", "net"}},
              {{"ad", sec("10 Hazır Değerler grubundaki değişim",
                          "Change in group 10 (cash and cash equivalents)", dil)},
               {"oncekiMetni", tutarBicimle(t.nakitBasi, dil)},
               {"simdikiMetni", tutarBicimle(t.nakitSonu, dil)},
               {"etkiMetni", tutarBicimle(t.nakitDegisimi, dil)},
               {"tur", "nakit"}},
              {{"ad", sec("FARK (tablo − nakit hesapları)",
                          "DIFFERENCE (statement − cash accounts)", dil)},
               {"oncekiMetni", bos},
               {"simdikiMetni", bos},
               {"etkiMetni", tutarBicimle(t.fark, dil)},
               {"tur", std::fabs(t.fark) < 0.01 ? "fark" : "fark hata"}}})},
        {"dipnot", sec("Her bilanço hesabı tam bir bölüme düşer; bilançolar denk olduğunda fark "
                       "sıfırdır. Buradaki amortisman, bilançoyla tutarlı olsun diye birikmiş "
                       "amortisman farkıdır.",
                       "Every balance-sheet account falls into exactly one section, so the "
                       "difference is zero when the balance sheets balance. Depreciation here is "
                       "the change in accumulated depreciation (consistent with the balance "
                       "sheet).",
                       dil)}};
}

} // namespace

json nakitAkisGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                       const DonemAnalizi* karsi, const NakitSecimi& secim,
                       std::span<const std::string> amortismanHesaplari, Dil dil) {
    // Every block starts null or empty, so the early returns still give the screen the same keys.
    // donemler is added only once a pair is chosen, so it is absent from the yetersiz answer.
    json j = {{"baslik", sec("Nakit akış", "Cash flow", dil)},
              {"yetersiz", nullptr},
              {"ayni", nullptr},
              {"cipler", json::array()},
              {"tablo", nullptr},
              {"nakitHesaplari", nullptr},
              {"notlar",
               {{"baslik", sec("Notlar ve uyarılar", "Notes and warnings", dil)},
                {"liste", json::array()}}}};
    // With fewer than two periods there is no opening and closing pair.
    if (analizler.size() < 2) {
        j["yetersiz"] = {
            {"baslik", sec("İkinci bir mizan gerekiyor", "A second trial balance is needed", dil)},
            {"metin",
             sec("Nakit akış tablosu iki ardışık dönemden kurulur: dönem başı bilançosu (genelde "
                 "bir önceki YIL SONU) ve dönem sonu bilançosu + gelir tablosu. Eski dönemin "
                 "mizanını da yükleyin.",
                 "The cash flow statement is built from two consecutive periods: the opening "
                 "balance sheet (normally the previous YEAR-END) and the closing balance sheet "
                 "with the income statement. Load the earlier trial balance as well.",
                 dil)}};
        return j;
    }

    const DonemAnalizi* once = nullptr;
    const DonemAnalizi* sonra = nullptr;
    if (const auto cift = varsayilanNakitCifti(analizler, aktif, karsi)) {
        once = cift->first;
        sonra = cift->second;
    } else {
        // No period ends where another starts: the two last in order.
        once = &analizler[analizler.size() - 2];
        sonra = &analizler.back();
    }
    // Each side of the screen's choice is applied on its own, and only when analizBul finds that
    // id; an unknown id keeps the default for that side.
    if (secim.onceki)
        if (const DonemAnalizi* a = analizBul(analizler, *secim.onceki)) once = a;
    if (secim.simdiki)
        if (const DonemAnalizi* a = analizBul(analizler, *secim.simdiki)) sonra = a;

    json secenekler = json::array();
    // Every loaded period is offered in both pickers, with a marker after the name of each demo
    // period.
    for (const DonemAnalizi& a : analizler)
        secenekler.push_back(
            {{"id", a.donem.id}, {"ad", a.donem.ad + (a.donem.demo ? " · DEMO" : "")}});
    j["donemler"] = {
        {"baslik", sec("Dönemler", "Periods", dil)},
        {"altBaslik", sec("Dolaylı yöntem: dönem başı bilanço → dönem sonu bilanço + gelir "
                          "tablosu.",
                          "Indirect method: opening balance sheet → closing balance sheet + "
                          "income statement.",
                          dil)},
        {"oncekiEtiket", sec("Dönem başı (eski dönem)", "Opening (earlier period)", dil)},
        {"simdikiEtiket", sec("Dönem sonu (cari dönem)", "Closing (current period)", dil)},
        {"secenekler", std::move(secenekler)},
        {"onceki", once->donem.id},
        {"simdiki", sonra->donem.id}};

    // Both sides can name the same period, e.g. when the screen picks one id twice. The pickers
    // are already filled, so the user can change the choice.
    if (once == sonra) {
        j["ayni"] = {{"baslik", sec("İki farklı dönem seçin", "Choose two different periods", dil)},
                     {"metin", sec("Dönem başı ile dönem sonu aynı dönem olamaz.",
                                   "The opening and closing periods cannot be the same.", dil)}};
        return j;
    }

    const std::vector<std::string> hesaplar(amortismanHesaplari.begin(), amortismanHesaplari.end());
    // The EBITDA result is computed for the closing period against its own prior period, found by
    // id, which need not be the opening period chosen above.
    const NakitAkisTablosu t = nakitAkisKur(
        *once, *sonra,
        favokHesapla(*sonra, {hesaplar, oncekiDonemAnalizi(analizler, sonra->donem.id)}));
    // A difference under 0.01 in size counts as reconciled: 0.004 shows the Reconciled chip, while
    // 0.02 shows the amount in a warning chip.
    const bool mutabik = std::fabs(t.fark) < 0.01;
    j["cipler"] = json::array(
        {cip(sec("Dönem başı nakit", "Cash at start", dil), tutarBicimle(t.nakitBasi, dil),
             "bilgi"),
         cip(sec("Dönem sonu nakit", "Cash at end", dil), tutarBicimle(t.nakitSonu, dil), "bilgi"),
         mutabik ? cip(sec("Mutabık", "Reconciled", dil), "", "iyi")
                 : cip(sec("Mutabakat farkı", "Reconciliation difference", dil),
                       tutarBicimle(t.fark, dil), "uyari")});
    j["tablo"] = tabloJsona(t, dil);
    // Without cash accounts this block stays null.
    if (!t.nakitHesaplari.empty()) {
        json satirlar = json::array();
        for (const NakitHesapHareketi& h : t.nakitHesaplari)
            satirlar.push_back(hareketJsona(h, dil));
        j["nakitHesaplari"] = {
            {"baslik", sec("Nakit hesapları (mutabakat)", "Cash accounts (reconciliation)", dil)},
            {"sutunlar",
             {sec("Hesap", "Account", dil), t.oncekiDonem, t.simdikiDonem,
              sec("Değişim", "Change", dil)}},
            {"satirlar", std::move(satirlar)}};
    }
    // The statement's warnings become the notes list in the chosen language.
    for (const IkiDilliMetin& u : t.uyarilar)
        j["notlar"]["liste"].push_back(sec(u, dil));
    return j;
}

} // namespace dengemat
