#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "statements/DesignerForms.h"
#include "support/TempCompany.h"

namespace {

// The template company: form 10 (the balance sheet) and form 20 (the profit and loss account,
// which holds the four pairs), each with rows, account links and row links.
class DesignerForms : public ::testing::Test {
protected:
    DesignerForms() : db(company.path()) {}

    // Rows, account links, row links and pairs of the form, and the users' computed rows.
    std::string counts(int code) {
        const QString rows = QStringLiteral("(SELECT ID_Row FROM VU_FROW WHERE CODE = ?)");
        const QString sql =
            QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM VU_FLST WHERE CODE = ?) || ' ' || "
                "(SELECT COUNT(*) FROM VU_FROW WHERE CODE = ?) || ' ' || "
                "(SELECT COUNT(*) FROM \"Randuri - Conturi\" WHERE ID_ParentROW IN %1) || ' ' || "
                "(SELECT COUNT(*) FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN %1) || ' ' || "
                "(SELECT COUNT(*) FROM \"Randuri - Perechi\" WHERE ID_RowUnu IN %1) || ' ' || "
                "(SELECT COUNT(*) FROM VU_FORML WHERE CODE = ?)")
                .arg(rows);
        return db.scalar(sql, {code, code, code, code, code, code}).toText().toStdString();
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace

TEST(DesignerFormFields, NamesWhatTheBoxesLack) {
    const struct {
        const char *code, *name, *message;
    } cases[] = {
        {"", "", "Trebuie sa completati numele formularului!\r\nTrebuie sa completati codul!"},
        {"", "Fluxuri", "Trebuie sa completati codul!"},
        {"30", "", "Trebuie sa completati numele formularului!"},
        {"30", "Fluxuri", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            statements::missingFormFields(QString::fromLatin1(c.code), QString::fromLatin1(c.name)),
            QLatin1String(c.message))
            << c.code << "/" << c.name;
}

// The table takes a whole number within 16 bits not used yet, and a name with an apostrophe;
// any other code is refused by the insert, which writes nothing.
TEST_F(DesignerForms, AddTakesOnlyAFreeSixteenBitCode) {
    const struct {
        const char* code;
        bool stored;
    } cases[] = {
        {"10", false},   {"abc", false},   {"40000", false}, {"-32769", false},
        {"12.5", false}, {"-32768", true}, {"32767", true},  {"30", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        const QString name = QStringLiteral("Fluxuri d'investitii ") + code;
        const qint64 before = db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_FLST")).toInt64();
        if (c.stored) {
            EXPECT_EQ(statements::addForm(db, code, name), code.toInt());
            EXPECT_EQ(
                db.scalar(QStringLiteral("SELECT FORM FROM VU_FLST WHERE CODE = ?"), {code.toInt()})
                    .toText(),
                name);
        } else {
            EXPECT_THROW(statements::addForm(db, code, name), platform::Error);
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_FLST")).toInt64(), before);
        }
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FORM FROM VU_FLST WHERE CODE = 10")).toText(),
              QStringLiteral("Bilant"));
}

// Deleting form 20 takes its rows, their account links, row links and pairs, keeps the
// computed rows and leaves form 10 whole; the code added again is an empty form.
TEST_F(DesignerForms, DeleteTakesTheFormWithAllThatHangsOnIt) {
    db.execute(
        QStringLiteral("INSERT INTO VU_FORML (CODE, NRow, UserName, NRow_Int, TRow) "
                       "VALUES (20, 1, 'admin', 1, 'D')"));
    const std::string balanceSheet = counts(10);
    EXPECT_EQ(counts(20), "1 74 153 440 4 1");
    statements::deleteForm(db, 20);
    EXPECT_EQ(counts(20), "0 0 0 0 0 1");
    EXPECT_EQ(counts(10), balanceSheet);
    statements::addForm(db, QStringLiteral("20"), QStringLiteral("Nou"));
    EXPECT_EQ(counts(20), "1 0 0 0 0 1");
}

// A deletion failing at its last step changes nothing.
TEST_F(DesignerForms, AFailedDeleteChangesNothing) {
    const std::string before = counts(20);
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE DELETE ON VU_FLST "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    EXPECT_THROW(statements::deleteForm(db, 20), platform::Error);
    EXPECT_EQ(counts(20), before);
}

// The tree's forms are the named ones by code; the rows come by form and place.
TEST_F(DesignerForms, TreeReadsNamedFormsAndRowsInOrder) {
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE) VALUES (5)"));
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (7, 'Fluxuri')"));
    db.execute(
        QStringLiteral("INSERT INTO VU_FROW (CODE, NRow, DROW, NRow_INT) "
                       "VALUES (7, NULL, 'doi', 2), (7, 1, 'unu', 1), (5, 3, 'x', 1)"));
    QStringList forms;
    for (const statements::FormNodeData& f : statements::namedForms(db))
        forms << QStringLiteral("%1 %2").arg(f.code).arg(f.name);
    EXPECT_EQ(forms.join(QLatin1Char('|')),
              QStringLiteral("7 Fluxuri|10 Bilant|20 Cont de profit si pierdere"));
    const std::vector<statements::RowNodeData> rows = statements::treeRows(db);
    ASSERT_EQ(rows.size(), 119U + 74U + 3U);
    QStringList first;
    for (std::size_t i = 0; i < 3; ++i)
        first << QStringLiteral("%1:%2:%3")
                     .arg(rows[i].code)
                     .arg(rows[i].number.textOrEmpty())
                     .arg(rows[i].rest.textOrEmpty());
    EXPECT_EQ(first.join(QLatin1Char(' ')), QStringLiteral("5:3:x 7:1:unu 7::doi"));
}
