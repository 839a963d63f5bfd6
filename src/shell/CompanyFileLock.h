#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"

namespace shell {

// The error number of a refusal because others have the company file open (E_FAIL).
inline constexpr long kErrCompanyInUse = -2147467259;

// Holds the company file to this program instance for an operation that replaces it. Refused
// (kErrCompanyInUse) while another instance is registered as having the file open; then
// closes this process's report connections (DBFCon of the Data Environment instances) and
// takes platform::db::ExclusiveAccess, refused in the same way while any other connection
// still has the file open: another program, or a window of this one. The report connections
// that were open are opened again when the lock ends.
class CompanyFileLock {
public:
    explicit CompanyFileLock(const QString& path);
    ~CompanyFileLock();
    CompanyFileLock(const CompanyFileLock&) = delete;
    CompanyFileLock& operator=(const CompanyFileLock&) = delete;

    platform::db::ExclusiveAccess& file() { return *access_; }

    // Lets the file go and opens the report connections again; errors go to the caller.
    void release();

private:
    void closeReportConnections();

    std::vector<platform::db::Connection*> reportConnections_;  // closed here, to open again
    std::optional<platform::db::ExclusiveAccess> access_;
};

}  // namespace shell
