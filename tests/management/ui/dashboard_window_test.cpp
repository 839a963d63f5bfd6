#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "controls/BandedModel.h"
#include "controls/ui/BandedGrid.h"
#include "data/ParametriSocietate.h"
#include "management/ui/ManagementCommands.h"
#include "management/ui/frmTablouBord.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ReadOnlyFolder.h"
#include "support/ui/PagePicture.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using management::ui::frmTablouBord;

namespace {

const QDate kDate(2026, 3, 31);

// The main window with the management commands over a company at kDate: client ALFA owes 1000
// from 100 days back and paid 400 of it ten days back, client GAMA owes 300 from 5 days back,
// supplier BETA is owed 250 from 40 days back, the bank holds 200; EUR is worth 4,975 on kDate
// only.
class DashboardWindow : public ::testing::Test {
protected:
    DashboardWindow() : db(login.company.path()) {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        for (auto& [root, code] : roots()) *root = QString::fromLatin1(code);
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), "
            "(2, 'BETA SRL', 'F'), (3, 'GAMA SRL', 'C');"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-31', 4.975)"));
        line(kDate.addDays(-100), QStringLiteral("4111"), 1000, 0, 1);
        line(kDate.addDays(-10), QStringLiteral("4111"), 0, 400, 1);
        line(kDate.addDays(-5), QStringLiteral("4111"), 300, 0, 3);
        line(kDate.addDays(-40), QStringLiteral("401"), 0, 250, 2);
        line(kDate.addDays(-50), QStringLiteral("5121"), 200, 0, platform::Variant::null());
        main = new shell::frmMain({management::commands()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }
    ~DashboardWindow() override {
        main->close();
        delete main.data();
        for (auto& [root, code] : roots()) root->clear();
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    static std::vector<std::pair<QString*, const char*>> roots() {
        return {{&data::ContClienti, "4111"}, {&data::ContFurnizori, "401"},
                {&data::ContDebitori, "461"}, {&data::ContCreditori, "462"},
                {&data::ContCasa, "5311"},    {&data::ContBanca, "5121"}};
    }

    void line(const QDate& day, const QString& account, double debit, double credit,
              const platform::Variant& partner) {
        ++note_;
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                  "CREDIT, TERT) VALUES (?, 1, ?, ?, ?, ?, ?)"),
                   {note_, day, account, debit, credit, partner});
    }

    frmTablouBord* open() {
        main->openCommandWindow(QStringLiteral("mnuTablouBord"));
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmTablouBord*>(sub->widget()) : nullptr;
    }

    // Computes at the date.
    static void compute(frmTablouBord& window, const QDate& date) {
        window.dtLuna->setDate(date);
        window.CmdArata->click();
    }

    // The code chosen by a click in the combo's open list.
    static void pick(QComboBox* combo, const QString& code) {
        const int item = combo->findText(code);
        ASSERT_GE(item, 0) << code.toStdString();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QModelIndex index = view->model()->index(item, combo->modelColumn());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QApplication::processEvents();
        QApplication::setActiveWindow(combo->window());
    }

