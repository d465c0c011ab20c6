// gelirGorunumu, smmGorunumu and favokKartiGorunumu.
#include "analysis/gelir_gorunumu.h"

#include "analysis/gorunum_ortak.h"
#include "analysis/oran.h"
#include "workspace/bicim.h"
#include "workspace/donem_kurallari.h"
#include "workspace/tutar.h"

namespace dengemat {

using nlohmann::json;

namespace {

// Builds one JSON object per cost-of-sales row. The chips flag amounts that are unknown or
// derived, in the chosen language.
json smmSatirlari(const std::vector<SmmSatiri>& satirlar, Dil dil) {
    json dizi = json::array();
    for (const SmmSatiri& s : satirlar) {
        json cipler = json::array();
        if (s.bilinmiyor) cipler.push_back(gorunum::sec("bilinmiyor", "unknown", dil));
        if (s.turetilmis) cipler.push_back(gorunum::sec("türetilmiş", "derived", dil));
        json j = {{"id", s.id}, {"ad", gorunum::sec(s.ad, dil)}};
        gorunum::tutarYaz(j, "tutar", s.tutar, dil);
        j["seviye"] = s.seviye;
        // A row is shown as a heading only at level 0 when it has no amount and is not marked
        // unknown.
        j["baslik"] = s.seviye == 0 && !s.tutar && !s.bilinmiyor;
        j["kodlar"] = s.kodlar;
        j["cipler"] = std::move(cipler);
        // A row without an explanation gets an explicit null rather than a missing key.
        j["aciklama"] = s.aciklama ? json(gorunum::sec(*s.aciklama, dil)) : json(nullptr);
        dizi.push_back(std::move(j));
    }
    return dizi;
}

json metinler(const std::vector<IkiDilliMetin>& liste, Dil dil) {
    json dizi = json::array();
    for (const IkiDilliMetin& m : liste)
        dizi.push_back(gorunum::sec(m, dil));
    return dizi;
}

// A linear search over every item's accounts that returns the first account with an equal code, or
// nullptr. Comparison accounts are thus matched by code anywhere in the statement, not only within
// the same item.
const TabloHesabi* gelirHesabi(const GelirTablosu& gelir, const std::string& kod) {
    for (const GelirKalemi& kalem : gelir.kalemler) {
        for (const TabloHesabi& h : kalem.hesaplar) {
            if (h.kod == kod) return &h;
        }
    }
    return nullptr;
}

// The denominators for the "% of sales" columns: the active period's net sales and, when there is
// a comparison, its own net sales.
struct Tabanlar {
    double netSatis;
    std::optional<double> karsiNetSatis; // none without a comparison
};

// Writes the amount, its share of net sales, the comparison amount and the comparison share. The
// comparison share needs both a comparison amount and comparison net sales; otherwise it is
// written as absent.
void tutarlariYaz(json& j, double tutar, std::optional<double> karsi, const Tabanlar& t, Dil dil) {
    gorunum::tutarYaz(j, "tutar", tutar, dil);
    gorunum::yuzdeYaz(j, "pay", oranHesapla(tutar, t.netSatis), dil);
    gorunum::tutarYaz(j, "karsi", karsi, dil);
    gorunum::yuzdeYaz(
        j, "karsiPay",
        karsi && t.karsiNetSatis ? oranHesapla(*karsi, *t.karsiNetSatis) : std::nullopt, dil);
}

// Walks the active statement's display order. "ara" entries are subtotals looked up in
// araToplamlar, and every other entry is an item with its accounts. Comparison figures are fetched
// by the same key or code, so the row set always follows the active period.
json gelirSatirlari(const GelirTablosu& gelir, const GelirTablosu* karsi, Dil dil) {
    const Tabanlar t{araToplamTutari(gelir, "netSatis"),
                     karsi == nullptr ? std::nullopt
                                      : std::optional<double>(araToplamTutari(*karsi, "netSatis"))};
    json satirlar = json::array();
    for (const SiraOgesi& oge : gelir.sira) {
        if (oge.tur == "ara") {
            const auto ara = gelir.araToplamlar.find(oge.anahtar);
            // A subtotal key missing from araToplamlar produces no row.
            if (ara == gelir.araToplamlar.end()) continue;
            json j = {{"tur", "ara"},
                      {"anahtar", ara->second.id},
                      {"etiket", gorunum::sec(ara->second.tr, ara->second.en, dil)}};
            // The comparison subtotal is read from the comparison statement by the same key.
            tutarlariYaz(j, ara->second.tutar,
                         karsi == nullptr
                             ? std::nullopt
                             : std::optional<double>(araToplamTutari(*karsi, oge.anahtar)),
                         t, dil);
            satirlar.push_back(std::move(j));
            continue;
        }
        const GelirKalemi* kalem = gelirKalemi(gelir, oge.anahtar);
        const GelirKalemi* karsiKalem =
            karsi == nullptr ? nullptr : gelirKalemi(*karsi, oge.anahtar);
        // An item missing from the active statement is skipped, even when the comparison statement
        // has it.
        if (kalem == nullptr) continue;
        // An item is hidden only when it has no accounts in either period. An item empty now but
        // filled in the comparison still shows, with its total and no account rows.
        if (kalem->hesaplar.empty() && (karsiKalem == nullptr || karsiKalem->hesaplar.empty()))
            continue;
        json hesaplar = json::array();
        // Account rows come only from the active period, so a comparison account with no active
        // counterpart gets no row.
        for (const TabloHesabi& hesap : kalem->hesaplar) {
            const std::string ad = gorunum::hesapAdi(hesap, dil);
            json h = {{"kod", hesap.kod},
                      {"ad", ad},
                      {"etiket", hesap.kod + " " + gorunum::tersIsaretli(ad, hesap.ters)},
                      {"ters", hesap.ters},
                      {"kart", hesap.kaynak.has_value()},
                      {"acilir", gorunum::altHesaplariVar(hesap)}};
            const TabloHesabi* karsiHesap =
                karsi == nullptr ? nullptr : gelirHesabi(*karsi, hesap.kod);
            tutarlariYaz(h, hesap.tutar,
                         karsiHesap == nullptr ? std::nullopt
                                               : std::optional<double>(karsiHesap->tutar),
                         t, dil);
            hesaplar.push_back(std::move(h));
        }
        const std::string ad = gorunum::sec(kalem->tr, kalem->en, dil);
        // Item keys carry a "k" prefix in front of the item code, while subtotal rows use the
        // subtotal's id as their key.
        json j = {{"tur", "kalem"},
                  {"anahtar", "k" + kalem->kod},
                  {"kod", kalem->kod},
                  {"ad", ad},
                  {"etiket", kalem->kod + ". " + ad}};
        tutarlariYaz(j, kalem->tutar,
                     karsiKalem == nullptr ? std::nullopt
                                           : std::optional<double>(karsiKalem->tutar),
                     t, dil);
        j["hesaplar"] = std::move(hesaplar);
        satirlar.push_back(std::move(j));
    }
    return satirlar;
}

// A minimal row for the EBITDA table: a key, a label and an amount written through tutarYaz, so an
// absent amount is handled there.
json tabloSatiri(std::string_view anahtar, std::string etiket, std::optional<double> tutar,
                 Dil dil) {
    json j = {{"anahtar", anahtar}, {"etiket", std::move(etiket)}};
    gorunum::tutarYaz(j, "tutar", tutar, dil);
    return j;
}

} // namespace

json smmGorunumu(const SmmTablosu& t, Dil dil) {
    json rozetler = json::array();
    rozetler.push_back(gorunum::rozet("donem", t.donem, "bilgi"));
    // An empty prior-period name means opening inventories are unknown, and that case gets a
    // warning badge instead of an info badge.
    if (!t.oncekiDonem.empty()) {
        rozetler.push_back(
            gorunum::rozet("acilis",
                           gorunum::sec("Dönem başı stokları", "Opening inventories from", dil) +
                               ": " + t.oncekiDonem,
                           "bilgi"));
    } else {
        rozetler.push_back(
            gorunum::rozet("acilisYok",
                           gorunum::sec("Önceki dönem yok: dönem başı stokları bilinmiyor",
                                        "No prior period: opening inventories unknown", dil),
                           "uyari"));
    }
    // denkMi on the difference decides between the "ties to group 62" badge and a warning that
    // shows the difference amount.
    if (denkMi(t.fark)) {
        rozetler.push_back(gorunum::rozet("mutabik",
                                          gorunum::sec("Gelir tablosu 62 grubuyla mutabık",
                                                       "Ties to income statement group 62", dil),
                                          "iyi"));
    } else {
        rozetler.push_back(gorunum::rozet(
            "fark", gorunum::sec("Fark ", "Difference ", dil) + tutarBicimle(t.fark, dil),
            "uyari"));
    }
    // The purchases placeholder shows the purchases figure only when it was derived; otherwise it
    // shows a formatted zero.
    json j = {
        {"rozetler", std::move(rozetler)},
        {"alislarGirdisi",
         {{"etiket", gorunum::sec("Dönem içi alışlar (isteğe bağlı)",
                                  "Purchases during the period (optional)", dil)},
          {"baslik", gorunum::sec("TDHP'de alış hesabı yoktur; boş bırakırsanız 621 ve stok "
                                  "değişiminden türetilir.",
                                  "The chart of accounts has no purchases account; leave empty to "
                                  "derive it from 621 and the inventory change.",
                                  dil)},
          {"yerTutucu", tutarBicimle(t.alislarTuretilmis ? t.alislar.value_or(0.0) : 0.0, dil)}}},
        {"sutunlar",
         {{"kalem", gorunum::sec("Kalem", "Line", dil)},
          {"tutar", gorunum::sec("Tutar", "Amount", dil)}}},
        {"satirlar", smmSatirlari(t.satirlar, dil)},
        {"faaliyetGiderleri", smmSatirlari(t.faaliyetGiderleri, dil)},
        {"notlar", metinler(t.uyarilar, dil)}};
    // The three reconciliation amounts are added after construction through tutarYaz, which
    // formats them for the chosen language.
    gorunum::tutarYaz(j, "smmTablo", t.smmTablo, dil);
    gorunum::tutarYaz(j, "smmGelirTablosu", t.smmGelirTablosu, dil);
    gorunum::tutarYaz(j, "fark", t.fark, dil);
    return j;
}

json favokKartiGorunumu(const FavokSonucu& f, const DonemAnalizi& donem,
                        std::span<const std::string> amortismanHesaplari, Dil dil) {
    // The month count appears in the annualising label, such as "(×12/9)", matching the divisor
    // yillik used.
    const std::string ay = std::to_string(f.ay);
    json rozetler = json::array();
    rozetler.push_back({{"anahtar", "marj"},
                        {"metin", gorunum::sec("FAVÖK marjı", "EBITDA margin", dil)},
                        {"deger", yuzdeBicimle(f.marj, dil, 2)},
                        {"zayif", false}});
    rozetler.push_back({{"anahtar", "yillik"},
                        {"metin", gorunum::sec("yıllık", "annualised", dil) + " (×12/" + ay + ")"},
                        {"deger", tutarBicimle(f.yillikFavok, dil)},
                        {"zayif", false}});
    // The method badge is drawn as weak only when no depreciation amount was found ("yok").
    rozetler.push_back({{"anahtar", "yontem"},
                        {"metin", gorunum::sec(f.yontemAd, dil)},
                        {"deger", nullptr},
                        {"zayif", f.yontem == "yok"}});

    json tablo = json::array();
    // The four summary rows come first, in a fixed order, and each input account is appended after
    // them with its code.
    tablo.push_back(tabloSatiri("faaliyetKari",
                                gorunum::sec("Faaliyet kârı", "Operating profit", dil),
                                f.faaliyetKari, dil));
    tablo.push_back(tabloSatiri(
        "amortisman",
        gorunum::sec("Amortisman ve itfa payları", "Depreciation and amortisation", dil),
        f.amortisman, dil));
    tablo.push_back(tabloSatiri("favok", "FAVÖK / EBITDA", f.favok, dil));
    tablo.push_back(
        tabloSatiri("netSatis", gorunum::sec("Net satışlar", "Net sales", dil), f.netSatis, dil));
    for (const FavokGirdisi& g : f.girdiler) {
        json j = tabloSatiri("girdi", g.kod + " " + gorunum::sec(g.ad, dil), g.tutar, dil);
        j["kod"] = g.kod;
        tablo.push_back(std::move(j));
    }

    json oneriler = json::array();
    // Suggestions are recomputed from the active period against the current marks, so accounts
    // already marked exactly are not offered again.
    for (const MizanSatiri& s : amortismanOnerileri(donem, amortismanHesaplari))
        oneriler.push_back({{"kod", s.kod}, {"ad", s.ad}});
    json kodlar = json::array();
    // The marks are echoed back as typed, not normalised, so the input list shows what the user
    // entered.
    for (const std::string& kod : amortismanHesaplari)
        kodlar.push_back(kod);

    json j = {{"baslik", "FAVÖK / EBITDA"},
              {"altBaslik", gorunum::sec("Faaliyet kârı + amortisman ve itfa payları",
                                         "Operating profit + depreciation and amortisation", dil)}};
    gorunum::tutarYaz(j, "favok", f.favok, dil);
    j["rozetler"] = std::move(rozetler);
    j["tablo"] = std::move(tablo);
    j["yontem"] = f.yontem;
    j["yontemAciklama"] = gorunum::sec(f.yontemAciklama, dil);
    j["sebep"] = f.sebep ? json(gorunum::sec(*f.sebep, dil)) : json(nullptr);
    j["notlar"] = metinler(f.notlar, dil);
    j["isaretli"] = {
        {"baslik", gorunum::sec("Amortisman gider hesapları (bu firmada saklanır)",
                                "Depreciation expense accounts (saved for this company)", dil)},
        {"kodlar", std::move(kodlar)},
        {"yerTutucu", gorunum::sec("ör. 770.05", "e.g. 770.05", dil)},
        {"ekle", gorunum::sec("Ekle", "Add", dil)},
        {"onerilerBasligi", gorunum::sec("Bu mizandan:", "From this trial balance:", dil)},
        {"oneriler", std::move(oneriler)},
        {"yardim",
         gorunum::sec(
             "Amortismanı taşıyan gider hesaplarını (6–7. sınıf) işaretleyin; kod öneki alt "
             "hesapları da kapsar. Hiçbiri işaretlenmezse iki dönem arasındaki birikmiş "
             "amortisman farkı kullanılır.",
             "Mark the expense accounts (class 6–7) that carry depreciation; a code prefix "
             "covers its sub-accounts. If nothing is marked, the change in accumulated "
             "depreciation between two periods is used.",
             dil)}};
    return j;
}

json gelirGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi& aktif,
                   const DonemAnalizi* karsi, const GelirGorunumuGirdileri& girdiler, Dil dil) {
    const GelirTablosu& g = aktif.gelir;
    // donemAyi supplies the month count for the badge and for the comparison check; FAVÖK uses its
    // own clamped month count.
    const int ay = donemAyi(aktif.donem);

    json rozetler = json::array();
    rozetler.push_back(gorunum::rozet(
        "ay", std::to_string(ay) + gorunum::sec(" ay · ", " months · ", dil) + aktif.donem.ad,
        "bilgi"));
    if (g.kapanisYapilmis) {
        rozetler.push_back(gorunum::rozet(
            "kapanis",
            gorunum::sec("Kapanış kaydı var (690/692)", "Closing entries found (690/692)", dil),
            "uyari"));
    }
    if (!sifirMi(g.yansitilmamis)) {
        rozetler.push_back(gorunum::rozet(
            "yansitilmamis",
            gorunum::sec("Yansıtılmamış 7. sınıf", "Unallocated class 7 costs", dil) + ": " +
                tutarBicimle(g.yansitilmamis, dil),
            "uyari"));
    }
    // The mismatch badge appears only with a comparison period whose month count differs, such as
    // 9 against 12.
    if (karsi != nullptr && donemAyi(karsi->donem) != ay) {
        const std::string aylar = std::to_string(ay) + gorunum::sec(" / ", " vs ", dil) +
                                  std::to_string(donemAyi(karsi->donem));
        rozetler.push_back(gorunum::rozet(
            "ayFarki",
            gorunum::sec("Dönemler farklı ay sayısında (" + aylar +
                             ") — karşılaştırma dikkatle okunmalı",
                         "Periods cover different months (" + aylar + ") — compare with care", dil),
            "uyari"));
    }

    // The prior period is located in analizler by the active period's id. The same pointer feeds
    // both the opening inventories of the cost-of-sales table and the accumulated-depreciation
    // step of FAVÖK.
    const DonemAnalizi* onceki = oncekiDonemAnalizi(analizler, aktif.donem.id);
    const std::optional<IkiDilliMetin> oncekiUyarisi =
        oncekiDonemUyarisi(analizler, aktif.donem.id);
    SmmTablosu smm = smmTablosuKur(aktif, onceki, girdiler.alislar);
    // The marks are copied into the options while onceki is only borrowed; it points into
    // analizler, which outlives this call.
    FavokSonucu favok = favokHesapla(aktif, {girdiler.amortismanHesaplari, onceki});
    // The prior-period warning is inserted at the front of both note lists, so it is shown before
    // any other note.
    if (oncekiUyarisi) {
        smm.uyarilar.insert(smm.uyarilar.begin(), *oncekiUyarisi);
        favok.notlar.insert(favok.notlar.begin(), *oncekiUyarisi);
    }

    json sekmeler = json::array();
    sekmeler.push_back(
        {{"anahtar", "gelir"},
         {"baslik", gorunum::sec("Gelir tablosu", "Income statement", dil)},
         {"altBaslik", gorunum::sec("Kademeli, Tek Düzen Hesap Planına göre",
                                    "Multi-step, per Turkish uniform chart of accounts", dil)}});
    sekmeler.push_back(
        {{"anahtar", "smm"},
         {"baslik", gorunum::sec("Satışların maliyeti", "Cost of sales", dil)},
         {"altBaslik",
          gorunum::sec("Tek Düzen Hesap Planı eki; 62 grubuyla mutabakatlı",
                       "Annex of the Turkish uniform chart of accounts; ties to group 62", dil)}});

    const std::string oranBasligi = gorunum::sec("Satışa oran", "% of sales", dil);
    // Without a comparison period, the comparison columns are null so they can be hidden.
    json sutunlar = {{"kalem", gorunum::sec("Kalem", "Line", dil)},
                     {"donem", aktif.donem.ad},
                     {"pay", oranBasligi},
                     {"karsi", karsi == nullptr ? json(nullptr) : json(karsi->donem.ad)},
                     {"karsiPay", karsi == nullptr ? json(nullptr) : json(oranBasligi)}};

    // donemOzeti receives pointers, so an absent comparison or prior period is passed as null.
    return {{"donem", gorunum::donemOzeti(&aktif)},
            {"karsi", gorunum::donemOzeti(karsi)},
            {"onceki", gorunum::donemOzeti(onceki)},
            {"rozetler", std::move(rozetler)},
            {"sekmeler", std::move(sekmeler)},
            {"gelir",
             {{"sutunlar", std::move(sutunlar)},
              {"satirlar", gelirSatirlari(g, karsi == nullptr ? nullptr : &karsi->gelir, dil)}}},
            {"smm", smmGorunumu(smm, dil)},
            {"favok", favokKartiGorunumu(favok, aktif, girdiler.amortismanHesaplari, dil)}};
}

} // namespace dengemat
