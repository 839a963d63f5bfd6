#pragma once

#include <QFileInfo>

#include "data/JournalIndexes.h"
#include "data/LoginState.h"
#include "support/BenchRun.h"

namespace bench {

// The program's login state on a benchmark company, as "admin" logging in leaves it, the
// journal indexes the login makes included.
inline void logIn(const BenchCompany& company) {
    data::StrConexiune = QStringLiteral("Data Source=") + company.path;
    data::CaleBazeDate = company.folder;
    data::NumeBazaDate = QFileInfo(company.path).fileName();
    data::NumeUtilizator = QStringLiteral("admin");
    data::CreeazaIndexiLinii();
}

}  // namespace bench
