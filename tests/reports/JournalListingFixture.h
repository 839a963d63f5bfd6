#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "reports/JournalListing.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"

namespace reportstest {

// A company "COMPANIA TEST SRL" with the journals JV and JD and these notes, written out of
// their order: in JV, note 7 (F7, 1.234,50 on ALFA SRL) and note 3 (F3, 100 on BETA SA) on
// 05.03.2024, note 9 (0,75) on 31.03.2024 at 14:30, note 2 on 29.02.2024; in JD, note 4 (99,50
// lei, 20,125 EUR) on 10.03.2024, note 5 (1 leu, 5 in a currency left empty) on 12.03.2024 and
// note 6 on 01.04.2024.
class JournalListingFixture : public ::testing::Test {
protected:
    JournalListingFixture() : db(logged.company.path()) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'COMPANIA TEST SRL'"));
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL'), "
                           "(2, 'BETA SA')"));
        db.execute(
            QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU) VALUES ('JV', 'Vanzari'), "
                           "('JD', 'Diverse')"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
            "DocExplicatie, COD, DEVDEBIT, DEVCREDIT, TERT) VALUES "
            "(7, 2, 'JV', '2024-03-05', '707', 'marfa', 0, 1234.5, 'F7', 'F7', 'LEI', 0, 0, NULL),"
            "(9, 1, 'JV', '2024-03-31 14:30:00', '4111', 'avans', 0.75, 0, 'F9', 'F9', 'LEI', 0, "
            "0, NULL),"
            "(7, 1, 'JV', '2024-03-05', '4111', 'marfa', 1234.5, 0, 'F7', 'F7', 'LEI', 0, 0, 1),"
            "(3, 2, 'JV', '2024-03-05', '707', 'servicii', 0, 100, 'F3', 'F3', 'LEI', 0, 0, NULL),"
            "(3, 1, 'JV', '2024-03-05', '4111', 'servicii', 100, 0, 'F3', 'F3', 'LEI', 0, 0, 2),"
            "(9, 2, 'JV', '2024-03-31 14:30:00', '707', 'avans', 0, 0.75, 'F9', 'F9', 'LEI', 0, "
            "0, NULL),"
            "(2, 1, 'JV', '2024-02-29', '4111', 'februarie', 50, 0, 'F2', 'F2', 'LEI', 0, 0, 1),"
            "(4, 1, 'JD', '2024-03-10', '401', 'plata', 99.5, 0, 'N4', 'N4', 'EUR', 20.125, 0, "
            "NULL),"
            "(4, 2, 'JD', '2024-03-10', '5124', 'plata', 0, 99.5, 'N4', 'N4', 'EUR', 0, 20.125, "
            "NULL),"
            "(5, 1, 'JD', '2024-03-12', '628', 'taxa', 1, 0, 'N5', 'N5', '', 5, 0, NULL),"
            "(5, 2, 'JD', '2024-03-12', '5311', 'taxa', 0, 1, 'N5', 'N5', '', 0, 5, NULL),"
            "(6, 1, 'JD', '2024-04-01', '628', 'aprilie', 3, 0, 'N6', 'N6', 'LEI', 0, 0, NULL)"));
    }

    // A request for March 2024 in lei, font 9.
    static reports::JournalListingRequest march(const QString& journal) {
        reports::JournalListingRequest request;
        request.journal = journal;
        request.start = QDate(2024, 3, 1);
        request.end = QDate(2024, 3, 31);
        request.fontSize = QStringLiteral("9");
        return request;
    }

    static const platform::report::Document* previewed(const platform::ScriptedResponder& r) {
        return testsupport::lastPreview(r);
    }
    static QStringList texts(const platform::report::Document& document, const QString& control) {
        return testsupport::controlTexts(document, control);
    }

    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
};

}  // namespace reportstest
