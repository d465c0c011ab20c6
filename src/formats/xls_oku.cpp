// Excel 97-2003 workbooks through FreeXL 1.0, which opens files by path.
//
// FreeXL skips formula cells, so their cached results come from our own scan
// of the file (xls_formulleri.h) and fill the cells FreeXL left empty; the
// same scan gives the number formats (a code stored as 120.1 under "0.00"
// reads "120.10"), hidden sheets and merged ranges FreeXL does not report.
#include "formats/xls_oku.h"

#include <freexl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "formats/birlesik_hucreler.h"
#include "formats/gun_sayisi.h"
#include "formats/hucre_butcesi.h"
#include "formats/kitap_hatalari.h"
#include "formats/sayi_bicimi.h"
#include "formats/sinirlar.h"
#include "formats/xls_formulleri.h"

namespace dengemat {

namespace {

// A private file (mode 0600) in $TMPDIR or /tmp holding the bytes, removed
// when this goes or earlier by sil(); removing it does not disturb a library
// that already has it open.
class GeciciDosya {
public:
    GeciciDosya() = default;
    GeciciDosya(const GeciciDosya&) = delete;
    GeciciDosya& operator=(const GeciciDosya&) = delete;
    ~GeciciDosya() { sil(); }

    // Creates the file and writes the bytes; fails with the system's reason.
    [[nodiscard]] Durum yaz(std::string_view baytlar) {
        const char* klasor = std::getenv("TMPDIR");
        std::string sablon = std::string(klasor != nullptr && *klasor != '\0' ? klasor : "/tmp") +
                             "/dengemat-xls-XXXXXX";
        const int tanitici = ::mkstemp(sablon.data());
        if (tanitici < 0) return geciciHatasi();
        yol_ = std::move(sablon);
        const TaniticiKapat kapat{tanitici};
        while (!baytlar.empty()) {
            const ssize_t yazilan = ::write(tanitici, baytlar.data(), baytlar.size());
            if (yazilan < 0 && errno == EINTR) continue;
            if (yazilan <= 0) return geciciHatasi();
            baytlar.remove_prefix(static_cast<std::size_t>(yazilan));
        }
        return basarili();
    }

    [[nodiscard]] const char* yol() const { return yol_.c_str(); }

    void sil() {
        if (!yol_.empty()) ::unlink(yol_.c_str());
        yol_.clear();
    }

private:
    struct TaniticiKapat {
        int tanitici;
        ~TaniticiKapat() { ::close(tanitici); }
    };

    static Hata geciciHatasi() {
        return Hata{"Geçici dosya yazılamadı", "Could not write a temporary file",
                    std::strerror(errno)};
    }

