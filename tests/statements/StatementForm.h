/*
 * Builds a throwaway company per test and offers helpers that write a statement form's definition
 * and ledger lines straight into the tables with SQL, then read back what evaluation stored. SetUp
 * has to run first, as it opens db and adds the form the rows belong to. The id returned by row()
 * is what ties the pieces together: account() and sums() hang links on it, and values() reads its
 * results after a test has passed year() to the evaluation.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "statements/Evaluation.h"
#include "support/TempCompany.h"

namespace testsupport {

// A company with a small statement form of its own (code 90) and the lines its rows read.
class StatementForm : public ::testing::Test {
protected:
    static constexpr int kForm = 90;

    void SetUp() override {
        // Both classes are globals outside the fixture, so each test sets them again before
        // evaluating.
        data::ClasaCheltuieli = 6;
        data::ClasaVenituri = 7;
        db.open(company.path());
        db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, 'Proba')"), {kForm});
    }

    struct Row {
        const char* type = "D";
        std::optional<int> op = std::nullopt;
        std::optional<double> constant = std::nullopt;
        bool positiveOnly = false;
    };

    // The counter is raised by the first use and read by the second, and a braced list is
    // evaluated left to right, so NRow and NRow_INT match: the first row gets 1 and 1.
    qint64 row(const Row& r) {
        db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT, "
                                  "ID_Operator, Constanta, GetValoarePozitiva) "
                                  "VALUES (?, ?, ?, 'rand', ?, ?, ?, ?)"),
                   {kForm, QString::fromLatin1(r.type), ++rows, rows,
                    r.op ? platform::Variant(*r.op) : platform::Variant::null(),
                    r.constant ? platform::Variant(*r.constant) : platform::Variant::null(),
                    r.positiveOnly ? -1 : 0});
        return db.lastInsertId();
    }

    void account(qint64 row, const char* cont, bool plus = true, const char* tip = "",
                 int form = kForm) {
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                                  "IsPlus, Tip) VALUES (?, ?, ?, ?, ?)"),
                   {row, form, QString::fromLatin1(cont), plus ? -1 : 0, QString::fromLatin1(tip)});
    }

    // Writes the one direct record and nothing more. Unlike statements::linkRow, it doesn't give
    // the total the rows beneath the child.
    void sums(qint64 total, qint64 child, bool plus = true) {
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                                  "IsPlus) VALUES (?, ?, ?)"),
                   {total, child, plus ? -1 : 0});
    }

    // A line of note `ndi`.
    void line(const char* cont, const char* date, double debit, double credit,
              const char* doc = nullptr, int ndi = 1) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, DOC) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {ndi, QString::fromLatin1(cont), QString::fromLatin1(date), debit, credit,
                    doc ? platform::Variant(QString::fromLatin1(doc)) : platform::Variant::null()});
    }

    // The year 2024 for `user`.
    statements::EvaluationRequest year(const QString& user = QStringLiteral("ana"),
                                       bool constants = false) const {
        return {kForm, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), constants, user};
    }

    // The user's stored records of a row, "SOLDIN|SOLDSF" each.
    QStringList values(qint64 row, const QString& user = QStringLiteral("ana"), int code = kForm) {
        QStringList out;
        for (auto r =
                 db.query(QStringLiteral("SELECT SOLDIN, SOLDSF FROM VU_FORML WHERE CODE = ? AND "
                                         "ID_Row = ? AND UserName = ? ORDER BY SOLDSF"),
                          {code, row, user});
             !r.eof(); r.moveNext())
            out << shown(r.value(0)) + QLatin1Char('|') + shown(r.value(1));
        return out;
    }

    // The row numbered `nrow` of form `code` (the template's balance sheet 10 and profit and
    // loss account 20 among them).
    qint64 numbered(int code, int nrow) {
        return db
            .scalar(QStringLiteral("SELECT ID_Row FROM VU_FROW WHERE CODE = ? AND NRow = ?"),
                    {code, nrow})
            .toInt64();
    }

    // Null becomes an empty text, so "|5" and "0|5" stay distinct in values(). QString::number
    // keeps six significant digits: 1170 prints as "1170", but 1234567 would print as
    // "1.23457e+06".
    static QString shown(const platform::Variant& v) {
        return v.isNull() ? QString() : QString::number(v.toDouble());
    }

    // Declared before db, so it is destroyed after the connection to its path.
    TempCompany company;
    platform::db::Connection db;
    int rows = 0;
};

}  // namespace testsupport
