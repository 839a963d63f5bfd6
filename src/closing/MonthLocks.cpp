/*
 * Loads the closed months of a range of years into one flag array per year and writes such arrays
 * back as rows. The caller edits the flags between readMonthLocks and saveMonthLocks, and the key
 * and name helpers supply texts for showing them.
 */
#include "closing/MonthLocks.h"

#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace closing {

bool YearLocks::allClosed() const {
    return std::all_of(closed.begin(), closed.end(), [](bool c) { return c; });
}

QString yearKey(int an) { return QStringLiteral("K%1").arg(an); }

QString monthKey(int an, int luna) { return QStringLiteral("M%1-%2").arg(an).arg(luna); }

QString monthName(int luna) {
    static const char* const names[] = {"Ianuarie",   "Februarie", "Martie",    "Aprilie",
                                        "Mai",        "Iunie",     "Iulie",     "August",
                                        "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    // No range check is made, so the month must be 1 to 12.
    return QString::fromLatin1(names[luna - 1]);
}

std::vector<YearLocks> readMonthLocks(platform::db::Connection& db, int firstYear, int lastYear) {
    std::vector<YearLocks> years;
    for (int an = firstYear; an <= lastYear; ++an) years.push_back({an, {}});
    // The bounds in the query keep both indexes valid: with 2023 as first year, the row (2024, 3)
    // sets years[1].closed[2].
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT AN, ID_LUNA FROM VU_INCHIDERI WHERE AN BETWEEN ? AND ? "
                            "AND ID_LUNA BETWEEN 1 AND 12"),
             {firstYear, lastYear});
         !r.eof(); r.moveNext())
        years[r.value(0).toInt() - firstYear].closed[r.value(1).toInt() - 1] = true;
    return years;
}

void saveMonthLocks(platform::db::Connection& db, const std::vector<YearLocks>& years) {
    platform::db::Transaction transaction(db);
    for (const YearLocks& year : years) {
        // Deleting first lets reopened months disappear; a year without closed months ends with no
        // rows.
        db.execute(QStringLiteral("DELETE FROM VU_INCHIDERI WHERE AN = ?"), {year.an});
        for (int luna = 1; luna <= 12; ++luna)
            if (year.closed[luna - 1])
                db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
                           {year.an, luna});
    }
    transaction.commit();
}

}  // namespace closing
