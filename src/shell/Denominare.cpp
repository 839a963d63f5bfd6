#include "shell/Denominare.h"

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/SalvareBD.h"

namespace shell {

namespace {

using platform::Variant;
using platform::db::Connection;

const QDate kRedenominationDay(2005, 7, 1);
const double kOldLeiPerNewLeu = 10000.0;
const Variant kMarkCode = QStringLiteral("ROL");
const Variant kMarkTitle = QStringLiteral("LEI VECHI");
const QString kAlreadyDone = QStringLiteral(" Convertirea bazei de date a fost deja facuta.");

// The conversion cannot be undone: Enter answers "Nu".
bool confirmed(const QString& question, const QString& title) {
    return controls::AfiseazaMesaj(
               question,
               platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
               title) == platform::kAnswerYes;
}

// Runs `sql` when the company file has `table`; a table the file does not hold has nothing
// to convert.
void executeOn(Connection& connection, const QString& table, const QString& sql,
               const platform::db::Params& params) {
    if (connection.hasTable(table)) connection.execute(sql, params);
}

// The conversion in one transaction on its own connection; an error rolls it back and goes
// to the caller with `line` at the failing step. False, with nothing changed, when another
// program instance has converted the file since the first test of the mark.
bool convert(int& line) {
    const platform::WaitCursor wait;
    line = 6;
    Connection connection(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(connection);
    if (!connection.scalar(QStringLiteral("SELECT COD FROM vu_VAL WHERE COD = ?"), {kMarkCode})
             .isNull())
        return false;

    line = 7;
    executeOn(connection, QStringLiteral("Vu_LINII"),
              QStringLiteral("UPDATE Vu_LINII SET DEBIT = round_half_even(DEBIT, 0) / ?, "
                             "CREDIT = round_half_even(CREDIT, 0) / ?, "
                             "CURS = round_half_even(CURS, 0) / ? WHERE DATAINR < ?"),
              {kOldLeiPerNewLeu, kOldLeiPerNewLeu, kOldLeiPerNewLeu, kRedenominationDay});
    line = 8;
    // Rates dated on or after the changeover are in new lei already, as are the lines.
    executeOn(
        connection, QStringLiteral("vu_VAL2"),
        QStringLiteral("UPDATE vu_VAL2 SET CURS = round_half_even(CURS, 0) / ? WHERE DATA < ?"),
        {kOldLeiPerNewLeu, kRedenominationDay});
    line = 9;
    connection.execute(QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES (?, ?)"),
                       {kMarkCode, kMarkTitle});
    line = 10;
    transaction.commit();
    return true;
}

}  // namespace

bool ROL() {
    data::RecordsetPtr currency;
    try {
        currency = data::DeschideRecordset(QStringLiteral("Select TITLU from VU_VAL Where COD = ?"),
                                           {kMarkCode});
        const bool found = !(currency->bof() && currency->eof());
        data::InchideRecordset(currency);
        return found;
    } catch (const platform::Error& e) {
        data::InchideRecordset(currency);
        controls::AfiseazaEroare(e, QStringLiteral("ROL"), platform::ObjectKind::Module,
                                 QStringLiteral("Module1"));
        return false;
    }
}

void Denominare(const QDate& today) {
    if (ROL()) {
        controls::AfiseazaMesaj(kAlreadyDone);
        return;
    }
    if (today < kRedenominationDay &&
        !confirmed(
            QStringLiteral(" Convertirea bazei de date trebuie facuta incepand cu 01.07.2005"),
            QStringLiteral("Confirmati, va rog.")))
        return;
    if (!confirmed(QStringLiteral(" Inregistrarile cu data inregistrarii pana la 30.06.2005 vor "
                                  "fi convertite ireversibil in LEI NOI."),
                   QStringLiteral("Confirmati, va rog denominarea")))
        return;
    // No conversion without a backup to go back to; the backup has reported its failure.
    if (!SalvareBD()) return;

    int line = 0;
    try {
        if (!convert(line)) {
            controls::AfiseazaMesaj(kAlreadyDone);
            return;
        }
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Denominare"), platform::ObjectKind::Module,
                                 QStringLiteral("Module1"), line);
        return;
    }
    controls::AfiseazaMesaj(QStringLiteral("Baza de date a fost convertita in LEI NOI"));
}

}  // namespace shell
