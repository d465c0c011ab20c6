// OpenDocument spreadsheets: content.xml walked in one pass, without a tree,
// for its tables, rows and cells with their repeat counts. A tree of a
// hostile part (millions of tiny elements) costs gigabytes; the walk keeps
// only the row it is in and the sheets it has read.
#include "formats/ods_oku.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "formats/birlesik_hucreler.h"
#include "formats/hucre_butcesi.h"
#include "formats/ods_hucre.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/xml_cekici.h"
#include "formats/zip_parca.h"

namespace dengemat {

namespace {

std::size_t ileri(std::size_t konum, std::size_t adim) {
    return adim > kOdsDoygunKonum - std::min(konum, kOdsDoygunKonum) ? kOdsDoygunKonum
                                                                     : konum + adim;
}

const Hata cokSatir{"Sayfada çok fazla satır var", "The sheet has too many rows", ""};
const Hata cokSutun{"Sayfada çok fazla sütun var", "The sheet has too many columns", ""};

Hata cokBirlesik(const std::string& sayfaAdi) {
    return bozukKitap(sayfaAdi + ": > " + std::to_string(sinir::kBirlesikAraliklar) +
                      " birleştirilmiş aralık / merged ranges");
}

// One row's cells, before the row's own repeat.
struct OdsSatiri {
    std::vector<HucreDegeri> hucreler;                           // up to the last value
    std::vector<std::pair<std::size_t, std::string>> gorunenler; // column, shown text
    std::size_t metinBayti = 0;                                  // text across the cells
    std::vector<BirlesikAralik> birlesikler;                     // rows counted from this row as 1
};

// Where the walk is: each place is an element the reader looks inside.
// Elements it does not look inside are skipped whole, text and all.
enum class Yer {
    Once,         // before the root element
    Kok,          // office:document-content
    Stiller,      // office:automatic-styles
    Stil,         // one automatic style
    Govde,        // office:body
    HesapTablosu, // office:spreadsheet
    Tablo,        // table:table, row groups and header blocks included
    Satir,        // table:table-row
    Hucre,        // table:table-cell
    Paragraf,     // text:p, spans and links included
    Sonra,        // after the root element
};

// Reads content.xml's sheets. Borrows the XML: it must outlive the reader.
class IcerikOkuyucu {
public:
    explicit IcerikOkuyucu(std::string_view xml) : cekici_(xml, "content.xml") {}

    // The sheets of the document's last spreadsheet, as odsOku promises.
    [[nodiscard]] Sonuc<std::vector<Sayfa>> oku();

private:
    [[nodiscard]] Durum ac(const XmlParcasi& etiket);
    [[nodiscard]] Durum kapat();
    [[nodiscard]] Durum metin(std::string_view cozulmus);
    [[nodiscard]] Durum hucreBitti();
    [[nodiscard]] Durum satirBitti();
    [[nodiscard]] Durum tabloBitti();
    void atla() { atlanan_ = 1; }

    XmlCekici cekici_;
    OdsNitelikAdlari adlar_ = odsNitelikAdlari({});
    Yer yer_ = Yer::Once;
    std::size_t derinlik_ = 0; // elements open
    std::size_t atlanan_ = 0;  // elements open in the one being skipped, itself included
    std::size_t gruplar_ = 0;  // row groups open in the table
    std::size_t altlar_ = 0;   // spans and links open in the paragraph
    std::string cozulmus_;     // a piece of paragraph text, decoded

    std::string stilAdi_;                    // the automatic style being read
    std::set<std::string> gizliStiller_;     // table styles that hide their table
    std::vector<Sayfa> sayfalar_;            // the tables read
    std::vector<std::string> tabloStilleri_; // each table's style, for hiding
    HucreButcesi butce_;

    Sayfa sayfa_; // the table being read
    std::string tabloStili_;
    std::size_t satirKonumu_ = 0;
    std::vector<BirlesikAralik> birlesikler_;

    OdsSatiri satir_; // the row being read
    std::size_t satirTekrari_ = 1;
    std::size_t sutunKonumu_ = 0;

