// Column dictionaries: keys without texts, codes in an open-addressing table.
#include "formula/dax/sozluk.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "base/sayi_metni.h"

namespace dengemat::dax {

namespace {

// Folds -0 into +0 and every NaN into one quiet NaN, so numbers whose text forms are equal end up
// with equal bits.
std::uint64_t sayiBitleri(double x) {
    if (x == 0.0) x = 0.0; // -0 writes as "0"
    if (std::isnan(x)) x = std::numeric_limits<double>::quiet_NaN();
    return std::bit_cast<std::uint64_t>(x);
}

// Spreads the input over all 64 bits, so both the low bits that pick a slot and the high 32 bits
// kept as a tag depend on the whole key.
std::uint64_t karistir(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A number key and a text key never match.
bool esit(const SozlukAnahtari& a, const SozlukAnahtari& b) {
    if (a.sayiMi != b.sayiMi) return false;
    return a.sayiMi ? a.bitler == b.bitler : a.metin == b.metin;
}

// The number whose text form the text is exactly, if any.
std::optional<double> sayiBicimi(std::string_view metin) {
    // The first-character check rejects most texts cheaply. The parse must consume the whole text,
    // and the text must be exactly the number's text form. So a text that parses but is written
    // differently from that form stays a text key.
    if (metin.empty()) return std::nullopt;
    const char ilk = metin[0];
    if (!(ilk >= '0' && ilk <= '9') && ilk != '-' && ilk != 'N' && ilk != 'I') return std::nullopt;
    double x = 0;
    const char* son = metin.data() + metin.size();
    const auto [ptr, hata] = std::from_chars(metin.data(), son, x);
    if (hata != std::errc() || ptr != son) return std::nullopt;
    if (sayiMetni(x) != metin) return std::nullopt;
    return x;
}

// An empty text takes the blank key, so "" and blank share a code.
SozlukAnahtari metinAnahtari(std::string_view metin) {
    if (metin.empty()) return {false, 0, bosAnahtar};
    if (const auto x = sayiBicimi(metin)) return {true, sayiBitleri(*x), {}};
    return {false, 0, metin};
}

} // namespace

// Both kinds go through karistir, so the high half is usable as a probe tag.
std::uint64_t sozlukOzeti(const SozlukAnahtari& a) {
    return a.sayiMi ? karistir(a.bitler) : karistir(std::hash<std::string_view>{}(a.metin) ^ 1U);
}

SozlukAnahtari sozlukAnahtari(const DaxDeger& deger) {
    if (deger.sayiMi()) return {true, sayiBitleri(deger.sayiDegeri()), {}};
    if (deger.metinMi()) return metinAnahtari(deger.metinDegeri());
    if (deger.mantikMi()) return {false, 0, deger.mantikDegeri() ? "TRUE" : "FALSE"};
    return {false, 0, bosAnahtar};
}

// A code's text is the span between its own start and the next one. Number codes append nothing,
// so for texts "ab" then a number, metinBasi_ is {0,2,2} and code 1's empty span 2..2 means a
// number.
SozlukAnahtari SutunSozlugu::anahtari(std::uint32_t kod) const {
    const std::uint32_t bas = metinBasi_[kod];
    const std::uint32_t son = metinBasi_[kod + 1];
    if (bas == son) return {true, sayiBitleri_[kod], {}};
    return {false, 0, std::string_view(metinAlani_).substr(bas, son - bas)};
}

// Linear probing from the hash's low bits; the size is a power of two. The loop ends because ekle
// keeps the table at most half full. Gives the slot holding an equal key, or the first empty slot.
std::size_t SutunSozlugu::yuvasi(const SozlukAnahtari& anahtar, std::uint64_t ozet) const {
    const std::size_t maske = yuvalar_.size() - 1;
    const std::uint64_t etiket = ozet >> 32;
    for (std::size_t yer = ozet & maske;; yer = (yer + 1) & maske) {
        const std::uint64_t yuva = yuvalar_[yer];
        if (yuva == bosYuva) return yer;
        if ((yuva >> 32) == etiket && esit(anahtari(static_cast<std::uint32_t>(yuva)), anahtar))
            return yer;
    }
}

// Rebuilds every slot from the stored keys, recomputing each hash and its tag.
void SutunSozlugu::buyut() {
    yuvalar_.assign(std::max<std::size_t>(16, yuvalar_.size() * 2), bosYuva);
    for (std::uint32_t kod = 0; kod < kodSayisi(); ++kod) {
        const SozlukAnahtari anahtar = anahtari(kod);
        const std::uint64_t o = sozlukOzeti(anahtar);
        yuvalar_[yuvasi(anahtar, o)] = (o & 0xFFFFFFFF00000000ULL) | kod;
    }
}

void SutunSozlugu::onceGetir(std::uint64_t ozet) const {
    if (!yuvalar_.empty()) __builtin_prefetch(&yuvalar_[ozet & (yuvalar_.size() - 1)]);
}

std::uint32_t SutunSozlugu::ekle(const SozlukAnahtari& anahtar, std::uint64_t ozet) {
    // With 16 slots and 8 codes, (8+1)*2 = 18 > 16, so the 9th code first grows the table to 32.
    if ((kodSayisi() + 1) * 2 > yuvalar_.size()) buyut();
    const std::size_t yer = yuvasi(anahtar, ozet);
    // A filled slot here can only hold the equal key.
    if (yuvalar_[yer] != bosYuva) return static_cast<std::uint32_t>(yuvalar_[yer]);
    const auto kod = static_cast<std::uint32_t>(kodSayisi());
    sayiBitleri_.push_back(anahtar.bitler);
    metinAlani_.append(anahtar.metin);
    metinBasi_.push_back(static_cast<std::uint32_t>(metinAlani_.size()));
    yuvalar_[yer] = (ozet & 0xFFFFFFFF00000000ULL) | kod;
    return kod;
}

void SutunSozlugu::sikistir() {
    kodlar.shrink_to_fit();
    sayiBitleri_.shrink_to_fit();
    metinBasi_.shrink_to_fit();
    metinAlani_.shrink_to_fit();
}

// Before the first ekle there are no slots, and yuvasi's mask would underflow.
std::optional<std::uint32_t> SutunSozlugu::kodu(const SozlukAnahtari& anahtar) const {
    if (yuvalar_.empty()) return std::nullopt;
    const std::uint64_t yuva = yuvalar_[yuvasi(anahtar, sozlukOzeti(anahtar))];
    if (yuva == bosYuva) return std::nullopt;
    return static_cast<std::uint32_t>(yuva);
}

std::optional<std::uint32_t> SutunSozlugu::kodu(const std::string& metin) const {
    // A text form is never "": blank's is "∅".
    if (metin.empty()) return std::nullopt;
    return kodu(metinAnahtari(metin));
}

} // namespace dengemat::dax
