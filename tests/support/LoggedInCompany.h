#pragma once

#include <QString>

#include "data/LoginState.h"
#include "support/CompanyParameters.h"
#include "support/TempCompany.h"

namespace testsupport {

// The connection text the login builds for a company file.
inline QString connectionText(const QString& path) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path +
           QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False");
}

// A company file made from the template, with the login state pointing at it as after a login
// of `user`; the state is cleared when the fixture goes, and the program's company parameters go
// back to what they were before it.
class LoggedInCompany {
public:
    explicit LoggedInCompany(const QString& user = QStringLiteral("admin")) {
        data::StrConexiune = connectionText(company.path());
        data::CaleBazeDate = company.folder();
        data::NumeBazaDate = QStringLiteral("Tavelo01.mdb");
        data::NumeUtilizator = user;
    }
    ~LoggedInCompany() {
        data::StrConexiune.clear();
        data::CaleBazeDate.clear();
        data::NumeBazaDate.clear();
        data::NumeUtilizator.clear();
    }
    LoggedInCompany(const LoggedInCompany&) = delete;
    LoggedInCompany& operator=(const LoggedInCompany&) = delete;

    TempCompany company;

private:
    KeptCompanyParameters parameters_;
};

}  // namespace testsupport
