#include "statements/DesignerLinks.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace statements {

namespace {

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;

const QString kRowLinks = QStringLiteral("\"Randuri - Randuri\"");

// Runs a numbered step, its errors raised with the step's line.
template <typename Step>
auto step(int line, Step&& run) {
    try {
        return run();
    } catch (const LinkError&) {
        throw;
    } catch (const platform::Error& e) {
        throw LinkError(e, line);
    }
}

void execute(Connection& db, int line, const QString& sql, const Params& params) {
    step(line, [&] { db.execute(sql, params); });
}

void commit(platform::db::Transaction& transaction, int line) {
    step(line, [&] { transaction.commit(); });
}

Variant id(std::int64_t value) { return Variant(static_cast<long long>(value)); }

std::vector<RowItem> rowItems(Connection& db, const QString& sql, const Params& params) {
    std::vector<RowItem> items;
    for (auto rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        items.push_back({rs.value(0).toInt64(), rowNumberText(rs.value(1)),
                         rs.value(2).textOrEmpty(),
                         rs.fieldCount() > 3 ? signText(rs.value(3)) : QString()});
    return items;
}

}  // namespace

QString signText(const Variant& isPlus) {
    return !isPlus.isNull() && isPlus.toInt64() == -1 ? QStringLiteral("+") : QStringLiteral("-");
}

QString rowNumberText(const Variant& nrow) {
    return nrow.isNull() ? QString()
                         : QStringLiteral("%1").arg(nrow.toInt64(), 2, 10, QLatin1Char('0'));
}

QString storedKind(const QString& kindBox) {
    return kindBox.isEmpty() || kindBox.startsWith(QLatin1Char('T')) ? QString() : kindBox.left(1);
}

QString shownKind(const QString& kind) { return kind.isEmpty() ? QStringLiteral("T") : kind; }

std::vector<AccountItem> linkedAccounts(Connection& db, std::int64_t idRow) {
    std::vector<AccountItem> items;
    for (auto rs = db.query(QStringLiteral("SELECT DISTINCT c.ID_Book, c.Cont, c.IsPlus, c.Tip "
                                           "FROM \"Randuri - Conturi\" c JOIN VU_FROW r ON "
                                           "r.ID_Row = c.ID_ParentROW WHERE r.ID_Row = ? "
                                           "ORDER BY c.Cont"),
                            {id(idRow)});
         !rs.eof(); rs.moveNext())
        items.push_back({rs.value(1).textOrEmpty(), signText(rs.value(2)),
                         shownKind(rs.value(3).textOrEmpty())});
    return items;
}

QStringList unlinkedAccounts(Connection& db, std::int64_t idRow) {
    QStringList accounts;
    for (auto rs = db.query(QStringLiteral("SELECT p.CONT FROM vu_PC p WHERE NOT EXISTS (SELECT "
                                           "1 FROM \"Randuri - Conturi\" c JOIN VU_FROW r ON "
                                           "r.ID_Row = c.ID_ParentROW WHERE r.ID_Row = ? AND "
                                           "c.Cont = p.CONT) ORDER BY p.CONT"),
                            {id(idRow)});
         !rs.eof(); rs.moveNext())
        accounts << rs.value(0).textOrEmpty();
    return accounts;
}

void linkAccounts(Connection& db, std::int64_t idRow, int code, const QStringList& accounts,
                  bool plus, const QString& kind) {
    platform::db::Transaction transaction(db);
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
    return rowItems(db,
                    QStringLiteral("SELECT r.ID_Row, r.NRow, r.TRow FROM VU_FROW r WHERE "
                                   "r.CODE = ? AND r.ID_Row <> ? AND r.TRow IS NOT NULL AND "
                                   "r.NRow IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ") +
                        kRowLinks +
                        QStringLiteral(" l WHERE l.ID_ParentROW = ? AND l.ID_ChildROW = "
                                       "r.ID_Row) ORDER BY r.NRow_INT, r.ID_Row"),
                    {code, id(total), id(total)});
}

std::vector<RowItem> linkedRows(Connection& db, std::int64_t total) {
    return rowItems(db,
                    QStringLiteral("SELECT r.ID_Row, r.NRow, r.TRow, l.IsPlus FROM ") + kRowLinks +
                        QStringLiteral(" l JOIN VU_FROW r ON r.ID_Row = l.ID_ChildROW WHERE "
                                       "l.IsDerivat = 0 AND l.ID_ParentROW = ? ORDER BY "
                                       "l.rowid"),
                    {id(total)});
}

void linkRow(Connection& db, std::int64_t total, std::int64_t child, bool plus) {
    const int sign = plus ? -1 : 0;
    platform::db::Transaction transaction(db);
    const Variant position = step(110, [&] {
        return db.scalar(QStringLiteral("SELECT NRow_INT FROM VU_FROW WHERE ID_Row = ?"),
                         {id(total)});
    });
    execute(db, 130,
            QStringLiteral("INSERT INTO ") + kRowLinks +
                QStringLiteral(" (ID_ParentROW, ID_ChildROW, IsPlus) VALUES (?, ?, ?)"),
            {id(total), id(child), sign});
    // The holders of the total standing before it receive the child, signed along the path.
    execute(db, 160,
            QStringLiteral("INSERT INTO ") + kRowLinks +
                QStringLiteral(" (ID_ParentROW, ID_ChildROW, IsPlus, IsDerivat, RowSource) "
                               "SELECT l.ID_ParentROW, ?, CASE WHEN (COALESCE(l.IsPlus, -1) <> "
                               "0) = (? <> 0) THEN -1 ELSE 0 END, -1, ? FROM ") +
                kRowLinks +
                QStringLiteral(" l JOIN VU_FROW a ON a.ID_Row = l.ID_ParentROW WHERE "
                               "l.ID_ChildROW = ? AND a.NRow_INT < ?"),
            {id(child), sign, id(total), id(total), position});
    // The child's own records, through the child; a subtraction turns each sign over.
    execute(db, 260,
            QStringLiteral("INSERT INTO ") + kRowLinks +
                QStringLiteral(" (ID_ParentROW, ID_ChildROW, IsPlus, IsDerivat, RowSource) "
                               "SELECT ?, ID_ChildROW, CASE WHEN ? <> 0 THEN IsPlus WHEN "
                               "IsPlus = -1 THEN 0 ELSE -1 END, -1, ? FROM ") +
                kRowLinks + QStringLiteral(" WHERE ID_ParentROW = ?"),
            {id(total), sign, id(child), id(child)});
    commit(transaction, 290);
}

void unlinkRow(Connection& db, std::int64_t total, std::int64_t child) {
    platform::db::Transaction transaction(db);
    const QString remove = QStringLiteral("DELETE FROM ") + kRowLinks;
    execute(db, 50, remove + QStringLiteral(" WHERE ID_ParentROW = ? AND ID_ChildROW = ?"),
            {id(total), id(child)});
    execute(db, 60, remove + QStringLiteral(" WHERE ID_ParentROW = ? AND RowSource = ?"),
            {id(total), id(child)});
    execute(db, 70,
            remove +
                QStringLiteral(" WHERE ID_ChildROW = ? AND ID_ParentROW IN (SELECT "
                               "ID_ParentROW FROM ") +
                kRowLinks + QStringLiteral(" WHERE ID_ChildROW = ?)"),
            {id(child), id(total)});
    commit(transaction, 70);
}

void clearRowLinks(Connection& db, std::int64_t total) {
    platform::db::Transaction transaction(db);
    execute(db, 40,
            QStringLiteral("DELETE FROM ") + kRowLinks + QStringLiteral(" WHERE ID_ParentROW = ?"),
            {id(total)});
    commit(transaction, 50);
}

}  // namespace statements
