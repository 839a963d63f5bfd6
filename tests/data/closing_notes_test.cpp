#include <gtest/gtest.h>

#include "data/ClosingNotes.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

// The day of the last closing, whoever wrote it and whatever its document: the latest note that
// closes an expense or revenue account to the result (121, or 117 typed by hand); the VAT
// closing, the result carried to 117, an expense booked beside it and the other notes are none.
TEST(ClosingNotes, LastClosingDate) {
    const struct {
        const char* name;
        const char* lines;  // (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC)
        QDate expected;     // invalid: none
    } cases[] = {
        {"other notes, the VAT closing among them",
         "(1, 1, '2026-02-10', '601', 100, 0, 'BC 12'), (1, 2, '2026-02-10', '401', 0, 100, 'BC "
         "12'), (2, 1, '2026-04-30', '4427', 190, 0, 'INCHIDERE'), "
         "(2, 2, '2026-04-30', '4426', 0, 190, 'INCHIDERE')",
         {}},
        {"the result carried to 117",
         "(3, 1, '2026-05-31', '121', 500, 0, 'NC5'), (3, 2, '2026-05-31', '117', 0, 500, 'NC5')",
         {}},
        {"the latest of the program's closing and one typed by hand",
         "(4, 1, '2026-03-31', '601', 0, 100, 'INCHIDERE'), "
         "(4, 2, '2026-03-31', '121', 100, 0, 'INCHIDERE'), "
         "(5, 1, '2026-06-30', '707', 300, 0, 'NC6'), (5, 2, '2026-06-30', '121', 0, 300, 'NC6'), "
         "(6, 1, '2026-05-15', '601', 40, 0, 'BC 13'), (6, 2, '2026-05-15', '401', 0, 40, 'BC 13')",
         QDate(2026, 6, 30)},
        {"an expense booked and closed in one note",
         "(7, 1, '2026-09-30', '628', 100, 0, 'NC9'), (7, 2, '2026-09-30', '401', 0, 100, 'NC9'), "
         "(7, 3, '2026-09-30', '121', 100, 0, 'NC9'), (7, 4, '2026-09-30', '628', 0, 100, 'NC9')",
         QDate(2026, 9, 30)},
        {"a closing typed against 117",
         "(8, 1, '2026-10-31', '117', 100, 0, 'NC8'), (8, 2, '2026-10-31', '601', 0, 100, 'NC8')",
         QDate(2026, 10, 31)},
        {"the profit tax booked beside the result carried to 117",
         "(9, 1, '2026-11-30', '691', 500, 0, 'NC9'), (9, 2, '2026-11-30', '4411', 0, 500, 'NC9'), "
         "(9, 3, '2026-11-30', '121', 500, 0, 'NC9'), (9, 4, '2026-11-30', '117', 0, 500, 'NC9')",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                  "CREDIT, DOC) VALUES ") +
                   QLatin1String(c.lines));
        EXPECT_EQ(data::lastClosingDate(db).value_or(QDate()), c.expected);
    }
}
