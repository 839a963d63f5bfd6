/*
 * Builds the grid's column list on the first call and hands out that same list afterwards. The
 * order is a contract: the position constants and the month functions of the header compute places
 * in it instead of looking up names, so a column added or moved here must be matched there.
 */
#include "management/BudgetColumns.h"

#include <QStringList>

namespace management {

const QList<BudgetColumn>& budgetColumns() {
    static const QList<BudgetColumn> columns = [] {
        QList<BudgetColumn> list = {
            {QStringLiteral("GRUPA"), QStringLiteral("Grupa")},
            {QStringLiteral("SGRUPA"), QStringLiteral("Subgrupa")},
            {QStringLiteral("SGRUPA1"), QStringLiteral("Subgrupa 1")},
            {QStringLiteral("CODBUG"), QStringLiteral("COD")},
            {QStringLiteral("TITLU"), QStringLiteral("DENUMIRE")},
            {QStringLiteral("PLANIFICAT"), QStringLiteral("Buget TOTAL")},
            {QStringLiteral("REALIZAT"), QStringLiteral("Realizat TOTAL")},
        };
        const QStringList months = {
            QStringLiteral("IAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
            QStringLiteral("APR"), QStringLiteral("MAI"), QStringLiteral("IUN"),
            QStringLiteral("IUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
            QStringLiteral("OCT"), QStringLiteral("NOI"), QStringLiteral("DEC")};
        // Each month adds its budget and realised columns as a pair after the seven fixed ones:
        // month 1 lands on 7 and 8, month 12 on 29 and 30, as 2 * month + 5 and 2 * month + 6
        // expect.
        for (int month = 1; month <= 12; ++month) {
            const QString name = months[month - 1];
            list.push_back({QStringLiteral("B%1").arg(month), QStringLiteral("Buget ") + name});
            list.push_back({QStringLiteral("R%1").arg(month), QStringLiteral("Realizat ") + name});
        }
        list.push_back({QStringLiteral("TITLUENG"), QStringLiteral("DENUMIRE IN ALTA LIMBA")});
        list.push_back({QStringLiteral("UTILIZABIL"), QStringLiteral("DETALIU")});
        return list;
    }();
    return columns;
}

}  // namespace management
