/*
 * Keeps the interface store's JSON records in one encrypted key-value table. ac creates the data
 * folder, gets the database key through depoAnahtari and opens arayuz.db with sifreliAc. It then
 * ensures the kv table before building the object. Each record operation locks a mutex held
 * through a unique_ptr, so the store can be moved. sirSar and sirAc wrap a secret with the user
 * key and carry it as Base64 text that fits inside a record.
 */
#include "store/arayuz_deposu.h"
#include "base/sinirli_json.h"

#include "base/dosya.h"
#include "base/sifreleme.h"
#include "store/firma_deposu.h"

namespace dengemat {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Extra data passed to the user key alongside the database key. Secrets use a different value, and
// each sar pairs with ac on the same value.
constexpr std::string_view anahtarEkVerisi = "Dengemat/arayuz-deposu/v1";
constexpr std::string_view sirEkVerisi = "Dengemat/sir/v1";

// An existing key file is unwrapped. A database without a key file is refused rather than paired
// with a new key. Otherwise a random key is wrapped and written only if the file is still absent,
// with mode 0600. When another writer created the file first, the call repeats and reads that
// writer's key.
Sonuc<std::string> depoAnahtari(const fs::path& yol, const KullaniciAnahtari& ua,
                                bool veritabaniVar) {
    std::error_code hata;
    if (fs::exists(yol, hata)) {
        auto sarili = dosyaOku(yol);
        if (!sarili) return Hata::sistem(yol.string() + ": " + sarili.hata().metin());
        auto anahtar = ua.ac(*sarili, anahtarEkVerisi);
        if (!anahtar)
            return Hata{"anahtar çözülemedi (başka kullanıcı hesabı/bilgisayar?)",
                        "key could not be unlocked (different user account or computer?)",
                        anahtar.hata().metin()};
        return anahtar;
    }
    if (veritabaniVar)
        return Hata{"veritabanı var ama anahtarı yok", "database exists but its key is missing",
                    yol.string()};
    auto anahtar = rastgeleBayt(aesAnahtarBoyu);
    if (!anahtar) return anahtar.hata();
    auto sarili = ua.sar(*anahtar, anahtarEkVerisi);
    if (!sarili) return Hata{"anahtar koruma hatası", "protect failed", sarili.hata().metin()};
    auto olustu = dosyaYoksaOlustur(yol, *sarili, 0600);
    if (!olustu) return Hata::sistem(yol.string() + ": " + olustu.hata().metin());
    if (!*olustu) return depoAnahtari(yol, ua, veritabaniVar);
    return anahtar;
}
} // namespace

ArayuzDeposu::ArayuzDeposu(Baglanti db, KullaniciAnahtari ua)
    : kilit_(std::make_unique<std::mutex>()), db_(std::move(db)),
      kullaniciAnahtari_(std::move(ua)) {}
// The moved-from object keeps a null mutex pointer.
ArayuzDeposu::ArayuzDeposu(ArayuzDeposu&&) noexcept = default;
ArayuzDeposu::~ArayuzDeposu() = default;

Sonuc<ArayuzDeposu> ArayuzDeposu::ac(const fs::path& veriKlasoru, KullaniciAnahtari ua) {
    std::error_code hata;
    fs::create_directories(veriKlasoru, hata);
    if (hata) return Hata::sistem(veriKlasoru.string() + ": " + hata.message());
    const fs::path dbYolu = veriKlasoru / "arayuz.db";
    auto anahtar = depoAnahtari(veriKlasoru / "arayuz.anahtar", ua, fs::exists(dbYolu, hata));
    if (!anahtar) return anahtar.hata();
    auto db = sifreliAc(dbYolu, *anahtar, Baglanti::Kip::okumaYazma);
    if (!db) return db.hata();
    if (auto s = db->calistir(
            "CREATE TABLE IF NOT EXISTS kv (anahtar TEXT PRIMARY KEY, deger TEXT NOT NULL)");
        !s)
        return s.hata();
    return ArayuzDeposu(std::move(*db), std::move(ua));
}

