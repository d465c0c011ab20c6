// RAII handles over a SQLite library table: a connection and its prepared
// statements. Errors are values carrying the library's message.
//
// A statement borrows its connection's API and handle: it must not outlive
// the connection.
#pragma once

#include "base/hata.h"
#include "store/sqlite_api.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

class Deyim {
public:
    Deyim(const SqliteApi& api, sqlite3_stmt* deyim) : api_(&api), deyim_(deyim) {}
    Deyim(Deyim&& o) noexcept : api_(o.api_), deyim_(o.deyim_) { o.deyim_ = nullptr; }
    Deyim& operator=(Deyim&&) = delete;
    Deyim(const Deyim&) = delete;
    Deyim& operator=(const Deyim&) = delete;
    ~Deyim() {
        if (deyim_ != nullptr) api_->finalize(deyim_);
    }

    // Parameters are numbered from 1, as in SQL.
    void bagla(int sira, std::string_view metin);
    void bagla(int sira, std::int64_t sayi);
    void bagla(int sira, double sayi);
    void bagla(int sira, std::optional<double> sayi);
    void baglaBos(int sira);

    // True when a row is ready, false when done.
    [[nodiscard]] Sonuc<bool> adim();
    // Runs to completion, ignoring rows.
    [[nodiscard]] Durum calistir();
    // Ready for the next run with new parameters.
    void sifirla();

    [[nodiscard]] bool bosMu(int sutun) const;
    [[nodiscard]] std::string metin(int sutun) const;
    [[nodiscard]] std::int64_t tamsayi(int sutun) const;
    [[nodiscard]] std::optional<double> ondalik(int sutun) const;
    [[nodiscard]] int sutunSayisi() const;
    [[nodiscard]] sqlite3_stmt* tutamac() const { return deyim_; }

private:
    const SqliteApi* api_;
    sqlite3_stmt* deyim_;
    sqlite3* baglanti() const;
};

class Baglanti {
public:
    enum class Kip { okumaYazma, yalnizOkuma };

    // Opens (creating when read-write) the file at `yol`.
    [[nodiscard]] static Sonuc<Baglanti> ac(const SqliteApi& api, const std::string& yol, Kip kip);

    Baglanti(Baglanti&& o) noexcept : api_(o.api_), db_(o.db_) { o.db_ = nullptr; }
    Baglanti& operator=(Baglanti&& o) noexcept;
    Baglanti(const Baglanti&) = delete;
    Baglanti& operator=(const Baglanti&) = delete;
    ~Baglanti();

    // Runs one or more statements with no parameters.
    [[nodiscard]] Durum calistir(const std::string& sql);
    [[nodiscard]] Sonuc<Deyim> hazirla(std::string_view sql);
    // The first column of the first row as text, or none when there is no row.
    [[nodiscard]] Sonuc<std::optional<std::string>> tekMetin(std::string_view sql);

    [[nodiscard]] std::string sonHata() const;
    [[nodiscard]] const SqliteApi& api() const { return *api_; }

private:
    Baglanti(const SqliteApi& api, sqlite3* db) : api_(&api), db_(db) {}
    const SqliteApi* api_;
    sqlite3* db_;
};

} // namespace dengemat