    std::string yol_;
};

struct KitapKapat {
    void operator()(const void* kitap) const { freexl_close(kitap); }
};
using XlsKitabi = std::unique_ptr<const void, KitapKapat>;

// What went wrong, in both languages, for each FreeXL code; the bare
// number tells a user nothing.
std::string freexlHatasi(int kod) {
    const char* neden = "dosya çözülemedi / the file could not be parsed";
    switch (kod) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        neden = "xls değil / not an xls file";
        break;
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        neden = "dosya kesik / the file is cut short";
        break;
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
        neden = "dosya kabı bozuk / the file's container is damaged";
        break;
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        neden = "çalışma kitabı bölümü yok ya da bozuk / the workbook stream is missing or damaged";
        break;
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        neden = "paylaşılan metin tablosu bozuk / the shared string table is damaged";
        break;
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        neden = "metinlerin karakter kümesi okunamadı / the texts' character set cannot be read";
        break;
    case FREEXL_ILLEGAL_CELL_ROW_COL:
    case FREEXL_ILLEGAL_RK_VALUE:
        neden = "hücre kaydı bozuk / a cell record is damaged";
        break;
    case FREEXL_INSUFFICIENT_MEMORY:
        neden = "bellek yetmedi / out of memory";
        break;
    case FREEXL_CRAFTED_FILE:
        neden = "dosya bozuk ya da kasıtlı olarak bozulmuş / the file is damaged or crafted";
        break;
    default:
        break;
    }
    return std::string(neden) + " (FreeXL " + std::to_string(kod) + ")";
}

bool parolaliMi(const void* kitap) {
    unsigned int bilgi = 0;
    return freexl_get_info(kitap, FREEXL_BIFF_PASSWORD, &bilgi) == FREEXL_OK &&
           bilgi == FREEXL_BIFF_OBFUSCATED;
}

// One cell as this program holds it. FreeXL writes dates and times as text
// in the calendar it computes from the serial, counting the spreadsheet's
// 29 February 1900, and already shifted for a 1904-based workbook; turned
// back with that day counted, the serial is the one the spreadsheet shows
// in its 1900 date system.
HucreDegeri hucreDegeri(const FreeXL_CellValue& hucre) {
    switch (hucre.type) {
    case FREEXL_CELL_INT:
        return static_cast<double>(hucre.value.int_value);
    case FREEXL_CELL_DOUBLE:
        if (std::isfinite(hucre.value.double_value)) return hucre.value.double_value;
        return std::monostate{};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        if (hucre.value.text_value == nullptr || *hucre.value.text_value == '\0')
            return std::monostate{};
        return std::string(hucre.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        if (hucre.value.text_value == nullptr) return std::monostate{};
        const std::string_view metin = hucre.value.text_value;
        const auto seri =
            hucre.type == FREEXL_CELL_TIME ? saatGunKesri(metin) : tarihGunSayisi(metin, true);
        if (seri) return *seri;
        return std::string(metin);
    }
    default:
        return std::monostate{};
    }
}

// Formula results of the row `satir`, as (column, value) pairs in order.
auto satirFormulleri(const XlsFormulSayfasi* formuller, std::size_t satir) {
    using Yineleyici = std::map<std::uint64_t, HucreDegeri>::const_iterator;
    if (formuller == nullptr) return std::pair<Yineleyici, Yineleyici>{};
    const auto& sonuclar = formuller->sonuclar;
    return std::pair{sonuclar.lower_bound(Sayfa::gorunenAnahtari(satir, 0)),
                     sonuclar.lower_bound(Sayfa::gorunenAnahtari(satir + 1, 0))};
}

// The shown text of the number cells of sheet row `satir` (zero-based)
// whose format keeps digits the number lost (120.1 under "0.00").
void gorunenleriEkle(Sayfa& sayfa, const XlsFormulSayfasi& ek, std::size_t satir,
                     const std::vector<HucreDegeri>& hucreler) {
    const auto ilk = ek.sabitBicimler.lower_bound(Sayfa::gorunenAnahtari(satir, 0));
    const auto son = ek.sabitBicimler.lower_bound(Sayfa::gorunenAnahtari(satir + 1, 0));
    for (auto bicim = ilk; bicim != son; ++bicim) {
        const std::size_t sutun = bicim->first & 0xFFFFFFFFu;
        if (sutun >= hucreler.size()) continue;
        const auto* sayi = std::get_if<double>(&hucreler[sutun]);
        if (sayi == nullptr) continue;
        if (auto gorunen = bicimliGorunenMetin(*sayi, bicim->second))
            sayfa.gorunenMetinler[Sayfa::gorunenAnahtari(sayfa.satirlar.size(), sutun)] =
                std::move(*gorunen);
    }
}

// `formuller` may be null: a sheet without formula results.
Sonuc<Sayfa> sayfaOku(const void* kitap, unsigned short sira, const XlsFormulSayfasi* formuller,
                      HucreButcesi& butce) {
    const char* ad = nullptr;
    int kod = freexl_get_worksheet_name(kitap, sira, &ad);
    if (kod != FREEXL_OK) return bozukKitap(freexlHatasi(kod));
    Sayfa sayfa;
    sayfa.ad = ad != nullptr ? ad : "";
    kod = freexl_select_active_worksheet(kitap, sira);
    if (kod != FREEXL_OK) return bozukKitap(sayfa.ad + ": " + freexlHatasi(kod));
    unsigned int satirSayisi = 0;
    unsigned short sutunSayisi = 0;
    kod = freexl_worksheet_dimensions(kitap, &satirSayisi, &sutunSayisi);
    if (kod != FREEXL_OK) return bozukKitap(sayfa.ad + ": " + freexlHatasi(kod));
    // A formula may lie outside the dimensions FreeXL reports.
    std::size_t sonSatir = satirSayisi;
    if (formuller != nullptr && !formuller->sonuclar.empty())
        sonSatir = std::max<std::size_t>(sonSatir, (formuller->sonuclar.rbegin()->first >> 32) + 1);
    if (sonSatir > sinir::kSatirlar)
        return Hata{"Sayfada çok fazla satır var", "The sheet has too many rows", sayfa.ad};
    if (sutunSayisi > sinir::kSutunlar)
        return Hata{"Sayfada çok fazla sütun var", "The sheet has too many columns", sayfa.ad};

    if (formuller != nullptr) sayfa.gizli = formuller->gizli;
    for (std::size_t satir = 0; satir < sonSatir; ++satir) {
        std::vector<HucreDegeri> hucreler;
        for (unsigned short sutun = 0; satir < satirSayisi && sutun < sutunSayisi; ++sutun) {
            FreeXL_CellValue hucre{};
            kod = freexl_get_cell_value(kitap, static_cast<unsigned int>(satir), sutun, &hucre);
            if (kod != FREEXL_OK) return bozukKitap(sayfa.ad + ": " + freexlHatasi(kod));
            HucreDegeri deger = hucreDegeri(hucre);
            if (std::holds_alternative<std::monostate>(deger)) continue;
            hucreler.resize(static_cast<std::size_t>(sutun) + 1);
            hucreler.back() = std::move(deger);
        }
        // Only where FreeXL found nothing: a value it read is never replaced.
        const auto [ilk, son] = satirFormulleri(formuller, satir);
        for (auto formul = ilk; formul != son; ++formul) {
            const std::size_t sutun = formul->first & 0xFFFFFFFFu;
            if (sutun >= sinir::kSutunlar)
                return Hata{"Sayfada çok fazla sütun var", "The sheet has too many columns",
                            sayfa.ad};
            if (sutun < hucreler.size() && !hucreBosMu(hucreler[sutun])) continue;
            if (sutun >= hucreler.size()) hucreler.resize(sutun + 1);
            hucreler[sutun] = formul->second;
        }
        if (hucreler.empty()) continue;
        // Counted cell by cell: a shared string is copied into each.
        for (const HucreDegeri& deger : hucreler)
            if (const auto* metin = std::get_if<std::string>(&deger))
                if (auto sigdi = butce.ekle(sayfa.ad, 0, metin->size()); !sigdi)
                    return sigdi.hata();
        if (auto sigdi = butce.ekle(sayfa.ad, hucreler.size(), 0); !sigdi) return sigdi.hata();
        if (formuller != nullptr) gorunenleriEkle(sayfa, *formuller, satir, hucreler);
        sayfa.satirNumarasiKoy(satir + 1);
        sayfa.satirlar.push_back(std::move(hucreler));
    }
    if (formuller != nullptr)
        if (Durum d = birlesikleriDoldur(sayfa, formuller->birlesikler, butce); !d) return d.hata();
    return sayfa;
}

// The formula results of the sheet FreeXL names `ad`, matched by name, which
// is unique in a workbook, so a sheet FreeXL lists or skips differently
// cannot shift results onto another sheet.
const XlsFormulSayfasi* formulSayfasi(const std::vector<XlsFormulSayfasi>& formuller,
                                      std::vector<bool>& kullanilan, std::string_view ad) {
    for (std::size_t sira = 0; sira < formuller.size(); ++sira)
        if (!kullanilan[sira] && formuller[sira].ad == ad) {
            kullanilan[sira] = true;
            return &formuller[sira];
        }
    return nullptr;
}

} // namespace

