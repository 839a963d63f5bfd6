/*
 * Checks the journal register window, whose one Ok button leads to the summary, the detailed
 * register or the correspondence report depending on its ticks. The tests on the fixture's window
 * set its boxes, call confirm and read the dialog requests it returns: a preview, whose printed
 * texts are picked out by control name, or a message. The fixture opens the shared Data
 * Environment before making the window and drops it at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "data/DataEnv.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "reports/ui/frmRapRJ.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"

using platform::DialogRequest;
using reports::frmRapRJ;

namespace {

// The register window over a company with two journals' lines in March 2024, the report
// instance of the Data Environment open on it.
class RegisterWindow : public ::testing::Test {
protected:
    RegisterWindow() {
        platform::db::Connection db(login.company.path());
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL) VALUES ('BA', 'BANCA', '5121', 'B', "
            "0)"));
        // One balanced note per journal, both early in March: 100 between 5121 and 4111 in BA, 7
        // between 6022 and 401 in OD.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, JURNAL, DATAINR, CONT, DEBIT, CREDIT) VALUES "
            "(1, 'BA', '2024-03-04', '5121', 100, 0), (1, 'BA', '2024-03-04', '4111', 0, 100), "
            "(2, 'OD', '2024-03-05', '6022', 7, 0), (2, 'OD', '2024-03-05', '401', 0, 7)"));
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        // The connection string is that of the login, which as a member is already in place when
        // this body runs.
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
        form = std::make_unique<frmRapRJ>();
        // The picker shows month and year alone, so the 15th simply stands for March.
        form->LunaAn->setDate(QDate(2024, 3, 15));
    }
    // The environment is a global, released here before the members go, so it does not outlast the
    // login it is connected to.
    ~RegisterWindow() override { data::DataEnvSocietate.reset(); }

    // What one confirmation asked of the user.
    std::vector<DialogRequest> confirm() {
        // Cleared before the click to drop anything older and again after the copy, so the
        // requests of one press do not mix with those of the next.
        responder.clear();
        window().CmdOK->click();
        std::vector<DialogRequest> asked = responder.requests();
        responder.clear();
        return asked;
    }

    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    std::unique_ptr<frmRapRJ> form;  // made once the journals are in
    frmRapRJ& window() { return *form; }
};

// A request without a document gives an empty list. A control printed on several rows appears once
// for each, in page order.
QStringList texts(const DialogRequest& preview, const QString& control) {
    QStringList found;
    if (!preview.document) return found;
    for (const platform::report::Page& page : preview.document->pages)
        for (const platform::report::TextItem& text : page.texts)
            if (text.source.control == control) found << text.text;
    return found;
}

TEST_F(RegisterWindow, OpensOnTheCurrentMonthWithAllJournals) {
    // Built apart from the fixture's window, whose month has been moved to March.
    frmRapRJ fresh;
    EXPECT_EQ(fresh.LunaAn->date(), QDate::currentDate());
    EXPECT_EQ(fresh.LunaAn->displayFormat(), QStringLiteral("MM/yyyy"));
    EXPECT_TRUE(fresh.CheckToate->isChecked());
    EXPECT_FALSE(fresh.cboCodJurnal->isEnabled());
    EXPECT_EQ(fresh.cboCodJurnal->currentText(), QString());
    EXPECT_EQ(fresh.cboCodJurnal->findText(QStringLiteral("BA-BANCA")), 0);
    platform::db::Connection db(login.company.path());
    EXPECT_EQ(fresh.txtNrCaractere->text(),
              db.query(QStringLiteral("SELECT max(length(CONT)) FROM Vu_PC")).value(0).toText());
    fresh.show();
    EXPECT_FALSE(testsupport::saveScreenshot(fresh, QStringLiteral("frmRapRJ")).isEmpty());
}

TEST_F(RegisterWindow, ConfirmingShowsTheSummaryOrTheDetailedRegister) {
    std::vector<DialogRequest> asked = confirm();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, DialogRequest::Kind::Preview);
    EXPECT_EQ(asked[0].title, QStringLiteral("Registru Jurnal"));
    EXPECT_EQ(texts(asked[0], QStringLiteral("Text1")), (QStringList{"BA", "OD"}));

    // One journal: the detailed register, ticked by unticking " Toate".
    window().CheckToate->click();
    EXPECT_TRUE(window().chkDetalii->isChecked());
    ASSERT_TRUE(window().cboCodJurnal->isEnabled());
    window().cboCodJurnal->setCurrentIndex(
        window().cboCodJurnal->findText(QStringLiteral("BA-BANCA")));
    window().txtNrCaractere->setText(QStringLiteral("3"));
    asked = confirm();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Centralizator Jurnal - Detalii Cont"));
    EXPECT_EQ(texts(asked[0], QStringLiteral("txtJurnal")), QStringList{"BANCA"});
    // With three characters 5121 becomes 512 and 4111 becomes 411; the accounts of OD are missing
    // as only BA was chosen.
    EXPECT_EQ(texts(asked[0], QStringLiteral("txtCont")), (QStringList{"411", "512"}));

    // " Toate" again empties the box and keeps the detailed register.
    window().CheckToate->click();
    EXPECT_FALSE(window().cboCodJurnal->isEnabled());
    EXPECT_TRUE(window().chkDetalii->isChecked());
    window().chkCorespondenta->setChecked(true);
    asked = confirm();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Corespondente"));
    EXPECT_EQ(texts(asked[0], QStringLiteral("txtJurnalTitlu")), QStringList{"BANCA"});
    EXPECT_EQ(texts(asked[0], QStringLiteral("Text6")), QStringList{"411"});
}

// Only a whole number from 1 up runs the detailed register.
TEST_F(RegisterWindow, ANumberOfCharactersThatIsNoNumberIsRefused) {
    window().chkDetalii->setChecked(true);
    // -2 and 0 are whole but below 1, and 3,5 is a number but not whole.
    for (const char* typed : {"abc", "-2", "3,5", "0"}) {
        SCOPED_TRACE(typed);
        window().txtNrCaractere->setText(QString::fromLatin1(typed));
        const std::vector<DialogRequest> asked = confirm();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, QStringLiteral("Trebuie sa introduceti o valoare numerica"));
        EXPECT_EQ(asked[0].icon, QStringLiteral("exclamation"));
    }
}

TEST_F(RegisterWindow, FailuresAreReportedNamingTheProcedureAndTheForm) {
    // The form has already filled its list, so the missing table is felt only when a report is
    // asked for.
    platform::db::Connection(login.company.path()).execute(QStringLiteral("DROP TABLE Vu_JUR"));
    std::vector<DialogRequest> asked = confirm();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(
        asked[0].text.contains(QStringLiteral("in procedura cmdOK_Click din Form frmRapRJ")))
        << asked[0].text.toStdString();
    // The detailed register has its own procedure, so the same failure is reported under another
    // name.
    window().chkDetalii->setChecked(true);
    asked = confirm();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(
        asked[0].text.contains(QStringLiteral("in procedura ListareRJDetalii din Form frmRapRJ")))
        << asked[0].text.toStdString();
}

}  // namespace
