// Building a DaxModel: tables with column dictionaries, relationships with
// their code maps, measures parsed once.
#include "formula/dax/model.h"

#include <algorithm>

#include "formula/dax/ad.h"
#include "formula/dax/coz.h"
#include "formula/dax/mesajlar.h"

namespace dengemat::dax {

namespace {

// Repeated texts come in runs (a period, a source): the code of the row
// above serves.
bool ayniMetin(const DaxDeger& once, const DaxDeger& simdi) {
    return once.metinMi() && simdi.metinMi() && once.metinDegeri() == simdi.metinDegeri();
}

// Groups the rows by their codes in every column.
void ayniSatirlariGrupla(ModelTablosu& tablo) {
    const std::size_t n = tablo.rows.size();
    const auto& sozlukler = tablo.sozlukler;
    const auto esitSatirlar = [&](std::size_t a, std::size_t b) {
        for (const SutunSozlugu& sozluk : sozlukler)
            if (sozluk.kodlar[a] != sozluk.kodlar[b]) return false;
        return true;
    };
    // A column whose every row has its own code leaves every row alone.
    const bool hepsiFarkli =
        sozlukler.empty() ? n <= 1
                          : std::any_of(sozlukler.begin(), sozlukler.end(),
                                        [&](const SutunSozlugu& s) { return s.kodSayisi() == n; });
    tablo.satirGrubu.resize(n);
    std::uint32_t grupSayisi = 0;
    if (hepsiFarkli) {
        for (std::size_t satir = 0; satir < n; ++satir)
            tablo.satirGrubu[satir] = grupSayisi++;
    } else {
        // Open addressing over the first row of each group.
        std::size_t boy = 16;
        while (boy < n * 2)
            boy *= 2;
        std::vector<std::uint32_t> yuvalar(boy, UINT32_MAX);
        std::vector<std::uint32_t> ilkSatir;
        for (std::size_t satir = 0; satir < n; ++satir) {
            std::uint64_t ozet = 0x9E3779B97F4A7C15ULL;
            for (const SutunSozlugu& sozluk : sozlukler)
                ozet = (ozet ^ sozluk.kodlar[satir]) * 0x100000001B3ULL;
            ozet ^= ozet >> 29;
            std::size_t yer = ozet & (boy - 1);
            while (yuvalar[yer] != UINT32_MAX && !esitSatirlar(ilkSatir[yuvalar[yer]], satir))
                yer = (yer + 1) & (boy - 1);
            if (yuvalar[yer] == UINT32_MAX) {
                yuvalar[yer] = grupSayisi++;
                ilkSatir.push_back(static_cast<std::uint32_t>(satir));
            }
            tablo.satirGrubu[satir] = yuvalar[yer];
        }
    }
    tablo.grupBasi.assign(std::size_t{grupSayisi} + 1, 0);
    for (const std::uint32_t grup : tablo.satirGrubu)
        ++tablo.grupBasi[grup + 1];
    for (std::size_t g = 1; g < tablo.grupBasi.size(); ++g)
        tablo.grupBasi[g] += tablo.grupBasi[g - 1];
    tablo.ayniSatirlar.resize(n);
    std::vector<std::uint32_t> yazilacak(tablo.grupBasi.begin(), tablo.grupBasi.end() - 1);
    for (std::size_t satir = 0; satir < n; ++satir)
        tablo.ayniSatirlar[yazilacak[tablo.satirGrubu[satir]]++] =
            static_cast<std::uint32_t>(satir);
}

} // namespace

std::optional<std::size_t> ModelTablosu::sutunBul(std::string_view ad) const {
    for (std::size_t i = 0; i < sutunlar.size(); ++i)
        if (sutunlar[i] == ad) return i;
    const std::string aranan = adAnahtari(ad);
    for (std::size_t i = 0; i < sutunAnahtarlari.size(); ++i)
        if (sutunAnahtarlari[i] == aranan) return i;
    return std::nullopt;
}

std::string iliskiAnahtari(std::string_view tablo1, std::string_view sutun1,
                           std::string_view tablo2, std::string_view sutun2) {
    std::string bir = adAnahtari(tablo1) + "." + adAnahtari(sutun1);
    std::string iki = adAnahtari(tablo2) + "." + adAnahtari(sutun2);
    if (iki < bir) std::swap(bir, iki);
    return bir + "|" + iki;
}

Sonuc<DaxModel> DaxModel::kur(DaxModelTanimi tanim) {
    DaxModel model;
    for (DaxTabloTanimi& t : tanim.tables) {
        ModelTablosu tablo;
        tablo.name = std::move(t.name);
        tablo.anahtar = adAnahtari(tablo.name);
        if (model.tabloSirasi_.count(tablo.anahtar) != 0)
            return daxHatasi("DAX: " + tirnakla(tablo.name) + " tablosu iki kez tanımlı");
        tablo.sutunlar = std::move(t.sutunlar);
        for (const std::string& sutun : tablo.sutunlar)
            tablo.sutunAnahtarlari.push_back(adAnahtari(sutun));
        tablo.rows = std::move(t.rows);
        // One pass over the rows checks them and fills every dictionary, a
        // block of rows at a time: the block's slots are fetched together.
        const std::size_t sutunSayisi = tablo.sutunlar.size();
        tablo.sozlukler.resize(sutunSayisi);
        for (SutunSozlugu& sozluk : tablo.sozlukler)
            sozluk.kodlar.reserve(tablo.rows.size());
        constexpr std::size_t blok = 64;
        std::vector<SozlukAnahtari> anahtarlar(blok * sutunSayisi);
        std::vector<std::uint64_t> ozetler(blok * sutunSayisi);
        for (std::size_t bas = 0; bas < tablo.rows.size(); bas += blok) {
            const std::size_t son = std::min(tablo.rows.size(), bas + blok);
            for (std::size_t i = bas; i < son; ++i) {
                const DaxSatir& satir = tablo.rows[i];
                if (satir.size() != sutunSayisi)
                    return daxHatasi("DAX: " + tirnakla(tablo.name) + " tablosunun " +
                                     std::to_string(i + 1) + ". satırı " +
                                     std::to_string(satir.size()) + " değer taşıyor, " +
                                     std::to_string(sutunSayisi) + " bekleniyordu");
                for (std::size_t s = 0; s < sutunSayisi; ++s) {
                    if (satir[s].tabloMu())
                        return daxHatasi("DAX: " + tirnakla(tablo.name) +
                                         " tablosunda tablo değeri taşıyan hücre");
                    if (i > 0 && ayniMetin(tablo.rows[i - 1][s], satir[s])) continue;
                    const std::size_t k = (i - bas) * sutunSayisi + s;
                    anahtarlar[k] = sozlukAnahtari(satir[s]);
                    ozetler[k] = sozlukOzeti(anahtarlar[k]);
                    tablo.sozlukler[s].onceGetir(ozetler[k]);
                }
            }
            for (std::size_t i = bas; i < son; ++i)
                for (std::size_t s = 0; s < sutunSayisi; ++s) {
                    SutunSozlugu& sozluk = tablo.sozlukler[s];
                    const std::size_t k = (i - bas) * sutunSayisi + s;
                    sozluk.kodlar.push_back(
                        i > 0 && ayniMetin(tablo.rows[i - 1][s], tablo.rows[i][s])
                            ? sozluk.kodlar.back()
                            : sozluk.ekle(anahtarlar[k], ozetler[k]));
                }
        }
        for (SutunSozlugu& sozluk : tablo.sozlukler)
            sozluk.sikistir();
        ayniSatirlariGrupla(tablo);
        model.tabloSirasi_.emplace(tablo.anahtar, model.tablolar_.size());
        model.tablolar_.push_back(std::move(tablo));
    }

    for (const DaxIliskiTanimi& t : tanim.relationships) {
        const auto fromT = model.resolveTable(t.fromTable);
        const auto toT = model.resolveTable(t.toTable);
        std::optional<std::size_t> fromS;
        std::optional<std::size_t> toS;
        if (fromT && toT) {
            fromS = model.tablolar_[*fromT].sutunBul(t.fromColumn);
            toS = model.tablolar_[*toT].sutunBul(t.toColumn);
        }
        if (!fromT || !toT || !fromS || !toS)
            return daxHatasi("DAX: ilişkinin ucu bulunamadı: " + t.fromTable + "[" + t.fromColumn +
                             "] → " + t.toTable + "[" + t.toColumn + "]");
        DaxIliski iliski{*fromT,
                         *fromS,
                         *toT,
                         *toS,
                         t.active,
                         t.crossFilter,
                         iliskiAnahtari(t.fromTable, t.fromColumn, t.toTable, t.toColumn),
                         {},
                         {},
                         {},
                         {}};
        const SutunSozlugu& from = model.tablolar_[*fromT].sozlukler[*fromS];
        const SutunSozlugu& to = model.tablolar_[*toT].sozlukler[*toS];
        iliski.toKodu.reserve(from.kodSayisi());
        for (std::uint32_t kod = 0; kod < from.kodSayisi(); ++kod)
            iliski.toKodu.push_back(to.kodu(from.anahtari(kod)).value_or(DaxIliski::yokKod));
        iliski.toSatiri.assign(to.kodSayisi(), DaxIliski::yokKod);
        for (std::size_t satir = to.kodlar.size(); satir-- > 0;)
            iliski.toSatiri[to.kodlar[satir]] = static_cast<std::uint32_t>(satir);
        iliski.grupBasi.assign(to.kodSayisi() + 1, 0);
        for (const std::uint32_t kod : from.kodlar)
            if (iliski.toKodu[kod] != DaxIliski::yokKod) ++iliski.grupBasi[iliski.toKodu[kod] + 1];
        for (std::size_t k = 1; k < iliski.grupBasi.size(); ++k)
            iliski.grupBasi[k] += iliski.grupBasi[k - 1];
        iliski.fromSatirlari.resize(iliski.grupBasi.back());
        std::vector<std::uint32_t> yazilacak(iliski.grupBasi.begin(), iliski.grupBasi.end() - 1);
        for (std::size_t satir = 0; satir < from.kodlar.size(); ++satir)
            if (const std::uint32_t toKod = iliski.toKodu[from.kodlar[satir]];
                toKod != DaxIliski::yokKod)
                iliski.fromSatirlari[yazilacak[toKod]++] = static_cast<std::uint32_t>(satir);
        model.iliskiler_.push_back(std::move(iliski));
    }

    for (auto& [ad, metin] : tanim.measures) {
        std::string anahtar = adAnahtari(ad);
        if (model.olculer_.count(anahtar) != 0)
            return daxHatasi("DAX: " + tirnakla("[" + ad + "]") + " ölçüsü iki kez tanımlı");
        model.olculer_.emplace(std::move(anahtar), DaxOlcu{ad, daxCoz(metin)});
    }
    for (auto& [ad, deger] : tanim.measureValues)
        model.olcuDegerleri_.insert_or_assign(adAnahtari(ad), std::move(deger));
    return model;
}

std::optional<std::size_t> DaxModel::resolveTable(std::string_view ad) const {
    if (tablolar_.size() == 1) return 0;
    const auto yer = tabloSirasi_.find(adAnahtari(ad));
    if (yer == tabloSirasi_.end()) return std::nullopt;
    return yer->second;
}

std::optional<std::size_t> DaxModel::primaryTable() const {
    if (tablolar_.empty()) return std::nullopt;
    return 0;
}

std::optional<std::size_t> DaxModel::findRelationshipBetween(std::string_view tablo1,
                                                             std::string_view sutun1,
                                                             std::string_view tablo2,
                                                             std::string_view sutun2) const {
    const std::string anahtar = iliskiAnahtari(tablo1, sutun1, tablo2, sutun2);
    for (std::size_t i = 0; i < iliskiler_.size(); ++i)
        if (iliskiler_[i].anahtar == anahtar) return i;
    return std::nullopt;
}

const DaxOlcu* DaxModel::getMeasure(std::string_view ad) const {
    const auto yer = olculer_.find(adAnahtari(ad));
    return yer == olculer_.end() ? nullptr : &yer->second;
}

const DaxDeger* DaxModel::getMeasureValue(std::string_view ad) const {
    const auto yer = olcuDegerleri_.find(adAnahtari(ad));
    return yer == olcuDegerleri_.end() ? nullptr : &yer->second;
}

} // namespace dengemat::dax
