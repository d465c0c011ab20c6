// The analysis model: three tables built from a company's periods (trial-
// balance rows, accounts, periods), their two relationships and the measure
// catalog over them. The workbook's data model, the live endpoint and the
// model screen all read this one model, in one language at a time.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/hata.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

enum class SutunTuru { metin, ondalik, tamsayi, tarih };

// A cell: none, a number, or a text (a date is its ISO text).
using ModelHucresi = std::variant<std::monostate, double, std::string>;

struct ModelSutunu {
    std::string ad;
    SutunTuru tur;

    bool operator==(const ModelSutunu&) const = default;
};

struct ModelTablosu {
    std::string ad;
    std::vector<ModelSutunu> sutunlar;
    std::vector<std::vector<ModelHucresi>> satirlar; // each as long as sutunlar

    bool operator==(const ModelTablosu&) const = default;
};

// kaynak on the many side, hedef on the one side: {table, column}.
struct ModelIliskisi {
    std::string kaynakTablo;
    std::string kaynakSutun;
    std::string hedefTablo;
    std::string hedefSutun;

    bool operator==(const ModelIliskisi&) const = default;
};

enum class OlcuBicimi { genel, tam, ondalik, para, yuzde };
enum class OlcuKategorisi { temel, bilanco, gelir, oran, karsilastirma };

struct Olcu {
    std::string id; // stable across languages
    OlcuKategorisi kategori;
    std::string tablo; // the table that hosts it
    std::string ad;    // in the model language
    std::string dax;   // lines joined by "\n"
    OlcuBicimi bicim;
    IkiDilliMetin aciklama;

    bool operator==(const Olcu&) const = default;
};

struct AnalizModeli {
    Dil dil = Dil::tr;
    std::vector<ModelTablosu> tablolar; // Mizan, Hesap, Donem, then added tables
    std::vector<ModelIliskisi> iliskiler;
    std::vector<Donem> donemler; // in donemSirala order
    std::vector<Olcu> olculer;
};

// The three base tables and their relationships (no measures). Periods are
// ordered with donemSirala and their rows resolved with mizanCoz.
[[nodiscard]] AnalizModeli modelTablolariKur(const std::vector<Donem>& donemler, Dil dil);

// The base tables and the catalog. Periods whose names are equal once
// trimmed and case-folded would merge in every period filter: refused,
// naming them.
[[nodiscard]] Sonuc<AnalizModeli> modelKur(const std::vector<Donem>& donemler, Dil dil);

} // namespace dengemat