    // The user leaves the rate box for the "Calculeaza" button.
    static void leaveRate(frmTablouBord& window) {
        window.txtCurs->setFocus(Qt::TabFocusReason);
        window.CmdArata->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    static QStringList footers(const frmTablouBord& window) {
        QStringList texts;
        for (int column = 0; column < window.grdDetalii->model()->columnCount(); ++column)
            texts << window.grdDetalii->footerText(column);
        return texts;
    }

    static QString shown(const frmTablouBord& window, int row, int column) {
        return window.grdDetalii->model()->index(row, column).data().toString();
    }

    static QStringList categories(const frmTablouBord& window) {
        const controls::BandedModel& rows = *window.grdDetalii->bandedModel();
        QStringList names;
        for (int block = 0; block < rows.blockCount(); ++block)
            names << shown(window, rows.firstRowOfBlock(block), 1);
        return names;
    }

    // The messages shown as "text|buttons" (titled with the program's name); forgets them.
    QStringList messages() {
        QStringList texts;
        for (const QString& m : testsupport::takeMessages(responder))
            texts << m.section(QLatin1Char('|'), 0, -2);
        return texts;
    }

    // The copy saved in the test's folder.
    QByteArray html() const {
        QFile file(programFolder.filePath(QStringLiteral("Tablou.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The texts of the pages of the last preview.
    QStringList previewTexts() {
        QStringList texts;
        for (auto it = responder.requests().rbegin(); it != responder.requests().rend(); ++it) {
            if (it->kind != platform::DialogRequest::Kind::Preview) continue;
            EXPECT_TRUE(it->title.startsWith(QStringLiteral("R A P O R T")))
                << it->title.toStdString();
            for (const auto& page : it->document->pages)
                for (const platform::report::TextItem& text : page.texts) texts << text.text;
            return texts;
        }
        ADD_FAILURE() << "no preview";
        return texts;
    }

    QTemporaryDir programFolder;
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;

private:
    int note_ = 0;
};

const QStringList kNetSums = {"", "", "500,00", "-250,00", "0,00", "600,00", "850,00", "",
                              "", "", "",       "",        "",     "",       ""};

}  // namespace

// A currency picked from the list takes its rate on the window's date, 0 when none is recorded
// that day, and takes it again whenever the date changes, so that a day without a rate is
// refused; a rate typed since stays, and typing a code fetches nothing; a lookup that fails is
// reported.
TEST_F(DashboardWindow, APickFromTheListFetchesTheRateOfTheDate) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cboDeviza->currentText(), QString());
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0"));

    window->dtLuna->setDate(kDate.addDays(-1));
    pick(window->cboDeviza, QStringLiteral("EUR"));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0"));
    window->dtLuna->setDate(kDate);
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("4,975"));
    window->dtLuna->setDate(kDate.addDays(-1));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0"));
    window->CmdArata->click();
    EXPECT_EQ(messages(), QStringList{"Va rugam introduceti cursul !|16"});
    EXPECT_EQ(window->grdDetalii->model()->rowCount(), 0);
    window->dtLuna->setDate(kDate);
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("4,975"));

    window->txtCurs->setText(QStringLiteral("1"));
    window->dtLuna->setDate(kDate.addDays(-1));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("1"));
    window->dtLuna->setDate(kDate);
    window->cboDeviza->setCurrentIndex(-1);
    window->cboDeviza->lineEdit()->setText(QStringLiteral("EUR"));
    QSignalSpy activations(window->cboDeviza, &QComboBox::activated);
    QTest::keyClick(window->cboDeviza->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(activations.count(), 1);
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("1"));
    EXPECT_EQ(messages(), QStringList());

