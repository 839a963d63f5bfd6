#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "controls/PagedQueryModel.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

namespace journaltest {

// A company with two partners (BETA SA employed by ALFA SRL), a cost centre and five notes:
// note 1 (two lines, one on BETA SA) and note 2 (a line in EUR without partner, on the cost
// centre) on 10.03.2026, note 3 (two lines on ALFA SRL) on 20.04.2026, note 4 on 28.02.2026 and
// note 5 (PROV "G") on 10.03.2026. Lines are written out of their order.
class EntriesFixture : public ::testing::Test {
protected:
    EntriesFixture() : db(company.path()) {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, CodTert, ID_Angajator) VALUES "
            "(1, 'ALFA SRL', 'A-1', NULL), (2, 'BETA SA', 'B-2', 1), (3, 'O''NEIL SRL', '', 1)"));
        db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TITLU) VALUES ('CC1', 'Productie')"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
            "COD, DEVDEBIT, DEVCREDIT, TERT, CODCC, PROV) VALUES "
            "(3, 2, 'B01', '2026-04-20', '5121', 'incasare', 0, 50, 'OP15', 'LEI', 0, 0, 1, '', "
            "''),"
            "(1, 2, 'JV', '2026-03-10', '707', 'vanzare', 0, 100, 'F1', 'LEI', 0, 0, NULL, '', ''),"
            "(1, 1, 'JV', '2026-03-10', '4111', 'vanzare', 100, 0, 'F1', 'LEI', 0, 0, 2, '', ''),"
            "(4, 1, 'JD', '2026-02-28', '628', 'diverse', 7.5, 0, 'N4', 'LEI', 0, 0, NULL, '', ''),"
            "(2, 1, 'JD', '2026-03-10', '401', 'valuta', 99.5, 0, 'N2', 'EUR', 20, 0, NULL, 'CC1',"
            " ''),"
            "(3, 1, 'B01', '2026-04-20', '4111', 'incasare', 50, 0, 'OP15', 'LEI', 0, 0, 1, '', "
            "''),"
            "(5, 1, 'JD', '2026-03-10', '371', 'gestiune', 1, 0, 'G5', 'LEI', 0, 0, 3, '', 'G')"));
    }

    // "NDI/NRLINIE" of every row of the model, in its order.
    static QStringList lines(const controls::PagedQueryModel& model) {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.fieldValue(row, QStringLiteral("NDI")).toText() + QLatin1Char('/') +
                         model.fieldValue(row, QStringLiteral("NRLINIE")).toText();
        return shown;
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace journaltest
