/*
 * Seeds a small journal database for the browser window's tests and reads the window's grid back
 * as plain strings. The constructor fills the tables through `db` before a test body creates its
 * form, so the form's first search already finds the lines. The static helpers take the form and
 * work on its `TDBGrid1`, naming a line by its first two columns, as in "1/2". Dialog requests
 * collect in `responder` until `shown()` turns them into text and empties it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QTableView>

#include "controls/ui/GridView.h"
#include "journal/EntriesQuery.h"
#include "journal/ui/frmLinii.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

namespace browsertest {

// A logged-in company with notes of the current month (1: two lines of a sale to ALFA SRL;
// 2: a line in EUR; 4: a line from the stock module, PROV "G"), all on its first day, and
// note 3 (two lines) in the month before.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() : db(login.company.path()) {
        const QDate today = QDate::currentDate();
        // Counting months from day 1 avoids any clamping to a shorter month; in January,
        // `addMonths(-1)` gives 1 December of the year before.
        const QDate first(today.year(), today.month(), 1);
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
        // DEVCREDIT is the literal 0, so each parameter list holds 12 values for the 13 columns.
        const QString insert = QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, COD, "
            "DEVDEBIT, DEVCREDIT, TERT, PROV) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
        const platform::Variant none = platform::Variant::null();
        const std::vector<platform::db::Params> lines = {
            {1, 2, "JV", first, "707", 0.0, 100.0, "F1", "LEI", 0.0, none, ""},
            {3, 1, "B01", first.addMonths(-1), "5121", 40.0, 0.0, "OP3", "LEI", 0.0, 1, ""},
            {1, 1, "JV", first, "4111", 100.0, 0.0, "F1", "LEI", 0.0, 1, ""},
            {2, 1, "JD", first, "401", 99.5, 0.0, "N2", "EUR", 20.0, none, ""},
            {3, 2, "B01", first.addMonths(-1), "4111", 0.0, 40.0, "OP3", "LEI", 0.0, 1, ""},
            {4, 1, "JD", first, "371", 1.0, 0.0, "G4", "LEI", 0.0, none, "G"},
        };
        for (const platform::db::Params& line : lines) db.execute(insert, line);
    }

    // "NDI/NRLINIE" of the grid's rows, in order.
    static QStringList rows(const journal::frmLinii& form) {
        const QAbstractItemModel* model = form.TDBGrid1->model();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString() + QLatin1Char('/') +
                         model->index(row, 1).data().toString();
        return shown;
    }

    // Empty when the grid has no current row.
    static QString currentLine(const journal::frmLinii& form) {
        const int row = form.TDBGrid1->currentRow();
        if (row < 0) return QString();
        const QAbstractItemModel* model = form.TDBGrid1->model();
        return model->index(row, 0).data().toString() + QLatin1Char('/') +
               model->index(row, 1).data().toString();
    }

    static QStringList footers(const journal::frmLinii& form) {
        QStringList texts;
        for (const int column : journal::kAmountColumns) texts << form.TDBGrid1->footerText(column);
        return texts;
    }

    // A failed assertion returns from this helper only: the test goes on, with the current row
    // unchanged.
    static void standOn(journal::frmLinii& form, const QString& line) {
        const QStringList shown = rows(form);
        ASSERT_TRUE(shown.contains(line)) << line.toStdString();
        form.TDBGrid1->setCurrentRow(static_cast<int>(shown.indexOf(line)));
    }

    // The messages shown since the last call, each "text|buttons|title", one a line.
    std::string shown() {
        QStringList messages;
        for (const platform::DialogRequest& r : responder.requests())
            messages << r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                            r.title;
        responder.clear();
        return messages.join(QLatin1Char('\n')).toStdString();
    }

    // Declared before `db`, which opens this company's file and is closed before the company is
    // destroyed.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace browsertest
