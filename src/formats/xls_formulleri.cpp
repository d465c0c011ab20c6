// A scan of the BIFF8 record stream for FORMULA records and the STRING
// records holding their text results, the number formats of number cells
// and the merged ranges. Each worksheet's substream is walked
// from its BOF to the matching EOF, skipping the substreams of charts
// embedded in it. Substreams may not overlap, so a hostile file cannot make
// the walk cover the stream more than once.
#include "formats/xls_formulleri.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "formats/cfb_akis.h"
#include "formats/hucre_butcesi.h"
#include "formats/kitap_hatalari.h"
#include "formats/metin_coz.h"
#include "formats/sinirlar.h"

namespace dengemat {

namespace {

constexpr std::uint16_t kFormul = 0x0006;
constexpr std::uint16_t kKitapSonu = 0x000A;
constexpr std::uint16_t kDevam = 0x003C;
constexpr std::uint16_t kSayfaBaglantisi = 0x0085; // BOUNDSHEET
constexpr std::uint16_t kDiziFormulu = 0x0221;     // ARRAY
constexpr std::uint16_t kFormulMetni = 0x0207;     // STRING
constexpr std::uint16_t kVeriTablosu = 0x0236;     // TABLE
constexpr std::uint16_t kOrtakFormul = 0x04BC;     // SHRFMLA
constexpr std::uint16_t kKitapBasi = 0x0809;       // BOF
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kBicim = 0x041E;      // FORMAT
constexpr std::uint16_t kHucreStili = 0x00E0; // XF
constexpr std::uint16_t kSayi = 0x0203;       // NUMBER
constexpr std::uint16_t kRk = 0x027E;         // RK
constexpr std::uint16_t kCokluRk = 0x00BD;    // MULRK
constexpr std::uint16_t kBirlesik = 0x00E5;   // MERGEDCELLS

Hata kayitHatasi(std::string neden) {
    return bozukKitap(std::move(neden));
}

std::uint16_t u16(std::string_view b, std::size_t yer) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[yer]) |
                                      static_cast<unsigned char>(b[yer + 1]) << 8);
}

struct Kayit {
    std::uint16_t tur;
    std::string_view veri;
};

// The record at `yer`, which then moves past it.
Sonuc<Kayit> kayitAl(std::string_view akis, std::size_t& yer) {
    if (akis.size() - yer < 4) return kayitHatasi("kayıtlar bitti / records ended");
    const std::uint16_t tur = u16(akis, yer);
    const std::size_t uzunluk = u16(akis, yer + 2);
    if (akis.size() - yer - 4 < uzunluk)
        return kayitHatasi("kesik kayıt / truncated record " + std::to_string(yer));
    const Kayit kayit{tur, akis.substr(yer + 4, uzunluk)};
    yer += 4 + uzunluk;
    return kayit;
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8(std::u16string_view birimler) {
    std::string cikti;
    cikti.reserve(birimler.size());
    for (std::size_t i = 0; i < birimler.size(); ++i) {
        const char32_t c = birimler[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < birimler.size() && birimler[i + 1] >= 0xDC00 &&
            birimler[i + 1] <= 0xDFFF) {
            utf8Ekle(cikti, 0x10000 + ((c - 0xD800) << 10) + (birimler[i + 1] - 0xDC00u));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            utf8Ekle(cikti, 0xFFFD);
        } else {
            utf8Ekle(cikti, c);
        }
    }
    return cikti;
}

// Appends up to `kalan` characters from `baytlar`, 8-bit ones being Latin-1;
// returns how many bytes it used.
std::size_t karakterleriAl(std::string_view baytlar, bool genis, std::size_t& kalan,
                           std::u16string& birimler) {
    std::size_t yer = 0;
    const std::size_t boy = genis ? 2 : 1;
    while (kalan > 0 && baytlar.size() - yer >= boy) {
        birimler.push_back(genis ? static_cast<char16_t>(u16(baytlar, yer))
                                 : static_cast<char16_t>(static_cast<unsigned char>(baytlar[yer])));
        yer += boy;
        --kalan;
    }
    return yer;
}

// A sheet name from BOUNDSHEET: a count, a flags byte, the characters.
std::optional<std::string> sayfaAdi(std::string_view veri) {
    if (veri.size() < 8) return std::nullopt;
    std::size_t kalan = static_cast<unsigned char>(veri[6]);
    std::u16string birimler;
    karakterleriAl(veri.substr(8), (veri[7] & 1) != 0, kalan, birimler);
    if (kalan != 0) return std::nullopt;
    return utf8(birimler);
}

// A STRING record's text: a count, then characters that may go on in
// CONTINUE records, each opening with a new flags byte. Moves `yer` past the
// CONTINUE records it reads.
Sonuc<std::string> formulMetni(std::string_view akis, std::size_t& yer, std::string_view veri) {
    if (veri.size() < 3) return kayitHatasi("STRING kısa / STRING too short");
    std::size_t kalan = u16(veri, 0);
    std::u16string birimler;
    std::string_view parca = veri.substr(2);
    // Each pass eats at least the flags byte, and the stream is finite.
    while (true) {
        const bool genis = (parca[0] & 1) != 0;
        const std::size_t kullanilan = karakterleriAl(parca.substr(1), genis, kalan, birimler);
        if (kalan == 0) break;
        if (parca.size() - 1 != kullanilan)
            return kayitHatasi("bölünmüş karakter / split character");
        auto devam = kayitAl(akis, yer);
        if (!devam) return devam.hata();
        if (devam->tur != kDevam || devam->veri.empty())
            return kayitHatasi("STRING devamı yok / STRING continuation missing");
        parca = devam->veri;
    }
    return utf8(birimler);
}

// A boolean or an error result as the other readers give it.
std::optional<std::string> ozelSonuc(std::uint8_t tur, std::uint8_t deger) {
    if (tur == 1) return std::string(deger != 0 ? "TRUE" : "FALSE");
    if (tur != 2) return std::nullopt;
    switch (deger) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    default: // 0x2A, and codes no writer uses
        return "#N/A";
    }
}

