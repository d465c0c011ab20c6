/*
 * Keeps each company in its own SQLCipher database, firmalar/<id>.db, with a random key wrapped by
 * the user key in <id>.anahtar. A document is split on write: each period goes to donem, its
 * trial-balance rows to mizan_satiri, and the rest to meta 'veri'. oku joins them back. Open
 * connections are cached per id in acik_ under kilit_. sil moves files into silinenler with a time
 * suffix, and geriGetir moves them back, renaming when the id is taken. disktekiFirmalar lists
 * both folders and tries each file.
 */
#include "store/firma_deposu.h"
#include "base/sinirli_json.h"

#include "base/dosya.h"
#include "base/sifreleme.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace dengemat {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* semaToplu =
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE IF NOT EXISTS meta (anahtar TEXT PRIMARY KEY, deger TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS donem (id TEXT PRIMARY KEY, sira INTEGER NOT NULL, ad TEXT NOT "
    "NULL, bitis TEXT NOT NULL, ay INTEGER NOT NULL, demo INTEGER NOT NULL DEFAULT 0, json TEXT "
    "NOT NULL);"
    "CREATE TABLE IF NOT EXISTS mizan_satiri (donem_id TEXT NOT NULL REFERENCES donem(id) ON "
    "DELETE CASCADE, sira INTEGER NOT NULL, kod TEXT NOT NULL, ad TEXT NOT NULL, borc REAL, "
    "alacak REAL, bakiye REAL NOT NULL, PRIMARY KEY (donem_id, sira)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS mizan_kod ON mizan_satiri(donem_id, kod);";

const Hata acilamadi{"veritabanı açılamadı (anahtar yanlış ya da dosya bozuk)",
                     "cannot open database (wrong key or damaged file)", ""};

std::string onaltilik(std::string_view bayt) {
    // Lowercase hex, two characters per byte; byte 0xA5 gives "a5".
    static constexpr char rakam[] = "0123456789abcdef";
    std::string s;
    for (const char c : bayt) {
        s.push_back(rakam[static_cast<unsigned char>(c) >> 4]);
        s.push_back(rakam[static_cast<unsigned char>(c) & 0xF]);
    }
    return s;
}

Hata kimlikHatasi(std::string_view id) {
    return Hata{"geçersiz firma kimliği", "invalid company id", std::string(id), true};
}

// JSON text for storage; broken UTF-8 from a file must not abort a write.
std::string jsonMetni(const json& deger) {
    return deger.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string metinUyesi(const json& nesne, const char* ad) {
    // A missing or non-string member reads as an empty string.
    const auto u = nesne.find(ad);
    return u != nesne.end() && u->is_string() ? u->get<std::string>() : std::string();
}

std::optional<double> sayiUyesi(const json& nesne, const char* ad) {
    const auto u = nesne.find(ad);
    if (u == nesne.end() || !u->is_number()) return std::nullopt;
    return u->get<double>();
}

// Months to an integer: truncation towards zero, saturating; 12 when absent.
std::int64_t ayDegeri(const json& donem) {
    const auto u = donem.find("ay");
    // Examples: 6.9 gives 6, -2.5 gives -2, NaN gives 0, and 1e30 gives INT64_MAX. An unsigned
    // value above INT64_MAX saturates as well. The bound 9.2233720368547758e18 is 2^63, the first
    // double outside int64.
    if (u == donem.end() || !u->is_number()) return 12;
    if (u->is_number_integer()) return u->get<std::int64_t>();
    if (u->is_number_unsigned()) {
        const auto d = u->get<std::uint64_t>();
        return d > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(d);
    }
    const double d = u->get<double>();
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(d));
}

// Seconds since 1970 of a file's last change; 0 for earlier times.
std::int64_t degismeSaniyesi(const fs::path& yol) {
    std::error_code hata;
    const auto zaman = fs::last_write_time(yol, hata);
    // An unreadable time also gives 0.
    if (hata) return 0;
    const auto sistem = std::chrono::file_clock::to_sys(zaman);
    const auto saniye =
        std::chrono::duration_cast<std::chrono::seconds>(sistem.time_since_epoch()).count();
    return std::max<std::int64_t>(saniye, 0);
}

Durum semaKur(Baglanti& db) {
    if (auto s = db.calistir(semaToplu); !s) return s;
    // OR IGNORE keeps any version already stored, so reopening a file never rewrites it.
    auto ekle = db.hazirla("INSERT OR IGNORE INTO meta VALUES ('sema_surum', ?1)");
    if (!ekle) return ekle.hata();
    ekle->bagla(1, std::string_view("1"));
    return ekle->calistir();
}

// A version text that reads as a whole number above 1 is from a newer program.
bool dahaYeniSurum(const std::string& surum) {
    // Examples: "2", "+3" and "10" are newer. "1", "01", "000", "-5", "" and "1.5" are not.
    size_t i = 0;
    if (i < surum.size() && (surum[i] == '+' || surum[i] == '-')) ++i;
    if (i == surum.size()) return false;
    for (size_t k = i; k < surum.size(); ++k)
        if (surum[k] < '0' || surum[k] > '9') return false;
    if (surum[0] == '-') return false;
    const std::string rakamlar = surum.substr(i);
    const auto ilk = rakamlar.find_first_not_of('0');
    if (ilk == std::string::npos) return false;
    return rakamlar.size() - ilk > 1 || rakamlar[ilk] > '1';
}

Durum surumDenetle(Baglanti& db) {
    auto surum = db.tekMetin("SELECT deger FROM meta WHERE anahtar = 'sema_surum'");
    // A missing version, or a failed query, counts as current.
    if (surum && *surum && dahaYeniSurum(**surum))
        return Hata{"dosya daha yeni bir Dengemat sürümüyle yazılmış",
                    "file written by a newer Dengemat", ""};
    return basarili();
}

// The document without its periods, and the time of the change.
Durum ustBilgiyiYaz(Baglanti& b, const json& ust) {
    auto meta = b.hazirla("INSERT OR REPLACE INTO meta VALUES ('veri', ?1)");
    if (!meta) return meta.hata();
    meta->bagla(1, jsonMetni(ust));
    if (auto s = meta->calistir(); !s) return s;
    // The change time comes from SQLite's datetime('now'), in UTC.
    return b.calistir("INSERT OR REPLACE INTO meta VALUES ('degisme', datetime('now'))");
}

// Runs `isle` in one write transaction: all of it is stored, or nothing.
template <typename Is> Durum islemIcinde(Baglanti& b, Is&& isle) {
    if (auto s = b.calistir("BEGIN IMMEDIATE"); !s) return s;
    if (auto sonuc = isle(); !sonuc) {
        (void)b.calistir("ROLLBACK");
        return sonuc;
    }
    // A failed COMMIT is also rolled back, so the transaction never stays open.
    if (auto s = b.calistir("COMMIT"); !s) {
        (void)b.calistir("ROLLBACK");
        return s;
    }
    return basarili();
}

// A journal left by a killed write must be rolled back before the store can
// be read, and only a writing connection may do that; otherwise the listing
// reads without the right to change anything.
Baglanti::Kip kurtarmaKipi(const fs::path& db) {
    std::error_code hata;
    const fs::path gunluk = fs::path(db.string() + "-journal");
    // An error while checking for the journal counts as no journal, and the file is opened
    // read-only.
    return fs::exists(gunluk, hata) ? Baglanti::Kip::okumaYazma : Baglanti::Kip::yalnizOkuma;
}

} // namespace

// Ids are 1 to 64 ASCII letters, digits, '-' or '_'. No separator or dot can appear, so an id is
// used directly in file names.
bool gecerliFirmaKimligi(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

json FirmaDosyasiGirdisi::json() const {
    return {{"id", id},
            {"dosya", dosya},
            {"boyut", boyut},
            {"degisme", degisme},
            {"silinmis", silinmis},
            {"acilabilir", acilabilir},
            {"donem_sayisi", donemler.size()},
            {"donemler", donemler},
            {"not", not_ ? nlohmann::json(*not_) : nlohmann::json(nullptr)}};
}

Sonuc<Baglanti> sifreliAc(const fs::path& yol, std::string_view anahtar, Baglanti::Kip kip) {
    auto api = sqlcipherApi();
    if (!api) return api.hata();
    auto db = Baglanti::ac(**api, yol.string(), kip);
    // acilamadi.ile keeps the shared message and adds the cause as detail.
    if (!db) return acilamadi.ile(db.hata().metin());
    // A raw key, so SQLCipher uses these bytes as they are.
    if (auto k = db->calistir("PRAGMA key = \"x'" + onaltilik(anahtar) + "'\";"); !k)
        return acilamadi.ile(k.hata().metin());
    // The key is checked only when data is first read, so this query makes a wrong key or a
    // damaged file fail here rather than later.
    if (auto sayim = db->tekMetin("SELECT count(*) FROM sqlite_master"); !sayim)
        return acilamadi.ile(sayim.hata().metin());
    return db;
}

FirmaDeposu::FirmaDeposu(fs::path veriKlasoru, KullaniciAnahtari kullaniciAnahtari,
                         std::function<std::int64_t()> saat)
    : klasor_(std::move(veriKlasoru) / "firmalar"), silinenler_(klasor_ / "silinenler"),
      kullaniciAnahtari_(std::move(kullaniciAnahtari)), saat_(std::move(saat)) {}

Sonuc<std::string> FirmaDeposu::anahtarAl(const std::string& id) const {
    const fs::path anahtarYolu = klasor_ / (id + ".anahtar");
    std::error_code hata;
    if (fs::exists(anahtarYolu, hata)) {
        auto sarili = dosyaOku(anahtarYolu);
        if (!sarili) return Hata::sistem(anahtarYolu.string() + ": " + sarili.hata().metin());
        auto anahtar = kullaniciAnahtari_.ac(*sarili, firmaAnahtariEkVerisi);
        if (!anahtar)
            return Hata{"anahtar çözülemedi (başka kullanıcı hesabı/bilgisayar?)",
                        "key could not be unlocked (different user account or computer?)",
                        anahtar.hata().metin()};
        return anahtar;
    }
    // Refuses a database without a key, because a new key could never open it.
    if (fs::exists(klasor_ / (id + ".db"), hata))
        return Hata{"veritabanı var ama anahtarı yok", "database exists but its key is missing",
                    ""};

    auto anahtar = rastgeleBayt(aesAnahtarBoyu);
    if (!anahtar) return anahtar.hata();
    fs::create_directories(klasor_, hata);
    if (hata) return Hata::sistem(klasor_.string() + ": " + hata.message());
    auto sarili = kullaniciAnahtari_.sar(*anahtar, firmaAnahtariEkVerisi);
    if (!sarili) return Hata{"anahtar koruma hatası", "protect failed", sarili.hata().metin()};
    auto olustu = dosyaYoksaOlustur(anahtarYolu, *sarili, 0600);
    if (!olustu) return Hata::sistem(anahtarYolu.string() + ": " + olustu.hata().metin());
    // Lost a race with another writer: its key is the one on disk.
    if (!*olustu) return anahtarAl(id);
    return anahtar;
}

Sonuc<Baglanti*> FirmaDeposu::baglanti(const std::string& id, bool yoksaOlustur) {
    // A cached connection is returned without checking that the file still exists.
    if (const auto acik = acik_.find(id); acik != acik_.end()) return &acik->second;
    const fs::path dbYolu = klasor_ / (id + ".db");
    std::error_code hata;
    // nullptr, not an error, means "no such company" when creation is not asked for.
    if (!yoksaOlustur && !fs::exists(dbYolu, hata)) return static_cast<Baglanti*>(nullptr);
    auto anahtar = anahtarAl(id);
    if (!anahtar) return anahtar.hata();
    auto db = sifreliAc(dbYolu, *anahtar, Baglanti::Kip::okumaYazma);
    if (!db) return db.hata();
    // Runs on every new connection, and the connection is cached only after both this step and the
    // version check pass.
    if (auto s = semaKur(*db); !s) return acilamadi.ile(s.hata().metin());
    if (auto s = surumDenetle(*db); !s) return s.hata();
    return &acik_.emplace(id, std::move(*db)).first->second;
}

Sonuc<std::optional<json>> FirmaDeposu::oku(std::string_view idMetni) {
    const std::string id(idMetni);
    if (!gecerliFirmaKimligi(id)) return kimlikHatasi(id);
    const std::scoped_lock kilit(kilit_);
    auto db = baglanti(id, false);
    if (!db) return db.hata();
    if (*db == nullptr) return std::optional<json>{};
    Baglanti& b = **db;

    json belge = json::object();
    // A missing, unparseable or non-object head is tolerated as an empty document, while a broken
    // period below is an error.
    if (auto veri = b.tekMetin("SELECT deger FROM meta WHERE anahtar = 'veri'"); veri && *veri) {
        // Stored documents are bounded too: a file can be swapped on disk.
        if (auto okunan = sinirliJsonCoz(**veri); okunan && okunan->is_object())
            belge = std::move(*okunan);
    }
    auto donemler = b.hazirla("SELECT id, json FROM donem ORDER BY sira");
    if (!donemler) return donemler.hata();
    auto satirlar = b.hazirla(
        "SELECT kod, ad, borc, alacak, bakiye FROM mizan_satiri WHERE donem_id = ?1 ORDER BY sira");
    if (!satirlar) return satirlar.hata();

    json liste = json::array();
    for (;;) {
        auto var = donemler->adim();
        if (!var) return var.hata();
        if (!*var) break;
        auto okunanDonem = sinirliJsonCoz(donemler->metin(1));
        if (!okunanDonem) return okunanDonem.hata().ile("dönem JSON / period JSON");
        json donem = std::move(*okunanDonem);
        if (!donem.is_object()) return Hata::sistem("dönem JSON: not an object");
        json satirListesi = json::array();
        // The row statement is reset and rebound for each period.
        satirlar->sifirla();
        satirlar->bagla(1, donemler->metin(0));
        for (;;) {
            auto satir = satirlar->adim();
            if (!satir) return satir.hata();
            if (!*satir) break;
            auto sayi = [&](int sutun) {
                // Optional columns come back as JSON null when they hold no number.
                const auto d = satirlar->ondalik(sutun);
                return d ? json(*d) : json(nullptr);
            };
            satirListesi.push_back({{"kod", satirlar->metin(0)},
                                    {"ad", satirlar->metin(1)},
                                    {"borc", sayi(2)},
                                    {"alacak", sayi(3)},
                                    {"bakiye", sayi(4)}});
        }
        donem["satirlar"] = std::move(satirListesi);
        liste.push_back(std::move(donem));
    }
    belge["donemler"] = std::move(liste);
    // aktif and karsi are always present in the result, null when never stored.
    if (!belge.contains("aktif")) belge["aktif"] = nullptr;
    if (!belge.contains("karsi")) belge["karsi"] = nullptr;
    return std::optional<json>(std::move(belge));
}

// The id and document shape are checked before locking. The entire stored content is replaced in
// one transaction, so an error leaves the previous document intact. ilerleme receives the running
// row count across all periods, once per stored row.
Durum FirmaDeposu::yaz(std::string_view idMetni, const json& belge, const Ilerleme& ilerleme) {
    const std::string id(idMetni);
    if (!gecerliFirmaKimligi(id)) return kimlikHatasi(id);
    if (!belge.is_object()) return Hata::sistem("JSON: not an object");
    const auto donemler = belge.find("donemler");
    if (donemler == belge.end() || !donemler->is_array())
        return Hata{"donemler dizisi yok", "missing periods array", ""};

    const std::scoped_lock kilit(kilit_);
    auto db = baglanti(id, true);
    if (!db) return db.hata();
    Baglanti& b = **db;

    auto isle = [&]() -> Durum {
        // The old content is cleared first, and the order of periods and rows is taken from array
        // positions.
        if (auto s = b.calistir("DELETE FROM mizan_satiri; DELETE FROM donem;"); !s) return s;
        auto donemEkle = b.hazirla("INSERT INTO donem (id, sira, ad, bitis, ay, demo, json) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        if (!donemEkle) return donemEkle.hata();
        auto satirEkle = b.hazirla("INSERT INTO mizan_satiri (donem_id, sira, kod, ad, borc, "
                                   "alacak, bakiye) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        if (!satirEkle) return satirEkle.hata();

        std::int64_t donemSirasi = 0;
        std::uint64_t yazilan = 0;
        for (const json& donem : *donemler) {
            if (!donem.is_object()) return Hata{"dönem nesne değil", "period is not an object", ""};
            const auto kimlik = donem.find("id");
            if (kimlik == donem.end() || !kimlik->is_string() ||
                kimlik->get_ref<const std::string&>().empty())
                return Hata{"dönem kimliği boş", "empty period id", ""};
            const std::string& donemId = kimlik->get_ref<const std::string&>();
            json ust = json::object();
            // Rows are left out of the period's own JSON, since they are stored in mizan_satiri.
            for (const auto& [ad, deger] : donem.items())
                if (ad != "satirlar") ust[ad] = deger;
            donemEkle->sifirla();
            donemEkle->bagla(1, donemId);
            donemEkle->bagla(2, donemSirasi++);
            donemEkle->bagla(3, metinUyesi(donem, "ad"));
            donemEkle->bagla(4, metinUyesi(donem, "bitis"));
            donemEkle->bagla(5, ayDegeri(donem));
            const auto demo = donem.find("demo");
            // Stored as 1 only when the member equals JSON true.
            donemEkle->bagla(6, std::int64_t{demo != donem.end() && *demo == true ? 1 : 0});
            donemEkle->bagla(7, jsonMetni(ust));
            if (auto s = donemEkle->calistir(); !s) return s;

            const auto satirlar = donem.find("satirlar");
            // A period without a rows array is stored with no rows.
            if (satirlar == donem.end() || !satirlar->is_array()) continue;
            std::int64_t satirSirasi = 0;
            for (const json& satir : *satirlar) {
                // A row without its balance is refused: storing 0 would invent a figure.
                const auto bakiye = satir.is_object() ? sayiUyesi(satir, "bakiye") : std::nullopt;
                if (!bakiye)
                    return Hata{"satırın bakiyesi yok", "row has no balance",
                                donemId + " #" + std::to_string(satirSirasi + 1)};
                satirEkle->sifirla();
                satirEkle->bagla(1, donemId);
                satirEkle->bagla(2, satirSirasi++);
                satirEkle->bagla(3, metinUyesi(satir, "kod"));
                satirEkle->bagla(4, metinUyesi(satir, "ad"));
                satirEkle->bagla(5, sayiUyesi(satir, "borc"));
                satirEkle->bagla(6, sayiUyesi(satir, "alacak"));
                satirEkle->bagla(7, *bakiye);
                if (auto s = satirEkle->calistir(); !s) return s;
                ilerleme.ilerle(++yazilan);
            }
        }
        // The rest of the document becomes the head, inside the same transaction.
        json veri = belge;
        veri.erase("donemler");
        return ustBilgiyiYaz(b, veri);
    };
    return islemIcinde(b, isle);
}

Durum FirmaDeposu::ustBilgiYaz(std::string_view idMetni, const json& ust) {
    const std::string id(idMetni);
    if (!gecerliFirmaKimligi(id)) return kimlikHatasi(id);
    if (!ust.is_object()) return Hata::sistem("JSON: not an object");
    // Refusing periods here keeps them only in their tables.
    if (ust.contains("donemler"))
        return Hata::sistem("the head of a company document carries no periods");
    const std::scoped_lock kilit(kilit_);
    auto db = baglanti(id, true);
    if (!db) return db.hata();
    Baglanti& b = **db;
    return islemIcinde(b, [&] { return ustBilgiyiYaz(b, ust); });
}

Durum FirmaDeposu::sil(std::string_view idMetni) {
    const std::string id(idMetni);
    if (!gecerliFirmaKimligi(id)) return kimlikHatasi(id);
    const std::scoped_lock kilit(kilit_);
    // The cached connection is dropped before its files move.
    acik_.erase(id);
    std::error_code hata;
    fs::create_directories(silinenler_, hata);
    if (hata) return Hata::sistem(hata.message());
    // Two deletions of one id in one second must not collide: take the next
    // free second.
    std::int64_t saniye = saat_();
    auto bos = [&](std::int64_t s) {
        const std::string ad = id + "-" + std::to_string(s);
        return !fs::exists(silinenler_ / (ad + ".db"), hata) &&
               !fs::exists(silinenler_ / (ad + ".anahtar"), hata);
    };
    while (!bos(saniye))
        ++saniye;
    for (const char* uzanti : {"db", "anahtar"}) {
        const fs::path kaynak = klasor_ / (id + "." + uzanti);
        // A missing file is skipped, so a lone key or a lone database still moves. The two moves
        // are separate, and the first stays done if the second fails.
        if (!fs::exists(kaynak, hata)) continue;
        const fs::path hedef = silinenler_ / (id + "-" + std::to_string(saniye) + "." + uzanti);
        if (auto t = tasiUzerineYazmadan(kaynak, hedef); !t) return t;
    }
    return basarili();
}

Sonuc<std::string> FirmaDeposu::geriGetir(std::string_view dosyaMetni) {
    const std::string dosya(dosyaMetni);
    // Separators, "..", ':' and NUL are refused, so the name cannot leave the deleted folder.
    if (dosya.empty() || dosya.find_first_of("/\\:") != std::string::npos ||
        dosya.find("..") != std::string::npos || dosya.find('\0') != std::string::npos)
        return Hata{"geçersiz dosya adı", "invalid file name", dosya, true};
    const fs::path kaynak = silinenler_ / (dosya + ".db");
    std::error_code hata;
    if (!fs::exists(kaynak, hata))
        return Hata{"dosya bulunamadı", "file not found", kaynak.string()};
    const size_t tire = dosya.rfind('-');
    // The id is the text before the last '-': "abc-d-1700" gives "abc-d". A name without '-' is
    // the id itself.
    std::string id = tire == std::string::npos ? dosya : dosya.substr(0, tire);
    if (!gecerliFirmaKimligi(id)) return kimlikHatasi(id);

    const std::scoped_lock kilit(kilit_);
    auto dolu = [&](const std::string& aday) {
        return acik_.count(aday) != 0 || fs::exists(klasor_ / (aday + ".db"), hata) ||
               fs::exists(klasor_ / (aday + ".anahtar"), hata);
    };
    // A name counts as taken when it is cached or has either file on disk.
    if (dolu(id)) {
        // A taken id gets a recovery suffix; the stem is shortened so the
        // result stays a valid id, and a second restore in the same second
        // takes the next one.
        std::int64_t saniye = saat_();
        std::string aday;
        do {
            const std::string ek = "-kurtarma-" + std::to_string(saniye++);
            // Example: a 60-character id with ek "-kurtarma-1000" (14 characters) keeps 50
            // characters of the stem, so the result is 64 long.
            aday = id.substr(0, std::min(id.size(), 64 - ek.size())) + ek;
        } while (dolu(aday));
        id = aday;
    }
    fs::create_directories(klasor_, hata);
    // The database moves first. Its key follows only when present, and no overwrite is allowed.
    if (auto t = tasiUzerineYazmadan(kaynak, klasor_ / (id + ".db")); !t) return t.hata();
    const fs::path anahtar = silinenler_ / (dosya + ".anahtar");
    if (fs::exists(anahtar, hata))
        if (auto t = tasiUzerineYazmadan(anahtar, klasor_ / (id + ".anahtar")); !t) return t.hata();
    return id;
}

std::vector<FirmaDosyasiGirdisi> FirmaDeposu::disktekiFirmalar() const {
    std::vector<FirmaDosyasiGirdisi> girdiler;
    // Active files are listed first, then deleted ones. An unreadable folder contributes nothing.
    for (const auto& [klasor, silinmis] :
         {std::pair{klasor_, false}, std::pair{silinenler_, true}}) {
        std::error_code hata;
        std::vector<fs::path> dosyalar;
        for (const auto& girdi : fs::directory_iterator(klasor, hata))
            if (girdi.path().extension() == ".db") dosyalar.push_back(girdi.path());
        std::sort(dosyalar.begin(), dosyalar.end());
        for (const fs::path& yol : dosyalar) {
            FirmaDosyasiGirdisi g;
            // For a deleted file the id keeps its time suffix, which is the name geriGetir
            // expects.
            g.id = yol.stem().string();
            g.dosya = yol.filename().string();
            g.boyut = static_cast<std::int64_t>(fs::file_size(yol, hata));
            g.degisme = degismeSaniyesi(yol);
            g.silinmis = silinmis;
            const fs::path anahtarYolu = klasor / (g.id + ".anahtar");
            // Each failing step stops at the first problem and leaves its reason in not_, with
            // acilabilir false.
            if (!fs::exists(anahtarYolu, hata)) {
                g.not_ = Hata{"anahtar dosyası yok", "key file missing", ""}.metin();
                girdiler.push_back(std::move(g));
                continue;
            }
            auto sarili = dosyaOku(anahtarYolu);
            if (!sarili) {
                g.not_ = anahtarYolu.string() + ": " + sarili.hata().metin();
            } else if (auto anahtar = kullaniciAnahtari_.ac(*sarili, firmaAnahtariEkVerisi);
                       !anahtar) {
                g.not_ = Hata{"anahtar çözülemedi (başka kullanıcı hesabı/bilgisayar?)",
                              "key could not be unlocked (different user account or computer?)",
                              anahtar.hata().metin()}
                             .metin();
            } else if (auto db = sifreliAc(yol, *anahtar, kurtarmaKipi(yol)); !db) {
                g.not_ = db.hata().metin();
            } else if (auto surum = surumDenetle(*db); !surum) {
                g.not_ = surum.hata().metin();
            } else {
                g.acilabilir = true;
                // A failed read of period names ends the list quietly; the entry still counts as
                // openable.
                if (auto adlar = db->hazirla("SELECT ad FROM donem ORDER BY sira"); adlar) {
                    for (;;) {
                        auto var = adlar->adim();
                        if (!var || !*var) break;
                        g.donemler.push_back(adlar->metin(0));
                    }
                }
            }
            girdiler.push_back(std::move(g));
        }
    }
    // Newest change first. The stable sort keeps the folder and name order among equal times.
    std::stable_sort(girdiler.begin(), girdiler.end(),
                     [](const auto& a, const auto& b) { return a.degisme > b.degisme; });
    return girdiler;
}

json FirmaDeposu::durum() const {
    std::string motor = "?";
    if (auto api = sqlcipherApi()) {
        // The engine version is asked of a throwaway in-memory connection, and stays "?" when any
        // step fails.
        if (auto db = Baglanti::ac(**api, ":memory:", Baglanti::Kip::okumaYazma)) {
            if (auto surum = db->tekMetin("PRAGMA cipher_version"); surum && *surum)
                motor = "SQLCipher " + **surum;
        }
    }
    std::int64_t sayi = 0;
    std::error_code hata;
    // Only active .db files are counted, not deleted ones.
    for (const auto& girdi : fs::directory_iterator(klasor_, hata))
        if (girdi.path().extension() == ".db") ++sayi;
    return {{"klasor", klasor_.string()},
            {"sifre", "AES-256-CBC + HMAC-SHA1 · SQLCipher"},
            {"motor", motor},
            {"firma_sayisi", sayi}};
}

} // namespace dengemat
