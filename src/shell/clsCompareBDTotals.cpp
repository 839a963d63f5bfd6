// The journal totals of the upgrade: Vu_RULAJE and the triggers that keep it made again as the
// template has them, and its rows made again from the lines, whatever rebuilds of the journal
// ran before.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"
#include "shell/clsCompareBD.h"

namespace shell {

namespace {

const QString kMain = QStringLiteral("main");
const QString kTemplate = QStringLiteral("tpl");

const QString kRefill = QStringLiteral(
    "INSERT INTO main.Vu_RULAJE (CONT, CODBUG, COD, LUNA, REDESCHIDERE, DEBIT, CREDIT, "
    "DEVDEBIT, DEVCREDIT, NRLINII) "
    "SELECT CONT, CODBUG, COD, substr(DATAINR, 1, 7), "
    "(DOC IS NOT NULL AND lower(DOC) = 'redeschidere') AS R, total(DEBIT), total(CREDIT), "
    "total(DEVDEBIT), total(DEVCREDIT), count(*) FROM main.Vu_LINII "
    "GROUP BY CONT, CODBUG, COD, substr(DATAINR, 1, 7), R");

}  // namespace

void clsCompareBD::fillJournalTotals(Connection& db) {
    db.execute(QStringLiteral("DROP TABLE IF EXISTS main.Vu_RULAJE"));
    platform::db::Recordset objects = platform::db::Recordset::open(
        db, QStringLiteral("SELECT type, name, sql FROM %1.sqlite_schema WHERE (type = 'trigger' "
                           "OR tbl_name = 'Vu_RULAJE') AND sql IS NOT NULL ORDER BY rowid")
                .arg(platform::db::quoteIdentifier(kTemplate)));
    for (; !objects.eof(); objects.moveNext()) {
        const QString name = objects.value(1).toText();
        if (objects.value(0).toText() == QLatin1String("trigger"))
            db.execute(QStringLiteral("DROP TRIGGER IF EXISTS main.") +
                       platform::db::quoteIdentifier(name));
        db.execute(objects.value(2).toText());
    }
    db.execute(kRefill);
}

}  // namespace shell