struct SayfaBaglantisi {
    std::size_t sira; // among the worksheets, in workbook order
    std::size_t baslangic;
};

// FORMAT: an index, then the code as a two-byte-count Unicode string.
std::optional<std::pair<std::uint16_t, std::string>> bicimKaydi(std::string_view veri) {
    if (veri.size() < 5) return std::nullopt;
    std::size_t kalan = u16(veri, 2);
    std::u16string birimler;
    karakterleriAl(veri.substr(5), (veri[4] & 1) != 0, kalan, birimler);
    return std::pair{u16(veri, 0), utf8(birimler)};
}

// The fixed-digit format of each XF, in XF order; formats 1 and 2 are
// built in as "0" and "0.00", the file's FORMAT records come on top.
struct KitapBicimleri {
    std::map<std::uint16_t, std::string> kodlar{{1, "0"}, {2, "0.00"}};
    std::vector<std::uint16_t> xfBicimleri; // format index of each XF

    [[nodiscard]] std::optional<SabitBicim> bicim(std::size_t xf) const {
        if (xf >= xfBicimleri.size()) return std::nullopt;
        const auto kod = kodlar.find(xfBicimleri[xf]);
        return kod == kodlar.end() ? std::nullopt : sabitBicimCoz(kod->second);
    }
};

// Records a number cell's fixed-digit format, if its XF has one.
Durum bicimKaydet(XlsFormulSayfasi& sayfa, const KitapBicimleri& bicimler, std::uint16_t satir,
                  std::uint16_t sutun, std::size_t xf, HucreButcesi& butce) {
    const auto bicim = bicimler.bicim(xf);
    if (!bicim) return basarili();
    if (Durum d = butce.ekle(sayfa.ad, 1, 0); !d) return d;
    sayfa.sabitBicimler[Sayfa::gorunenAnahtari(satir, sutun)] = *bicim;
    return basarili();
}

