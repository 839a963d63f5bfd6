// The journal totals of the upgrade: the triggers that keep Vu_RULAJE, and its rows made again
// from the lines, whatever rebuilds of the journal ran before.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"
#include "shell/clsCompareBD.h"

namespace shell {

namespace {

const QString kMain = QStringLiteral("main");
const QString kTemplate = QStringLiteral("tpl");

const QString kRefill = QStringLiteral(
    "INSERT INTO main.Vu_RULAJE (CONT, TERT, CODBUG, COD, LUNA, REDESCHIDERE, DEBIT, CREDIT, "
    "DEVDEBIT, DEVCREDIT, NRLINII) "
    "SELECT CONT, TERT, CODBUG, COD, substr(DATAINR, 1, 7), "
    "(DOC IS NOT NULL AND lower(DOC) = 'redeschidere') AS R, total(DEBIT), total(CREDIT), "
    "total(DEVDEBIT), total(DEVCREDIT), count(*) FROM main.Vu_LINII "
    "GROUP BY CONT, TERT, CODBUG, COD, substr(DATAINR, 1, 7), R");

}  // namespace

void clsCompareBD::fillJournalTotals(Connection& db) {
    platform::db::Recordset triggers = platform::db::Recordset::open(
        db, QStringLiteral("SELECT name, sql FROM %1.sqlite_schema WHERE type = 'trigger' "
                           "ORDER BY rowid")
                .arg(platform::db::quoteIdentifier(kTemplate)));
    for (; !triggers.eof(); triggers.moveNext())
        if (platform::db::findObject(db, kMain, triggers.value(0).toText()).isEmpty())
            db.execute(triggers.value(1).toText());
    db.execute(QStringLiteral("DELETE FROM main.Vu_RULAJE"));
    db.execute(kRefill);
}

}  // namespace shell