Sonuc<std::vector<Sayfa>> xlsOku(std::string_view baytlar) {
    if (baytlar.size() > sinir::kDosyaBaytlari)
        return Hata{"Dosya çok büyük", "The file is too large",
                    std::to_string(baytlar.size()) + " > " + std::to_string(sinir::kDosyaBaytlari)};
    // FreeXL calls anything too short for its header a read error.
    constexpr std::string_view kImza = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (!baytlar.starts_with(kImza)) return bozukKitap(freexlHatasi(FREEXL_INVALID_CFBF_HEADER));
    GeciciDosya dosya;
    if (auto yazildi = dosya.yaz(baytlar); !yazildi) return yazildi.hata();

    const void* tanitici = nullptr;
    const int kod = freexl_open(dosya.yol(), &tanitici);
    // FreeXL wants its handle closed even when opening failed.
    XlsKitabi kitap(tanitici);
    if (kod != FREEXL_OK) {
        // A file encrypted throughout may fail before its cells; the short
        // reading still says whether it is locked.
        const void* bilgiTanitici = nullptr;
        const int bilgiKodu = freexl_open_info(dosya.yol(), &bilgiTanitici);
        const XlsKitabi bilgi(bilgiTanitici);
        if (bilgiKodu == FREEXL_OK && parolaliMi(bilgi.get())) return parolaliKitap();
        return bozukKitap(freexlHatasi(kod));
    }
    dosya.sil();
    if (parolaliMi(kitap.get())) return parolaliKitap();

    unsigned int sayfaSayisi = 0;
    if (const int bilgiKodu = freexl_get_info(kitap.get(), FREEXL_BIFF_SHEET_COUNT, &sayfaSayisi);
        bilgiKodu != FREEXL_OK)
        return bozukKitap(freexlHatasi(bilgiKodu));
    // A scan that fails refuses the file: which cells hold formulas is not
    // known then, and a trial balance whose amounts read as empty would still
    // look like one. FreeXL followed the same container, so this takes a
    // damaged file, for which saving it again as xlsx is the way out.
    const auto formuller = xlsFormulSonuclari(baytlar);
    if (!formuller)
        return bozukKitap("formül sonuçları okunamadı, dosyayı xlsx olarak kaydedin / formula "
                          "results could not be read, save the file as xlsx (" +
                          formuller.hata().detay + ")");
    std::vector<bool> kullanilan(formuller->size(), false);
    HucreButcesi butce;
    std::vector<Sayfa> sayfalar;
    for (unsigned int sira = 0; sira < sayfaSayisi && sira <= 0xFFFF; ++sira) {
        const char* ad = nullptr;
        const int adKodu =
            freexl_get_worksheet_name(kitap.get(), static_cast<unsigned short>(sira), &ad);
        if (adKodu != FREEXL_OK) return bozukKitap(freexlHatasi(adKodu));
        const XlsFormulSayfasi* sayfaFormulleri =
            formulSayfasi(*formuller, kullanilan, ad != nullptr ? ad : "");
        auto sayfa =
            sayfaOku(kitap.get(), static_cast<unsigned short>(sira), sayfaFormulleri, butce);
        if (!sayfa) return sayfa.hata();
        sayfalar.push_back(std::move(*sayfa));
    }
    // Results that found no sheet would be lost without a word.
    for (std::size_t sira = 0; sira < formuller->size(); ++sira)
        if (!kullanilan[sira] && !(*formuller)[sira].sonuclar.empty())
            return bozukKitap("formül sonuçları bir sayfaya yerleşmedi / formula results matched "
                              "no sheet: " +
                              (*formuller)[sira].ad);
    if (sayfalar.empty()) return bozukKitap("sayfa yok / no sheet");
    return sayfalar;
}

} // namespace dengemat