// The cell records that carry a number and its XF: NUMBER, RK, MULRK and
// FORMULA; and MERGEDCELLS.
Durum hucreKaydiTara(const Kayit& kayit, XlsFormulSayfasi& sayfa, const KitapBicimleri& bicimler,
                     HucreButcesi& butce) {
    const std::string_view veri = kayit.veri;
    switch (kayit.tur) {
    case kSayi:
    case kRk:
    case kFormul:
        if (veri.size() < 6) return basarili();
        return bicimKaydet(sayfa, bicimler, u16(veri, 0), u16(veri, 2), u16(veri, 4), butce);
    case kCokluRk: {
        if (veri.size() < 6) return basarili();
        const std::uint16_t satir = u16(veri, 0);
        std::uint16_t sutun = u16(veri, 2);
        for (std::size_t yer = 4; veri.size() - yer >= 6 + 2; yer += 6, ++sutun)
            if (Durum d = bicimKaydet(sayfa, bicimler, satir, sutun, u16(veri, yer), butce); !d)
                return d;
        return basarili();
    }
    case kBirlesik: {
        if (veri.size() < 2) return basarili();
        const std::size_t adet = std::min<std::size_t>(u16(veri, 0), (veri.size() - 2) / 8);
        for (std::size_t i = 0; i < adet; ++i) {
            if (sayfa.birlesikler.size() >= sinir::kBirlesikAraliklar)
                return kayitHatasi(sayfa.ad + ": > " + std::to_string(sinir::kBirlesikAraliklar) +
                                   " birleştirilmiş aralık / merged ranges");
            const std::string_view a = veri.substr(2 + i * 8, 8);
            sayfa.birlesikler.push_back({static_cast<std::size_t>(u16(a, 0)) + 1, u16(a, 4),
                                         static_cast<std::size_t>(u16(a, 2)) + 1, u16(a, 6)});
        }
        return basarili();
    }
    default:
        return basarili();
    }
}

// Walks one worksheet's substream from `yer`; returns where it ended.
Sonuc<std::size_t> sayfaTara(std::string_view akis, std::size_t yer, XlsFormulSayfasi& sayfa,
                             const KitapBicimleri& bicimler, HucreButcesi& butce) {
    auto bof = kayitAl(akis, yer);
    if (!bof) return bof.hata().ile(sayfa.ad + ": " + bof.hata().detay);
    if (bof->tur != kKitapBasi) return kayitHatasi(sayfa.ad + ": BOF yok / no BOF");
    std::size_t derinlik = 1;
    std::optional<std::uint64_t> metinBekleyen;
    while (derinlik > 0) {
        auto kayit = kayitAl(akis, yer);
        if (!kayit) return kayit.hata().ile(sayfa.ad + ": " + kayit.hata().detay);
        if (metinBekleyen) {
            if (kayit->tur == kOrtakFormul || kayit->tur == kDiziFormulu ||
                kayit->tur == kVeriTablosu)
                continue;
            if (kayit->tur != kFormulMetni)
                return kayitHatasi(sayfa.ad + ": STRING kaydı yok / STRING record missing");
            auto metin = formulMetni(akis, yer, kayit->veri);
            if (!metin) return metin.hata().ile(sayfa.ad + ": " + metin.hata().detay);
            if (!metin->empty()) {
                if (auto sigdi = butce.ekle(sayfa.ad, 1, metin->size()); !sigdi)
                    return sigdi.hata();
                sayfa.sonuclar[*metinBekleyen] = std::move(*metin);
            }
            metinBekleyen.reset();
            continue;
        }
        if (derinlik == 1)
            if (Durum d = hucreKaydiTara(*kayit, sayfa, bicimler, butce); !d) return d.hata();
        if (kayit->tur == kKitapBasi) {
            ++derinlik;
        } else if (kayit->tur == kKitapSonu) {
            --derinlik;
        } else if (kayit->tur == kFormul && derinlik == 1) {
            const std::string_view veri = kayit->veri;
            if (veri.size() < 14)
                return kayitHatasi(sayfa.ad + ": FORMULA kısa / FORMULA too short");
            const std::uint64_t anahtar = Sayfa::gorunenAnahtari(u16(veri, 0), u16(veri, 2));
            const std::string_view sonuc = veri.substr(6, 8);
            sayfa.sonuclar.erase(anahtar);
            if (u16(sonuc, 6) != 0xFFFF) {
                double sayi = 0;
                std::memcpy(&sayi, sonuc.data(), sizeof sayi);
                if (!std::isfinite(sayi)) continue;
                if (auto sigdi = butce.ekle(sayfa.ad, 1, 0); !sigdi) return sigdi.hata();
                sayfa.sonuclar[anahtar] = sayi;
                continue;
            }
            const auto tur = static_cast<std::uint8_t>(sonuc[0]);
            if (tur == 0) {
                metinBekleyen = anahtar;
            } else if (auto ozel = ozelSonuc(tur, static_cast<std::uint8_t>(sonuc[2]))) {
                if (auto sigdi = butce.ekle(sayfa.ad, 1, ozel->size()); !sigdi) return sigdi.hata();
                sayfa.sonuclar[anahtar] = std::move(*ozel);
            }
        }
    }
    return yer;
}

