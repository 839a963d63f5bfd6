/*
 * Edits and lists the accounts and rows that a designer row draws on. Account links are plain
 * records, inserted and deleted directly. Row links come in two sorts, direct ones and derived
 * ones, and the derived ones must follow from the direct ones, so a change to them runs in a fixed
 * order: change the records, rewrite the form's derived records, commit. The lists of candidates
 * rely on that order having been kept.
 */
#include "statements/DesignerLinks.h"

#include "platform/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "statements/RowLinks.h"
#include "statements/StepError.h"

namespace statements {

namespace {

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;

const QString kRowLinks = QStringLiteral("\"Randuri - Randuri\"");

void execute(Connection& db, int line, const QString& sql, const Params& params) {
    // The number marks the step in the error raised when the statement fails, so it should stay
    // tied to its step when code is moved.
    atLine(line, [&] { db.execute(sql, params); });
}

void commit(platform::db::Transaction& transaction, int line) {
    atLine(line, [&] { transaction.commit(); });
}

Variant id(std::int64_t value) { return Variant(static_cast<long long>(value)); }

// Reads columns by position: ID_Row, NRow, TRow and, if there is a fourth, IsPlus. unlinkedRows
// selects three columns and so gets an empty sign; linkedRows selects four.
std::vector<RowItem> rowItems(Connection& db, const QString& sql, const Params& params) {
    std::vector<RowItem> items;
    for (auto rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        items.push_back({rs.value(0).toInt64(), rowNumberText(rs.value(1)),
                         rs.value(2).textOrEmpty(),
                         rs.fieldCount() > 3 ? signText(rs.value(3)) : QString()});
    return items;
}

// The records of the total's form written again from its direct links.
void reclose(Connection& db, std::int64_t total, int line) {
    // Opens no transaction of its own: it belongs between the caller's change and its commit, so
    // that an error here, such as a refused cycle, keeps the change from being committed. A total
    // that no longer exists gives a Null code and nothing is rewritten.
    atLine(line, [&] {
        const Variant code =
            db.scalar(QStringLiteral("SELECT CODE FROM VU_FROW WHERE ID_Row = ?"), {id(total)});
        if (!code.isNull()) recloseFormRowLinks(db, static_cast<int>(code.toInt64()));
    });
}

}  // namespace

QString signText(const Variant& isPlus) {
    // Only -1 reads as plus. Any other number, even 1, shows as "-", so writers must store -1, as
    // linkAccounts and linkRow do.
    return !isPlus.isNull() && isPlus.toInt64() == -1 ? QStringLiteral("+") : QStringLiteral("-");
}

QString rowNumberText(const Variant& nrow) { return platform::Format(nrow, QStringLiteral("00")); }

QString storedKind(const QString& kindBox) {
    // Pairs with shownKind: "T" is stored as an empty text and shown as "T" again, while "Debit"
    // is stored as "D". The test is case-sensitive, so "t" would be stored as "t".
    return kindBox.isEmpty() || kindBox.startsWith(QLatin1Char('T')) ? QString() : kindBox.left(1);
}

QString shownKind(const QString& kind) { return kind.isEmpty() ? QStringLiteral("T") : kind; }

std::vector<AccountItem> linkedAccounts(Connection& db, std::int64_t idRow) {
    std::vector<AccountItem> items;
    for (auto rs = db.query(QStringLiteral("SELECT Cont, IsPlus, Tip FROM \"Randuri - Conturi\" "
                                           "WHERE ID_ParentROW = ? ORDER BY Cont"),
                            {id(idRow)});
         !rs.eof(); rs.moveNext())
        items.push_back({rs.value(0).textOrEmpty(), signText(rs.value(1)),
                         shownKind(rs.value(2).textOrEmpty())});
    return items;
}

QStringList unlinkedAccounts(Connection& db, std::int64_t idRow) {
    QStringList accounts;
    // Only links of this row count, whatever their sign or kind; an account linked to another row
    // is still offered.
    for (auto rs = db.query(QStringLiteral("SELECT p.CONT FROM vu_PC p WHERE NOT EXISTS (SELECT "
                                           "1 FROM \"Randuri - Conturi\" c WHERE "
                                           "c.ID_ParentROW = ? AND c.Cont = p.CONT) "
                                           "ORDER BY p.CONT"),
                            {id(idRow)});
         !rs.eof(); rs.moveNext())
        accounts << rs.value(0).textOrEmpty();
    return accounts;
}

void linkAccounts(Connection& db, std::int64_t idRow, int code, const QStringList& accounts,
                  bool plus, const QString& kind) {
    platform::db::Transaction transaction(db);
    // The accounts share one sign and kind. ID_Book receives the form's code, and unlinkAccount
    // matches on it, so both must be given the same code or the deletion finds nothing.
    for (const QString& cont : accounts)
        execute(db, 100,
                QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                               "IsPlus, Tip) VALUES (?, ?, ?, ?, ?)"),
                {id(idRow), code, cont, plus ? -1 : 0, kind});
    commit(transaction, 100);
}

void unlinkAccount(Connection& db, std::int64_t idRow, int code, const QString& cont) {
    execute(db, 70,
            QStringLiteral("DELETE FROM \"Randuri - Conturi\" WHERE ID_ParentROW = ? AND "
                           "ID_Book = ? AND Cont = ?"),
            {id(idRow), code, cont});
}

std::vector<RowItem> unlinkedRows(Connection& db, std::int64_t total, int code) {
    // After the code, the total's id is bound three times: to leave out itself, its children and
    // its parents. With records 7 to 9 and 3 to 7, total 7 is offered neither 9 nor 3. Derived
    // records are deliberately not filtered out, since they reveal indirect children and parents;
    // that works only while they are up to date.
    return rowItems(
        db,
        QStringLiteral("SELECT r.ID_Row, r.NRow, r.TRow FROM VU_FROW r WHERE "
                       "r.CODE = ? AND r.ID_Row <> ? AND r.TRow IS NOT NULL AND "
                       "r.NRow IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ") +
            kRowLinks +
            QStringLiteral(" l WHERE (l.ID_ParentROW = ? AND l.ID_ChildROW = r.ID_Row) OR "
                           "(l.ID_ParentROW = r.ID_Row AND l.ID_ChildROW = ?)) "
                           "ORDER BY r.NRow_INT, r.ID_Row"),
        {code, id(total), id(total), id(total)});
}

std::vector<RowItem> linkedRows(Connection& db, std::int64_t total) {
    // Derived records are left out, so the list shows just the links made by hand. The rowid gives
    // the order in which they were inserted.
    return rowItems(db,
                    QStringLiteral("SELECT r.ID_Row, r.NRow, r.TRow, l.IsPlus FROM ") + kRowLinks +
                        QStringLiteral(" l JOIN VU_FROW r ON r.ID_Row = l.ID_ChildROW WHERE "
                                       "l.IsDerivat = 0 AND l.ID_ParentROW = ? ORDER BY "
                                       "l.rowid"),
                    {id(total)});
}

void linkRow(Connection& db, std::int64_t total, std::int64_t child, bool plus) {
    platform::db::Transaction transaction(db);
    // IsDerivat is not named, so the new record takes the column's default, and linkedRows shows
    // it only if that is 0. The insert must come before reclose, which builds the derived records
    // from the direct links it finds.
    execute(db, 130,
            QStringLiteral("INSERT INTO ") + kRowLinks +
                QStringLiteral(" (ID_ParentROW, ID_ChildROW, IsPlus) VALUES (?, ?, ?)"),
            {id(total), id(child), plus ? -1 : 0});
    reclose(db, total, 260);
    commit(transaction, 290);
}

void unlinkRow(Connection& db, std::int64_t total, std::int64_t child) {
    platform::db::Transaction transaction(db);
    // Takes direct and derived records alike; a derived one returns through reclose if the
    // remaining direct links still imply it. Totals above this one may have reached the child
    // through it, which is why the whole form is rewritten.
    execute(db, 50,
            QStringLiteral("DELETE FROM ") + kRowLinks +
                QStringLiteral(" WHERE ID_ParentROW = ? AND ID_ChildROW = ?"),
            {id(total), id(child)});
    reclose(db, total, 70);
    commit(transaction, 70);
}

void clearRowLinks(Connection& db, std::int64_t total) {
    platform::db::Transaction transaction(db);
    // Only records with this row as parent go. Links in which another total sums this row stay,
    // and their derived records are rebuilt by reclose.
    execute(db, 40,
            QStringLiteral("DELETE FROM ") + kRowLinks + QStringLiteral(" WHERE ID_ParentROW = ?"),
            {id(total)});
    reclose(db, total, 50);
    commit(transaction, 50);
}

}  // namespace statements
