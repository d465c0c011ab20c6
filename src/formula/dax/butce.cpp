// Budget checks of one evaluation.
#include "formula/dax/butce.h"

#include "formula/dax/dax_hatasi.h"

namespace dengemat::dax {

// The limit itself is allowed: with enCokSatir at 10,000,000, a table of exactly that many rows
// passes and one more row throws with butceBitti set.
void ButceSayaci::satirlar(std::size_t sayi) const {
    if (sayi > butce_.enCokSatir)
        butceHatasi("DAX: ara tablo çok büyük (" + std::to_string(sayi) + " satır, sınır " +
                    std::to_string(butce_.enCokSatir) + ")");
}

void ButceSayaci::denetle() const {
    // A null flag means nothing can cancel the evaluation. Cancellation is checked before the
    // clock, so a cancelled evaluation reports cancellation even when it is also past its
    // deadline.
    if (butce_.iptal != nullptr && butce_.iptal->load(std::memory_order_relaxed))
        butceHatasi("DAX: hesaplama iptal edildi");
    // With the default sonAn of time_point::max, this never fires.
    if (std::chrono::steady_clock::now() > butce_.sonAn) butceHatasi("DAX: hesaplama süresi doldu");
}

} // namespace dengemat::dax