// A BIFF5 workbook: any FORMULA record, wherever it is, is refused.
Sonuc<std::vector<XlsFormulSayfasi>> biff5Tara(std::string_view akis) {
    std::size_t yer = 0;
    while (akis.size() - yer >= 4) {
        auto kayit = kayitAl(akis, yer);
        if (!kayit) return kayit.hata();
        if (kayit->tur == kFormul)
            return bozukKitap("BIFF5 formülleri okunmuyor / BIFF5 formulas are not read");
    }
    return std::vector<XlsFormulSayfasi>{};
}

} // namespace

Sonuc<std::vector<XlsFormulSayfasi>> xlsFormulSonuclari(std::string_view dosya) {
    auto akisSonucu = cfbAkisi(dosya, {"Workbook", "Book"});
    if (!akisSonucu) return akisSonucu.hata();
    const std::string_view akis = *akisSonucu;

    std::size_t yer = 0;
    auto bof = kayitAl(akis, yer);
    if (!bof) return bof.hata();
    if (bof->tur != kKitapBasi || bof->veri.size() < 2) return kayitHatasi("BOF yok / no BOF");
    if (u16(bof->veri, 0) != kBiff8) return biff5Tara(akis);

    std::vector<XlsFormulSayfasi> sayfalar;
    std::vector<SayfaBaglantisi> baglantilar;
    KitapBicimleri bicimler;
    while (true) {
        auto kayit = kayitAl(akis, yer);
        if (!kayit) return kayit.hata();
        if (kayit->tur == kKitapSonu) break;
        if (kayit->tur == kBicim) {
            if (auto bicim = bicimKaydi(kayit->veri)) bicimler.kodlar[bicim->first] = bicim->second;
            continue;
        }
        if (kayit->tur == kHucreStili) {
            if (kayit->veri.size() >= 4 && bicimler.xfBicimleri.size() < 0x10000)
                bicimler.xfBicimleri.push_back(u16(kayit->veri, 2));
            continue;
        }
        if (kayit->tur != kSayfaBaglantisi) continue;
        // Byte 5 is the sheet type: 0 a worksheet, else a chart, macro or module.
        if (kayit->veri.size() < 8 || kayit->veri[5] != 0) continue;
        auto ad = sayfaAdi(kayit->veri);
        if (!ad) return kayitHatasi("BOUNDSHEET");
        const std::size_t baslangic = static_cast<std::size_t>(u16(kayit->veri, 0)) |
                                      static_cast<std::size_t>(u16(kayit->veri, 2)) << 16;
        baglantilar.push_back({sayfalar.size(), baslangic});
        sayfalar.push_back({std::move(*ad), {}});
        // Byte 4: 0 visible, 1 hidden, 2 very hidden.
        sayfalar.back().gizli = (kayit->veri[4] & 0x03) != 0;
    }

    std::sort(baglantilar.begin(), baglantilar.end(),
              [](const SayfaBaglantisi& a, const SayfaBaglantisi& b) {
                  return a.baslangic < b.baslangic;
              });
    HucreButcesi butce;
    std::size_t oncekiSon = yer;
    for (const SayfaBaglantisi& baglanti : baglantilar) {
        if (baglanti.baslangic < oncekiSon || baglanti.baslangic > akis.size())
            return kayitHatasi("sayfa yeri / sheet offset " + std::to_string(baglanti.baslangic));
        auto son = sayfaTara(akis, baglanti.baslangic, sayfalar[baglanti.sira], bicimler, butce);
        if (!son) return son.hata();
        oncekiSon = *son;
    }
    return sayfalar;
}

} // namespace dengemat
