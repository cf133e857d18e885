/*
 * Maps the engine's result codes to the system errors behind them, using a table of the engine's
 * primary codes that count as system failures.
 */
#include "dataset/DatabaseError.h"

#include <sqlite3.h>

namespace vesk {

namespace {

// The engine's failures that are the system's, with the error each stands for when the
// engine saw no error number.
struct SystemFault {
    int resultCode;
    std::errc error;
};
// Matched on the primary code only, so every extended variant of, say, SQLITE_IOERR falls into its
// row.
constexpr SystemFault systemFaults[] = {
    {SQLITE_IOERR, std::errc::io_error},
    {SQLITE_FULL, std::errc::no_space_on_device},
    {SQLITE_NOMEM, std::errc::not_enough_memory},
    {SQLITE_CANTOPEN, std::errc::io_error},
    {SQLITE_PERM, std::errc::permission_denied},
    {SQLITE_READONLY, std::errc::read_only_file_system},
    {SQLITE_NOLFS, std::errc::file_too_large},
    {SQLITE_BUSY, std::errc::device_or_resource_busy},
    {SQLITE_LOCKED, std::errc::device_or_resource_busy},
    {SQLITE_PROTOCOL, std::errc::io_error},
};

} // namespace

std::error_code SystemErrorOf(sqlite3* db, int resultCode) {
    // Checked before the table because its primary code is SQLITE_IOERR, which would otherwise
    // report an I/O error.
    if (resultCode == SQLITE_IOERR_SHORT_READ)
        return {};
    for (const SystemFault& fault : systemFaults) {
        if ((resultCode & 0xFF) != fault.resultCode)
            continue;
        // The errno the engine last recorded wins; with no connection or errno 0 the table's error
        // stands in, e.g. SQLITE_FULL gives no_space_on_device.
        const int number = db ? sqlite3_system_errno(db) : 0;
        return number != 0 ? std::error_code(number, std::generic_category())
                           : std::make_error_code(fault.error);
    }
    // Any other code, such as a constraint failure, gives an empty error.
    return {};
}

} // namespace vesk
