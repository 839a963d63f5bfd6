#include <gtest/gtest.h>

#include "data/LoginState.h"
#include "data/OpenLines.h"
#include "data/PartnerDocuments.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/BranchImport.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

using platform::db::Connection;

namespace {

// A branch's invoice F1, received by the head office, then corrected by the branch and imported
// again: the head office's receipt is marked exactly while the invoice it receives settles it,
// and what stays open is what the two leave owed.
TEST(HeadOfficeImportMarks, TheGroupsTheImportTouchesAreJudgedAgain) {
    testsupport::TempCompany centre{QStringLiteral("TaveloCT.mdb")};
    testsupport::TempCompany branch{QStringLiteral("Tavelo02.mdb")};
    Connection branchDb(branch.path());
    Connection centreDb(centre.path());
    for (Connection* db : {&branchDb, &centreDb})
        db->execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
    branchDb.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA) VALUES "
        "(1, 1, '2026-03-01', '4111', 1000, 0, 1, 'F1'), "
        "(1, 2, '2026-03-01', '707', 0, 1000, NULL, NULL)"));
    data::StrConexiune = testsupport::connectionText(centre.path());
    data::NumeBazaDate = QStringLiteral("TaveloCT.mdb");
    platform::ScriptedResponder responder;
    const auto import = [&](int minute) {
        EXPECT_EQ(testsupport::importBranchYear(branchDb, branch.folder(), centreDb, minute),
                  shell::ImportOutcome::Imported);
    };
    import(0);
    // The head office receives F1 as a posting does.
    centreDb.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA) VALUES "
        "(50, 1, '2026-04-01', '5121', 1000, 0, NULL, NULL), "
        "(50, 2, '2026-04-01', '4111', 0, 1000, 1, 'F1')"));
    data::RejudecaGrupuriNota(centreDb, 50, data::NotaJudecata::Scrisa);

    const struct {
        double invoice;     // the branch's invoice as imported again
        const char* marks;  // the head office's lines of F1: the receipt, then the invoice
        double open;
    } steps[] = {{1200, "-,-", 200}, {1000, "A,A", 0}};
    int minute = 1;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.invoice);
        branchDb.execute(QStringLiteral("UPDATE Vu_LINII SET DEBIT = CASE WHEN DEBIT > 0 THEN ?1 "
                                        "ELSE 0 END, CREDIT = CASE WHEN CREDIT > 0 THEN ?1 ELSE 0 "
                                        "END WHERE NDI = 1"),
                         {s.invoice});
        import(minute++);
        QStringList marks;
        for (platform::db::Recordset r = centreDb.query(
                 QStringLiteral("SELECT ifnull(LITM, '-') FROM Vu_LINII WHERE CONT = '4111' "
                                "ORDER BY CodIE IS NOT NULL, NDI"));
             !r.eof(); r.moveNext())
            marks << r.value(0).toText();
        EXPECT_EQ(marks.join(QLatin1Char(',')), QLatin1String(s.marks));
        EXPECT_DOUBLE_EQ(centreDb
                             .scalar(QStringLiteral("SELECT total(DEBIT - CREDIT) FROM Vu_LINII "
                                                    "WHERE CONT = '4111' AND ") +
                                     data::conditieLinieDeschisa())
                             .toDouble(),
                         s.open);
    }
    data::StrConexiune.clear();
    data::NumeBazaDate.clear();
}

}  // namespace
