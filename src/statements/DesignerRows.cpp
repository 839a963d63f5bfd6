/*
 * Lists, writes, moves and deletes the rows of a statement form. Typed texts pass through
 * rowFields, which converts them or throws, and the result goes to insertRow or updateRow. A row's
 * order lies in NRow_INT, apart from its printed number NRow; moving and deleting first or last
 * bring these places back to 1 to n. Deleting also cleans the account links, row links and pairs
 * that name the row, in a single transaction.
 */
#include "statements/DesignerRows.h"

#include <cmath>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "statements/DesignerPairs.h"
#include "statements/RowLinks.h"

namespace statements {

namespace {

using platform::Variant;

// Null for an empty text, the number otherwise (whole numbers as integers); error 13 for a
// text that is no number.
Variant number(const QString& text) {
    if (text.trimmed().isEmpty()) return Variant::null();
    double value = 0;
    if (!platform::parseRomanianNumber(text.trimmed(), &value))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    // Below this limit a double holds every whole number exactly and the cast cannot overflow. So
    // 12 is stored as an integer, while 12.5 or a larger whole number stays a double.
    if (value == std::trunc(value) && std::abs(value) < 9e15)
        return Variant(static_cast<long long>(value));
    return value;
}

// The form of a row, Null when the row is gone.
Variant rowCode(platform::db::Connection& db, std::int64_t idRow) {
    auto r = db.query(QStringLiteral("SELECT CODE FROM VU_FROW WHERE ID_Row = ?"), {idRow});
    // A missing record is turned into Null, which callers use to tell that the row is gone.
    return r.eof() ? Variant::null() : Variant(r.value(0).toInt64());
}

// The form's rows placed 1 to n in their stored order, so that no place repeats or is missing.
void numberRows(platform::db::Connection& db, const Variant& code) {
    // The ids are collected before anything is updated, so that the updates cannot disturb the
    // order the query is still reading.
    std::vector<std::int64_t> ids;
    for (auto r = db.query(QStringLiteral("SELECT ID_Row FROM VU_FROW WHERE CODE = ? ORDER BY "
                                          "NRow_INT, ID_Row"),
                           {code});
         !r.eof(); r.moveNext())
        ids.push_back(r.value(0).toInt64());
    // Equal places are settled by ID_Row: 2, 2, 5 become 1, 2, 3, and the second row is not
    // written because it already fits. COALESCE makes a Null place count as 0, which never equals
    // a new place; a plain comparison with Null would skip that row.
    for (std::size_t i = 0; i < ids.size(); ++i)
        db.execute(QStringLiteral("UPDATE VU_FROW SET NRow_INT = ? WHERE ID_Row = ? AND "
                                  "COALESCE(NRow_INT, 0) <> ?"),
                   {static_cast<int>(i) + 1, ids[i], static_cast<int>(i) + 1});
}

QString withoutTrailingBlanks(const QString& text) {
    // Only spaces are cut; tabs and leading spaces stay.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.left(end);
}

}  // namespace

std::vector<DesignerRow> designerRows(platform::db::Connection& db, int code) {
    std::vector<DesignerRow> rows;
    for (auto r = db.query(QStringLiteral("SELECT ID_Row, CODE, TRow, NRow, DROW_BOLD, DROW, "
                                          "ID_Operator, Constanta FROM VU_FROW WHERE CODE = ? "
                                          "ORDER BY NRow_INT"),
                           {code});
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).toInt64(), r.value(1), r.value(2), r.value(3), r.value(4),
                        r.value(5), r.value(6), r.value(7)});
    return rows;
}

RowFields rowFields(const RowEditorTexts& entry) {
    // Both numbers are converted here, before any statement runs, so a bad text throws while the
    // table is still untouched. Operator index 0 is kept as a value; only a negative index becomes
    // Null.
    return {entry.type.left(1),
            number(entry.number),
            entry.drowBold,
            entry.drow,
            entry.op < 0 ? Variant::null() : Variant(entry.op),
            number(entry.constant)};
}

