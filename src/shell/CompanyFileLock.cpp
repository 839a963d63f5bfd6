#include "shell/CompanyFileLock.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "data/DataEnv.h"
#include "data/DatabaseAccess.h"
#include "data/SessionRegistry.h"
#include "platform/Error.h"

namespace shell {

namespace {

bool isThisProcess(const data::Session& session) {
    return session.computer.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0 &&
           session.processId == QCoreApplication::applicationPid();
}

void refuseOtherSessions(const QString& path) {
    QStringList others;
    for (const data::Session& session : data::SessionRegistry(path).sessions())
        if (!isThisProcess(session))
            others << session.computer + QStringLiteral(" (") + session.user + QLatin1Char(')');
    if (!others.isEmpty())
        throw platform::Error(
            kErrCompanyInUse,
            QStringLiteral("Baza de date este deschisa si de alti utilizatori: ") +
                others.join(QStringLiteral(", ")));
}

}  // namespace

CompanyFileLock::CompanyFileLock(const QString& path) {
    refuseOtherSessions(path);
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