    db.execute(QStringLiteral("ALTER TABLE vu_VAL2 RENAME TO vu_VAL2_vechi"));
    pick(window->cboDeviza, QStringLiteral("EUR"));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("1"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura cboDeviza_Click din Form frmTablouBord Linia: ")));
}

// A picked rate keeps every decimal it is stored with, and the amounts are divided by it.
TEST_F(DashboardWindow, APickedRateDividesWithEveryDecimal) {
    db.execute(QStringLiteral("UPDATE vu_VAL2 SET CURS = 0.012345"));
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    window->dtLuna->setDate(kDate);
    // Styles that close the list only after the activation still make it a pick.
    QComboBox* combo = window->cboDeviza;
    combo->showPopup();
    combo->setCurrentIndex(combo->findText(QStringLiteral("EUR")));
    emit combo->activated(combo->currentIndex());
    combo->hidePopup();
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0,012345"));

    window->txtCurs->setText(QStringLiteral("0"));
    pick(combo, QStringLiteral("EUR"));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0,012345"));
    leaveRate(*window);
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0,012345"));
    window->CmdArata->click();
    EXPECT_EQ(window->grdDetalii->footerText(6), QStringLiteral("68.853,79"));  // not 69.105,69
    EXPECT_TRUE(responder.requests().empty());
}

// Leaving the rate box: an empty box shows "0", a number stays as typed, anything else is
// refused with the message and keeps the focus.
TEST_F(DashboardWindow, TheRateIsCheckedWhenLeft) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {{"", "0", false}, {"4.5", "4.5", false}, {"abc", "abc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        window->txtCurs->setText(QString::fromLatin1(c.typed));
        leaveRate(*window);
        EXPECT_EQ(window->txtCurs->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(window->txtCurs->hasFocus(), c.refused);
        EXPECT_EQ(messages(), c.refused ? QStringList{"Va rog introduceti o valoare numerica|64"}
                                        : QStringList{});
    }
}

// "Calculeaza" shows the categories in their order, each opening onto its partners, with the
// net sums under the intervals and the total; the order, the intrare flag and the detail's
// category stay hidden. A chosen currency with a rate divides every amount; a rate without a
// currency converts nothing; a currency without a rate above 0 is refused as every rate box
// refuses it, and the grid stays.
TEST_F(DashboardWindow, CalculeazaShowsTheCategoriesAndTheNetSums) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    compute(*window, kDate);
    ASSERT_EQ(categories(*window), (QStringList{"DEBITORI", "BANCA", "CREDITORI"}));
    EXPECT_EQ(shown(*window, 0, 2), QStringLiteral("300,00"));
    EXPECT_EQ(shown(*window, 1, 2), QStringLiteral("200,00"));
    EXPECT_EQ(shown(*window, 1, 3), QString());  // Null
    EXPECT_EQ(shown(*window, 0, 5), QStringLiteral("600,00"));
    EXPECT_EQ(shown(*window, 0, 6), QStringLiteral("900,00"));
    EXPECT_EQ(footers(*window), kNetSums);
    QTableView* table = window->grdDetalii->table();
    for (int column = 0; column < 15; ++column)
        EXPECT_EQ(table->isColumnHidden(column), column == 0 || column == 7 || column == 14)
            << column;
    window->grdDetalii->bandedModel()->setExpanded(0, true);
    EXPECT_EQ(shown(*window, 0, 8), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(shown(*window, 0, 13), QStringLiteral("600,00"));
    EXPECT_EQ(shown(*window, 1, 8), QStringLiteral("GAMA SRL"));
    EXPECT_EQ(shown(*window, 1, 9), QStringLiteral("300,00"));

    const struct {
        const char* currency;
        const char* rate;
        const char* netTotal;
    } cases[] = {{"EUR", "4", "212,50"}, {"", "4", "850,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.rate);
        window->cboDeviza->setEditText(QString::fromLatin1(c.currency));
        window->txtCurs->setText(QString::fromLatin1(c.rate));
        window->CmdArata->click();
        EXPECT_EQ(window->grdDetalii->footerText(6), QString::fromLatin1(c.netTotal));
    }
    EXPECT_TRUE(responder.requests().empty());

    window->cboDeviza->setEditText(QStringLiteral("EUR"));
    for (const char* rate : {"0", "-1"}) {
        window->txtCurs->setText(QString::fromLatin1(rate));
        window->CmdArata->click();
        EXPECT_EQ(window->grdDetalii->footerText(6), QStringLiteral("850,00")) << rate;
    }
    EXPECT_EQ(messages(),
              (QStringList{"Va rugam introduceti cursul !|16",
                           "Va rugam introduceti o valoare numerica pozitiva pentru curs !|16"}));
    EXPECT_TRUE(window->txtCurs->hasFocus());
}

// A computation that finds nothing, or fails, says so and leaves the grid and its footers.
TEST_F(DashboardWindow, NothingFoundOrAFailureKeepsTheGrid) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    compute(*window, kDate);
    ASSERT_EQ(categories(*window).size(), 3);

    compute(*window, QDate(2025, 1, 1));
    EXPECT_EQ(messages(), QStringList{"Nu exista inregistrari|64"});
    EXPECT_EQ(categories(*window), (QStringList{"DEBITORI", "BANCA", "CREDITORI"}));
    EXPECT_EQ(footers(*window), kNetSums);

    db.execute(QStringLiteral("ALTER TABLE Vu_LINII RENAME TO Vu_LINII_vechi"));
    compute(*window, kDate);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura pShowData din Form frmTablouBord Linia: ")));
    EXPECT_EQ(categories(*window).size(), 3);
    EXPECT_EQ(footers(*window), kNetSums);
}

// Balances that a year reopening carried without their documents' dates, per partner or per
// account, are aged from its day; the window names their categories above the grid and on the
// print, and hides the notice for a result without them.
TEST_F(DashboardWindow, BalancesAgedFromTheReopeningAreNamed) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT, DOC) VALUES "
        "(90, 1, '2026-01-01', '4111', 500, 0, 3, 'REDESCHIDERE'), "
        "(90, 2, '2026-01-01', '457', 0, 800, NULL, 'REDESCHIDERE')"));
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->lblRedeschidere->isHidden());
    compute(*window, kDate);
    const QString notice = QStringLiteral(
        "Atentie: la categoriile DEBITORI si DIVIDENTE, soldurile preluate la redeschiderea din "
        "01.01.2026 fara data documentelor au vechimea socotita de la data redeschiderii, nu de "
        "la data documentelor.");
    EXPECT_FALSE(window->lblRedeschidere->isHidden());
    EXPECT_EQ(window->lblRedeschidere->text(), notice);
    EXPECT_TRUE(
        testsupport::fitsInside(*window->parentWidget(), main->mdiArea->viewport()->rect()));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*main, QStringLiteral("frmTablouBord_redeschidere")).isEmpty());
    testsupport::answerListing(responder, 3, QString());
    window->cmdListare->click();
    EXPECT_TRUE(previewTexts().join(QLatin1Char(' ')).contains(notice));
    for (const platform::DialogRequest& request : responder.requests()) {
        if (request.kind != platform::DialogRequest::Kind::Preview) continue;
        EXPECT_TRUE(testsupport::savePagePicture(*request.document, 0,
                                                 QStringLiteral("Tablou_redeschidere")));
    }
    responder.clear();

    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 90 AND NRLINIE = 1"));
    compute(*window, kDate);
    EXPECT_EQ(window->lblRedeschidere->text(),
              QStringLiteral("Atentie: la categoria DIVIDENTE, soldurile preluate la "
                             "redeschiderea din 01.01.2026 fara data documentelor au vechimea "
                             "socotita de la data redeschiderii, nu de la data documentelor."));

    compute(*window, kDate.addDays(-95));  // ALFA's invoice alone
    EXPECT_EQ(categories(*window), QStringList{"DEBITORI"});
    EXPECT_TRUE(window->lblRedeschidere->isHidden());
    EXPECT_TRUE(responder.requests().empty());
}

