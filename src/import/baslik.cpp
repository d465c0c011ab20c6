// Header row search and header signatures.
#include "import/baslik.h"

#include <algorithm>
#include <unordered_map>

#include "import/desenler.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

constexpr std::size_t kBaslikAramaSatiri = 40;
constexpr double kBaslikBenzerligi = 0.75;

bool esAnlamaBenziyor(const std::string& normal, const AlanSemasi& sema) {
    for (const AlanTanimi& alan : sema.alanlar)
        for (const std::string& esAnlam : alan.esAnlamlar)
            if (metinBenzerligi(normal, esAnlam) >= kBaslikBenzerligi) return true;
    return false;
}

} // namespace

int baslikSatiriBul(std::span<const HucreSatiri> satirlar, const AlanSemasi& sema) {
    int enIyiSatir = -1;
    std::size_t enIyiSayi = 1; // a header needs at least two matching cells
    const std::size_t bakilan = std::min(satirlar.size(), kBaslikAramaSatiri);
    // Comparing a cell with every synonym is the costly part, and title and
    // header cells repeat ("Borç", "Alacak", blanks), so each text is
    // judged once.
    std::unordered_map<std::string, bool> bilinen;
    for (std::size_t satirNo = 0; satirNo < bakilan; ++satirNo) {
        std::vector<std::string> normaller;
        for (const HucreDegeri& hucre : satirlar[satirNo]) {
            std::string normal = baslikNormal(hucreMetni(hucre));
            if (!normal.empty()) normaller.push_back(std::move(normal));
        }
        if (normaller.size() < 2) continue;
        const auto sayi = static_cast<std::size_t>(
            std::ranges::count_if(normaller, [&](const std::string& normal) {
                const auto [yer, yeni] = bilinen.try_emplace(normal, false);
                if (yeni) yer->second = esAnlamaBenziyor(normal, sema);
                return yer->second;
            }));
        if (sayi > enIyiSayi) {
            enIyiSayi = sayi;
            enIyiSatir = static_cast<int>(satirNo);
        }
    }
    return enIyiSatir;
}

std::string baslikImzasi(const HucreSatiri& baslik) {
    std::string imza;
    for (const HucreDegeri& hucre : baslik) {
        const std::string normal = baslikNormal(hucreMetni(hucre));
        if (normal.empty()) continue;
        if (!imza.empty()) imza += '|';
        imza += normal;
    }
    return imza;
}

} // namespace dengemat
