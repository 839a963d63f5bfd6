#include "management/Dashboard.h"

#include "platform/Error.h"

namespace management {

void pFillIntervale(platform::db::Connection&) {
    throw platform::Error(0, QStringLiteral("not built"));
}

DashboardResult pShowData(platform::db::Connection&, const DashboardRequest&) {
    throw platform::Error(0, QStringLiteral("not built"));
}

}  // namespace management