// "Listare" previews the selected rows under "R A P O R T" and saves them where the user chooses,
// "Tablou.htm" in the databases folder proposed, asking before an earlier copy is replaced;
// before any computation both hold no row. The window is minimised during the preview and comes
// back as it was (restored here), a file that cannot be written reported.
TEST_F(DashboardWindow, ListarePrintsAndExportsTheSelectedRows) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    QMdiSubWindow* frame = main->mdiArea->activeSubWindow();
    frame->showNormal();
    const QString saved = programFolder.filePath(QStringLiteral("Tablou.htm"));
    testsupport::answerListing(responder, 3, saved);
    window->cmdListare->click();
    EXPECT_FALSE(frame->isMaximized() || frame->isMinimized());
    QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("R A P O R T")));
    EXPECT_FALSE(texts.contains(QStringLiteral("DEBITORI")));
    EXPECT_EQ(html().count("<td"), 0);
    EXPECT_TRUE(html().contains("31/60 Days"));

    compute(*window, kDate);
    frame->showNormal();
    QItemSelectionModel* selection = window->grdDetalii->table()->selectionModel();
    const QAbstractItemModel& model = *window->grdDetalii->model();
    for (int row : {0, 2})
        selection->select(model.index(row, 1),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    responder.clear();
    bool minimisedDuringPreview = false;
    responder.answer(platform::kAnswerOk).answerWith([&](const platform::DialogRequest&, QWidget*) {
        minimisedDuringPreview = frame->isMinimized();
        platform::DialogAnswer ok;
        ok.value = platform::kAnswerOk;
        return ok;
    });
    testsupport::answerListing(responder, 2, saved);
    window->cmdListare->click();
    EXPECT_TRUE(minimisedDuringPreview);
    EXPECT_FALSE(frame->isMaximized() || frame->isMinimized());
    ASSERT_EQ(responder.requests().size(), 4u);
    EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::PageSetup);
    EXPECT_EQ(responder.requests()[2].kind, platform::DialogRequest::Kind::SaveFile);
    EXPECT_EQ(responder.requests()[2].defaultText,
              QDir(login.company.folder()).filePath(QStringLiteral("Tablou.htm")));
    EXPECT_EQ(responder.requests()[3].text,
              QStringLiteral("Fisierul ") + QDir::toNativeSeparators(saved) +
                  QStringLiteral(" exista deja ! Doriti sa il inlocuiti ?"));
    texts = previewTexts();
    const QString date = QStringLiteral("Data: ") + platform::formatDate(kDate);
    for (const QString& held :
         {QStringLiteral("R A P O R T"), QStringLiteral("SOCIETATE NOUA"),
          date + QStringLiteral(", moneda: lei"), QStringLiteral("Editat de Tavelo Dureska"),
          QStringLiteral("DEBITORI"), QStringLiteral("CREDITORI"), QStringLiteral("600,00")})
        EXPECT_TRUE(texts.contains(held)) << held.toStdString();
    EXPECT_FALSE(texts.filter(QStringLiteral("Pagina: 1 / ")).isEmpty());
    EXPECT_FALSE(texts.contains(QStringLiteral("BANCA")));
    const QByteArray page = html();
    EXPECT_EQ(page.count("<table"), 1);
    for (const char* held :
         {"<p><b>SOCIETATE NOUA</b></p>", "DEBITORI", "CREDITORI", "-250,00", "850,00"})
        EXPECT_TRUE(page.contains(held)) << held;
    EXPECT_FALSE(page.contains("BANCA"));

    responder.clear();
    frame->showNormal();
    {
        const testsupport::ReadOnlyFolder readOnly(programFolder.path());
        testsupport::answerListing(responder, 4, saved);
        window->cmdListare->click();
    }
    EXPECT_FALSE(frame->isMaximized() || frame->isMinimized());
    const QStringList errors = messages().filter(QStringLiteral("Eroare "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(
        QStringLiteral(" in procedura cmdListare_Click din Form frmTablouBord Linia: ")));
}

