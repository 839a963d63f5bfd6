/*
 * Sets up a company file beside a private copy of the template, points the global login state at
 * them, and turns databases into text that can be compared. onTemplate changes only the copied
 * template; the company file gets such changes when companyFromTemplate replaces it, so that call
 * comes after. The destructor clears the login state, which a second object alive at the time
 * would share.
 */
#include "support/UpgradeFolder.h"

#include <sqlite3.h>

#include <QFile>
#include <stdexcept>

#include "data/LoginState.h"
#include "platform/db/TableDefinition.h"
#include "support/SchemaText.h"

namespace upgradetest {

namespace {

const QString kCompanyName = QStringLiteral("Tavelo01.mdb");

void copyFile(const QString& from, const QString& to) {
    // QFile::copy does not overwrite, so an existing target has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to) || !QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("cannot copy a test file");
}

QStringList readRows(platform::db::Connection& db, const QString& sql, bool typed) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.handle()));
    QStringList result;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // The type is read before sqlite3_column_text, which may convert the value and leave
            // its type undefined.
            const int type = sqlite3_column_type(stmt, i);
            QString value = type == SQLITE_NULL ? QStringLiteral("NULL")
                                                : QString::fromUtf8(reinterpret_cast<const char*>(
                                                      sqlite3_column_text(stmt, i)));
            // SQLite's type code keeps apart values that read alike: the integer 1 gives "1:1",
            // the text '1' gives "3:1", and a null "5:NULL".
            if (typed) value.prepend(QString::number(type) + QLatin1Char(':'));
            values << value;
        }
        result << values.join(QLatin1Char('|'));
    }
    sqlite3_finalize(stmt);
    return result;
}

}  // namespace

UpgradeFolder::UpgradeFolder(const QString& templateName)
    : files_(kCompanyName), templatePath_(files_.folder() + templateName) {
    copyFile(testsupport::templatePath(), templatePath_);
    data::CaleBazeDate = files_.folder();
    data::NumeBazaDate = kCompanyName;
    data::StrConexiune =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + files_.path();
    company_.open(files_.path());
}

UpgradeFolder::~UpgradeFolder() {
    data::CaleBazeDate.clear();
    data::NumeBazaDate.clear();
    data::StrConexiune.clear();
}

void UpgradeFolder::onTemplate(const QString& sql) {
    platform::db::Connection(templatePath_).execute(sql);
}

void UpgradeFolder::companyFromTemplate() {
    // Closed before the file is replaced: an open connection would stay on the removed file.
    company_.close();
    copyFile(templatePath_, files_.path());
    company_.open(files_.path());
}

QStringList rows(platform::db::Connection& db, const QString& sql) {
    return readRows(db, sql, false);
}

QString dump(platform::db::Connection& db) {
    QStringList lines = readRows(
        db,
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name"),
        false);
    for (const QString& table : readRows(
             db,
             QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
             false)) {
        lines << QStringLiteral("-- ") + table;
        // Rowid order makes the dump repeatable; the rowids themselves are not shown unless a
        // column holds them.
        lines += readRows(db,
                          QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                              .arg(platform::db::quoteIdentifier(table)),
                          true);
    }
    return lines.join(QLatin1Char('\n'));
}

QMap<QString, QString> structure(platform::db::Connection& db) {
    QMap<QString, QString> result;
    for (const platform::db::SchemaObject& table :
         platform::db::schemaObjects(db, QStringLiteral("main"), QStringLiteral("table"))) {
        const platform::db::TableDefinition definition =
            platform::db::readTableDefinition(db, QStringLiteral("main"), table.name);
        // Tables are compared by their parts, not by the wording of their CREATE statement; views
        // below by their SQL. Both fit in one map because SQLite lets no table and view of a
        // schema share a name.
        result.insert(table.name, testsupport::describeTable(definition));
    }
    for (const platform::db::SchemaObject& view :
         platform::db::schemaObjects(db, QStringLiteral("main"), QStringLiteral("view")))
        result.insert(view.name, view.sql);
    return result;
}

}  // namespace upgradetest
