/*
 * Builds the two function-pointer tables behind SqliteApi. One is filled by resolving symbols from
 * libsqlcipher.so.0, loaded at run time. The other is taken from the sqlite3_* functions linked
 * into the program. sqlcipherApi loads the library once, on its first call, through a
 * function-local static, so C++ static initialisation serialises concurrent first calls. A failed
 * load is remembered and reported on every later call without a retry.
 */
#include "store/sqlite_api.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace dengemat {
namespace {

// Resolves one symbol into a typed pointer and answers false when dlsym finds nothing, which
// leaves hedef null.
template <typename F> bool yukle(void* kutuphane, F& hedef, const char* ad) {
    // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
    hedef = reinterpret_cast<F>(dlsym(kutuphane, ad));
    return hedef != nullptr;
}

// GCC says so with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define DENGEMAT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DENGEMAT_ASAN 1
#endif
#endif

// Deep binding keeps SQLCipher's calls to its own sqlite3_* functions inside
// it, away from the system SQLite. AddressSanitizer's dlopen refuses it,
// because a deep-bound library allocates past the sanitizer's allocator;
// SQLCipher frees only what it allocated itself, so a sanitizer build asks
// libc's own dlopen.
void* derinBaglaAc(const char* ad) {
    // RTLD_NOW resolves every symbol at load time, so a broken library fails here and not at some
    // later call. RTLD_LOCAL keeps its symbols out of the namespace that later loads search.
    constexpr int bayraklar = RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND;
#ifdef DENGEMAT_ASAN
    using DlopenIslevi = void* (*)(const char*, int);
    // RTLD_NOLOAD returns a handle only when libc is already loaded and never loads it. When
    // either that lookup or the dlsym fails, the ordinary dlopen below is used.
    if (void* libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD))
        if (const auto libcDlopen = reinterpret_cast<DlopenIslevi>(dlsym(libc, "dlopen")))
            return libcDlopen(ad, bayraklar);
#endif
    return dlopen(ad, bayraklar);
}

// Pairs the resolved table with the reason loading failed. An empty hata means every entry in api
// was filled.
struct Yukleme {
    // Value-initialised, so any entry left unresolved stays null.
    SqliteApi api{};
    std::string hata;
};

Yukleme sqlcipherYukle() {
    Yukleme y;
    // Never closed: the library lives as long as the process, like a linked one.
    void* kutuphane = derinBaglaAc("libsqlcipher.so.0");
    if (kutuphane == nullptr) {
        // dlerror describes the most recent dl failure; when it answers null, the library name is
        // reported instead.
        const char* neden = dlerror();
        y.hata = neden != nullptr ? neden : "libsqlcipher.so.0";
        return y;
    }
    SqliteApi& a = y.api;
    // The && chain stops at the first missing symbol and leaves the later entries null. The caller
    // never sees this partial table, because hata is set below and sqlcipherApi then answers an
    // error.
    const bool tamam = yukle(kutuphane, a.open_v2, "sqlite3_open_v2") &&
                       yukle(kutuphane, a.close_v2, "sqlite3_close_v2") &&
                       yukle(kutuphane, a.exec, "sqlite3_exec") &&
                       yukle(kutuphane, a.prepare_v2, "sqlite3_prepare_v2") &&
                       yukle(kutuphane, a.step, "sqlite3_step") &&
                       yukle(kutuphane, a.reset, "sqlite3_reset") &&
                       yukle(kutuphane, a.finalize, "sqlite3_finalize") &&
                       yukle(kutuphane, a.bind_text, "sqlite3_bind_text") &&
                       yukle(kutuphane, a.bind_int64, "sqlite3_bind_int64") &&
                       yukle(kutuphane, a.bind_double, "sqlite3_bind_double") &&
                       yukle(kutuphane, a.bind_null, "sqlite3_bind_null") &&
                       yukle(kutuphane, a.column_count, "sqlite3_column_count") &&
                       yukle(kutuphane, a.column_type, "sqlite3_column_type") &&
                       yukle(kutuphane, a.column_text, "sqlite3_column_text") &&
                       yukle(kutuphane, a.column_bytes, "sqlite3_column_bytes") &&
                       yukle(kutuphane, a.column_int64, "sqlite3_column_int64") &&
                       yukle(kutuphane, a.column_double, "sqlite3_column_double") &&
                       yukle(kutuphane, a.column_name, "sqlite3_column_name") &&
                       yukle(kutuphane, a.errmsg, "sqlite3_errmsg") &&
                       yukle(kutuphane, a.errstr, "sqlite3_errstr") &&
                       yukle(kutuphane, a.busy_timeout, "sqlite3_busy_timeout") &&
                       yukle(kutuphane, a.libversion, "sqlite3_libversion") &&
                       yukle(kutuphane, a.extended_result_codes, "sqlite3_extended_result_codes") &&
                       yukle(kutuphane, a.db_handle, "sqlite3_db_handle") &&
                       yukle(kutuphane, a.free, "sqlite3_free");
    // The message does not name the symbol that was missing.
    if (!tamam) y.hata = "libsqlcipher.so.0: eksik işlev / missing function";
    return y;
}

} // namespace

Sonuc<const SqliteApi*> sqlcipherApi() {
    // A failure is kept for the life of the process, so a library installed afterwards is not used
    // until a restart.
    static const Yukleme yukleme = sqlcipherYukle();
    if (!yukleme.hata.empty())
        return Hata{"şifreli veritabanı kütüphanesi yüklenemedi",
                    "cannot load the encrypted database library", yukleme.hata};
    return &yukleme.api;
}

const SqliteApi& sistemSqliteApi() {
    // Taking the addresses of the linked sqlite3_* functions binds this table to the system
    // SQLite. The positional initialisers must follow the field order of SqliteApi exactly.
    static const SqliteApi api{sqlite3_open_v2,
                               sqlite3_close_v2,
                               sqlite3_exec,
                               sqlite3_prepare_v2,
                               sqlite3_step,
                               sqlite3_reset,
                               sqlite3_finalize,
                               sqlite3_bind_text,
                               sqlite3_bind_int64,
                               sqlite3_bind_double,
                               sqlite3_bind_null,
                               sqlite3_column_count,
                               sqlite3_column_type,
                               sqlite3_column_text,
                               sqlite3_column_bytes,
                               sqlite3_column_int64,
                               sqlite3_column_double,
                               sqlite3_column_name,
                               sqlite3_errmsg,
                               sqlite3_errstr,
                               sqlite3_busy_timeout,
                               sqlite3_libversion,
                               sqlite3_extended_result_codes,
                               sqlite3_db_handle,
                               sqlite3_free};
    return api;
}

} // namespace dengemat
