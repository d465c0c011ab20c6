/*
 * Wraps a SqliteApi table: Baglanti owns one open database handle and Deyim owns one prepared
 * statement. Every call goes through the table the object was built with, so the same code serves
 * both SQLCipher and the system SQLite. A statement is bound with bagla, stepped with adim until
 * adim answers false, and reset with sifirla before it is reused. Column reads have meaning only
 * after adim has answered true.
 */
#include "store/veritabani.h"

namespace dengemat {

void Deyim::bagla(int sira, std::string_view metin) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so metin may point into a temporary
    // that ends after this call.
    api_->bind_text(deyim_, sira, metin.data(), static_cast<int>(metin.size()), SQLITE_TRANSIENT);
}
void Deyim::bagla(int sira, std::int64_t sayi) {
    api_->bind_int64(deyim_, sira, sayi);
}
void Deyim::bagla(int sira, double sayi) {
    api_->bind_double(deyim_, sira, sayi);
}
void Deyim::bagla(int sira, std::optional<double> sayi) {
    // An empty optional binds SQL NULL, not zero.
    if (sayi)
        bagla(sira, *sayi);
    else
        baglaBos(sira);
}
void Deyim::baglaBos(int sira) {
    api_->bind_null(deyim_, sira);
}

Sonuc<bool> Deyim::adim() {
    const int kod = api_->step(deyim_);
    if (kod == SQLITE_ROW) return true;
    if (kod == SQLITE_DONE) return false;
    return Hata::sistem(api_->errmsg(baglanti()));
}

Durum Deyim::calistir() {
    // Steps until SQLITE_DONE and discards any rows, so a statement that yields rows still runs to
    // completion.
    for (;;) {
        auto satir = adim();
        if (!satir) return satir.hata();
        if (!*satir) return basarili();
    }
}

void Deyim::sifirla() {
    api_->reset(deyim_);
}

bool Deyim::bosMu(int sutun) const {
    return api_->column_type(deyim_, sutun) == SQLITE_NULL;
}

std::string Deyim::metin(int sutun) const {
    const auto* veri = api_->column_text(deyim_, sutun);
    const int uzunluk = api_->column_bytes(deyim_, sutun);
    // A NULL column gives an empty string, the same as empty text; bosMu tells the two apart.
    if (veri == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(veri), static_cast<size_t>(uzunluk));
}

std::int64_t Deyim::tamsayi(int sutun) const {
    return api_->column_int64(deyim_, sutun);
}

std::optional<double> Deyim::ondalik(int sutun) const {
    // Checked first because column_double reads NULL as 0.0.
    if (bosMu(sutun)) return std::nullopt;
    return api_->column_double(deyim_, sutun);
}

int Deyim::sutunSayisi() const {
    return api_->column_count(deyim_);
}

sqlite3* Deyim::baglanti() const {
    return api_->db_handle(deyim_);
}

Sonuc<Baglanti> Baglanti::ac(const SqliteApi& api, const std::string& yol, Kip kip) {
    sqlite3* db = nullptr;
    // Read-only mode never creates the file, so opening a missing path in that mode fails.
    const int bayrak = kip == Kip::okumaYazma ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                                              : SQLITE_OPEN_READONLY;
    // NOMUTEX turns off SQLite's per-connection locking, so one handle must not be used from two
    // threads at once without a lock held outside it.
    const int kod = api.open_v2(yol.c_str(), &db, bayrak | SQLITE_OPEN_NOMUTEX, nullptr);
    if (kod != SQLITE_OK) {
        // open_v2 can hand back a handle even when it fails. Its message is read before the handle
        // is closed, and errstr covers the case where no handle was made.
        std::string mesaj = db != nullptr ? api.errmsg(db) : api.errstr(kod);
        if (db != nullptr) api.close_v2(db);
        return Hata::sistem(std::move(mesaj));
    }
    // A call on a locked database waits up to 5000 ms before it fails as busy.
    api.busy_timeout(db, 5000);
    return Baglanti(api, db);
}

Baglanti& Baglanti::operator=(Baglanti&& o) noexcept {
    if (this != &o) {
        // Closes any handle this object already held before it takes over the other one. The
        // source is left with a null db_, so its destructor does nothing.
        if (db_ != nullptr) api_->close_v2(db_);
        api_ = o.api_;
        db_ = o.db_;
        o.db_ = nullptr;
    }
    return *this;
}

Baglanti::~Baglanti() {
    if (db_ != nullptr) api_->close_v2(db_);
}

Durum Baglanti::calistir(const std::string& sql) {
    char* mesaj = nullptr;
    const int kod = api_->exec(db_, sql.c_str(), nullptr, nullptr, &mesaj);
    if (kod == SQLITE_OK) return basarili();
    // exec's own message is preferred. SQLite allocated it, so it is freed through the same
    // library's free.
    std::string metin = mesaj != nullptr ? std::string(mesaj) : sonHata();
    api_->free(mesaj);
    return Hata::sistem(std::move(metin));
}

Sonuc<Deyim> Baglanti::hazirla(std::string_view sql) {
    sqlite3_stmt* deyim = nullptr;
    const int kod =
        api_->prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &deyim, nullptr);
    if (kod != SQLITE_OK) return Hata::sistem(sonHata());
    return Deyim(*api_, deyim);
}

Sonuc<std::optional<std::string>> Baglanti::tekMetin(std::string_view sql) {
    auto deyim = hazirla(sql);
    if (!deyim) return deyim.hata();
    auto satir = deyim->adim();
    if (!satir) return satir.hata();
    // No row gives an empty optional. That differs from a row whose first column is NULL, which
    // gives an empty string.
    if (!*satir) return std::optional<std::string>{};
    return std::optional<std::string>(deyim->metin(0));
}

std::string Baglanti::sonHata() const {
    return api_->errmsg(db_);
}

} // namespace dengemat
