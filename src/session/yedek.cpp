// Backups: one company file per company into the backup folder, weekly when
// switched on, optionally locked with the backup password.
#include "base/dosya.h"
#include "base/sifreleme.h"
#include "session/oturum.h"
#include "workspace/firma_dosyasi.h"
#include "workspace/parola.h"
#include "workspace/unicode.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>
#include <system_error>

namespace dengemat {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The prefix marks a stored password as wrapped by the interface store. yedekKaydi unwraps only
// values that start with it.
constexpr std::string_view sarili = "sarili:";

// ISO time stamp to a time point; none when it does not read.
std::optional<std::chrono::system_clock::time_point> zamanOku(const std::string& damga) {
    // Reads the stamp as UTC through timegm. Only parse failure is checked, so any text after the
    // seconds, such as a fraction or a zone, is ignored.
    std::tm tm{};
    std::istringstream okuyucu(damga);
    okuyucu >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (okuyucu.fail()) return std::nullopt;
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

std::string sayiMetni(std::int64_t n) {
    return std::to_string(n);
}

} // namespace

// A backup is due when automatic backups are on and there is no last time, the last time does not
// parse, or at least 168 hours have passed. If the clock is behind the stored time, the difference
// is negative and nothing is due.
bool otomatikYedekZamani(const YedekKaydi& kayit, std::chrono::system_clock::time_point simdi) {
    if (!kayit.otomatik) return false;
    if (!kayit.son) return true;
    const auto son = zamanOku(*kayit.son);
    if (!son) return true;
    return simdi - *son >= std::chrono::hours(24 * 7);
}

// Thresholds are 1024 bytes and 1048576 bytes. KB values are rounded half up: 1536 bytes gives
// (1536+512)/1024 = 2 KB.
IkiDilliMetin boyutMetni(std::int64_t bayt) {
    if (bayt < 1024) return {sayiMetni(bayt) + " B", sayiMetni(bayt) + " B"};
    if (bayt < 1048576) {
        const auto kb = sayiMetni((bayt + 512) / 1024);
        return {kb + " KB", kb + " KB"};
    }
    // One decimal, rounded half up, without printf rounding.
    const std::int64_t onda = (bayt * 10 + 524288) / 1048576;
    const std::string tam = sayiMetni(onda / 10), kesir = sayiMetni(onda % 10);
    return {tam + "," + kesir + " MB", tam + "." + kesir + " MB"};
}

YedekKaydi Oturum::yedekKaydi() const {
    const std::scoped_lock kilit(kilit_);
    YedekKaydi kayit;
    auto okunan = arayuz_.oku("yedek");
    // A failed store read, an absent record or a non-object record all give default settings.
    if (!okunan || !*okunan || !(*okunan)->is_object()) return kayit;
    const json& j = **okunan;
    auto metin = [&](const char* ad) -> std::optional<std::string> {
        const auto u = j.find(ad);
        return u != j.end() && u->is_string() ? std::optional(u->get<std::string>()) : std::nullopt;
    };
    auto mantik = [&](const char* ad) {
        const auto u = j.find(ad);
        return u != j.end() && u->is_boolean() && u->get<bool>();
    };
    kayit.otomatik = mantik("otomatik");
    kayit.parolali = mantik("parolali");
    kayit.klasor = metin("klasor").value_or("");
    kayit.son = metin("son");
    kayit.sonHata = metin("sonHata");
    if (const auto d = j.find("sonDosyalar"); d != j.end() && d->is_array())
        for (const json& yol : *d)
            if (yol.is_string()) kayit.sonDosyalar.push_back(yol.get<std::string>());
    // The password is filled only when it carries the prefix and unwraps. Otherwise parola stays
    // empty, and yedekAl then refuses a password-protected backup.
    if (const auto p = metin("parola"); p && p->rfind(sarili, 0) == 0)
        if (auto acik = arayuz_.sirAc(std::string_view(*p).substr(sarili.size())))
            kayit.parola = *acik;
    return kayit;
}

// Takes no lock; every caller shown holds kilit_. The "parola" key is written only when protection
// is on and a password is known. Otherwise it is left out, so the overwritten record drops any
// earlier wrapped password.
Durum Oturum::yedekKaydiYaz(const YedekKaydi& kayit) {
    json j = {{"otomatik", kayit.otomatik},
              {"klasor", kayit.klasor},
              {"son", kayit.son ? json(*kayit.son) : json(nullptr)},
              {"sonDosyalar", kayit.sonDosyalar},
              {"sonHata", kayit.sonHata ? json(*kayit.sonHata) : json(nullptr)},
              {"parolali", kayit.parolali}};
    if (kayit.parolali && kayit.parola) {
        auto s = arayuz_.sirSar(*kayit.parola);
        if (!s) return s.hata();
        j["parola"] = std::string(sarili) + *s;
    }
    return arayuz_.yaz("yedek", j);
}

Durum Oturum::yedekAyarla(bool otomatik, const std::string& klasor, bool parolali,
                          const std::optional<std::string>& parola) {
    // A password the backups would refuse later is refused now, when the
    // user can still choose another.
    if (parolali && parola)
        if (const auto kural = parolaKuraliDenetle(*parola)) return Hata{kural->tr, kural->en, ""};
    // yedekKaydi takes kilit_ itself, so it runs before this method locks.
    YedekKaydi kayit = yedekKaydi();
    const std::scoped_lock kilit(kilit_);
    kayit.otomatik = otomatik;
    kayit.klasor = kirp(klasor);
    kayit.parolali = parolali;
    // Protection on with no new password keeps the stored one. Protection off forgets it.
    if (!parolali)
        kayit.parola.reset();
    else if (parola)
        kayit.parola = *parola;
    return yedekKaydiYaz(kayit);
}

fs::path Oturum::yedekKlasoru() const {
    const YedekKaydi kayit = yedekKaydi();
    if (!kayit.klasor.empty()) return kayit.klasor;
    // With no folder set, backups go into a fixed subfolder of the documents folder.
    return baglam_.belgelerKlasoru / "Dengemat Yedek";
}

Sonuc<YedekSonucu> Oturum::yedekAl() {
    // The record and folder are read before locking, because both calls lock kilit_ themselves.
    YedekKaydi kayit = yedekKaydi();
    const fs::path klasor = yedekKlasoru();
    const std::scoped_lock kilit(kilit_);
    if (kayit.parolali && !kayit.parola)
        return Hata{"Yedek parolası yok", "No backup password", ""};

    // Companies that share a name get their id in the file name, so one
    // backup never overwrites another's.
    std::map<std::string, int> adSayisi;
    // Names are counted by their dateless file name. A name used more than once gets the first 8
    // characters of the company id appended for every company that shares it.
    for (const Firma& f : firmalar_)
        ++adSayisi[yedekDosyaAdi(f.ad, "")];

    YedekSonucu sonuc;
    const std::string zaman = simdi();
    // The date is the first 10 characters of the time stamp.
    const std::string tarih = zaman.substr(0, 10);
    for (const Firma& f : firmalar_) {
        std::string ad = f.ad;
        if (adSayisi[yedekDosyaAdi(f.ad, "")] > 1) ad += " (" + f.id.substr(0, 8) + ")";
        const fs::path yol = klasor / yedekDosyaAdi(ad, tarih);
        // Returns the error text for one company, or nothing on success. A failure is collected
        // and the loop goes on with the next company.
        auto hata = [&]() -> std::optional<std::string> {
            auto veri = veriOku(f.id);
            if (!veri) return veri.hata().metin();
            std::optional<KilitGirdisi> kilitGirdisi;
            if (kayit.parolali) {
                // Each locked file gets its own fresh 16-byte salt and 12-byte IV.
                auto tuz = rastgeleBayt(16);
                auto iv = rastgeleBayt(12);
                if (!tuz || !iv) return std::string("random");
                kilitGirdisi = KilitGirdisi{*kayit.parola, *tuz, *iv};
            }
            auto bayt = firmaDosyasiUret({f.ad, f.vkn}, *veri, zaman, kilitGirdisi);
            if (!bayt) return bayt.hata().metin();
            std::error_code e;
            fs::create_directories(klasor, e);
            if (e) return klasor.string() + ": " + e.message();
            if (auto y = dosyaYazAtomik(yol, *bayt); !y)
                return yol.string() + ": " + y.hata().metin();
            return std::nullopt;
        }();
        if (hata)
            sonuc.hatalar.emplace_back(f.ad, *hata);
        else
            sonuc.yazilanlar.push_back(yol.string());
    }

    // son advances only when at least one file was written. A run where every company failed keeps
    // the old time, so the weekly check stays due.
    kayit.klasor = klasor.string();
    if (!sonuc.yazilanlar.empty()) kayit.son = zaman;
    kayit.sonDosyalar = sonuc.yazilanlar;
    if (sonuc.hatalar.empty()) {
        kayit.sonHata.reset();
    } else {
        std::string metin;
        for (const auto& [ad, neden] : sonuc.hatalar)
            metin += (metin.empty() ? "" : " · ") + ad + ": " + neden;
        kayit.sonHata = metin;
    }
    // A failed record write fails the whole call, even though backup files were already written.
    if (auto y = yedekKaydiYaz(kayit); !y) return y.hata();

    const std::string yazilan = std::to_string(sonuc.yazilanlar.size());
    const std::string basarisiz = std::to_string(sonuc.hatalar.size());
    sonuc.mesaj =
        sonuc.hatalar.empty()
            ? IkiDilliMetin{yazilan + " firma yedeklendi", yazilan + " companies backed up"}
            : IkiDilliMetin{yazilan + " dosya yazıldı, " + basarisiz + " firma başarısız",
                            yazilan + " saved, " + basarisiz + " failed"};
    return sonuc;
}

// Returns nothing when there are no companies or no backup is due. The check is made under the
// lock, but the lock is released before yedekAl, which takes it again. On success the count
// message is replaced by the weekly wording, which drops the failure count.
std::optional<Sonuc<YedekSonucu>> Oturum::otomatikYedek() {
    const YedekKaydi kayit = yedekKaydi();
    {
        const std::scoped_lock kilit(kilit_);
        if (firmalar_.empty() || !otomatikYedekZamani(kayit, baglam_.saat())) return std::nullopt;
    }
    auto sonuc = yedekAl();
    if (sonuc) {
        const std::string n = std::to_string(sonuc->yazilanlar.size());
        sonuc->mesaj = {"Haftalık yedek: " + n + " firma", "Weekly backup: " + n + " companies"};
    }
    return sonuc;
}

} // namespace dengemat
