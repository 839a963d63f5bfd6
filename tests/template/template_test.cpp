#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::db::ColumnInfo;
using platform::db::Connection;
using platform::db::IndexInfo;

namespace {

QString readSchema() {
    QFile file(QStringLiteral(DURESKA_TEMPLATE_SCHEMA));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList names(const std::vector<ColumnInfo>& columns) {
    QStringList result;
    for (const ColumnInfo& c : columns) result << c.name;
    return result;
}

QString describe(const IndexInfo& index) {
    return index.name + (index.unique ? QStringLiteral(" unique (") : QStringLiteral(" (")) +
           index.columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList describe(const std::vector<IndexInfo>& indexes) {
    QStringList result;
    for (const IndexInfo& i : indexes) result << describe(i);
    result.sort(Qt::CaseInsensitive);
    return result;
}

}  // namespace

// The generated file holds exactly the structure that schema.sql declares: the same tables,
// the same columns in the same order with the same declarations, the same indexes.
TEST(Template, MatchesSchemaScript) {
    const QString schema = readSchema();
    ASSERT_FALSE(schema.isEmpty());
    QTemporaryDir dir;
    QFile empty(
        dir.filePath(QStringLiteral("reference.db")));  // an empty file is an empty database
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    Connection reference(empty.fileName());
    reference.execute(schema);

    testsupport::TempCompany company;
    Connection generated(company.path());

    QStringList expectedTables = reference.tables();
    QStringList actualTables = generated.tables();
    expectedTables.sort(Qt::CaseInsensitive);
    actualTables.sort(Qt::CaseInsensitive);
    ASSERT_EQ(actualTables, expectedTables);
    for (const QString& table : expectedTables) {
        SCOPED_TRACE(table.toStdString());
        const auto expected = reference.columns(table);
        const auto actual = generated.columns(table);
        ASSERT_EQ(names(actual), names(expected));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].declaredType, expected[i].declaredType);
            EXPECT_EQ(actual[i].notNull, expected[i].notNull);
            EXPECT_EQ(actual[i].defaultValue, expected[i].defaultValue);
            EXPECT_EQ(actual[i].primaryKey, expected[i].primaryKey);
        }
        EXPECT_EQ(describe(generated.indexes(table)), describe(reference.indexes(table)));
    }
}

TEST(Template, JournalLinesTable) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const QStringList columns = names(db.columns(QStringLiteral("vu_linii")));
    ASSERT_EQ(columns.size(), 33);
    EXPECT_EQ(columns.first(), QStringLiteral("NDI"));
    EXPECT_EQ(columns.last(), QStringLiteral("TVAINC"));
    for (const ColumnInfo& c : db.columns(QStringLiteral("Vu_LINII")))
        EXPECT_FALSE(c.primaryKey) << c.name.toStdString();

    const QStringList expected = {
        QStringLiteral("Cont (CONT)"),       QStringLiteral("Credit (CREDIT)"),
        QStringLiteral("DataInr (DATAINR)"), QStringLiteral("Debit (DEBIT)"),
        QStringLiteral("Doc (DOC)"),         QStringLiteral("Marca (MARCA)"),
        QStringLiteral("NDI (NDI)"),         QStringLiteral("NrLinie (NRLINIE)"),
        QStringLiteral("Tert (TERT)"),
    };
    EXPECT_EQ(describe(db.indexes(QStringLiteral("Vu_LINII"))), expected);
}

TEST(Template, SeedRows) {
    testsupport::TempCompany company;
    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PAR")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from Vu_Info")).toInt(), 1);
    EXPECT_TRUE(db.scalar(QStringLiteral("select VERSIUNE from Vu_Info")).isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from VU_INCHIDERI")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from Vu_LINII")).toInt(), 0);

    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from UTILIZATORI")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select TIP from UTILIZATORI where NUME = ? and PAROLA = ?"),
                        {QStringLiteral("admin"), QStringLiteral("admin")})
                  .toInt(),
              0);
    // A user name is unique without regard to letter case.
    EXPECT_ANY_THROW(
        db.execute(QStringLiteral("insert into UTILIZATORI (NUME, PAROLA, TIP) values (?, ?, ?)"),
                   {QStringLiteral("ADMIN"), QStringLiteral("x"), 1}));
}