Sonuc<std::optional<json>> ArayuzDeposu::oku(const std::string& anahtar) {
    const std::scoped_lock kilit(*kilit_);
    auto d = db_.hazirla("SELECT deger FROM kv WHERE anahtar = ?1");
    if (!d) return d.hata();
    d->bagla(1, anahtar);
    auto var = d->adim();
    if (!var) return var.hata();
    if (!*var) return std::optional<json>{};
    // Parsed with the size-bounded reader.
    auto deger = sinirliJsonCoz(d->metin(0));
    // A record that cannot be read counts as absent, like a missing one.
    if (!deger) return std::optional<json>{};
    return std::optional<json>(std::move(*deger));
}

Durum ArayuzDeposu::yaz(const std::string& anahtar, const json& deger) {
    const std::scoped_lock kilit(*kilit_);
    auto d = db_.hazirla("INSERT OR REPLACE INTO kv VALUES (?1, ?2)");
    if (!d) return d.hata();
    d->bagla(1, anahtar);
    // Invalid UTF-8 is replaced instead of throwing, so such text cannot stop a write.
    d->bagla(2, deger.dump(-1, ' ', false, json::error_handler_t::replace));
    return d->calistir();
}

Durum ArayuzDeposu::yaz(const std::vector<std::pair<std::string, json>>& kayitlar) {
    const std::scoped_lock kilit(*kilit_);
    // BEGIN IMMEDIATE takes the write lock up front. A failure at any later step, COMMIT included,
    // rolls back.
    if (auto s = db_.calistir("BEGIN IMMEDIATE"); !s) return s;
    auto isle = [&]() -> Durum {
        auto d = db_.hazirla("INSERT OR REPLACE INTO kv VALUES (?1, ?2)");
        if (!d) return d.hata();
        for (const auto& [anahtar, deger] : kayitlar) {
            // The one prepared statement is reset before it is rebound for each record.
            d->sifirla();
            d->bagla(1, anahtar);
            d->bagla(2, deger.dump(-1, ' ', false, json::error_handler_t::replace));
            if (auto s = d->calistir(); !s) return s;
        }
        return db_.calistir("COMMIT");
    };
    Durum sonuc = isle();
    if (!sonuc) (void)db_.calistir("ROLLBACK");
    return sonuc;
}

Durum ArayuzDeposu::sil(const std::string& anahtar) {
    const std::scoped_lock kilit(*kilit_);
    auto d = db_.hazirla("DELETE FROM kv WHERE anahtar = ?1");
    if (!d) return d.hata();
    d->bagla(1, anahtar);
    return d->calistir();
}

Sonuc<std::vector<std::string>> ArayuzDeposu::anahtarlar() {
    const std::scoped_lock kilit(*kilit_);
    auto d = db_.hazirla("SELECT anahtar FROM kv ORDER BY anahtar");
    if (!d) return d.hata();
    std::vector<std::string> sonuc;
    for (;;) {
        auto var = d->adim();
        if (!var) return var.hata();
        // Keys come back sorted, and an empty table gives an empty list.
        if (!*var) return sonuc;
        sonuc.push_back(d->metin(0));
    }
}

Sonuc<std::string> ArayuzDeposu::sirSar(std::string_view sir) const {
    auto sarili = kullaniciAnahtari_.sar(sir, sirEkVerisi);
    if (!sarili) return sarili.hata();
    return base64Kodla(*sarili);
}

Sonuc<std::string> ArayuzDeposu::sirAc(std::string_view sarili) const {
    const auto bayt = base64Coz(sarili);
    // Text that is not Base64 fails before the user key is tried.
    if (!bayt) return Hata::sistem("sır: not Base64");
    return kullaniciAnahtari_.ac(*bayt, sirEkVerisi);
}

} // namespace dengemat
