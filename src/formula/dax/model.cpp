// Building a DaxModel: tables with column dictionaries, relationships with
// their code maps, measures parsed once.
#include "formula/dax/model.h"

#include "formula/dax/ad.h"
#include "formula/dax/coz.h"
#include "formula/dax/mesajlar.h"

namespace dengemat::dax {

namespace {

SutunSozlugu sozlukKur(const std::vector<DaxSatir>& rows, std::size_t sutun) {
    SutunSozlugu sozluk;
    sozluk.kodlar.reserve(rows.size());
    for (const DaxSatir& satir : rows) {
        std::string metin = anahtarMetni(satir[sutun]);
        const auto [yer, yeni] =
            sozluk.indeks.try_emplace(metin, static_cast<std::uint32_t>(sozluk.metinler.size()));
        if (yeni) sozluk.metinler.push_back(std::move(metin));
        sozluk.kodlar.push_back(yer->second);
    }
    return sozluk;
}

// Groups the rows by their codes in every column.
void ayniSatirlariGrupla(ModelTablosu& tablo) {
    std::unordered_map<std::string, std::uint32_t> gruplar;
    std::string anahtar;
    tablo.satirGrubu.reserve(tablo.rows.size());
    for (std::size_t satir = 0; satir < tablo.rows.size(); ++satir) {
        anahtar.clear();
        for (const SutunSozlugu& sozluk : tablo.sozlukler) {
            const std::uint32_t kod = sozluk.kodlar[satir];
            anahtar.append(reinterpret_cast<const char*>(&kod), sizeof kod);
        }
        const auto [yer, yeni] =
            gruplar.try_emplace(anahtar, static_cast<std::uint32_t>(gruplar.size()));
        tablo.satirGrubu.push_back(yer->second);
    }
    tablo.grupBasi.assign(gruplar.size() + 1, 0);
    for (const std::uint32_t grup : tablo.satirGrubu)
        ++tablo.grupBasi[grup + 1];
    for (std::size_t g = 1; g < tablo.grupBasi.size(); ++g)
        tablo.grupBasi[g] += tablo.grupBasi[g - 1];
    tablo.ayniSatirlar.resize(tablo.rows.size());
    std::vector<std::uint32_t> yazilacak(tablo.grupBasi.begin(), tablo.grupBasi.end() - 1);
    for (std::size_t satir = 0; satir < tablo.rows.size(); ++satir)
        tablo.ayniSatirlar[yazilacak[tablo.satirGrubu[satir]]++] =
            static_cast<std::uint32_t>(satir);
}

} // namespace

std::optional<std::uint32_t> SutunSozlugu::kodu(const std::string& metin) const {
    const auto yer = indeks.find(metin);
    if (yer == indeks.end()) return std::nullopt;
    return yer->second;
}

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
        for (std::size_t i = 0; i < tablo.rows.size(); ++i) {
            if (tablo.rows[i].size() != tablo.sutunlar.size())
                return daxHatasi("DAX: " + tirnakla(tablo.name) + " tablosunun " +
                                 std::to_string(i + 1) + ". satırı " +
                                 std::to_string(tablo.rows[i].size()) + " değer taşıyor, " +
                                 std::to_string(tablo.sutunlar.size()) + " bekleniyordu");
            for (const DaxDeger& deger : tablo.rows[i])
                if (deger.tabloMu())
                    return daxHatasi("DAX: " + tirnakla(tablo.name) +
                                     " tablosunda tablo değeri taşıyan hücre");
        }
        for (std::size_t s = 0; s < tablo.sutunlar.size(); ++s)
            tablo.sozlukler.push_back(sozlukKur(tablo.rows, s));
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
        for (const std::string& metin : from.metinler)
            iliski.toKodu.push_back(to.kodu(metin).value_or(DaxIliski::yokKod));
        iliski.toSatiri.assign(to.metinler.size(), DaxIliski::yokKod);
        for (std::size_t satir = to.kodlar.size(); satir-- > 0;)
            iliski.toSatiri[to.kodlar[satir]] = static_cast<std::uint32_t>(satir);
        iliski.grupBasi.assign(to.metinler.size() + 1, 0);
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
