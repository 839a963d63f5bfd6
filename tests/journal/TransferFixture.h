/*
 * Sets up a company database with known journals, partners and key accounts, so that a test of the
 * transfer can state its notes in a few calls and check the outcome as text. Notes are stored with
 * line() and described to the transfer code with row(); state(), log() and shown() then turn the
 * tables, the audit file and the messages into values that compare directly. The key accounts and
 * the databases folder are process-wide, so the constructor sets them and the destructor empties
 * them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "data/ParametriSocietate.h"
#include "data/Registry.h"
#include "journal/TransferCommand.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

namespace transfertest {

using platform::Variant;

// Shared by line() and row(), so a described note carries the same day as its stored lines.
const QDate kDay(2026, 3, 10);

// A company of user "admin" with the key accounts set, journals B01 (bank, 5121), CR (cash,
// 5311), JD (vouchers), JC (purchases), JV (sales), JI (kind I), JX (no kind) and B02 (bank
// without account), and partners 1 ALFA SRL and 2 BETA SA. The audit log is in its folder.
class TransferTest : public ::testing::Test {
protected:
    TransferTest() {
        // log() looks in this same folder and appends the file name without a separator, so the
        // path must end with one.
        data::SalveazaCaleBazeDate(login.company.folder());
        // These are globals, not rows of the company database; an account added here must also
        // join the list in the destructor, or it leaks into later tests.
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContAvansTrezorerie = QStringLiteral("542");
        data::ContClienti = QStringLiteral("4111");
        data::ContDebitori = QStringLiteral("461");
        data::ContTVACumparare = QStringLiteral("4426");
        data::ContTVAVanzare = QStringLiteral("4427");
        data::ContTVANeexigibila = QStringLiteral("4428");
        data::ContCDifConv = QStringLiteral("665");
        data::ContVDifConv = QStringLiteral("765");
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TIP, CONT) VALUES ('B01', 'B', '5121'), ('CR', 'R', '5311'),"
            " ('JD', 'D', NULL), ('JC', 'C', NULL), ('JV', 'V', NULL), ('JI', 'I', NULL),"
            " ('JX', NULL, NULL), ('B02', 'B', NULL)"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL'), (2, 'BETA SA')"));
    }
    ~TransferTest() override {
        data::SalveazaCaleBazeDate(QString());
        for (QString* cont : {&data::ContFurnizori, &data::ContFurnizoriImobilizari,
                              &data::ContAvansTrezorerie, &data::ContClienti, &data::ContDebitori,
                              &data::ContTVACumparare, &data::ContTVAVanzare,
                              &data::ContTVANeexigibila, &data::ContCDifConv, &data::ContVDifConv})
            cont->clear();
    }

    // A line of note `ndi` of 10.03.2026, document OP15, in lei, by "ana".
    void line(long ndi, int nr, const char* jurnal, const char* cont, double debit, double credit,
              const Variant& tert = Variant::null(), const Variant& marca = Variant::null(),
              const Variant& litm = Variant::null(), const Variant& linRef = Variant::null(),
              const Variant& cota = Variant::null(), const char* prov = "") {
        // Thirteen values are bound in column order and the last four columns are literals. An
        // omitted partner, mark or rate is stored as Null, while an omitted PROV is stored as
        // empty text.
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                           "DEBIT, CREDIT, TERT, MARCA, LITM, TVA_LINREF, COTATVA, PROV, "
                           "DOC, COD, EXPL, UTILIZATOR) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'OP15', 'LEI', "
                           "'expl', 'ana')"),
            {ndi, nr, jurnal, kDay, cont, debit, credit, tert, marca, litm, linRef, cota, prov});
    }

    static journal::RandTransfer row(long ndi, const char* jurnal, const char* prov = "") {
        // Nothing is read from the database: the number, journal and PROV passed here must repeat
        // those given to line(), while LEI, ana and the day already agree with it.
        return {ndi,
                QString::fromLatin1(jurnal),
                QStringLiteral("LEI"),
                QString::fromLatin1(prov),
                QStringLiteral("ana"),
                kDay};
    }

    // The rows of a statement, one "a|b|c" a row, Null as "-".
    QStringList rows(const QString& sql) {
        QStringList out;
        for (auto r = db.query(sql); !r.eof(); r.moveNext()) {
            QStringList fields;
            // Null and empty text stay distinct: a row of 1, Null and '' becomes "1|-|".
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // The journal and every work table, to compare before and after.
    QStringList state() {
        // Every column is selected, so a change to any field shows up; the fixed order keeps mere
        // storage order out of the comparison.
        QStringList all = rows(QStringLiteral("SELECT * FROM Vu_LINII ORDER BY NDI, NRLINIE"));
        // Each table's name precedes its rows, so a row that moves to another table alters the
        // list even when its text is identical.
        for (const char* table : {"vu_Banca", "vu_Banc2", "vu_Casa", "vu_Casa2", "vu_Div",
                                  "vu_Div2", "vu_lin_c", "vu_lin_v"})
            all << QString::fromLatin1(table)
                << rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                            .arg(QString::fromLatin1(table)));
        return all;
    }

    QByteArray log() {
        QFile file(login.company.folder() + QStringLiteral("Dureska.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each message shown since the last call, "text|buttons|title".
    QStringList shown() {
        QStringList out;
        for (const platform::DialogRequest& r : responder.requests())
            out << r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                       r.title;
        // Without this, the next call would return the same messages again.
        responder.clear();
        return out;
    }

    // Members are built in this order: the company must exist before the connection opens its
    // path, and the connection closes before the company goes.
    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
};

}  // namespace transfertest
