/*
 * Compresses and decompresses whole in-memory buffers in the gzip format through zlib. Compression
 * is one deflate call into a buffer sized by deflateBound. Decompression goes through `ac`, which
 * inflates into a fixed chunk and hands each chunk to a callback. gzipAc runs it twice over the
 * same input: the first pass only counts bytes against the limit, and the second appends them into
 * a string reserved to that count.
 */
#include "formats/gzip.h"

#include <zlib.h>

namespace dengemat {
namespace {

// deflate/inflate with a gzip wrapper.
constexpr int gzipPencere = 15 + 16;
// Each inflate call writes at most this many bytes (64 KiB) before the callback receives them.
constexpr std::size_t parcaBoyu = 1 << 16;

Hata zlibHatasi(const z_stream& akis, int kod) {
    // Uses zlib's own message on the stream when it set one, otherwise zError's text for the
    // return code.
    return Hata::sistem(std::string("gzip: ") + (akis.msg != nullptr ? akis.msg : zError(kod)));
}

} // namespace

// Checks only the two gzip magic bytes and does not inflate anything.
bool gzipMi(std::string_view bayt) {
    return bayt.size() >= 2 && static_cast<unsigned char>(bayt[0]) == 0x1F &&
           static_cast<unsigned char>(bayt[1]) == 0x8B;
}

Sonuc<std::string> gzipSikistir(std::string_view veri) {
    z_stream akis{};
    if (deflateInit2(&akis, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipPencere, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return Hata::sistem("gzip: init");
    std::string cikti;
    // deflateBound gives the worst-case output size for this input, so a single Z_FINISH call is
    // expected to finish; any result other than Z_STREAM_END is reported as an error.
    cikti.resize(deflateBound(&akis, static_cast<uLong>(veri.size())));
    akis.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    akis.avail_in = static_cast<uInt>(veri.size());
    akis.next_out = reinterpret_cast<Bytef*>(cikti.data());
    akis.avail_out = static_cast<uInt>(cikti.size());
    const int kod = deflate(&akis, Z_FINISH);
    if (kod != Z_STREAM_END) {
        Hata h = zlibHatasi(akis, kod);
        deflateEnd(&akis);
        return h;
    }
    // Shrinks the buffer to the bytes actually written.
    cikti.resize(akis.total_out);
    deflateEnd(&akis);
    return cikti;
}

namespace {

// One inflate of the whole stream, each piece handed to `parcaGeldi`;
// stops with an error once more than `sinir` bytes came out.
template <typename ParcaGeldi>
Durum ac(std::string_view veri, std::size_t sinir, ParcaGeldi&& parcaGeldi) {
    z_stream akis{};
    if (inflateInit2(&akis, gzipPencere) != Z_OK) return Hata::sistem("gzip: init");
    akis.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    akis.avail_in = static_cast<uInt>(veri.size());
    char parca[parcaBoyu];
    std::size_t toplam = 0;
    int kod = Z_OK;
    while (kod != Z_STREAM_END) {
        akis.next_out = reinterpret_cast<Bytef*>(parca);
        akis.avail_out = parcaBoyu;
        kod = inflate(&akis, Z_NO_FLUSH);
        if (kod != Z_OK && kod != Z_STREAM_END) {
            // With a fresh output chunk, Z_BUF_ERROR means no progress was possible, which here
            // means the input ended before the stream did.
            Hata h =
                kod == Z_BUF_ERROR ? Hata::sistem("gzip: truncated data") : zlibHatasi(akis, kod);
            inflateEnd(&akis);
            return h;
        }
        const std::size_t uretilen = parcaBoyu - akis.avail_out;
        // Compared as `sinir - toplam` rather than by adding, since toplam never passes sinir and
        // the subtraction therefore cannot wrap.
        if (uretilen > sinir - toplam) {
            inflateEnd(&akis);
            return Hata::sistem("gzip: output larger than " + std::to_string(sinir) + " bytes");
        }
        toplam += uretilen;
        parcaGeldi(std::string_view(parca, uretilen));
    }
    // Input left after the end of the gzip stream, such as a second concatenated member, is
    // rejected rather than ignored.
    const bool artik = akis.avail_in != 0;
    inflateEnd(&akis);
    if (artik) return Hata::sistem("gzip: trailing data");
    return basarili();
}

} // namespace

Sonuc<std::string> gzipAc(std::string_view veri, std::size_t sinir) {
    // Measured first, then unpacked into a buffer of that size: growing
    // one by doubling would hold half again the limit at the last step.
    std::size_t boyut = 0;
    // The first pass only sums sizes, so an oversized or damaged stream fails before any output
    // memory is taken.
    if (Durum d = ac(veri, sinir, [&](std::string_view p) { boyut += p.size(); }); !d)
        return d.hata();
    std::string cikti;
    cikti.reserve(boyut);
    if (Durum d = ac(veri, sinir, [&](std::string_view p) { cikti.append(p); }); !d)
        return d.hata();
    return cikti;
}

} // namespace dengemat
