// The SQLite entry points we use, as a table of function pointers, so that one
// process can hold two SQLite libraries side by side: SQLCipher for our
// encrypted stores, loaded privately, and the system SQLite for plain files.
// Both speak the same C interface; only the table differs.
#pragma once

#include "base/hata.h"

#include <sqlite3.h>

namespace dengemat {

struct SqliteApi {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_name) column_name;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_libversion) libversion;
    decltype(&sqlite3_extended_result_codes) extended_result_codes;
    decltype(&sqlite3_db_handle) db_handle;
    decltype(&sqlite3_free) free;
};

// SQLCipher from Debian's libsqlcipher0, loaded on first use with local and
// deep binding so its symbols never replace the system SQLite's. Fails when
// the library is missing.
[[nodiscard]] Sonuc<const SqliteApi*> sqlcipherApi();

// The system SQLite this program is linked with.
const SqliteApi& sistemSqliteApi();

} // namespace dengemat
