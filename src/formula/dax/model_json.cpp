#include "formula/dax/model_json.h"

#include <cmath>
#include <cstdint>

#include "formula/dax/tablo.h"

namespace dengemat::dax {

namespace {

using nlohmann::json;

Hata bozuk(const std::string& yer, const std::string& beklenen) {
    return Hata{"DAX modeli okunamadı", "DAX model could not be read", yer + ": " + beklenen};
}

// The text member `ad` of an object; `yer` names the object in messages.
Sonuc<std::string> metinUyesi(const json& nesne, const char* ad, const std::string& yer) {
    const auto u = nesne.find(ad);
    if (u == nesne.end() || !u->is_string())
        return bozuk(yer + "." + ad, "metin bekleniyordu / a text was expected");
    return u->get<std::string>();
}

Sonuc<DaxDeger> hucre(const json& j, const std::string& yer) {
    if (j.is_null()) return DaxDeger::bos();
    if (j.is_boolean()) return DaxDeger::mantik(j.get<bool>());
    if (j.is_number()) return DaxDeger::sayi(j.get<double>());
    if (j.is_string()) return DaxDeger::metin(j.get<std::string>());
    return bozuk(yer,
                 "null, sayı, metin ya da mantık değeri / null, a number, a text or a boolean");
}

Sonuc<DaxTabloTanimi> tabloOku(const json& j, const std::string& yer) {
    if (!j.is_object()) return bozuk(yer, "nesne bekleniyordu / an object was expected");
    DaxTabloTanimi t;
    auto ad = metinUyesi(j, "name", yer);
    if (!ad) return ad.hata();
    t.name = std::move(*ad);
    const auto sutunlar = j.find("columns");
    if (sutunlar == j.end() || !sutunlar->is_array())
        return bozuk(yer + ".columns", "dizi bekleniyordu / an array was expected");
    for (const json& s : *sutunlar) {
        if (!s.is_string())
            return bozuk(yer + ".columns", "sütun adları metin olmalı / column names are texts");
        t.sutunlar.push_back(s.get<std::string>());
    }
    const auto satirlar = j.find("rows");
    if (satirlar == j.end()) return t;
    if (!satirlar->is_array())
        return bozuk(yer + ".rows", "dizi bekleniyordu / an array was expected");
    t.rows.reserve(satirlar->size());
    for (std::size_t r = 0; r < satirlar->size(); ++r) {
        const json& satir = (*satirlar)[r];
        const std::string satirYeri = yer + ".rows[" + std::to_string(r) + "]";
        if (!satir.is_array()) return bozuk(satirYeri, "dizi bekleniyordu / an array was expected");
        DaxSatir degerler;
        degerler.reserve(satir.size());
        for (const json& h : satir) {
            auto d = hucre(h, satirYeri);
            if (!d) return d.hata();
            degerler.push_back(std::move(*d));
        }
        t.rows.push_back(std::move(degerler));
    }
    return t;
}

Sonuc<DaxIliskiTanimi> iliskiOku(const json& j, const std::string& yer) {
    if (!j.is_object()) return bozuk(yer, "nesne bekleniyordu / an object was expected");
    DaxIliskiTanimi il;
    std::string* hedefler[] = {&il.fromTable, &il.fromColumn, &il.toTable, &il.toColumn};
    const char* adlar[] = {"fromTable", "fromColumn", "toTable", "toColumn"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto m = metinUyesi(j, adlar[i], yer);
        if (!m) return m.hata();
        *hedefler[i] = std::move(*m);
    }
    if (const auto a = j.find("active"); a != j.end()) {
        if (!a->is_boolean())
            return bozuk(yer + ".active", "mantık değeri bekleniyordu / a boolean was expected");
        il.active = a->get<bool>();
    }
    if (const auto c = j.find("crossFilter"); c != j.end()) {
        const std::string yon = c->is_string() ? c->get<std::string>() : std::string();
        if (yon == "single") {
            il.crossFilter = CaprazFiltre::tek;
        } else if (yon == "both") {
            il.crossFilter = CaprazFiltre::iki;
        } else if (yon == "none") {
            il.crossFilter = CaprazFiltre::yok;
        } else {
            return bozuk(yer + ".crossFilter", "single, both ya da none / single, both or none");
        }
    }
    return il;
}

} // namespace

Sonuc<DaxModelTanimi> daxModelTanimiOku(const json& belge) {
    if (!belge.is_object())
        return bozuk("(kök / root)", "nesne bekleniyordu / an object was expected");
    DaxModelTanimi tanim;
    const auto liste = [&](const char* ad) -> Sonuc<const json*> {
        const auto u = belge.find(ad);
        if (u == belge.end()) return static_cast<const json*>(nullptr);
        if (!u->is_array()) return bozuk(ad, "dizi bekleniyordu / an array was expected");
        return &*u;
    };
    auto tablolar = liste("tables");
    if (!tablolar) return tablolar.hata();
    if (*tablolar != nullptr)
        for (std::size_t i = 0; i < (*tablolar)->size(); ++i) {
            auto t = tabloOku((**tablolar)[i], "tables[" + std::to_string(i) + "]");
            if (!t) return t.hata();
            tanim.tables.push_back(std::move(*t));
        }
    auto iliskiler = liste("relationships");
    if (!iliskiler) return iliskiler.hata();
    if (*iliskiler != nullptr)
        for (std::size_t i = 0; i < (*iliskiler)->size(); ++i) {
            auto il = iliskiOku((**iliskiler)[i], "relationships[" + std::to_string(i) + "]");
            if (!il) return il.hata();
            tanim.relationships.push_back(std::move(*il));
        }
    auto olculer = liste("measures");
    if (!olculer) return olculer.hata();
    if (*olculer != nullptr)
        for (std::size_t i = 0; i < (*olculer)->size(); ++i) {
            const json& o = (**olculer)[i];
            const std::string yer = "measures[" + std::to_string(i) + "]";
            if (!o.is_object()) return bozuk(yer, "nesne bekleniyordu / an object was expected");
            auto ad = metinUyesi(o, "name", yer);
            if (!ad) return ad.hata();
            auto dax = metinUyesi(o, "dax", yer);
            if (!dax) return dax.hata();
            tanim.measures.emplace_back(std::move(*ad), std::move(*dax));
        }
    return tanim;
}

json daxDegerJson(const DaxDeger& deger) {
    if (deger.sayiMi()) {
        const double x = deger.sayiDegeri();
        if (!std::isfinite(x)) return nullptr;
        // Whole numbers as integers: 12, not 12.0.
        if (std::trunc(x) == x && std::fabs(x) < 9007199254740992.0)
            return static_cast<std::int64_t>(x);
        return x;
    }
    if (deger.metinMi()) return deger.metinDegeri();
    if (deger.mantikMi()) return deger.mantikDegeri();
    if (deger.tabloMu()) return static_cast<double>(deger.tabloDegeri()->satirSayisi());
    return nullptr;
}

} // namespace dengemat::dax
