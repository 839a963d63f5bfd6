#pragma once

#include <QFileInfo>

#include "data/LoginState.h"
#include "support/BenchRun.h"

namespace bench {

// The program's login state on a benchmark company, as "admin" logging in leaves it.
inline void logIn(const BenchCompany& company) {
    data::StrConexiune = QStringLiteral("Data Source=") + company.path;
    data::CaleBazeDate = company.folder;
    data::NumeBazaDate = QFileInfo(company.path).fileName();
    data::NumeUtilizator = QStringLiteral("admin");
}

}  // namespace bench