// "Listare" with no row selected lists every category, as the preview's caption says, and copies
// them all.
TEST_F(DashboardWindow, ListareWithoutASelectionListsEveryCategory) {
    frmTablouBord* window = open();
    ASSERT_NE(window, nullptr);
    compute(*window, kDate);
    window->cmdListare->click();
    const QStringList texts = previewTexts();
    for (const char* held : {"DEBITORI", "BANCA", "CREDITORI", "600,00", "200,00", "850,00"})
        EXPECT_TRUE(texts.contains(QLatin1String(held))) << held;
    QStringList captions;
    QByteArray page;
    for (const platform::DialogRequest& request : responder.requests()) {
        if (request.kind == platform::DialogRequest::Kind::Preview) captions << request.title;
        if (request.kind != platform::DialogRequest::Kind::SaveFile) continue;
        QFile file(request.defaultText);  // the copy goes where proposed
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        page = file.readAll();
    }
    EXPECT_EQ(captions, QStringList{"R A P O R T - Toate randurile: 3"});
    for (const char* held : {"DEBITORI", "BANCA", "CREDITORI"})
        EXPECT_TRUE(page.contains(held)) << held;
}

// Each menu choice opens one more maximised window, whole inside the client area; each keeps
// its own result when the other computes; "Iesire" closes its own.
TEST_F(DashboardWindow, TwoWindowsKeepTheirOwnResults) {
    ASSERT_NE(main->command(QStringLiteral("mnuTablouBord")), nullptr);
    EXPECT_TRUE(main->command(QStringLiteral("mnuTablouBord"))->isEnabled());
    frmTablouBord* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Tablou de bord"));
    EXPECT_TRUE(first->parentWidget()->isMaximized());
    compute(*first, kDate);
    frmTablouBord* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->parentWidget()->isMaximized());
    compute(*second, kDate.addDays(-95));  // ALFA's invoice alone, 5 days old

    EXPECT_EQ(categories(*second), QStringList{"DEBITORI"});
    EXPECT_EQ(second->grdDetalii->footerText(6), QStringLiteral("1.000,00"));
    EXPECT_EQ(categories(*first), (QStringList{"DEBITORI", "BANCA", "CREDITORI"}));
    EXPECT_EQ(footers(*first), kNetSums);
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_TRUE(testsupport::fitsInside(*first->parentWidget(), main->mdiArea->viewport()->rect()));
    main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    first->grdDetalii->bandedModel()->setExpanded(0, true);
    EXPECT_FALSE(testsupport::saveScreenshot(*main, QStringLiteral("frmTablouBord")).isEmpty());

    second->cmdClose->click();
    QApplication::processEvents();
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 1);
}
