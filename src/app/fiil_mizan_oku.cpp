// The mizan-oku verb: file -> sheet -> mapping -> rows -> period.
#include "app/fiil_mizan_oku.h"

#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>

#include <nlohmann/json.hpp>

#include "base/dosya.h"
#include "formats/dosya_oku.h"
#include "formats/sinirlar.h"
#include "import/sayfa_okuma.h"
#include "import/sayfa_secimi.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/kimlik.h"
#include "workspace/tarih.h"

namespace dengemat {

namespace {

using nlohmann::json;

Sonuc<std::string> baytlariOku(const std::string& yol) {
    const Hata okunamadi{"Dosya okunamadı", "Could not read the file", {}};
    std::error_code hataKodu;
    const auto durum = std::filesystem::status(yol, hataKodu);
    if (!std::filesystem::exists(durum)) return Hata{"Dosya bulunamadı", "File not found", yol};
    if (!std::filesystem::is_regular_file(durum))
        return okunamadi.ile(yol + ": normal bir dosya değil / not a regular file");
    const std::uintmax_t boyut = std::filesystem::file_size(yol, hataKodu);
    if (hataKodu) return okunamadi.ile(yol + ": " + hataKodu.message());
    // Checked before reading so a huge file is never loaded.
    if (boyut > sinir::kDosyaBaytlari) {
        return Hata{"Dosya çok büyük", "The file is too large",
                    yol + " (" + std::to_string(boyut) + " > " +
                        std::to_string(sinir::kDosyaBaytlari) + ")"};
    }
    Sonuc<std::string> icerik = dosyaOku(yol);
    if (!icerik) return okunamadi.ile(yol + ": " + icerik.hata().metin());
    return icerik;
}

// The month before the current one, at least 1 (January stays January).
YilAy varsayilanYilAy() {
    const auto bugun = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const int ay = static_cast<int>(static_cast<unsigned>(bugun.month()));
    return {static_cast<int>(bugun.year()), ay > 1 ? ay - 1 : 1};
}

Donem donemKur(const SayfaOkumasi& okuma, const std::string& kaynak) {
    std::random_device rastgele;
    const RastgeleDoldur doldur = [&](std::span<std::uint8_t> baytlar) {
        for (std::uint8_t& bayt : baytlar)
            bayt = static_cast<std::uint8_t>(rastgele() & 0xFF);
    };
    const YilAy yilAy = okuma.dosyaDonemi.value_or(varsayilanYilAy());
    Donem donem;
    donem.id = yeniKimlik(doldur);
    donem.bitis = ayinSonGunu(yilAy.yil, yilAy.ay);
    donem.ad = varsayilanDonemAdi(donem.bitis);
    donem.ay = yilAy.ay;
    donem.kaynak = kaynak;
    donem.satirlar = okuma.kurulan.satirlar;
    donem.eklenme = zamanDamgasi(std::chrono::system_clock::now());
    return donem;
}

json eslemeJsona(const Esleme& esleme) {
    json belge = json::object();
    for (const auto& [alan, sutun] : esleme)
        belge[alan] = sutun;
    return belge;
}

json metinlerJsona(const std::vector<IkiDilliMetin>& metinler) {
    json dizi = json::array();
    for (const IkiDilliMetin& metin : metinler)
        dizi.push_back(ikiDilliMetinJsona(metin));
    return dizi;
}

json tespitJsona(const SayfaOkumasi& okuma, const std::string& sayfaAdi) {
    const KaynakTespiti& tespit = okuma.tespit;
    const MotorSonucu& motor = okuma.motor();
    json oneriler = json::array();
    for (const AlanOnerisi& oneri : motor.oneriler) {
        oneriler.push_back({{"alan", oneri.alan},
                            {"sutun", oneri.sutun ? json(*oneri.sutun) : json(nullptr)},
                            {"guven", oneri.guven},
                            {"neden", ikiDilliMetinJsona(oneri.neden)}});
    }
    json adaylar = json::array();
    for (const DuzenAdayi& aday : tespit.adaylar) {
        adaylar.push_back({{"program", aday.program},
                           {"duzen", aday.duzen},
                           {"puan", aday.puan},
                           {"dogrulama", aday.dogrulama ? json(*aday.dogrulama) : json(nullptr)}});
    }
    json kanit = json::array();
    for (const KanitNotu& not_ : tespit.kanit)
        kanit.push_back({{"tur", not_.tur},
                         {"kaynak", not_.kaynak},
                         {"aciklama", ikiDilliMetinJsona(not_.aciklama)}});
    return {{"sayfa", sayfaAdi},
            {"program", tespit.program},
            {"programAdi", ikiDilliMetinJsona(tespit.programAdi)},
            {"duzen", tespit.duzen ? json(tespit.duzen->id) : json(nullptr)},
            {"baslikSatiri", okuma.baslikSatiri},
            {"eslemeKaynagi", okuma.icerikten ? std::string("icerik") : tespit.eslemeKaynagi},
            {"programEslemesi", eslemeJsona(tespit.programEslemesi)},
            {"guven", tespit.guven},
            {"dogrulama", tespit.dogrulama ? json(*tespit.dogrulama) : json(nullptr)},
            {"kanit", std::move(kanit)},
            {"otomatikUygula", tespit.otomatikUygula},
            {"uyusma", tespit.uyusma},
            {"genelEsleme", eslemeJsona(tespit.genelEsleme)},
            {"adaylar", std::move(adaylar)},
            {"notlar", metinlerJsona(tespit.notlar)},
            {"onerilenYol", okuma.onerilenYol},
            {"imza", motor.imza},
            {"kayitli", motor.kayitli},
            {"oneriler", std::move(oneriler)},
            {"eksik", metinlerJsona(okuma.eksik)}};
}

void metinYaz(std::ostream& out, const SayfaOkumasi& okuma, const Donem& donem) {
    const int baslik = okuma.baslikSatiri;
    if (baslik >= 0)
        out << "Başlık " << baslik + 1 << ". satırda / Header on row " << baslik + 1 << '\n';
    else
        out << "Başlık yok — içerikten tahmin / No header — guessed from content\n";
    out << okuma.tespit.programAdi.tr << " / " << okuma.tespit.programAdi.en << '\n';
    for (const IkiDilliMetin& not_ : okuma.tespit.notlar)
        out << "  " << not_.tr << " / " << not_.en << '\n';
    for (const AlanOnerisi& oneri : okuma.motor().oneriler) {
        const auto sutun = okuma.esleme.find(oneri.alan);
        out << "  " << oneri.alan << ": "
            << (sutun == okuma.esleme.end() ? std::string("—") : std::to_string(sutun->second + 1))
            << '\n';
    }
    for (const IkiDilliMetin& eksik : okuma.eksik)
        out << "  ! " << eksik.tr << " / " << eksik.en << '\n';
    out << donem.ad << " (" << donem.bitis << "): " << donem.satirlar.size() << " satır / rows\n";
    for (const SatirHatasi& hata : okuma.kurulan.hatalar)
        out << "Satır " << hata.satir << ": " << hata.neden.tr << " / Row " << hata.satir << ": "
            << hata.neden.en << '\n';
}

} // namespace

int fiilMizanOku(const std::string& dosya, const std::optional<std::string>& sayfa, bool jsonCikti,
                 std::ostream& out, std::ostream& err) {
    try {
        const Sonuc<std::string> baytlar = baytlariOku(dosya);
        if (!baytlar) {
            err << baytlar.hata().metin() << '\n';
            return 2;
        }
        const std::string dosyaAdi = std::filesystem::path(dosya).filename().string();
        const Sonuc<std::vector<Sayfa>> sayfalar = dosyaSayfalariOku(dosyaAdi, *baytlar);
        if (!sayfalar) {
            err << Hata{"Dosya okunamadı", "Could not read the file", sayfalar.hata().metin()}
                       .metin()
                << '\n';
            return 2;
        }
        const auto secim = sayfaSec(*sayfalar, sayfa, {});
        if (!secim) {
            err << Hata{"Sayfa bulunamadı", "Sheet not found", sayfa.value_or("")}.metin() << '\n';
            return 2;
        }
        const Sayfa* secilen = &(*sayfalar)[secim->sayfa];

        const SayfaOkumasi okuma = sayfaOku(*secilen, dosyaAdi, {});
        const Donem donem = donemKur(okuma, dosyaAdi);
        if (jsonCikti) {
            json hatalar = json::array();
            for (const SatirHatasi& hata : okuma.kurulan.hatalar)
                hatalar.push_back(
                    {{"satir", hata.satir}, {"neden", ikiDilliMetinJsona(hata.neden)}});
            const json belge = {{"tespit", tespitJsona(okuma, secilen->ad)},
                                {"esleme", eslemeJsona(okuma.esleme)},
                                {"donem", donemJsona(donem)},
                                {"hatalar", std::move(hatalar)}};
            out << belge.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        } else {
            metinYaz(out, okuma, donem);
        }
        if (donem.satirlar.empty()) {
            err << "Hiç satır okunamadı / No rows could be read: " << dosyaAdi << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& hata) { // allocation failure and the like
        err << Hata{"Mizan okunamadı", "The trial balance could not be read", hata.what()}.metin()
            << '\n';
        return 2;
    }
}

} // namespace dengemat
