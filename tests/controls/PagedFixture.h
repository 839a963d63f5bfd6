#pragma once

#include <gtest/gtest.h>

#include <QDate>

#include "controls/CellText.h"
#include "controls/PagedQueryModel.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TempCompany.h"

namespace pagedtest {

using controls::PagedQueryModel;
using platform::Variant;
using platform::db::Recordset;

constexpr int kLines = 2500;
constexpr int kFirstNote = 5;  // the statement leaves out the notes before it: 20 lines
constexpr int kPageRows = 64;
constexpr int kCachedPages = 3;

// Columns of the statement.
enum Column { kId, kNdi, kNrlinie, kDatainr, kCont, kExpl, kDebit, kCredit, kTert };

inline const QString kSql = QStringLiteral(
    "SELECT rowid AS ID, NDI, NRLINIE, DATAINR, CONT, EXPL, DEBIT, CREDIT, TERT FROM Vu_LINII "
    "WHERE NDI >= ?");

// A company whose journal repeats its dates, accounts, texts and partners (Null on every third
// line) many times over, so that only the key (NDI, NRLINIE) tells rows apart; the lines are
// written out of key order, so that rows of equal sort values come in no useful order unless
// the key orders them. And a model over the lines.
class PagedTest : public ::testing::Test {
protected:
    PagedTest() : db(company.path()) {
        addLines(0, kLines);
        model.setPaging(kPageRows, kCachedPages);
        model.setColumns({{"ID"},
                          {"NDI", "Nota"},
                          {"NRLINIE", "Linie"},
                          {"DATAINR", "Data", "dd.mm.yyyy"},
                          {"CONT", "Cont"},
                          {"EXPL", "Explicatie"},
                          {"DEBIT", "Debit", "#,##0.00", {}, Qt::AlignRight | Qt::AlignVCenter},
                          {"CREDIT", "Credit", "#,##0.00", {}, Qt::AlignRight | Qt::AlignVCenter},
                          {"TERT", "Tert", {}, {{101, "Alfa"}, {102, "Beta"}}}});
    }

    void addLines(int from, int to) {
        static const char* const accounts[] = {"4111", "401", "5121", "707", "4426"};
        platform::db::Transaction transaction(db);
        for (int k = 0; k < to - from; ++k) {
            const int i = from + k * 7919 % (to - from);
            const double amount = 10 + (i % 13) * 1.25;
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, EXPL, "
                               "DEBIT, CREDIT, TERT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {i / 4, i % 4 + 1, QDate(2024, 1, 1).addDays(i * 7 % 30), accounts[i * 3 % 5],
                 QString::fromLatin1(i % 2 ? "factura %1" : "Factura %1").arg(i % 40),
                 i % 2 ? 0.0 : amount, i % 2 ? amount : 0.0,
                 i % 3 == 0 ? Variant::null() : Variant(100 + i % 7)});
        }
        transaction.commit();
    }

    PagedQueryModel::Query query(const QString& sort = QStringLiteral("[DATAINR]"),
                                 int firstNote = kFirstNote) {
        return {company.path(), kSql, {firstNote}, {"NDI", "NRLINIE"}, sort};
    }

    // The model on the statement, its rows counted to the end as after the first paint.
    void open(const QString& sort = QStringLiteral("[DATAINR]"), int firstNote = kFirstNote) {
        model.setQuery(query(sort, firstNote));
        model.countRest();
    }

    // The statement's rows in an order, read whole.
    Recordset oracle(const QString& order) {
        return db.query(kSql + QStringLiteral(" ORDER BY ") + order, {kFirstNote});
    }

    // Every cell of a row of the model against the row of the oracle.
    void expectRow(int row, Recordset& expected) {
        expected.setAbsolutePosition(row + 1);
        for (int c = 0; c < model.columnCount(); ++c)
            EXPECT_EQ(model.index(row, c).data().toString(),
                      controls::cellText(expected.value(c), model.columns()[c]))
                << "row " << row << ", column " << c;
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
    PagedQueryModel model;
};

}  // namespace pagedtest
