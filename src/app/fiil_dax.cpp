/*
 * Runs the dax verb. It takes a model either from a JSON model file or from the analysis model of
 * period files, sets an optional deadline, then evaluates exactly one scalar expression (--ifade)
 * or one table query (--sorgu). Option and model errors go through hataVer. A failing DAX text
 * exits with 1; its message goes to out as {"error": …} in JSON mode and to err otherwise. Success
 * prints a value or a table and exits with 0.
 */
#include "app/fiil_dax.h"

#include "app/fiil_model.h"
#include "app/fiil_ortak.h"
#include "base/dosya.h"
#include "base/sinirli_json.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "excel/olcu_hesapla.h"
#include "formula/dax/dax.h"
#include "formula/dax/model_json.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A model file holds whole tables: as large as a company's periods.
constexpr std::size_t enBuyukModel = 512ULL * 1024 * 1024;

// Four steps, each returning its own Hata: a read capped at enBuyukModel, a bounded JSON parse
// whose error detail gets the path prefixed, the model definition, then the model build.
Sonuc<dax::DaxModel> jsonModeliOku(const std::string& yol) {
    auto metin = normalDosyaOku(yol, enBuyukModel);
    if (!metin) return metin.hata();
    auto belge = sinirliJsonCoz(*metin);
    if (!belge) {
        const Hata& h = belge.hata();
        return Hata{h.tr, h.en, yol + (h.detay.empty() ? "" : ": " + h.detay)};
    }
    auto tanim = dax::daxModelTanimiOku(*belge);
    if (!tanim) return tanim.hata();
    auto model = dax::DaxModel::kur(std::move(*tanim));
    if (!model)
        return Hata{"DAX modeli kurulamadı", "DAX model could not be built", model.hata().metin()};
    return std::move(*model);
}

// An empty model path means the model comes from the period files; giving both sources is refused.
Sonuc<dax::DaxModel> modelOku(const DaxFiiliSecenekleri& s, std::ostream& err) {
    if (!s.model.empty()) {
        if (!s.dosyalar.empty())
            return Hata{"--model ile dönem dosyası birlikte verilmez",
                        "--model and period files do not go together", ""};
        return jsonModeliOku(s.model);
    }
    const auto model = analizModeliOku(s.dosyalar, s.dil, {}, s.json, err);
    if (!model) return model.hata();
    return daxModeli(*model);
}

// A value as a table cell or a line of its own.
std::string duzMetin(const dax::DaxDeger& deger) {
    // An empty value prints as nothing, so it leaves a blank cell or an empty line.
    return deger.bosMu() ? std::string() : dax::metne(deger);
}

} // namespace

int fiilDax(const DaxFiiliSecenekleri& s, std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        // Equal has_value results mean both or neither were given; each case is refused.
        if (s.ifade.has_value() == s.sorgu.has_value())
            return hataVer(err, Hata{"--ifade ya da --sorgu verilmeli (ikisi birden değil)",
                                     "Give --ifade or --sorgu (not both)", ""});
        dax::DaxButce butce;
        if (s.sure) {
            // !(x > 0) also catches NaN, and isfinite catches infinity. The limit is capped at 1e6
            // seconds so that converting it to a steady_clock duration stays in range. Without
            // --sure the budget is left default-constructed.
            if (!(*s.sure > 0) || !std::isfinite(*s.sure))
                return hataVer(err, Hata{"Süre pozitif bir sayı olmalı",
                                         "The time limit must be a positive number",
                                         std::to_string(*s.sure)});
            butce.sonAn = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(std::min(*s.sure, 1e6)));
        }
        const auto model = modelOku(s, err);
        if (!model) return hataVer(err, model.hata());

        if (s.ifade) {
            const dax::DaxSkalerSonuc sonuc = dax::evalDax(*s.ifade, *model, butce);
            if (s.json) {
                out << jsonYaz(sonuc.error ? json{{"error", *sonuc.error}}
                                           : json{{"value", dax::daxDegerJson(sonuc.value)}})
                    << '\n';
            } else if (sonuc.error) {
                err << *sonuc.error << '\n';
            } else {
                out << duzMetin(sonuc.value) << '\n';
            }
            // Even in JSON mode, a failed expression exits with 1 after its error object is
            // printed.
            return sonuc.error ? 1 : 0;
        }
        const dax::DaxTabloSonuc sonuc = dax::evalDaxTable(*s.sorgu, *model, butce);
        if (sonuc.error) {
            if (s.json) {
                out << jsonYaz(json{{"error", *sonuc.error}}) << '\n';
            } else {
                err << *sonuc.error << '\n';
            }
            return 1;
        }
        if (s.json) {
            json satirlar = json::array();
            for (const dax::DaxSatir& satir : sonuc.rows) {
                json hucreler = json::array();
                for (const dax::DaxDeger& d : satir)
                    hucreler.push_back(dax::daxDegerJson(d));
                satirlar.push_back(std::move(hucreler));
            }
            out << jsonYaz(json{{"columns", sonuc.columns}, {"rows", std::move(satirlar)}}) << '\n';
            return 0;
        }
        // Plain table: column names joined by tabs on the first line, then one tab-separated line
        // per row.
        for (std::size_t i = 0; i < sonuc.columns.size(); ++i)
            out << (i == 0 ? "" : "\t") << sonuc.columns[i];
        out << '\n';
        for (const dax::DaxSatir& satir : sonuc.rows) {
            for (std::size_t i = 0; i < satir.size(); ++i)
                out << (i == 0 ? "" : "\t") << duzMetin(satir[i]);
            out << '\n';
        }
        return 0;
    });
}

} // namespace dengemat
