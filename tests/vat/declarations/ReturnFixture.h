#pragma once

#include <QString>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/declarations/ReturnRequest.h"

// A company file for the VAT return: journal lines, a layout of one's own or the template's,
// the rows of a user read back. Rates of its own in place of the template's: 4426 and 4427 at 19,
// 4427.9 at 9, 4427.5 at 5, 4428 at 0 (COD 11) and at 24 (COD 12, a later rate on the same
// account).
namespace return_test {

using platform::Variant;

struct Operand {
    QString cont;
    QString semn = QStringLiteral("+");
    QString perioada = QStringLiteral("C");
    QString cd = QStringLiteral("C");
};

class ReturnCompany {
public:
    ReturnCompany() : db(company.path()) {
        db.execute(
            QStringLiteral("DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
                           "(1, '4426', 19), (2, '4427', 19), (10, '4427.9', 9), (11, '4428', 0), "
                           "(12, '4428', 24), (13, '4427.5', 5)"));
    }

    // A journal line of note `ndi`; `data` an ISO date, with a time of day or not; `expl`
    // "STORNO" on a reversal's line; `cota` its COTATVA, `doc` its DOC, `linRef` its TVA_LINREF.
    void linie(const QString& cont, const QString& data, double debit, double credit,
               const QString& expl = {}, const Variant& cota = Variant::null(),
               const QString& doc = QStringLiteral("F1"), int ndi = 1,
               const Variant& linRef = Variant::null()) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, JURNAL, DATAINR, CONT, DEBIT, CREDIT, "
                           "DOC, EXPL, COTATVA, TVA_LINREF) VALUES (?, 'J', ?, ?, ?, ?, ?, ?, ?, "
                           "?)"),
            {ndi, data, cont, debit, credit, doc, expl.isEmpty() ? Variant::null() : Variant(expl),
             cota, linRef});
    }

    // Empties the layout.
    void faraMacheta() { db.execute(QStringLiteral("DELETE FROM VU_TROW; DELETE FROM VU_TDES")); }

    void rand(int nrow, const QString& tip, const Variant& valAcc = 1, const Variant& tvaAcc = 1,
              const std::vector<Operand>& operanzi = {}) {
        db.execute(QStringLiteral("INSERT INTO VU_TROW (NROW, TROW, DRow, VAL_ACC, TVA_ACC, COD) "
                                  "VALUES (?, ?, ?, ?, ?, 1)"),
                   {nrow, tip, QStringLiteral("rand %1").arg(nrow), valAcc, tvaAcc});
        for (const Operand& o : operanzi)
            db.execute(QStringLiteral("INSERT INTO VU_TDES (NROW, OPER_NR, SEMN, PERIOADA, CD) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {nrow, o.cont, o.semn, o.perioada, o.cd});
    }

    // A cell of the user's row: "VAL", "TVA", "Val_Acc", "TVA_Acc".
    Variant celula(int nrow, const QString& coloana, const QString& user = QStringLiteral("ana")) {
        return db.scalar(
            QStringLiteral("SELECT %1 FROM VU_LTVA WHERE USERNAME = ? AND NRow = ?").arg(coloana),
            {user, nrow});
    }
    void seteaza(int nrow, const QString& coloana, const Variant& valoare,
                 const QString& user = QStringLiteral("ana")) {
        db.execute(QStringLiteral("UPDATE VU_LTVA SET %1 = ? WHERE USERNAME = ? AND NRow = ?")
                       .arg(coloana),
                   {valoare, user, nrow});
    }

    // The month of `an`, for "ana", the fiscal year from 1 January 2024, VAT collected on 4427
    // and deducted on 4426, the chart of plan kind `tipPlanConturi`.
    static vat::declarations::CerereDecont cerere(int luna = 3, int an = 2024,
                                                  bool trimestrial = false,
                                                  const QString& prorata = QStringLiteral("100"),
                                                  int tipPlanConturi = 0) {
        return {QStringLiteral("ana"),
                luna,
                an,
                trimestrial,
                prorata,
                QDate(2024, 1, 1),
                QStringLiteral("4427"),
                QStringLiteral("4426"),
                tipPlanConturi};
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace return_test