    OdsHucreBasi hucre_; // the cell being read
    OdsGosterilenMetin gosterilen_;
};

Sonuc<std::vector<Sayfa>> IcerikOkuyucu::oku() {
    for (;;) {
        auto parca = cekici_.sonraki();
        if (!parca) return parca.hata();
        if (parca->tur == XmlParcasi::Tur::Son) break;
        switch (parca->tur) {
        case XmlParcasi::Tur::Metin:
        case XmlParcasi::Tur::CData:
            if (yer_ != Yer::Paragraf || atlanan_ > 0) break;
            // A piece too long for a cell however it decodes is refused
            // unread rather than decoded whole into memory first.
            if (parca->metin.size() / kXmlReferansiEnUzun > sinir::kHucreMetniBaytlari)
                return odsUzunMetin().ile(sayfa_.ad);
            cozulmus_.clear();
            if (parca->tur == XmlParcasi::Tur::Metin)
                xmlMetniEkle(cozulmus_, parca->metin);
            else
                cozulmus_.assign(parca->metin);
            if (Durum d = metin(cozulmus_); !d) return d.hata();
            break;
        case XmlParcasi::Tur::Acilis:
            ++derinlik_;
            if (atlanan_ > 0) {
                ++atlanan_;
            } else if (Durum d = ac(*parca); !d) {
                return d.hata();
            }
            if (parca->kendiKapanir) {
                --derinlik_;
                if (Durum d = kapat(); !d) return d.hata();
            }
            break;
        case XmlParcasi::Tur::Kapanis:
            if (derinlik_ == 0)
                return cekici_.bozuk("açılmamış öğe kapanıyor / closing tag without an opening");
            --derinlik_;
            if (Durum d = kapat(); !d) return d.hata();
            break;
        case XmlParcasi::Tur::Son:
            break;
        }
    }
    // A part cut short would lose rows without a word.
    if (derinlik_ > 0) return cekici_.bozuk("yarım kalmış / cut short");
    if (sayfalar_.empty()) return bozukKitap("content.xml: sayfa yok / no sheet");
    for (std::size_t sira = 0; sira < sayfalar_.size(); ++sira)
        sayfalar_[sira].gizli = gizliStiller_.contains(tabloStilleri_[sira]);
    return std::move(sayfalar_);
}

Durum IcerikOkuyucu::ac(const XmlParcasi& etiket) {
    const std::string_view ad = yerelAd(etiket.ad);
    const std::string_view nitelikler = etiket.nitelikler;
    switch (yer_) {
    case Yer::Once:
        adlar_ = odsNitelikAdlari(nitelikler);
        yer_ = Yer::Kok;
        break;
    case Yer::Kok:
        if (ad == "automatic-styles")
            yer_ = Yer::Stiller;
        else if (ad == "body")
            yer_ = Yer::Govde;
        else
            atla();
        break;
    case Yer::Stiller:
        stilAdi_ = odsNiteligi(nitelikler, adlar_.stilAdiStil).value_or("");
        yer_ = Yer::Stil;
        break;
    case Yer::Stil:
        if (ad == "table-properties" && odsNiteligi(nitelikler, adlar_.gorunum) == "false")
            gizliStiller_.insert(stilAdi_);
        atla();
        break;
    case Yer::Govde:
        if (ad != "spreadsheet") {
            atla();
            break;
        }
        // Only the last spreadsheet counts, as there is only ever one.
        sayfalar_.clear();
        tabloStilleri_.clear();
        butce_ = HucreButcesi{};
        yer_ = Yer::HesapTablosu;
        break;
    case Yer::HesapTablosu:
        if (ad != "table") {
            atla();
            break;
        }
        sayfa_ = Sayfa{};
        sayfa_.ad = odsNiteligi(nitelikler, adlar_.tabloAdi).value_or("");
        tabloStili_ = odsNiteligi(nitelikler, adlar_.stilAdi).value_or("");
        satirKonumu_ = 0;
        birlesikler_.clear();
        gruplar_ = 0;
        yer_ = Yer::Tablo;
        break;
    case Yer::Tablo:
        // Rows may sit in groups and header blocks, nested freely.
        if (ad == "table-row-group" || ad == "table-header-rows" || ad == "table-rows") {
            ++gruplar_;
        } else if (ad == "table-row") {
            satirTekrari_ = odsSayisi(odsNiteligi(nitelikler, adlar_.satirTekrari).value_or(""));
            satir_.hucreler.clear();
            satir_.gorunenler.clear();
            satir_.birlesikler.clear();
            satir_.metinBayti = 0;
            sutunKonumu_ = 0;
            yer_ = Yer::Satir;
        } else {
            atla();
        }
        break;
    case Yer::Satir:
        if (ad == "covered-table-cell") {
            // A cell hidden under a merged one holds its place; what it may
            // still hold is not on screen, so it is not read.
            sutunKonumu_ = ileri(
                sutunKonumu_, odsSayisi(odsNiteligi(nitelikler, adlar_.sutunTekrari).value_or("")));
            atla();
        } else if (ad == "table-cell") {
            auto bas = odsHucreBasi(nitelikler, adlar_);
            if (!bas) return bas.hata().ile(sayfa_.ad);
            hucre_ = std::move(*bas);
            gosterilen_.temizle();
            yer_ = Yer::Hucre;
        } else {
            atla();
        }
        break;
    case Yer::Hucre:
        // Only the paragraphs of a cell whose text is wanted are read.
        if (hucre_.metin == OdsMetinKullanimi::Yok || ad != "p") {
            atla();
            break;
        }
        if (Durum d = gosterilen_.paragrafBasi(); !d) return d.hata().ile(sayfa_.ad);
        altlar_ = 0;
        yer_ = Yer::Paragraf;
        break;
    case Yer::Paragraf: {
        std::size_t kez = 0;
        char karakter = ' ';
        if (ad == "s") {
            kez = odsSayisi(odsNiteligi(nitelikler, adlar_.boslukSayisi).value_or(""));
        } else if (ad == "tab") {
            kez = 1;
            karakter = '\t';
        } else if (ad == "line-break") {
            kez = 1;
            karakter = '\n';
        } else if (ad == "span" || ad == "a") {
            ++altlar_;
            break;
        }
        if (kez > 0)
            if (Durum d = gosterilen_.ozelEkle(kez, karakter); !d) return d.hata().ile(sayfa_.ad);
        atla();
        break;
    }
    case Yer::Sonra:
        atla();
        break;
    }
    return basarili();
}

Durum IcerikOkuyucu::kapat() {
    if (atlanan_ > 0) {
        --atlanan_;
        return basarili();
    }
    switch (yer_) {
    case Yer::Once:
    case Yer::Sonra:
        break;
    case Yer::Kok:
        yer_ = Yer::Sonra;
        break;
    case Yer::Stiller:
    case Yer::Govde:
        yer_ = Yer::Kok;
        break;
    case Yer::Stil:
        yer_ = Yer::Stiller;
        break;
    case Yer::HesapTablosu:
        yer_ = Yer::Govde;
        break;
    case Yer::Tablo:
        if (gruplar_ > 0) {
            --gruplar_;
            break;
        }
        yer_ = Yer::HesapTablosu;
        return tabloBitti();
    case Yer::Satir:
        yer_ = Yer::Tablo;
        return satirBitti();
    case Yer::Hucre:
        yer_ = Yer::Satir;
        return hucreBitti();
    case Yer::Paragraf:
        if (altlar_ > 0) {
            --altlar_;
            break;
        }
        gosterilen_.paragrafSonu();
        yer_ = Yer::Hucre;
        break;
    }
    return basarili();
}

Durum IcerikOkuyucu::metin(std::string_view cozulmus) {
    if (Durum d = gosterilen_.metinEkle(cozulmus); !d) return d.hata().ile(sayfa_.ad);
    return basarili();
}

// The cell's value placed in its row with its repeats expanded, counted
// against the budget as it is added; an empty repeat only moves the column.
// Fails for a value past the column limit and past the workbook's limits.
Durum IcerikOkuyucu::hucreBitti() {
    std::optional<std::string> gorunen;
    if (hucre_.metin == OdsMetinKullanimi::Gorunen) {
        gorunen = gosterilenGorunenMetin(std::get<double>(hucre_.deger), gosterilen_.metin());
    } else if (hucre_.metin == OdsMetinKullanimi::Deger && !gosterilen_.metin().empty()) {
        hucre_.deger = std::move(gosterilen_.metin());
    }
    const std::size_t tekrar = hucre_.tekrar;
    if ((hucre_.satirYayilimi > 1 || hucre_.sutunYayilimi > 1) && sutunKonumu_ < sinir::kSutunlar) {
        if (satir_.birlesikler.size() >= sinir::kBirlesikAraliklar) return cokBirlesik(sayfa_.ad);
        satir_.birlesikler.push_back({1, sutunKonumu_,
                                      std::min(hucre_.satirYayilimi, sinir::kSatirlar),
                                      ileri(sutunKonumu_, hucre_.sutunYayilimi) - 1});
    }
    if (std::holds_alternative<std::monostate>(hucre_.deger)) {
        sutunKonumu_ = ileri(sutunKonumu_, tekrar);
        return basarili();
    }
    if (sutunKonumu_ > sinir::kSutunlar || tekrar > sinir::kSutunlar - sutunKonumu_)
        return cokSutun.ile(sayfa_.ad);
    // Counted before anything is copied: the repeat may be a long text.
    const auto* metin = std::get_if<std::string>(&hucre_.deger);
    const std::size_t metinBayti = metin != nullptr ? metin->size() : 0;
    const std::size_t yeniHucre = sutunKonumu_ + tekrar - satir_.hucreler.size();
    if (auto sigdi = butce_.ekle(sayfa_.ad, yeniHucre, metinBayti); !sigdi) return sigdi.hata();
    if (auto sigdi = butce_.ekle(sayfa_.ad, 0, metinBayti, tekrar - 1); !sigdi) return sigdi.hata();
    satir_.metinBayti += metinBayti * tekrar;
    satir_.hucreler.resize(sutunKonumu_);
    satir_.hucreler.insert(satir_.hucreler.end(), tekrar, hucre_.deger);
    if (gorunen)
        for (std::size_t kopya = 0; kopya < tekrar; ++kopya)
            satir_.gorunenler.emplace_back(sutunKonumu_ + kopya, *gorunen);
    sutunKonumu_ += tekrar;
    return basarili();
}

// The row added to the sheet as often as it repeats, within the row limit;
// a blank row, however often, only moves the position.
Durum IcerikOkuyucu::satirBitti() {
    const std::size_t tekrar = satirTekrari_;
    if (satir_.hucreler.empty()) {
        satirKonumu_ = ileri(satirKonumu_, tekrar);
        return basarili();
    }
    if (satirKonumu_ > sinir::kSatirlar || tekrar > sinir::kSatirlar - satirKonumu_)
        return cokSatir.ile(sayfa_.ad);
    if (auto sigdi = butce_.ekle(sayfa_.ad, satir_.hucreler.size(), satir_.metinBayti, tekrar - 1);
        !sigdi)
        return sigdi;
    // A recorded shown text costs about what a cell does.
    if (auto sigdi = butce_.ekle(sayfa_.ad, satir_.gorunenler.size(), 0, tekrar); !sigdi)
        return sigdi;
    for (std::size_t kopya = 0; kopya < tekrar; ++kopya) {
        const std::size_t sira = sayfa_.satirlar.size();
        for (const auto& [sutun, gorunen] : satir_.gorunenler)
            sayfa_.gorunenMetinler[Sayfa::gorunenAnahtari(sira, sutun)] = gorunen;
        sayfa_.satirNumarasiKoy(satirKonumu_ + kopya + 1);
        sayfa_.satirlar.push_back(satir_.hucreler);
    }
    // A merged range starts on this row; only its first copy counts.
    for (BirlesikAralik a : satir_.birlesikler) {
        if (birlesikler_.size() >= sinir::kBirlesikAraliklar) return cokBirlesik(sayfa_.ad);
        a.sonSatir = satirKonumu_ + std::min(a.sonSatir, sinir::kSatirlar);
        a.ilkSatir = satirKonumu_ + 1;
        birlesikler_.push_back(a);
    }
    satirKonumu_ += tekrar;
    return basarili();
}

Durum IcerikOkuyucu::tabloBitti() {
    if (Durum d = birlesikleriDoldur(sayfa_, birlesikler_, butce_); !d) return d;
    sayfalar_.push_back(std::move(sayfa_));
    tabloStilleri_.push_back(std::move(tabloStili_));
    return basarili();
}

// True when the manifest lists content.xml as encrypted.
bool parolali(const pugi::xml_document& manifest) {
    for (const pugi::xml_node& girdi : manifest.document_element().children()) {
        if (!adi(girdi, "file-entry")) continue;
        for (const pugi::xml_node& alt : girdi.children())
            if (adi(alt, "encryption-data")) return true;
    }
    return false;
}

} // namespace

Sonuc<std::vector<Sayfa>> odsOku(std::string_view baytlar) {
    auto arsiv = zipAc(baytlar);
    if (!arsiv) return arsiv.hata();
    auto manifest = xmlOku(arsiv->get(), "META-INF/manifest.xml", false);
    if (!manifest) return manifest.hata();
    if (parolali(*manifest)) return parolaliKitap();
    auto icerik = parcaOku(arsiv->get(), "content.xml");
    if (!icerik) return icerik.hata();
    if (!*icerik) return bozukKitap("content.xml: yok / missing");
    return IcerikOkuyucu(**icerik).oku();
}

} // namespace dengemat
