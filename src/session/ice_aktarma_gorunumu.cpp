/*
 * Builds the JSON the import screen shows for a file read for import, reading a DosyaOkumasi and
 * changing nothing. dosyaOkumasiGorunumu is the entry point. It picks a badge, lists each column
 * as a choice with its header and first non-empty sample, and explains every schema field's column
 * through alanNedeni. It then nests the detection panel (tespitPaneli), the file grid
 * (dosyaGorunumu), the row preview (satirOnizlemesi) and the first row errors. Cell text in the
 * grid, the headers and the samples all goes through gorunenHucre, so numbers look the same
 * everywhere, and kayitliKullaniliyor decides the saved-mapping state that the badge, the panel
 * and the remember prompt share.
 */
#include "session/ice_aktarma_gorunumu.h"
#include "session/gorunum_bicimi.h"

#include "import/desenler.h"
#include "import/mizan_semasi.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tutar.h"
#include "workspace/unicode.h"

#include <algorithm>
#include <cmath>

namespace dengemat {

using nlohmann::json;

namespace {

// Linear search over the schema's fields by id; it returns a pointer into the schema's own list,
// or nullptr for an id the schema lacks, and callers then skip that mapping entry.
const AlanTanimi* alanTanimi(const std::string& id) {
    for (const AlanTanimi& alan : mizanSemasi().alanlar)
        if (alan.id == id) return &alan;
    return nullptr;
}

// The cell as the file shows it: a numeric code keeps its format's digits;
// a number without a format is written in the user's language, whole
// numbers (codes, counts) without grouping, others with every decimal it
// carries (at least two).
std::string gorunenHucre(const Sayfa& sayfa, std::size_t satir, std::size_t sutun, Dil dil) {
    // The row index is not checked here: every caller in this file passes a row below
    // satirlar.size(); only the column may run past a short row.
    const HucreSatiri& hucreler = sayfa.satirlar[satir];
    if (sutun >= hucreler.size()) return {};
    // Text the sheet itself recorded for display wins over any formatting done here.
    if (const std::string* gorunen = sayfa.gorunenMetin(satir, sutun)) return *gorunen;
    const std::string ham = hucreMetni(hucreler[sutun]);
    const auto* sayi = std::get_if<double>(&hucreler[sutun]);
    // Non-numbers, and numbers whose raw text has neither '.' nor 'e' (a code like 120), are
    // returned as they stand, so whole numbers get no grouping.
    if (sayi == nullptr || ham.find_first_of(".e") == std::string::npos) return ham;
    const std::size_t nokta = ham.find('.');
    const bool ussu = ham.find('e') != std::string::npos;
    // Decimals follow the raw text, clamped to 2..6: "1234.5" has one digit after the dot and gets
    // 2; "0.12345678" has eight and gets 6; exponent or no-dot text gets 2.
    const auto ondalik = ussu || nokta == std::string::npos
                             ? std::size_t{2}
                             : std::clamp<std::size_t>(ham.size() - nokta - 1, 2, 6);
    // An exponent form with magnitude of at least 1e15 keeps its raw text rather than being
    // expanded by sayiBicimle.
    return ussu && std::abs(*sayi) >= 1e15 ? ham
                                           : sayiBicimle(*sayi, dil, static_cast<int>(ondalik));
}

std::string baslikMetni(const Sayfa& sayfa, int baslikSatiri, std::size_t sutun, Dil dil) {
    // A negative header index (no header) or one past the last row gives an empty string, which
    // callers replace with a placeholder.
    if (baslikSatiri < 0 || static_cast<std::size_t>(baslikSatiri) >= sayfa.satirlar.size())
        return {};
    return kirp(gorunenHucre(sayfa, static_cast<std::size_t>(baslikSatiri), sutun, dil));
}

// Why a field sits where it does, when it was not the engine that put it there.
AlanOnerisi alanNedeni(const DosyaOkumasi& d, const std::string& alan) {
    const SayfaOkumasi& o = d.okuma;
    // Default answer: no column, confidence 0, "not mapped"; it is returned when the working
    // mapping has no column for the field.
    AlanOnerisi oneri{alan, std::nullopt, 0, {"Eşlenmedi", "Not mapped"}};
    const auto sutun = o.esleme.find(alan);
    if (sutun == o.esleme.end()) return oneri;
    oneri.sutun = sutun->second;
    // A field set by hand gets full confidence whatever the engine suggested.
    if (d.elleSecilen.contains(alan)) {
        oneri.guven = 1;
        oneri.neden = {"Sizin seçiminiz", "Set by you"};
        return oneri;
    }
    // The engine's own suggestion, with its confidence and reason, is reused only if it names the
    // column that is mapped now.
    for (const AlanOnerisi& motor : o.motor().oneriler)
        if (motor.alan == alan && motor.sutun == oneri.sutun) return motor;
    const KaynakTespiti& t = o.tespit;
    const auto duzende = t.programEslemesi.find(alan);
    // The column layout gets the credit only when detection found a layout and its program mapping
    // puts this field on the same column; the confidence is detection's.
    if (t.duzen != nullptr && duzende != t.programEslemesi.end() &&
        duzende->second == sutun->second) {
        oneri.guven = t.guven;
        oneri.neden = {"Sütun düzeninden: " + t.duzen->ad.tr,
                       "From the column layout: " + t.duzen->ad.en};
        return oneri;
    }
    // Any other mapped column falls through to a fixed 0.6.
    oneri.guven = 0.6;
    oneri.neden = {"Başlık yok — içerikten tahmin", "No header — guessed from content"};
    return oneri;
}

json tespitPaneli(const DosyaOkumasi& d) {
    const KaynakTespiti& t = d.okuma.tespit;
    const bool kayitli = d.kayitliKullaniliyor();
    // Counts as coming from the program signature only when no saved mapping is in use, the
    // working mapping equals the signature's mapping exactly, and that mapping is non-empty.
    const bool programdan =
        !kayitli && d.okuma.esleme == t.programEslemesi && !t.programEslemesi.empty();
    // Precedence of the source label: saved mapping, then program signature, then the generic
    // engine.
    const IkiDilliMetin uygulanan =
        kayitli      ? IkiDilliMetin{"Kayıtlı eşleme (sizin)", "Saved mapping (yours)"}
        : programdan ? IkiDilliMetin{"Program imzasından", "From the program signature"}
                     : IkiDilliMetin{"Genel eşleme motorundan", "From the generic engine"};
    // Codes other than the four handled here leave the field null.
    json uyusma = nullptr;
    if (t.uyusma == "tam")
        uyusma =
            iki({"Genel eşleme motoruyla birebir aynı", "Identical to the generic mapping engine"});
    else if (t.uyusma == "kismi")
        uyusma = iki(
            {"Genel eşleme motoruyla kısmen aynı", "Partly matches the generic mapping engine"});
    else if (t.uyusma == "celiski")
        uyusma =
            iki({"Genel eşleme motoruyla çelişiyor", "Conflicts with the generic mapping engine"});
    else if (t.uyusma == "genel-yok")
        uyusma = iki(
            {"Genel eşleme motoru sütun bulamadı", "The generic mapping engine found no columns"});
    // Any value besides the two handled codes leaves the field null.
    json dogrulama = nullptr;
    if (t.dogrulama == "dogrulandi")
        dogrulama = iki({"İmza doğrulandı", "Signature verified"});
    else if (t.dogrulama == "dogrulanmadi")
        dogrulama = iki({"İmza doğrulanmadı", "Signature not verified"});
    json kanit = nullptr;
    // Notes are joined into one line per language: notes "A" with source "x" and "B" with none
    // give "Evidence: A (x) · B"; no notes leave the field null.
    if (!t.kanit.empty()) {
        IkiDilliMetin m{"Kanıt: ", "Evidence: "};
        for (std::size_t i = 0; i < t.kanit.size(); ++i) {
            const KanitNotu& k = t.kanit[i];
            const std::string ara = i == 0 ? "" : " · ";
            const std::string kaynak = k.kaynak.empty() ? "" : " (" + k.kaynak + ")";
            m.tr += ara + k.aciklama.tr + kaynak;
            m.en += ara + k.aciklama.en + kaynak;
        }
        kanit = iki(m);
    }
    json notlar = json::array();
    for (const IkiDilliMetin& n : t.notlar)
        notlar.push_back(iki(n));
    // Applying automatically is never offered while a saved mapping is in use, and the signature
    // mapping is offered only when it exists and is not already the working one.
    return {{"programAdi", iki(t.programAdi)},
            {"duzenAdi", t.duzen ? iki(t.duzen->ad) : json(nullptr)},
            {"guven", t.guven},
            {"guvenMetni", yuzdeCifti(t.guven)},
            {"uygulanan", iki(uygulanan)},
            {"dogrulama", dogrulama},
            {"uyusma", uyusma},
            {"otomatik", t.otomatikUygula && !kayitli},
            {"imzaEslemesiUygulanabilir", !t.programEslemesi.empty() && !programdan},
            {"genelEslemeUygulanabilir", !t.genelEsleme.empty()},
            {"notlar", notlar},
            {"kanit", kanit}};
}

// The header row as the sheet numbers it.
std::string baslikNumarasi(const Sayfa& sayfa, int baslikSatiri) {
    // A negative header index is clamped to row 0 so the cast cannot wrap; callers only show this
    // number when baslikSatiri is at least 0.
    return std::to_string(sayfa.satirNumarasi(static_cast<std::size_t>(std::max(0, baslikSatiri))));
}

json dosyaGorunumu(const DosyaOkumasi& d, Dil dil) {
    const Sayfa& sayfa = d.gosterilen();
    const int baslik = d.okuma.baslikSatiri;
    const std::size_t genislik = sayfa.genislik();
    json sutunlar = json::array();
    for (std::size_t s = 0; s < genislik; ++s) {
        const std::string b = baslikMetni(sayfa, baslik, s, dil);
        // Each title is the column letter, the header or a placeholder, then one arrow per field
        // mapped to it.
        IkiDilliMetin ad{sutunHarfi(s) + " · " + (b.empty() ? "sütun" : b),
                         sutunHarfi(s) + " · " + (b.empty() ? "column" : b)};
        // A column several fields map to gets several arrows, in esleme's iteration order.
        for (const auto& [alan, sutun] : d.okuma.esleme)
            if (sutun == s)
                if (const AlanTanimi* tanim = alanTanimi(alan)) {
                    ad.tr += " → " + tanim->etiket.tr;
                    ad.en += " → " + tanim->etiket.en;
                }
        sutunlar.push_back(iki(ad));
    }
    json satirlar = json::array();
    json numaralar = json::array(); // the sheet's own, since blank rows were dropped
    // At most kDosyaGorunumuSatiri rows are sent; toplamSatir still carries the full count so the
    // page can show how many exist.
    const std::size_t adet = std::min(kDosyaGorunumuSatiri, sayfa.satirlar.size());
    for (std::size_t r = 0; r < adet; ++r) {
        json hucreler = json::array();
        // Rows keep their own width and are not padded to genislik.
        for (std::size_t s = 0; s < sayfa.satirlar[r].size(); ++s)
            hucreler.push_back(gorunenHucre(sayfa, r, s, dil));
        satirlar.push_back(std::move(hucreler));
        numaralar.push_back(sayfa.satirNumarasi(r));
    }
    const std::string satirNo = baslikNumarasi(sayfa, baslik);
    // The header row number appears only when a header was found.
    const IkiDilliMetin ust =
        baslik >= 0 ? IkiDilliMetin{"Dosyanın içeriği — \"" + sayfa.ad + "\" sayfası (başlık " +
                                        satirNo + ". satır; ok işareti eşlenen alanı gösterir)",
                                    "File contents — sheet \"" + sayfa.ad + "\" (header row " +
                                        satirNo + "; arrows show the mapped field)"}
                    : IkiDilliMetin{"Dosyanın içeriği — \"" + sayfa.ad +
                                        "\" sayfası (ok işareti eşlenen alanı gösterir)",
                                    "File contents — sheet \"" + sayfa.ad +
                                        "\" (arrows show the mapped field)"};
    return {{"baslik", iki(ust)},
            {"sutunlar", sutunlar},
            {"baslikSatiri", baslik},
            {"satirlar", satirlar},
            {"satirNumaralari", numaralar},
            {"toplamSatir", sayfa.satirlar.size()},
            {"toplamSatirMetni", sayiCifti(static_cast<double>(sayfa.satirlar.size()))}};
}

} // namespace

// True only when the engine found a saved mapping, nothing was set by hand and the working mapping
// still equals the engine's; any manual choice or divergence turns it off.
bool DosyaOkumasi::kayitliKullaniliyor() const {
    return okuma.motor().kayitli && elleSecilen.empty() && okuma.esleme == okuma.motor().esleme;
}

json satirOnizlemesi(const std::vector<MizanSatiri>& satirlar, Dil dil) {
    // All rows are resolved for the total and counts, while the list below stops at
    // kOnizlemeSatiri.
    const HesapCozumu c = mizanCoz(satirlar);
    json liste = json::array();
    for (std::size_t i = 0; i < satirlar.size() && i < kOnizlemeSatiri; ++i) {
        const MizanSatiri& s = satirlar[i];
        // A missing debit or credit is shown as a dash; the balance is always formatted.
        liste.push_back({{"kod", s.kod},
                         {"ad", s.ad},
                         {"borc", s.borc ? tutarBicimle(*s.borc, dil) : "—"},
                         {"alacak", s.alacak ? tutarBicimle(*s.alacak, dil) : "—"},
                         {"bakiye", tutarBicimle(s.bakiye, dil)}});
    }
    return {{"denk", denkMi(c.bakiyeToplami)},
            {"toplam", tutarBicimle(c.bakiyeToplami, dil)},
            {"satirSayisi", satirlar.size()},
            {"anaHesap", c.hesaplar.size()},
            {"planDisi", c.tanimsiz.size()},
            {"tutarsiz", c.tutarsizlik.size()},
            {"satirlar", liste}};
}

json satirHatalari(const std::vector<SatirHatasi>& hatalar) {
    // Only the first five errors are listed; adet carries the full count.
    json ilkler = json::array();
    for (std::size_t i = 0; i < hatalar.size() && i < 5; ++i)
        ilkler.push_back({{"satir", hatalar[i].satir}, {"neden", iki(hatalar[i].neden)}});
    return {{"ilkler", ilkler}, {"adet", hatalar.size()}};
}

json dosyaOkumasiGorunumu(const DosyaOkumasi& d, Dil dil) {
    const Sayfa& sayfa = d.gosterilen();
    const SayfaOkumasi& o = d.okuma;
    const bool kayitli = d.kayitliKullaniliyor();

    json rozet;
    // Badge precedence: saved mapping, then a header row, then no header.
    if (kayitli)
        rozet = iki({"Kayıtlı eşleme", "Saved mapping"});
    else if (o.baslikSatiri >= 0)
        rozet = iki({"Başlık " + baslikNumarasi(sayfa, o.baslikSatiri) + ". satırda",
                     "Header on row " + baslikNumarasi(sayfa, o.baslikSatiri)});
    else
        rozet = iki({"Başlık yok — içerikten tahmin", "No header — guessed from content"});

    // The column choices: "<letter> · <header or (no header)> — <first sample>".
    const std::size_t genislik = sayfa.genislik();
    // Samples are searched from the row after the header, or from row 0 without one; a header at
    // index 2 starts the search at index 3.
    const std::size_t ilkVeri =
        o.baslikSatiri < 0 ? 0 : static_cast<std::size_t>(o.baslikSatiri) + 1;
    json secenekler = json::array();
    for (std::size_t s = 0; s < genislik; ++s) {
        std::size_t r = ilkVeri;
        // Blank cells are skipped, judged on the trimmed Turkish rendering; if the column is empty
        // to the end, r reaches the row count and ornek gives no sample.
        while (r < sayfa.satirlar.size() && kirp(gorunenHucre(sayfa, r, s, Dil::tr)).empty())
            ++r;
        const auto ornek = [&](Dil dilde) {
            return r < sayfa.satirlar.size() ? " — " + kirp(gorunenHucre(sayfa, r, s, dilde))
                                             : std::string();
        };
        // The header text is rendered in the interface language, while each sample is rendered in
        // the label's own language.
        const std::string b = baslikMetni(sayfa, o.baslikSatiri, s, dil);
        secenekler.push_back(
            {{"sutun", s},
             {"etiket",
              iki({sutunHarfi(s) + " · " + (b.empty() ? "(başlıksız)" : b) + ornek(Dil::tr),
                   sutunHarfi(s) + " · " + (b.empty() ? "(no header)" : b) + ornek(Dil::en)})}});
    }
    json alanlar = json::array();
    // One entry per schema field in schema order, unmapped fields included with a null column.
    for (const AlanTanimi& alan : mizanSemasi().alanlar) {
        const AlanOnerisi oneri = alanNedeni(d, alan.id);
        alanlar.push_back({{"alan", alan.id},
                           {"etiket", iki(alan.etiket)},
                           {"sutun", oneri.sutun ? json(*oneri.sutun) : json(nullptr)},
                           {"guven", oneri.guven},
                           {"guvenMetni", yuzdeCifti(oneri.guven)},
                           {"neden", iki(oneri.neden)}});
    }
    json eksik = json::array();
    for (const IkiDilliMetin& e : o.eksik)
        eksik.push_back(iki(e));
    json sayfaAdlari = json::array();
    for (const Sayfa& s : d.sayfalar)
        sayfaAdlari.push_back(s.ad);

    return {{"dosya", d.dosyaAdi},
            {"sayfalar", sayfaAdlari},
            {"sayfa", sayfa.ad},
            {"rozet", rozet},
            {"kayitli", kayitli},
            {"tespit", tespitPaneli(d)},
            {"alanlar", alanlar},
            {"secenekler", secenekler},
            {"eksik", eksik},
            {"dosyaGorunumu", dosyaGorunumu(d, dil)},
            {"onizleme", satirOnizlemesi(o.kurulan.satirlar, dil)},
            {"hatalar", satirHatalari(o.kurulan.hatalar)},
            {"hatirlaGoster", o.baslikSatiri >= 0 && !kayitli},
            {"onerilenYol", o.onerilenYol}};
}

} // namespace dengemat
