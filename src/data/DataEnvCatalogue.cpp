#include "data/DataEnvCatalogue.h"

#include <algorithm>

#include "data/JournalTotals.h"

namespace data {

namespace {

// The cash register's account and its analytics: the trimmed codes from the account's own (bound
// first) up to, not including, the code bound second, so that the account index serves.
QString cashRegisterAccounts() { return QStringLiteral("(trim(CONT) >= ? AND trim(CONT) < ?)"); }

// A cash register grouping command: the lines of the account and its analytics from the first to
// the last day but for the opening note of the first day (identical lines once), `columns` after
// DOC, ordered by day, note and line and computed by DATAINR into `chapter` with the day's sums;
// the day Ziua tells the groups apart, so that a line dated with a time of day joins its day. In a
// currency the lines are those of the currency code, bound last. The dates under a unary plus leave
// the lines to the account index.
DataEnvCommand cashRegisterLines(const QString& chapter, const QString& columns,
                                 const QString& groupedColumns, bool currency) {
    const QString currencyCondition = currency ? QStringLiteral(" AND (trim(COD) = ?)") : QString();
    std::vector<DataEnvParam> parameters = {DataEnvParam::Date, DataEnvParam::Date,
                                            DataEnvParam::Text, DataEnvParam::Text};
    if (currency) parameters.push_back(DataEnvParam::Text);
    return {chapter + QStringLiteral("_Grouping"),
            QStringLiteral("SELECT NDI, NRLINIE, DATAINR, DOC, ") + columns +
                QStringLiteral(", date(DATAINR) AS Ziua FROM vu_LINII WHERE (+DATAINR >= ?1) AND "
                               "(+DATAINR < date(?2, '+1 day')) AND NOT ") +
                openingNoteSql({}, QStringLiteral("?1")) + QStringLiteral(" AND ") +
                cashRegisterAccounts() + currencyCondition +
                QStringLiteral(" GROUP BY NDI, NRLINIE, DATAINR, DOC, EXPL, ") + groupedColumns +
                QStringLiteral(" ORDER BY date(DATAINR), NDI, NRLINIE"),
            parameters,
            platform::db::Compute{chapter,
                                  {QStringLiteral("DATAINR")},
                                  {{QStringLiteral("Incasari"), QStringLiteral("TotalIncasari")},
                                   {QStringLiteral("Plati"), QStringLiteral("TotalPlati")},
                                   {QStringLiteral("Sold"), QStringLiteral("TotalSold")}},
                                  QStringLiteral("Ziua")}};
}

// The cash flow's accounts by their roots, so that the account index serves.
QString cashFlowAccounts() {
    return QStringLiteral(
        "(CONT LIKE '5121%' OR CONT LIKE '5124%' OR CONT LIKE '5311%' OR CONT LIKE '5314%')");
}

std::vector<DataEnvCommand>& catalogue() {
    static std::vector<DataEnvCommand> commands = {
        // The company's identity row, for report headings.
        {QStringLiteral("Get_Info"), QStringLiteral("SELECT * FROM VU_INFO "), {}},
        // The month's debit and credit per journal, from the first to the last day (a line
        // dated with a time of day belongs to its day; a Null amount counts 0).
        {QStringLiteral("RJ"),
         QStringLiteral("SELECT vu_JUR.TITLU, TOTAL(vu_LINII.DEBIT) AS TDEBIT, "
                        "TOTAL(vu_LINII.CREDIT) AS TCREDIT, vu_JUR.COD FROM vu_JUR, vu_LINII "
                        "WHERE (vu_JUR.COD = vu_LINII.JURNAL) AND (vu_LINII.DATAINR >= ?) AND "
                        "(vu_LINII.DATAINR < date(?, '+1 day')) GROUP BY vu_JUR.TITLU, vu_JUR.COD "
                        "ORDER BY vu_JUR.COD"),
         {DataEnvParam::Date, DataEnvParam::Date}},
        // The cash register: per entry date before the first day, the receipts, payments and
        // their difference TS of the account and its analytics, in lei or in one currency's
        // amounts; the opening note of the first day counts with them.
        {QStringLiteral("Get_Linii_RC_Lei"),
         QStringLiteral("SELECT SUM(DEBIT) AS TD, SUM(CREDIT) AS TC, SUM(DEBIT) - SUM(CREDIT) AS "
                        "TS, DATAINR, CONT FROM vu_LINII WHERE (+DATAINR < ?1 OR %1) AND %2 GROUP "
                        "BY DATAINR, CONT")
             .arg(openingNoteSql({}, QStringLiteral("?1")), cashRegisterAccounts()),
         {DataEnvParam::Date, DataEnvParam::Text, DataEnvParam::Text}},
        {QStringLiteral("Get_Linii_RC_Valuta"),
         QStringLiteral("SELECT SUM(DEVDEBIT) AS TD, SUM(DEVCREDIT) AS TC, SUM(DEVDEBIT) - "
                        "SUM(DEVCREDIT) AS TS, DATAINR, CONT, COD FROM vu_LINII WHERE (+DATAINR < "
                        "?1 OR %1) AND %2 AND (trim(COD) = ?) GROUP BY DATAINR, CONT, COD")
             .arg(openingNoteSql({}, QStringLiteral("?1")), cashRegisterAccounts()),
         {DataEnvParam::Date, DataEnvParam::Text, DataEnvParam::Text, DataEnvParam::Text}},
        // The lines of the account and its analytics from the first to the last day, one parent
        // row per day with the day's sums.
        cashRegisterLines(QStringLiteral("Get_Linii_RC_Detail_Lei"),
                          QStringLiteral("EXPL, DEBIT AS Incasari, CREDIT AS Plati, DEBIT - CREDIT "
                                         "AS Sold, CONT"),
                          QStringLiteral("DEBIT, CREDIT, CONT"), false),
        cashRegisterLines(QStringLiteral("Get_Linii_RC_Detail_Valuta"),
                          QStringLiteral("'' AS NrAnexa, EXPL, DEVDEBIT AS Incasari, DEVCREDIT AS "
                                         "Plati, DEVDEBIT - DEVCREDIT AS Sold, CONT, COD"),
                          QStringLiteral("DEVDEBIT, DEVCREDIT, CONT, COD"), true),
        // The cash flow: the balance of the bank and cash accounts (5121, 5124, 5311, 5314) before
        // a day, as TS, from the months before its month in the journal totals and from the
        // lines of its month before it; with a second parameter other than 0, the reopening's
        // lines of the day count too.
        {QStringLiteral("CASHFLOW_SOLDA"),
         QStringLiteral("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) AS TS FROM (SELECT DEBIT, CREDIT "
                        "FROM Vu_RULAJE WHERE LUNA < substr(?1, 1, 7) AND %1 UNION ALL SELECT "
                        "DEBIT, CREDIT FROM Vu_LINII WHERE DATAINR >= date(?1, 'start of month') "
                        "AND (DATAINR < ?1 OR (?2 AND %2)) AND %1)")
             .arg(cashFlowAccounts(), openingNoteSql({}, QStringLiteral("?1"))),
         {DataEnvParam::Date, DataEnvParam::Integer}},
        // The cash flow's movements from the first to the last day (a line dated with a time of
        // day belongs to its day: dates are ISO text) but for the reopening's lines of the first
        // day, by day, treasury code of vu_cc (unique), account and the line's own debit; the
        // larger debits first, then by day, code and account. The lines without a code of vu_cc
        // make one last row "Fara cod de trezorerie", without day, code or account. The dates
        // under a unary plus leave the lines to the account index.
        {QStringLiteral("CASHFLOW_LEI"),
         QStringLiteral(
             "SELECT SUM(l.DEBIT) AS TD, SUM(l.CREDIT) AS TC, SUM(l.DEBIT) - SUM(l.CREDIT) AS "
             "TS, CASE WHEN c.COD IS NULL THEN NULL ELSE substr(l.DATAINR, 1, 10) END AS "
             "DATAINR, CASE WHEN c.COD IS NULL THEN NULL ELSE l.CODTREZO END COLLATE NOCASE AS "
             "CODTREZO, CASE WHEN c.COD IS NULL THEN NULL ELSE l.CONT END COLLATE NOCASE AS "
             "CONT, CASE WHEN c.COD IS NULL THEN 'Fara cod de trezorerie' ELSE c.TITLU END AS "
             "EXPL FROM (SELECT DATAINR, CODTREZO, CONT, DEBIT, CREDIT FROM Vu_LINII WHERE "
             "+DATAINR >= ?1 AND +DATAINR < date(?2, '+1 day') AND %1 AND NOT %2) l LEFT JOIN "
             "vu_cc c ON l.CODTREZO = c.COD GROUP BY "
             "c.COD IS NULL, CASE WHEN c.COD IS NULL THEN NULL ELSE l.DEBIT END, 4, 5, 6 ORDER "
             "BY c.COD IS NULL, CASE WHEN c.COD IS NULL THEN NULL ELSE l.DEBIT END DESC, 4, 5, 6")
             .arg(cashFlowAccounts(), openingNoteSql({}, QStringLiteral("?1"))),
         {DataEnvParam::Date, DataEnvParam::Date}},
        // The VAT return's sections by COD, each with the rows of its code written under the
        // user name, by NROW.
        {QStringLiteral("lstDecTVA_Parent"),
         QStringLiteral("SELECT TAXA, DENIND, VAL, TVA, LEI, COD, ? AS USERNAME FROM VU_LTVAT "
                        "ORDER BY COD"),
         {DataEnvParam::Text},
         std::vector<platform::db::Relate>{
             {QStringLiteral("lstDecTVA_Child"),
              {QStringLiteral("SELECT * FROM VU_LTVA ORDER BY NROW"), {}},
              {{QStringLiteral("USERNAME"), QStringLiteral("USERNAME")},
               {QStringLiteral("COD"), QStringLiteral("COD")}},
              {}}}},
        // The user's evaluated rows of one statement form, in form order.
        {QStringLiteral("lstFormulare"),
         QStringLiteral("SELECT VU_FORML.NROW, VU_FORML.DROW_BOLD, VU_FORML.DROW, VU_FORML.SOLDIN, "
                        "VU_FORML.SOLDSF, VU_FORML.NROW_INT FROM VU_FORML WHERE VU_FORML.CODE = ? "
                        "AND VU_FORML.USERNAME = ? ORDER BY VU_FORML.NROW_INT"),
         {DataEnvParam::Integer, DataEnvParam::Text}},
        // The user's amounts of declaration 100, lines 1 to 34 by number.
        {QStringLiteral("GET_LDECIMP"),
         QStringLiteral("SELECT NR, VALOARE FROM VU_LDECIMP WHERE (USERNAME = ?) AND (NR BETWEEN "
                        "1 AND 34) ORDER BY NR"),
         {DataEnvParam::Text}},
    };
    return commands;
}

std::vector<DataEnvCommand>::iterator position(const QString& name) {
    std::vector<DataEnvCommand>& commands = catalogue();
    return std::find_if(commands.begin(), commands.end(), [&name](const DataEnvCommand& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

std::optional<DataEnvCommand> findDataEnvCommand(const QString& name) {
    const auto it = position(name);
    if (it == catalogue().end()) return std::nullopt;
    return *it;
}

void addDataEnvCommand(DataEnvCommand command) {
    const auto it = position(command.name);
    if (it == catalogue().end())
        catalogue().push_back(std::move(command));
    else
        *it = std::move(command);
}

}  // namespace data