QString rowConstantRefusal(const RowEditorTexts& entry) {
    double value = 1;
    // Text that does not parse is not refused here; number() raises the error for it in rowFields.
    // The parsed value is compared, so "0" and "00" are both refused.
    if (entry.op != kOperatorDivide ||
        !platform::parseRomanianNumber(entry.constant.trimmed(), &value) || value != 0)
        return {};
    return QStringLiteral(
        "Constanta nu poate fi 0 pentru operatorul \"/\": impartirea la 0 nu are rezultat. "
        "Introduceti o constanta diferita de 0 sau alegeti alt operator.");
}

QString rowName(const QString& drowBold, const QString& drow) {
    // The space is added even when a part is empty: an empty bold text and "Total" give " Total".
    return withoutTrailingBlanks(drowBold) + QLatin1Char(' ') + withoutTrailingBlanks(drow);
}

std::int64_t insertRow(platform::db::Connection& db, int code, int position, const RowFields& row) {
    // The position is stored as given and no other row is shifted. Two rows may thus share a place
    // until numberRows next runs, which then puts the lower ID_Row first.
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW_BOLD, DROW, NRow_INT, "
                              "ID_Operator, Constanta) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {code, row.trow, row.nrow, row.drowBold, row.drow, position, row.idOperator,
                row.constanta});
    return db.lastInsertId();
}

bool updateRow(platform::db::Connection& db, std::int64_t idRow, const RowFields& row) {
    // The form and NRow_INT are not written, so an edited row keeps its place.
    db.execute(QStringLiteral("UPDATE VU_FROW SET TRow = ?, DROW_BOLD = ?, DROW = ?, NRow = ?, "
                              "ID_Operator = ?, Constanta = ? WHERE ID_Row = ?"),
               {row.trow, row.drowBold, row.drow, row.nrow, row.idOperator, row.constanta, idRow});
    return db.rowsAffected() > 0;
}

bool placeRows(platform::db::Connection& db, std::int64_t firstId, std::int64_t secondId) {
    platform::db::Transaction transaction(db);
    // Numbering comes first so that the two places differ; rows sharing place 2 would otherwise
    // swap without effect. Only the first row's form is numbered, so both rows should belong to
    // it. If the first row is gone, the Null code matches no rows.
    numberRows(db, rowCode(db, firstId));
    const auto rowPlace = [&](std::int64_t idRow) {
        return db.scalar(QStringLiteral("SELECT NRow_INT FROM VU_FROW WHERE ID_Row = ?"), {idRow});
    };
    const Variant first = rowPlace(firstId), second = rowPlace(secondId);
    // Leaves before the commit, so the renumbering above is not kept either.
    if (first.isNull() || second.isNull()) return false;
    const QString place = QStringLiteral("UPDATE VU_FROW SET NRow_INT = ? WHERE ID_Row = ?");
    // Both places were read beforehand, as this update overwrites the first. Until the next
    // statement the two rows share a place, so NRow_INT cannot be made unique without changing
    // this exchange.
    db.execute(place, {second, firstId});
    db.execute(place, {first, secondId});
    transaction.commit();
    return true;
}

bool deleteRow(platform::db::Connection& db, std::int64_t idRow) {
    platform::db::Transaction transaction(db);
    // Read while the row still exists, because the numbering and the rewriting of links need the
    // form after the row is deleted.
    const Variant code = rowCode(db, idRow);
    if (code.isNull()) return false;
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Conturi\" WHERE ID_ParentROW = ?"), {idRow});
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW = ? OR "
                              "ID_ChildROW = ?"),
               {idRow, idRow});
    // Runs inside this transaction, as it opens none itself.
    deleteRowPairs(db, idRow);
    db.execute(QStringLiteral("DELETE FROM VU_FROW WHERE ID_Row = ?"), {idRow});
    // Follows the deletion so that the gap closes: with places 1, 2, 3 and the second row deleted,
    // the third moves to 2.
    numberRows(db, code);
    // Other totals may have held derived records that came through the deleted row, so the form's
    // links are rebuilt last, from the direct links that remain.
    recloseFormRowLinks(db, static_cast<int>(code.toInt64()));
    transaction.commit();
    return true;
}

// No rewriting of derived records follows, since those of the form's totals hang on the same
// parent rows and go with the direct ones.
void deleteFormRowLinks(platform::db::Connection& db, int code) {
    // One statement: all of the form's row links or none.
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN "
                              "(SELECT ID_Row FROM VU_FROW WHERE CODE = ?)"),
               {code});
}

}  // namespace statements
