#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "InvoiceLogicFixture.h"
#include "documents/invoices/Posting.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

namespace invoicetest {

inline const QString kUser = QStringLiteral("Ștefan");

// A purchase in lei of 10.03.2026, due 10.04.2026: journal JC, expense 371, supplier 7,
// invoice and reference "F1", VAT on 4426 at 19 %.
inline invoices::FacturaPostare cumparare(double net, double tva, double total) {
    invoices::FacturaPostare f;
    f.jurnal = QStringLiteral("JC");
    f.cont = QStringLiteral("371");
    f.tert = 7;
    f.doc = QStringLiteral("F1");
    f.marca = QStringLiteral("F1");
    f.expl = QStringLiteral("Marfa");
    f.contTva = QStringLiteral("4426");
    f.codValuta = QStringLiteral("LEI");
    f.faraTva = net;
    f.tva = tva;
    f.total = total;
    f.dataInr = QDate(2026, 3, 10);
    f.dataScadenta = QDate(2026, 4, 10);
    f.procentTva = 19;
    return f;
}

// The same as a sale: journal JV, revenue 707, VAT on 4427.
inline invoices::FacturaPostare vanzare(double net, double tva, double total) {
    invoices::FacturaPostare f = cumparare(net, tva, total);
    f.tip = invoices::TipFactura::Vanzare;
    f.jurnal = QStringLiteral("JV");
    f.cont = QStringLiteral("707");
    f.contTva = QStringLiteral("4427");
    return f;
}

inline invoices::ConturiCheie conturi() {
    return {QStringLiteral("4111"), QStringLiteral("404"), false};
}

// The company with the journals JC (account 401), JV (4112, an analytic account of the chart,
// not the clients' 4111), JX (no account) and JY (an empty account).
class PostingTest : public CompanyTest {
protected:
    PostingTest() {
        db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('4112', 'Clienti')"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JC', 'Cumparari', '401', 'C'), "
            "('JV', 'Vanzari', '4112', 'V'), ('JX', 'Fara cont', NULL, 'C'), "
            "('JY', 'Cont gol', '', 'V')"));
    }

    // A pending row of `user` in vu_lin_c or vu_lin_v, as the window leaves it.
    void pending(const QString& table, const QString& user, const QString& doc) {
        db.execute(QStringLiteral("INSERT INTO %1 (Utilizator, JURNAL, DOC, TOTAL) "
                                  "VALUES (?, 'JC', ?, 119)")
                       .arg(table),
                   {user, doc});
    }

    // Every pending row of both tables, "table:user:DOC".
    QStringList pendingRows() {
        QStringList shown;
        for (auto r = db.query(QStringLiteral(
                 "SELECT 'c:' || Utilizator || ':' || DOC FROM vu_lin_c UNION ALL "
                 "SELECT 'v:' || Utilizator || ':' || DOC FROM vu_lin_v ORDER BY 1"));
             !r.eof(); r.moveNext())
            shown << r.value(0).toText();
        return shown;
    }

    int journalLines() {
        return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt();
    }
};

}  // namespace invoicetest
