/*
 * Turns a company's data into a file and back. The data is wrapped in a JSON document with format,
 * version and company fields, then gzip-compressed. When a lock is given, it is also encrypted
 * with AES-GCM under a PBKDF2-SHA256 key derived from the password and salt. Reading walks the
 * same path in reverse: decryption when the magic prefix is present, gunzip with a size cap, and
 * bounded JSON parsing. It then checks the format name, the veri object with its donemler array
 * and the version before converting the data. Failures come back as Hata values carrying Turkish
 * and English text.
 */
#include "workspace/firma_dosyasi.h"
#include "base/sinirli_json.h"

#include "base/sifreleme.h"
#include "formats/gzip.h"
#include "workspace/kayitlar_json.h"
#include "workspace/parola.h"

namespace dengemat {
namespace {

using nlohmann::json;

constexpr std::string_view sihir = "DGMK1";
// Locked header: 5 magic bytes, a 4-byte iteration count, a 16-byte salt and 12 IV bytes, followed
// by the ciphertext.
constexpr size_t baslikBoyu = 5 + 4 + 16 + 12;

// Ceiling on the JSON inside a company file: some two million trial-balance
// rows; a real one is far smaller, and a small file that unpacks to more
// (a gzip bomb) stops here, within memory.
constexpr size_t azamiBelge = size_t{256} << 20;

const Hata kilitliDegil{"Dosya parolayla kilitli değil", "File is not password-locked", ""};
const Hata bozuk{"Dosya bozuk", "File is damaged", ""};
const Hata parolaYanlis{"Parola yanlış ya da dosya bozulmuş",
                        "Wrong password or the file is damaged", ""};
const Hata bicimDisi{"Dosya Dengemat biçiminde değil", "Not a Dengemat file", ""};

} // namespace

bool parolaKilitliMi(std::string_view bayt) {
    // The magic alone, with nothing after it, does not count as locked.
    return bayt.size() > sihir.size() && bayt.substr(0, sihir.size()) == sihir;
}

Sonuc<std::string> parolaylaKilitle(std::string_view bayt, const KilitGirdisi& kilit,
                                    std::uint32_t tekrar) {
    if (const auto kural = parolaKuraliDenetle(kilit.parola)) return Hata{kural->tr, kural->en, ""};
    // The reader takes the salt and IV at fixed offsets, so any other size would make the file
    // unreadable.
    if (kilit.tuz.size() != 16 || kilit.iv.size() != gcmIvBoyu)
        return Hata::sistem("kilit: salt or IV size");
    auto anahtar = pbkdf2Sha256(kilit.parola, kilit.tuz, tekrar, aesAnahtarBoyu);
    if (!anahtar) return anahtar.hata();
    auto sifreli = aesGcmSifrele(*anahtar, kilit.iv, {}, bayt);
    if (!sifreli) return sifreli.hata();
    std::string cikti(sihir);
    // The iteration count is stored big-endian: 600000 (0x000927C0) becomes bytes 00 09 27 C0.
    for (int kaydir = 24; kaydir >= 0; kaydir -= 8)
        cikti.push_back(static_cast<char>((tekrar >> kaydir) & 0xFF));
    cikti += kilit.tuz;
    cikti += kilit.iv;
    cikti += *sifreli;
    return cikti;
}

Sonuc<std::string> parolaKilidiAc(std::string_view bayt, std::string_view parola) {
    if (!parolaKilitliMi(bayt)) return kilitliDegil;
    // Too short to hold a header and a tag: damaged, before any key work.
    if (bayt.size() < baslikBoyu + gcmEtiketBoyu) return bozuk;
    std::uint32_t tekrar = 0;
    for (size_t i = 0; i < 4; ++i)
        tekrar = (tekrar << 8) | static_cast<unsigned char>(bayt[sihir.size() + i]);
    // A count outside 1000..10,000,000 is treated as damage before any key derivation, bounding
    // the work a damaged header can cause.
    if (tekrar < 1000 || tekrar > 10'000'000) return bozuk;
    const std::string_view tuz = bayt.substr(9, 16);
    const std::string_view iv = bayt.substr(25, gcmIvBoyu);
    auto anahtar = pbkdf2Sha256(parola, tuz, tekrar, aesAnahtarBoyu);
    // Key and decryption failures share one message, since a failed authentication tag cannot tell
    // a wrong password from damaged bytes.
    if (!anahtar) return parolaYanlis;
    auto acik = aesGcmCoz(*anahtar, iv, {}, bayt.substr(baslikBoyu));
    if (!acik) return parolaYanlis;
    return acik;
}

Sonuc<std::string> firmaDosyasiUret(const FirmaKunyesi& firma, const FirmaVerisi& veri,
                                    std::string_view kayitZamani,
                                    const std::optional<KilitGirdisi>& kilit) {
    const json belge = {{"bicim", "dengemat"},
                        {"surum", 1},
                        {"urun", "Dengemat"},
                        {"kayit", kayitZamani},
                        {"firma", {{"ad", firma.ad}, {"vkn", firma.vkn}}},
                        {"veri", firmaVerisiJsona(veri)}};
    // Compact output; invalid UTF-8 in strings is replaced rather than making the dump throw.
    auto sikistirilmis = gzipSikistir(belge.dump(-1, ' ', false, json::error_handler_t::replace));
    if (!sikistirilmis) return sikistirilmis.hata();
    if (!kilit) return sikistirilmis;
    // Encryption wraps the gzip stream, so reading must decrypt before unpacking.
    return parolaylaKilitle(*sikistirilmis, *kilit);
}

Sonuc<OkunanFirmaDosyasi> firmaDosyasiOku(std::string_view bayt,
                                          const std::optional<std::string>& parola) {
    std::string acik;
    if (parolaKilitliMi(bayt)) {
        if (!parola) return Hata{"Dosya parolayla kilitli", "File is password-locked", ""};
        auto cozulen = parolaKilidiAc(bayt, *parola);
        if (!cozulen) return cozulen.hata();
        acik = std::move(*cozulen);
    } else {
        acik = std::string(bayt);
    }
    // Plain, uncompressed JSON is also accepted.
    if (gzipMi(acik)) {
        auto cikan = gzipAc(acik, azamiBelge);
        if (!cikan) return bicimDisi.ile(cikan.hata().metin());
        acik = std::move(*cikan);
    }
    // Bounded: a document nested thousands deep would overflow the stack
    // when its tree is later copied or printed.
    const auto okunan = sinirliJsonCoz(acik);
    if (!okunan) return bicimDisi.ile(okunan.hata().metin());
    const json& belge = *okunan;
    if (!belge.is_object()) return bicimDisi;
    const auto bicim = belge.find("bicim");
    if (bicim == belge.end() || (*bicim != "dengemat" && *bicim != "falvimora")) return bicimDisi;
    const auto veri = belge.find("veri");
    if (veri == belge.end() || !veri->is_object() || !veri->contains("donemler") ||
        !(*veri)["donemler"].is_array())
        return bicimDisi;
    // Only a numeric version above 1 is refused; a missing or non-numeric one is read as current.
    if (const auto surum = belge.find("surum");
        surum != belge.end() && surum->is_number() && surum->get<double>() > 1)
        return Hata{"Dosya daha yeni bir sürümle kaydedilmiş", "File saved by a newer version", ""};

    auto firmaVerisi = firmaVerisiJsondan(*veri);
    if (!firmaVerisi) return bicimDisi.ile(firmaVerisi.hata().metin());
    OkunanFirmaDosyasi sonuc;
    sonuc.veri = std::move(*firmaVerisi);
    // Company name, tax number and save time are optional: absent or non-string values leave the
    // defaults.
    if (const auto f = belge.find("firma"); f != belge.end() && f->is_object()) {
        if (const auto ad = f->find("ad"); ad != f->end() && ad->is_string())
            sonuc.firma.ad = ad->get<std::string>();
        if (const auto vkn = f->find("vkn"); vkn != f->end() && vkn->is_string())
            sonuc.firma.vkn = vkn->get<std::string>();
    }
    if (const auto k = belge.find("kayit"); k != belge.end() && k->is_string())
        sonuc.kayit = k->get<std::string>();
    return sonuc;
}

} // namespace dengemat
