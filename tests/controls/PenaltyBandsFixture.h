/*
 * Fills a temporary database with one table of documents, groups them by partner through a shaped
 * recordset and loads the groups into a banded model. The constructor creates the table, sets the
 * columns and then loads the rows; rows() can be called again for a fresh set from the same table.
 */
#pragma once

#include <QString>

#include "controls/BandedModel.h"
#include "platform/db/ShapedRecordset.h"
#include "platform/db_TestFile.h"

namespace penalty_test {

// Three partners with their documents in a two-level model: ALFA with three, BETA with one,
// GAMA with two; the partner's name and sum, then the document and its amount.
class PenaltyBands {
public:
    PenaltyBands() {
        file.db().execute(QStringLiteral(
            "CREATE TABLE D (ID INTEGER PRIMARY KEY, NUME TEXT, DOC TEXT, SUMA REAL);"
            "INSERT INTO D (NUME, DOC, SUMA) VALUES ('ALFA', 'A1', 1234.5), ('ALFA', 'A2', 10),"
            " ('ALFA', 'A3', 0.25), ('BETA', 'B1', 700), ('GAMA', 'G1', 1), ('GAMA', 'G2', 2)"));
        // Parent columns, the name of the child rows as rows() gives it, then child columns; the
        // model numbers them straight through, so DOC is 2 and SUMA 3.
        model.setBands({{QStringLiteral("NUME"), QStringLiteral("Client")},
                        {QStringLiteral("TOTAL"),
                         QStringLiteral("Total"),
                         QStringLiteral("Standard"),
                         {},
                         Qt::AlignRight | Qt::AlignVCenter}},
                       QStringLiteral("Linii"),
                       {{QStringLiteral("DOC"), QStringLiteral("Document")},
                        {QStringLiteral("SUMA"),
                         QStringLiteral("Suma"),
                         QStringLiteral("Standard"),
                         {},
                         Qt::AlignRight | Qt::AlignVCenter}});
        model.setRows(rows());
    }

    // Sums SUMA per NUME into TOTAL, ALFA getting 1234.5 + 10 + 0.25 = 1244.75. Ordering by ID
    // keeps each partner's documents as inserted.
    platform::db::ShapedRecordset rows() {
        return platform::db::ShapedRecordset::open(
            file.db(), {QStringLiteral("SELECT NUME, DOC, SUMA FROM D ORDER BY NUME, ID"), {}},
            platform::db::Compute{QStringLiteral("Linii"),
                                  {QStringLiteral("NUME")},
                                  {{QStringLiteral("SUMA"), QStringLiteral("TOTAL")}},
                                  QString()});
    }

    // Declared before the model, so destroyed after it.
    dbtest::TempDb file;
    controls::BandedModel model;
};

}  // namespace penalty_test
