#include "shell/CompanyFileLock.h"

#include "data/DataEnv.h"
#include "data/DatabaseAccess.h"
#include "data/SessionRegistry.h"
#include "platform/Error.h"

namespace shell {

CompanyFileLock::CompanyFileLock(const QString& path) {
    if (const QString refusal = data::refuzAltiUtilizatori(path); !refusal.isEmpty())
        throw platform::Error(kErrCompanyInUse, refusal);
    closeReportConnections();
    try {
        access_.emplace(path);
    } catch (const platform::Error& e) {
        try {
            release();
        } catch (const platform::Error&) {
            // The refusal is what the caller reports; a report connection opens again on use.
        }
        if (e.number() != platform::db::kErrFileInUse) throw;
        throw platform::Error(kErrCompanyInUse,
                              QStringLiteral("Baza de date este folosita de o alta conexiune (alt "
                                             "program sau o fereastra deschisa)."));
    }
}

CompanyFileLock::~CompanyFileLock() {
    try {
        release();
    } catch (const platform::Error&) {
        // Leaving by an error: a report connection left closed opens again on its next use.
    }
}

void CompanyFileLock::closeReportConnections() {
    for (data::DataEnv* env : {data::DataEnvSocietate.get(), &data::DataEnv::defaultInstance()}) {
        if (!env || !env->DBFCon().isOpen()) continue;
        data::InchideConexiune(env->DBFCon());
        reportConnections_.push_back(&env->DBFCon());
    }
}

void CompanyFileLock::release() {
    access_.reset();
    std::vector<platform::db::Connection*> closed;
    closed.swap(reportConnections_);
    for (platform::db::Connection* connection : closed) data::DeschideConexiune(*connection);
}

}  // namespace shell
