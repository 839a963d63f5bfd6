#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "support/TempCompany.h"

namespace upgradetest {

// A company file Tavelo01.mdb and a template beside it, both copies of the generated template,
// with the login state pointing at them and a connection held on the company file.
class UpgradeFolder {
public:
    explicit UpgradeFolder(const QString& templateName = QStringLiteral("Tavelo.mdb"));
    ~UpgradeFolder();
    UpgradeFolder(const UpgradeFolder&) = delete;
    UpgradeFolder& operator=(const UpgradeFolder&) = delete;

    QString folder() const { return files_.folder(); }
    QString templatePath() const { return templatePath_; }
    platform::db::Connection& company() { return company_; }

    // Runs statements on the template through a connection of their own.
    void onTemplate(const QString& sql);
    // The company file becomes a copy of the template as it now is.
    void companyFromTemplate();

private:
    testsupport::TempCompany files_;
    QString templatePath_;
    platform::db::Connection company_;
};

// The rows of a query, each as "value|value|...", Null as "NULL".
QStringList rows(platform::db::Connection& db, const QString& sql);
// Every object of the schema with its statement, and every row of every table with its storage
// class.
QString dump(platform::db::Connection& db);
// Each table of the main file with its definition (columns, keys, indexes), and each view with its
// statement.
QMap<QString, QString> structure(platform::db::Connection& db);

}  // namespace upgradetest
