#pragma once

#include <QDate>
#include <QStringList>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "platform/db/ShapedRecordset.h"
#include "settlement/SituationRequest.h"
#include "support/LoggedInCompany.h"

// A small company for the partner situation: March 2024, partners of every kind, lines on
// their accounts, settled, open, in lei and in EUR.
//   partner (kind, CodTert, CodVechi)  doc  jnl  date   due    account  lei      mark  currency
//   ALFA SRL (C, A1, 11)               F11  JV   02-01  02-15  4111     D 1      Null  LEI
//                                      F1   JV   03-01  03-31  4111     D 1000   Null  LEI  S1
//                                      F3   JV   03-05  04-15  4111     D 500    'A'   LEI
//                                      P1   BL   03-10  Null   4111     C 400    Null  LEI
//                                      D1   BL   03-10  Null   665      D 7      Null  LEI
//   BETA SA (F, -, 22)                 F5   JC   03-02  03-20  401      C 300    ' '   LEI
//                                      F6   JC   03-03  05-01  404      C 200    Null  EUR C 40
//   delta srl (C)                      F10  JV   03-09  03-25  4111     D 20     Null  EUR D 4
//   EPSILON SRL (C)                    E1   JV   03-10  03-10  4111     D 0.1    Null  LEI
//                                      E2   JV   03-11  03-11  4111     D 0.2    Null  LEI
//                                      E3   BL   03-12  03-12  4111     C 0.3    Null  LEI
//   ION POPESCU (P)                    F9   JD   03-08  03-08  542      D 80     Null  LEI  CC1
//   O'Brien SRL (M)                    F7   JV   03-04  03-04  4111     D 50     ''    LEI
//   ZETA SRL (C)                       F8   JV   03-06  03-06  4111     D 100    Null  LEI
//                                      P8   BL   03-07  03-07  4111     C 100    Null  Null (lei)
namespace situation_test {

struct SituationCompany {
    SituationCompany() : db(login.company.path()) {
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContDebitori = QStringLiteral("461");
        data::ContCreditori = QStringLiteral("462");
        data::ContAvansTrezorerie = QStringLiteral("542");
        data::ContCDifConv = QStringLiteral("665");
        data::ContVDifConv = QStringLiteral("765");
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP, CodTert, CodVechi) VALUES "
            "(1, 'ALFA SRL', 'C', 'A1', '11'), (2, 'BETA SA', 'F', NULL, '22'), "
            "(3, 'O''Brien SRL', 'M', NULL, NULL), (4, 'ZETA SRL', 'C', NULL, NULL), "
            "(5, 'ION POPESCU', 'P', NULL, NULL), (6, 'delta srl', 'C', NULL, NULL), "
            "(7, 'EPSILON SRL', 'C', NULL, NULL)"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DATASCAD, CONT, DEBIT, CREDIT, "
            "DOC, DocExplicatie, EXPL, LITM, COD, DEVDEBIT, DEVCREDIT, TERT, MARCA, CodSucursala, "
            "CODBUG) VALUES "
            "(11, 1, 'JV', '2024-02-01', '2024-02-15', '4111', 1, 0, 'F11', 'F11', 'x', NULL, "
            "'LEI', 0, 0, 1, 'F11', NULL, NULL),"
            "(1, 1, 'JV', '2024-03-01', '2024-03-31', '4111', 1000, 0, 'F1', 'F1', 'x', NULL, "
            "'LEI', 0, 0, 1, 'F1', 'S1', NULL),"
            "(3, 1, 'JV', '2024-03-05', '2024-04-15', '4111', 500, 0, 'F3', 'F3', 'x', 'A', "
            "'LEI', 0, 0, 1, 'F3', NULL, NULL),"
            "(12, 1, 'BL', '2024-03-10', NULL, '4111', 0, 400, 'P1', 'P1', 'x', NULL, 'LEI', 0, "
            "0, 1, 'F1', NULL, NULL),"
            "(12, 2, 'BL', '2024-03-10', NULL, '665', 7, 0, 'D1', 'D1', 'x', NULL, 'LEI', 0, 0, "
            "1, NULL, NULL, NULL),"
            "(5, 1, 'JC', '2024-03-02', '2024-03-20', '401', 0, 300, 'F5', 'F5', 'x', ' ', "
            "'LEI', 0, 0, 2, 'F5', NULL, NULL),"
            "(6, 1, 'JC', '2024-03-03', '2024-05-01', '404', 0, 200, 'F6', 'F6', 'x', NULL, "
            "'EUR', 0, 40, 2, 'F6', NULL, NULL),"
            "(10, 1, 'JV', '2024-03-09', '2024-03-25', '4111', 20, 0, 'F10', 'F10', 'x', NULL, "
            "'EUR', 4, 0, 6, 'F10', NULL, NULL),"
            "(13, 1, 'JV', '2024-03-10', '2024-03-10', '4111', 0.1, 0, 'E1', 'E1', 'x', NULL, "
            "'LEI', 0, 0, 7, 'E', NULL, NULL),"
            "(13, 2, 'JV', '2024-03-11', '2024-03-11', '4111', 0.2, 0, 'E2', 'E2', 'x', NULL, "
            "'LEI', 0, 0, 7, 'E', NULL, NULL),"
            "(14, 1, 'BL', '2024-03-12', '2024-03-12', '4111', 0, 0.3, 'E3', 'E3', 'x', NULL, "
            "'LEI', 0, 0, 7, 'E', NULL, NULL),"
            "(9, 1, 'JD', '2024-03-08', '2024-03-08', '542', 80, 0, 'F9', 'F9', 'x', NULL, "
            "'LEI', 0, 0, 5, NULL, NULL, 'CC1'),"
            "(7, 1, 'JV', '2024-03-04', '2024-03-04', '4111', 50, 0, 'F7', 'F7', 'x', '', "
            "'LEI', 0, 0, 3, 'F7', NULL, NULL),"
            "(8, 1, 'JV', '2024-03-06', '2024-03-06', '4111', 100, 0, 'F8', 'F8', 'x', NULL, "
            "'LEI', 0, 0, 4, 'F8', NULL, NULL),"
            "(15, 1, 'BL', '2024-03-07', '2024-03-07', '4111', 0, 100, 'P8', 'P8', 'x', NULL, "
            "NULL, 0, 0, 4, 'F8', NULL, NULL)"));
    }
    ~SituationCompany() {
        for (QString* account :
             {&data::ContClienti, &data::ContFurnizori, &data::ContFurnizoriImobilizari,
              &data::ContDebitori, &data::ContCreditori, &data::ContAvansTrezorerie,
              &data::ContCDifConv, &data::ContVDifConv})
            account->clear();
    }
    SituationCompany(const SituationCompany&) = delete;

    // A client after the others by name, with documents paid after 15.11.2026 (all on 4111):
    //   F1 lei: D 1000 on 10-01, C 400 on 10-15 ("F1"), C 600 on 11-20 ("f1 "), all marked;
    //   F3 EUR: D 500 lei/100 EUR on 10-02, C 500/90 on 10-16, C 0/10 on 11-25, all marked;
    //   G1: D 200 on 10-03, C 200 on 10-10, D 50 on 11-18, none marked;
    //   F2: D 100 on 10-05, C 100 on 10-10, both marked; AV: C 501 on 11-12, open.
    // Its balance at 15.11 is 99.
    void addLatePayments() {
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (8, 'ZORIO SRL', 'C')"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, EXPL, "
            "LITM, COD, DEVDEBIT, DEVCREDIT, TERT, MARCA) VALUES "
            "(20, 1, 'JV', '2026-10-01', '4111', 1000, 0, 'F1', 'x', 'A', 'LEI', 0, 0, 8, 'F1'),"
            "(21, 1, 'BL', '2026-10-15', '4111', 0, 400, 'P1', 'x', 'A', 'LEI', 0, 0, 8, 'F1'),"
            "(22, 1, 'BL', '2026-11-20', '4111', 0, 600, 'P2', 'x', 'A', 'LEI', 0, 0, 8, 'f1 '),"
            "(23, 1, 'JV', '2026-10-02', '4111', 500, 0, 'F3', 'x', 'A', 'EUR', 100, 0, 8, 'F3'),"
            "(24, 1, 'BL', '2026-10-16', '4111', 0, 500, 'P4', 'x', 'A', 'EUR', 0, 90, 8, 'F3'),"
            "(25, 1, 'BL', '2026-11-25', '4111', 0, 0, 'P5', 'x', 'A', 'EUR', 0, 10, 8, 'F3'),"
            "(26, 1, 'JV', '2026-10-03', '4111', 200, 0, 'G1', 'x', NULL, 'LEI', 0, 0, 8, 'G1'),"
            "(27, 1, 'BL', '2026-10-10', '4111', 0, 200, 'P6', 'x', NULL, 'LEI', 0, 0, 8, 'G1'),"
            "(28, 1, 'JV', '2026-11-18', '4111', 50, 0, 'G2', 'x', NULL, 'LEI', 0, 0, 8, 'G1'),"
            "(29, 1, 'JV', '2026-10-05', '4111', 100, 0, 'F2', 'x', 'A', 'LEI', 0, 0, 8, 'F2'),"
            "(30, 1, 'BL', '2026-10-10', '4111', 0, 100, 'P3', 'x', 'A', 'LEI', 0, 0, 8, 'F2'),"
            "(31, 1, 'BL', '2026-11-12', '4111', 0, 501, 'A1', 'x', NULL, 'LEI', 0, 0, 8, 'AV')"));
    }

    // "Toti", lei, by issue date, the client above alone, in 2026 up to `end`.
    static settlement::SituationChoices latePayments(const QDate& end, bool openOnly) {
        settlement::SituationChoices c;
        c.start = QDate(2026, 1, 1);
        c.end = end;
        c.firstName = c.lastName = QStringLiteral("ZORIO SRL");
        c.openOnly = openOnly;
        return c;
    }
    SituationCompany& operator=(const SituationCompany&) = delete;

    static settlement::SituationAccounts accounts() {
        return {data::ContClienti,  data::ContFurnizori, data::ContFurnizoriImobilizari,
                data::ContDebitori, data::ContCreditori, data::ContAvansTrezorerie,
                data::ContCDifConv, data::ContVDifConv};
    }

    // March 2024, "Toti", lei, by issue date, every partner.
    static settlement::SituationChoices march() {
        settlement::SituationChoices c;
        c.start = QDate(2024, 3, 1);
        c.end = QDate(2024, 3, 31);
        c.firstName = QStringLiteral("ALFA SRL");
        c.lastName = QStringLiteral("ZETA SRL");
        return c;
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
};

// "ALFA SRL 1.000,00/400,00/600,00: P1 F1" for each partner of a situation, in its order.
inline QStringList situationText(platform::db::ShapedRecordset& partners, const QString& lines,
                                 const char* debit = "TOTALDEBIT",
                                 const char* credit = "TOTALCREDIT",
                                 const char* balance = "TOTALSOLD", const char* name = "NUME") {
    QStringList text;
    const auto amount = [](const platform::Variant& v) {
        return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
    };
    for (partners.moveFirst(); !partners.eof(); partners.moveNext()) {
        QString row = partners.value(QLatin1String(name)).toText() + QLatin1Char(' ') +
                      amount(partners.value(QLatin1String(debit))) + QLatin1Char('/') +
                      amount(partners.value(QLatin1String(credit))) + QLatin1Char('/') +
                      amount(partners.value(QLatin1String(balance))) + QLatin1Char(':');
        platform::db::ShapedRecordset chapter = partners.chapter(lines);
        for (; !chapter.eof(); chapter.moveNext())
            row += QLatin1Char(' ') + chapter.value(QStringLiteral("DOC")).toText();
        text << row;
    }
    return text;
}

}  // namespace situation_test
