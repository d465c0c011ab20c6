// Text files into sheets, with the checks that keep junk out, and each
// workbook format handed to its reader by the file name's extension.
#include "formats/dosya_oku.h"

#include <algorithm>
#include <cctype>

#include "formats/csv_bol.h"
#include "formats/metin_coz.h"
#include "formats/ods_oku.h"
#include "formats/sinirlar.h"
#include "formats/xls_oku.h"
#include "formats/xlsx_oku.h"

namespace dengemat {

namespace {

std::string kucukUzanti(std::string_view dosyaAdi) {
    const std::size_t nokta = dosyaAdi.rfind('.');
    if (nokta == std::string_view::npos) return {};
    std::string uzanti(dosyaAdi.substr(nokta));
    std::ranges::transform(uzanti, uzanti.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return uzanti;
}

// Text has no NUL and few control characters; binary junk has both, since
// a random byte is a C0 control about one time in nine. One in twenty
// leaves room for form feeds and stray escapes in genuine exports.
bool metneBenziyor(std::string_view metin) {
    if (metin.find('\0') != std::string_view::npos) return false;
    const std::string_view bas = metin.substr(0, sinir::kMetinYoklamaKarakterleri);
    const auto kontrol = std::ranges::count_if(bas, [](unsigned char c) {
        return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f';
    });
    return static_cast<std::size_t>(kontrol) * 20 <= bas.size();
}

} // namespace

Sonuc<Sayfa> metinDosyasiOku(std::string_view dosyaAdi, std::string_view baytlar) {
    const std::string ad(dosyaAdi);
    if (baytlar.size() > sinir::kDosyaBaytlari) {
        return Hata{"Dosya çok büyük", "The file is too large",
                    ad + " (" + std::to_string(baytlar.size()) + " > " +
                        std::to_string(sinir::kDosyaBaytlari) + ")"};
    }
    // Valid UTF-8 is read where it lies; only other encodings are copied.
    std::string cozulen;
    std::string_view metin = baytlar;
    if (!baytlar.starts_with("\xFF\xFE") && !baytlar.starts_with("\xFE\xFF") &&
        gecerliUtf8Mi(baytlar)) {
        if (metin.starts_with("\xEF\xBB\xBF")) metin.remove_prefix(3);
    } else {
        cozulen = metinCoz(baytlar);
        metin = cozulen;
    }
    if (metin.find_first_not_of(" \t\r\n\f") == std::string_view::npos)
        return Hata{"Dosya boş", "The file is empty", ad};
    if (!metneBenziyor(metin))
        return Hata{"Dosya metin değil; CSV ya da metin dosyası beklendi",
                    "The file is not text; a CSV or text file was expected", ad};

    Sayfa sayfa{ad, {}};
    std::vector<HucreDegeri> satir;
    const Durum bolundu = csvTara(
        metin,
        [&](std::string& hucre) {
            if (hucre.empty())
                satir.emplace_back(std::monostate{});
            else
                satir.emplace_back(std::move(hucre));
        },
        [&]() {
            // Sized to fit: the row being built keeps its capacity for the next.
            sayfa.satirlar.emplace_back(std::make_move_iterator(satir.begin()),
                                        std::make_move_iterator(satir.end()));
            satir.clear();
        });
    if (!bolundu) return bolundu.hata().ile(ad + ": " + bolundu.hata().detay);
    return sayfa;
}

Sonuc<std::vector<Sayfa>> dosyaSayfalariOku(std::string_view dosyaAdi, std::string_view baytlar) {
    const std::string uzanti = kucukUzanti(dosyaAdi);
    if (uzanti == ".csv" || uzanti == ".txt" || uzanti == ".tsv") {
        auto sayfa = metinDosyasiOku(dosyaAdi, baytlar);
        if (!sayfa) return sayfa.hata();
        return std::vector<Sayfa>{std::move(*sayfa)};
    }
    if (uzanti == ".xlsx" || uzanti == ".xlsm") return xlsxOku(baytlar);
    if (uzanti == ".ods") return odsOku(baytlar);
    if (uzanti == ".xls") return xlsOku(baytlar);
    return Hata{"Bu dosya türü henüz okunamıyor; CSV ya da metin olarak kaydedin",
                "This file type cannot be read yet; save it as CSV or text", std::string(dosyaAdi)};
}

} // namespace dengemat
