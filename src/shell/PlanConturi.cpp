/*
 * Replaces the company's chart of accounts with one of the template plans and resets the settings
 * that name accounts. replaceChart does the work in one transaction: it checks, empties the old
 * chart and rates, copies the plan's accounts and then applies the defaults through writeDefaults.
 * The defaults are lists of column, action and code that also carry the index of the form's combo.
 * ModificaPlanConturi wraps this for the form, turning errors into a report and a false result.
 */
#include "shell/PlanConturi.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/Transaction.h"

namespace shell {

namespace {

using platform::db::Connection;
using platform::db::Params;
using Action = PlanDefault::Action;
using Combo = PlanDefault::Combo;

// The index must be the column's position in kClassFields or kAccountFields, depending on the
// combo.
PlanDefault set(const char* column, Combo combo, int index, const char* code) {
    return {QLatin1String(column), combo, index, Action::Set, QLatin1String(code)};
}
PlanDefault clear(const char* column, int index) {
    return {QLatin1String(column), Combo::Account, index, Action::Clear, QString()};
}
PlanDefault keep(const char* column, int index) {
    return {QLatin1String(column), Combo::Account, index, Action::Keep, QString()};
}

// The list is built on the first call and then shared, so the returned reference stays valid.
const std::vector<PlanDefault>& generalDefaults() {
    static const std::vector<PlanDefault> defaults = {
        set("Capital", Combo::Class, 3, "1"),
        set("IMO", Combo::Class, 2, "2"),
        set("STOC", Combo::Class, 4, "3"),
        set("CHELT", Combo::Class, 0, "6"),
        set("VENIT", Combo::Class, 1, "7"),
        set("PROFIT", Combo::Account, 5, "121"),
        set("Furniz", Combo::Account, 6, "401"),
        set("Client", Combo::Account, 7, "411"),
        set("Debitori", Combo::Account, 8, "461"),
        set("Creditori", Combo::Account, 11, "462"),
        set("Banca", Combo::Account, 9, "512"),
        set("Casa", Combo::Account, 10, "531"),
        set("TVAVanzare", Combo::Account, 12, "4427"),
        set("TVACumparare", Combo::Account, 13, "4426"),
        set("VENEXPORT", Combo::Account, 0, "542"),
        clear("VENSCCUDED", 1),
        clear("VENSCFARADED", 2),
        set("CDIFCONV", Combo::Account, 3, "665"),
        set("VDIFCONV", Combo::Account, 4, "765"),
        set("FurnizoriImobilizari", Combo::Account, 14, "404"),
        set("TVANeexigibila", Combo::Account, 15, "4428"),
        keep("CONTVenitDifConversie", 16),
        keep("CONTCheltDifConversie", 17),
    };
    return defaults;
}

// Starts from a copy of the general list, so a change there carries over here. Three columns
// differ: PROFIT and VENEXPORT are cleared and TVANeexigibila keeps its current value.
const std::vector<PlanDefault>& nonProfitDefaults() {
    static const std::vector<PlanDefault> defaults = [] {
        std::vector<PlanDefault> result = generalDefaults();
        for (PlanDefault& d : result) {
            if (d.column == QLatin1String("PROFIT") || d.column == QLatin1String("VENEXPORT"))
                d.action = Action::Clear;
            else if (d.column == QLatin1String("TVANeexigibila"))
                d.action = Action::Keep;
            // Removes the codes left over from the general list, keeping the rule that only a Set
            // entry has one.
            if (d.action != Action::Set) d.code.clear();
        }
        return result;
    }();
    return defaults;
}

bool hasJournalLines(Connection& db) {
    // EXISTS can stop at the first line found, so a large journal need not be counted.
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_LINII)")).toInt() != 0;
}

[[noreturn]] void refuse(const QString& message) {
    throw platform::Error(platform::kErrProgramMessage, message);
}

// One UPDATE of vu_PAR: a default account counts only when the chart has it.
void writeDefaults(Connection& db, int planKind) {
    QStringList assignments;
    Params params;
    for (const PlanDefault& d : planDefaults(planKind)) {
        // A kept column is left out of the statement. The general list of 23 entries thus gives 21
        // assignments, 19 of them with a parameter; the list for kPlanObstesc gives 20 and 16.
        if (d.action == Action::Keep) continue;
        if (d.action == Action::Clear) {
            assignments << d.column + QStringLiteral(" = NULL");
            continue;
        }
        // A subquery that finds no row yields NULL, which clears the column when the chart lacks
        // the account. This reads vu_PC, so the new chart must already be in place.
        assignments << d.column + QStringLiteral(" = (SELECT CONT FROM vu_PC WHERE CONT = ?)");
        // Parameters are added in the same order as their question marks; a cleared column adds
        // none.
        params.push_back(d.code);
    }
    db.execute(QStringLiteral("UPDATE vu_PAR SET ") + assignments.join(QStringLiteral(", ")),
               params);
}

}  // namespace

QString planTable(int planKind) {
    switch (planKind) {
        case kPlanGeneral:
            return QStringLiteral("vu_pc_2006");
        case kPlanBugetar:
            return QStringLiteral("PLANBUG");
        case kPlanObstesc:
            return QStringLiteral("PLANORG");
        default:
            // The empty name is the signal on which replaceChart refuses an unknown kind.
            return QString();
    }
}

const std::vector<PlanDefault>& planDefaults(int planKind) {
    return planKind == kPlanObstesc ? nonProfitDefaults() : generalDefaults();
}

// Opens its own connection, and the answer can be out of date by the time the user confirms;
// replaceChart therefore tests again inside its transaction.
bool canChangePlan() {
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    return !hasJournalLines(db);
}

void replaceChart(int planKind, const QDate& today) {
    const QString table = planTable(planKind);
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(db);
    // The refusals come before the first DELETE. Each one throws, so the function leaves without
    // reaching the commit.
    if (hasJournalLines(db))
        refuse(
            QStringLiteral("Planul de conturi nu se poate schimba deoarece exista Inregistrari !"));
    if (table.isEmpty()) refuse(QStringLiteral("Planul de conturi %1 nu exista !").arg(planKind));
    const QString source = platform::db::quoteIdentifier(table);
    // Without this test an empty plan table would leave the company with no accounts at all.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM ") + source).toInt() == 0)
        refuse(QStringLiteral("Planul de conturi %1 nu are conturi !").arg(table));

    db.execute(QStringLiteral("DELETE FROM vu_COTE"));
    db.execute(QStringLiteral("DELETE FROM vu_PC"));
    // The single parameter fills Creare, the third column; the other values after Titlu are
    // constants, with the empty text going to CODBUG.
    db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU, Creare, DEBITN, CREDITN, CODBUG, "
                              "DebitN_1, CreditN_1, SOLDN) SELECT Cont, Titlu, ?, 0, 0, '', 0, 0, "
                              "0 FROM ") +
                   source,
               {today});
    db.execute(
        QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19), "
                       "(2, '4427', 19)"));
    db.execute(QStringLiteral("UPDATE Vu_Info SET PlanC = ?"), {planKind});
    // Must follow the filling of vu_PC, where each default account is looked up.
    writeDefaults(db, planKind);
    transaction.commit();
}

bool ModificaPlanConturi(int planKind) {
    try {
        replaceChart(planKind, QDate::currentDate());
        // Reached only after the commit, so the value in memory does not run ahead of the file.
        data::TipPlanConturi = planKind;
        return true;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("ModificaPlanConturi"),
                                 platform::ObjectKind::Form, QStringLiteral("frmParamSoc"));
        return false;
    }
}

}  // namespace shell
