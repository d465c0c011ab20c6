// Turkish collation through ICU. A collator is not safe to share between
// threads while it compares, so each thread keeps its own.
#include "formula/dax/harmanlama.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace dengemat::dax {

namespace {

const icu::Collator* turkceHarmanlayici() {
    thread_local const std::unique_ptr<icu::Collator> harmanlayici = [] {
        UErrorCode durum = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("tr"), durum));
        return U_SUCCESS(durum) ? std::move(c) : nullptr;
    }();
    return harmanlayici.get();
}

} // namespace

int metinKarsilastir(std::string_view sol, std::string_view sag) {
    if (const icu::Collator* harmanlayici = turkceHarmanlayici()) {
        UErrorCode durum = U_ZERO_ERROR;
        const UCollationResult sonuc = harmanlayici->compareUTF8(
            icu::StringPiece(sol.data(), static_cast<int32_t>(sol.size())),
            icu::StringPiece(sag.data(), static_cast<int32_t>(sag.size())), durum);
        if (U_SUCCESS(durum)) return sonuc == UCOL_LESS ? -1 : sonuc == UCOL_GREATER ? 1 : 0;
    }
    return sol.compare(sag) < 0 ? -1 : sol == sag ? 0 : 1;
}

} // namespace dengemat::dax
