/*
 * Drives the company-parameters window as a user would and checks the outcome in its widgets, in
 * the messages it raises and in the company's database. Each test gets its own fixture, whose
 * SetUp swaps the template's chart for a small known one. A test then writes the stored data it
 * needs, calls open() so that the window loads it, edits through choose(), setDates() and leave(),
 * and reads the tables back with scalar(). Stored data has to be prepared before open(), because
 * the window fills its fields and lists while opening. Messages are collected by the scripted
 * responder, so an empty request list means that the step went through quietly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/PlanConturiFrame.h"
#include "shell/ui/frmParamSoc.h"
#include "support/LoggedInCompany.h"
#include "support/ui/KeypadTyping.h"

using platform::DialogRequest;
using platform::Variant;
using shell::frmParamSoc;

namespace {

// Indexes of the pairs the tests use.
constexpr int kVenExport = 0, kProfit = 5, kBanca = 9, kTvaNeexigibila = 15,
              kVenitDifConversie = 16, kCheltDifConversie = 17;
// Indexes txtClasa and cboClasa, a separate pair of arrays from the txtConfig and cboCont that the
// indexes above address.
constexpr int kClasaCheltuieli = 0;

// A company from the template with a small chart of accounts of its own: the accounts its
// parameters name, a class, and one account marked unusable.
class ParametersForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The template's chart has to go first, since the tests compare whole lists of entries and
        // an extra account would break them.
        execute(QStringLiteral("DELETE FROM vu_PC"));
        // The one-digit codes are the classes; the longer ones are accounts. The title repeats the
        // code, so the entry of account 121 reads "121-Cont 121".
        for (const char* account :
             {"1",   "121", "2",   "3",    "401",  "404", "4111", "4426", "4427", "4428",
              "461", "462", "512", "5121", "5311", "542", "6",    "665",  "7",    "765"})
            execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES (?, ?)"),
                    {account, QStringLiteral("Cont ") + QLatin1String(account)});
        // -1 is the true value of the flag. This account exists in the chart but must stay out of
        // the combos, which the load test and the unusable-account test both rely on.
        execute(
            QStringLiteral("INSERT INTO vu_PC (CONT, TITLU, NeUtilizabil) VALUES "
                           "('4112', 'Cont 4112', -1)"));
    }

    // Values go in as bound parameters. A table or column name cannot be bound, so callers that
    // vary a column put its name into the SQL text themselves.
    void execute(const QString& sql, const platform::db::Params& params = {}) {
        platform::db::Connection(login.company.path()).execute(sql, params);
    }
    // Returns one value of the first row. A NULL column gives a Variant whose isNull() is true,
    // which is how the tests recognise a cleared field.
    Variant scalar(const QString& sql, const platform::db::Params& params = {}) {
        return platform::db::Connection(login.company.path()).scalar(sql, params);
    }

    // The window, shown and active so that leaving a field runs its check.
    frmParamSoc& open() {
        // On a second call in the same test the new window is built before the assignment destroys
        // the old one, so both exist for a moment.
        form = std::make_unique<frmParamSoc>();
        form->show();
        form->activateWindow();
        // Qt delivers focus changes only within the active window, so without this wait the checks
        // on leaving a field might not run. EXPECT is used because ASSERT cannot appear in a
        // function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // Finds a box by the database column in its DataField property, so that the tests do not
    // depend on positions in Text1. Callers use the result without checking it, so the column must
    // exist.
    QLineEdit* box(const char* column) const {
        for (QLineEdit* b : form->Text1)
            if (b->property("DataField").toString() == QLatin1String(column)) return b;
        ADD_FAILURE() << "no box for " << column;
        return nullptr;
    }

    // The user leaves `control` for another control of the window; a refused value takes the
    // focus back.
    void leave(QWidget* control) {
        // Dropping the current focus makes the setFocus() below a real change even when the
        // control already had it. The tests that count messages rely on this step raising none for
        // a field that was refused earlier and still has the focus.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        // A control on a tab page that is not showing cannot take the focus, so the page that
        // contains it is brought to the front first.
        for (int i = 0; i < form->SSTab1->count(); ++i)
            if (form->SSTab1->widget(i)->isAncestorOf(control)) form->SSTab1->setCurrentIndex(i);
        control->setFocus(Qt::TabFocusReason);
        // This is the actual leaving: the control loses the focus to the button. The button is not
        // pressed, so nothing is saved here.
        form->cmdSalvare->setFocus(Qt::TabFocusReason);
        // Lets events that the check may have queued run before the caller looks at the messages
        // and the focus.
        QCoreApplication::processEvents();
    }

    // The entry of that code chosen from the combo's list.
    static void choose(QComboBox* combo, const QString& code) {
        const int entry = combo->findData(code);
        // A failed ASSERT returns from this helper only. The calling test goes on with the combo
        // unchanged and may fail again further down.
        ASSERT_GE(entry, 0) << code.toStdString();
        // Setting the index from code does not emit activated(), which Qt sends only for a user's
        // choice. It is emitted by hand so that slots connected to it run as well.
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }

    // Takes the dates in picker order: start and end of year N, start and end of year N+1, start
    // and end of the entry period. The focus does not move, so inconsistent dates can be in place
    // for a moment while the six are being set.
    void setDates(const std::array<QDate, 6>& dates) {
        for (std::size_t i = 0; i < dates.size(); ++i) form->DTPicker1[i]->setDate(dates[i]);
    }
    std::array<QDate, 6> storedDates() {
        std::array<QDate, 6> dates;
        // Same order as the pickers, so element i here is the stored value of DTPicker1[i]. The
        // date tests index this array with the picker constants and would compare the wrong
        // columns if the order changed.
        const char* columns[] = {"DATAIN", "DATASN", "DATAIN1", "DATASN1", "DATAIC", "DATASC"};
        for (std::size_t i = 0; i < dates.size(); ++i)
            dates[i] =
                scalar(QStringLiteral("SELECT %1 FROM vu_PAR").arg(QLatin1String(columns[i])))
                    .toDate();
        return dates;
    }

    // Used mostly as failure output, so that an unexpected dialog shows its text in the test log.
    QStringList messages() const {
        QStringList texts;
        for (const DialogRequest& r : responder.requests()) texts << r.text;
        return texts;
    }

    // Members are destroyed in reverse order, so the window goes first, while the responder and
    // the logged-in company still exist. Keep the form last.
    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    // Null until open() is called. box(), leave() and setDates() dereference it, so they need an
    // earlier open().
    std::unique_ptr<frmParamSoc> form;
};

// The template's own chart of accounts, as a new company has it.
class ParametersFormOnTemplateChart : public ParametersForm {
protected:
    // Deliberately does not call the base SetUp, which would replace the chart. The helpers and
    // the login are inherited as they are.
    void SetUp() override {}
};

// Keeps the order of the combo, so comparing the result with a list checks the sorting as well as
// the content.
QStringList items(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

QDate d(int year, int month, int day) { return QDate(year, month, day); }

// Nothing is edited here: the expected values are the template's own rows combined with the chart
// from SetUp. A change to the template shows up in this test first.
TEST_F(ParametersForm, LoadShowsTheTemplatesRows) {
    open();
    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Date despre societate"));
    QStringList tabs;
    for (int i = 0; i < form->SSTab1->count(); ++i) tabs << form->SSTab1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Societate", "Exercitiu", "Configurare1", "Configurare2"}));
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(form->cmdSalvare->text(), QStringLiteral("Salvare"));
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Iesire"));

    EXPECT_EQ(box("DENUMIRE")->text(), QStringLiteral("SOCIETATE NOUA"));
    EXPECT_EQ(box("PLATITVA")->text(), QStringLiteral("D"));
    EXPECT_EQ(box("CAPSOC")->text(), QString());
    EXPECT_EQ(box("DENUMIRE")->maxLength(), 35);
    EXPECT_EQ(box("PLATITVA")->maxLength(), 1);
    EXPECT_EQ(box("SECTOR1")->maxLength(), 3);
    // isHidden() is true only when the widget itself is hidden. isVisible() would be false for
    // every control on a tab that is not showing, and so could not tell the two apart.
    EXPECT_TRUE(box("TITULAR")->isHidden());
    EXPECT_TRUE(form->Option->isChecked());
    EXPECT_TRUE(form->findChild<QRadioButton*>(QStringLiteral("optGeneral"))->isChecked());
    EXPECT_TRUE(form->fraPlanConturi->isEnabled());

    // Year N is 2026, year N+1 is 2027 and the entry period covers year N, in the order setDates()
    // uses.
    const std::array<QDate, 6> year2026{d(2026, 1, 1),   d(2026, 12, 31), d(2027, 1, 1),
                                        d(2027, 12, 31), d(2026, 1, 1),   d(2026, 12, 31)};
    for (std::size_t i = 0; i < year2026.size(); ++i) {
        EXPECT_EQ(form->DTPicker1[i]->date(), year2026[i]) << i;
        EXPECT_EQ(form->DTPicker1[i]->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    }

    // Lists of usable accounts, classes only in the class combos; each combo shows its account.
    EXPECT_FALSE(items(form->cboCont[kBanca]).contains(QStringLiteral("4112-Cont 4112")));
    // SetUp inserts no class 4 or 5, so the list goes from 3 to 6. Accounts such as 121 must not
    // appear, nor must an empty entry.
    EXPECT_EQ(items(form->cboClasa[0]),
              (QStringList{"1-Cont 1", "2-Cont 2", "3-Cont 3", "6-Cont 6", "7-Cont 7"}));
    // An account lives in two widgets of the same index: txtConfig holds the bare code and is
    // hidden, while cboCont shows the code with its title.
    EXPECT_EQ(form->txtConfig[kProfit]->text(), QStringLiteral("121"));
    EXPECT_EQ(form->cboCont[kProfit]->currentText(), QStringLiteral("121-Cont 121"));
    EXPECT_EQ(form->cboCont[kBanca]->currentText(), QStringLiteral("5121-Cont 5121"));
    EXPECT_EQ(form->cboCont[kVenitDifConversie]->currentText(), QString());
    EXPECT_EQ(form->txtClasa[kClasaCheltuieli]->text(), QStringLiteral("6"));
    EXPECT_EQ(form->cboClasa[kClasaCheltuieli]->currentText(), QStringLiteral("6-Cont 6"));
    EXPECT_TRUE(form->txtConfig[kProfit]->isHidden());
    EXPECT_TRUE(form->cboCont[1]->isHidden());
    EXPECT_TRUE(form->cboCont[2]->isHidden());

    EXPECT_TRUE(form->chk->isChecked());
    EXPECT_EQ(
        form->chk->toolTip(),
        QStringLiteral("Daca nu bifati, se va genera cod de centru de cost pe toate conturile"));
    EXPECT_EQ(form->txtAbatere->text(), QStringLiteral("0"));
    // alignment() also carries the vertical flags, so the horizontal bit is masked out before
    // comparing.
    EXPECT_EQ(form->txtAbatere->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(form->txtProcPenalizare->text(), QStringLiteral("0"));
}

TEST_F(ParametersFormOnTemplateChart, NewCompanyOpensQuietlyWithItsAccountsShown) {
    open();
    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
    const auto shows = [](const QComboBox* combo, const QLineEdit* field) {
        // The dash is part of the comparison so that a field with 512 is not satisfied by the
        // entry "5121-...". An empty field requires an empty combo, since leftover text there
        // would show an account that is not stored.
        return field->text().isEmpty() ? combo->currentText().isEmpty()
                                       : combo->currentText().startsWith(field->text() + '-');
    };
    // Walks every pair of the form, including those for which the other tests have no index
    // constant.
    for (std::size_t i = 0; i < form->cboCont.size(); ++i)
        EXPECT_TRUE(shows(form->cboCont[i], form->txtConfig[i])) << i;
    for (std::size_t i = 0; i < form->cboClasa.size(); ++i)
        EXPECT_TRUE(shows(form->cboClasa[i], form->txtClasa[i])) << i;
}

// A posting that misses a key account names it by a caption this window shows, on the tab it
// names.
TEST_F(ParametersForm, KeyAccountsAreNamedAsTheWindowShowsThem) {
    frmParamSoc& f = open();
    for (const data::ContCheie& cont :
         {data::kContClienti, data::kContTvaVanzare, data::kContFurnizoriImobilizari,
          data::kContTvaNeexigibila, data::kContCDifCurs, data::kContVDifCurs,
          data::kContCDifConversie, data::kContVDifConversie}) {
        SCOPED_TRACE(cont.eticheta);
        // Collects the tab of every label with this caption. A caption the window lacks leaves it
        // empty, and one present on two tabs gives both names joined, such as
        // "Configurare1Configurare2". Both differ from the single tab expected, so the caption has
        // to be present and on one tab.
        QString pagini;
        for (const QLabel* label : f.findChildren<QLabel*>())
            if (label->text() == QLatin1String(cont.eticheta))
                for (int i = 0; i < f.SSTab1->count(); ++i)
                    if (f.SSTab1->widget(i)->isAncestorOf(label)) pagini += f.SSTab1->tabText(i);
        EXPECT_EQ(pagini.toStdString(), cont.pagina);
    }
}

TEST_F(ParametersForm, PlanIsOnlyShownWhenTheCompanyHasJournalLinesOrAnotherPlan) {
    // One journal line is enough to disable the plan options. The stored plan is still shown, as
    // the checks below require.
    execute(QStringLiteral("INSERT INTO Vu_LINII (CONT) VALUES ('5121')"));
    execute(QStringLiteral("UPDATE Vu_Info SET PlanC = 2"));
    // The template's value selects the other option, which the load test finds checked; 0 selects
    // optSucursala.
    execute(QStringLiteral("UPDATE vu_PAR SET EsteCentru = 0"));
    // Set to something other than the stored plan, so that the 2 found after open() can only have
    // come from loading.
    data::TipPlanConturi = 0;
    open();
    EXPECT_FALSE(form->fraPlanConturi->isEnabled());
    EXPECT_TRUE(form->findChild<QRadioButton*>(QStringLiteral("optObstesc"))->isChecked());
    EXPECT_EQ(data::TipPlanConturi, 2);
    EXPECT_TRUE(form->optSucursala->isChecked());
}

TEST_F(ParametersForm, SaveWritesTheEditedRowsBound) {
    open();
    // The apostrophe would end a text literal if the name were pasted into the SQL, and the
    // ampersand must not be treated as a shortcut marker. The name has to come back exactly as
    // typed.
    box("DENUMIRE")->setText(QStringLiteral("O'Brien & Fiii SRL"));
    box("CAPSOC")->setText(QStringLiteral("200"));
    box("EMAIL2")->setText(QStringLiteral("x@y.ro"));
    // An emptied box is stored as NULL, not as an empty text; the isNull() check below depends on
    // that.
    box("PLATITVA")->setText(QString());
    form->optSucursala->click();
    // The entry period runs from March of year N into January of year N+1, which is allowed. Year
    // N+1 starts the day after year N ends, as the save requires; otherwise no date would be
    // written.
    setDates({d(2027, 1, 1), d(2027, 12, 31), d(2028, 1, 1), d(2028, 12, 31), d(2027, 3, 1),
              d(2028, 1, 31)});
    choose(form->cboCont[kBanca], QStringLiteral("512"));
    leave(form->cboCont[kBanca]);
    // Index -1 means no entry. Leaving the combo in that state clears the account, so VENEXPORT is
    // saved as NULL.
    form->cboCont[kVenExport]->setCurrentIndex(-1);
    leave(form->cboCont[kVenExport]);
    // There is no leave() for this class combo: the expected CHELT of 7 means that the choice
    // alone is enough for the save.
    choose(form->cboClasa[kClasaCheltuieli], QStringLiteral("7"));
    // The comma is the decimal sign. Leaving the box rewrites 1234,5 as 1.234,50, and the save has
    // to read that back as 1234.5 without taking the grouping dot for a decimal point.
    form->txtAbatere->setText(QStringLiteral("1234,5"));
    leave(form->txtAbatere);
    EXPECT_EQ(form->txtAbatere->text(), QStringLiteral("1.234,50"));
    form->chk->setChecked(false);
    // Changed without leaving the box, so this value reaches the save without the check on
    // leaving. Empty is allowed and becomes NULL.
    form->txtProcPenalizare->setText(QString());

    form->cmdSalvare->click();

    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DENUMIRE FROM Vu_Info")),
              Variant("O'Brien & Fiii SRL"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CAPSOC FROM Vu_Info")), Variant("200"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EMAIL2 FROM Vu_Info")), Variant("x@y.ro"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PLATITVA FROM Vu_Info")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlanC FROM Vu_Info")), Variant(0));
    EXPECT_EQ(storedDates(),
              (std::array<QDate, 6>{d(2027, 1, 1), d(2027, 12, 31), d(2028, 1, 1), d(2028, 12, 31),
                                    d(2027, 3, 1), d(2028, 1, 31)}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Banca FROM vu_PAR")), Variant("512"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT VENEXPORT FROM vu_PAR")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHELT FROM vu_PAR")), Variant("7"));
    // An account nobody touched must keep its value, even though the rest of its row was
    // rewritten.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PROFIT FROM vu_PAR")), Variant("121"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EsteCentru FROM vu_PAR")), Variant(0));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Abatere FROM vu_PAR")), Variant(1234.5));
    // Adding 0 makes the database return a number whatever form the flag was stored in, so it
    // compares equal to an integer Variant.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODSucursalaInNote + 0 FROM vu_PAR")), Variant(0));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ProcPenalizare FROM vu_PAR")).isNull());

    // Saving again changes nothing; the form stays open.
    form->cmdSalvare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_TRUE(form->isVisible());
}

// The company's identity (Vu_Info) and its parameters (vu_PAR) are separate rows. A missing name
// refuses the first, but the second is still written.
TEST_F(ParametersForm, EmptyNameSkipsOnlyTheIdentityRow) {
    open();
    box("DENUMIRE")->clear();
    // A second field of the identity row, to show that the whole row is skipped and not just the
    // name.
    box("NREGCOM")->setText(QStringLiteral("J40/1/2026"));
    form->DTPicker1[shell::EndEntry]->setDate(d(2026, 6, 30));
    form->txtProcPenalizare->setText(QStringLiteral("0,1"));
    // Starts from another tab, so that the switch back to the tab with the name can be seen.
    form->SSTab1->setCurrentIndex(2);

    form->cmdSalvare->click();

    // Ends the test here if there is no message, because last() needs at least one.
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Salvarea nu se poate efectua. Introduceti o "
                                                    "denumire pentru societatea curenta !"));
    EXPECT_EQ(responder.last().title, QStringLiteral("Configurare societate"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(box("DENUMIRE")->hasFocus());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DENUMIRE FROM Vu_Info")), Variant("SOCIETATE NOUA"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT NREGCOM FROM Vu_Info")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATASC FROM vu_PAR")).toDate(), d(2026, 6, 30));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ProcPenalizare FROM vu_PAR")), Variant(0.1));
}

TEST_F(ParametersForm, SaveErrorStopsTheSaveTitledSalvare) {
    open();
    box("NREGCOM")->setText(QStringLiteral("J40/1/2026"));
    // Typed without leaving the box, and click() does not move the focus, so the check on leaving
    // does not catch the text. It gets as far as the save, where converting it to a number fails.
    form->txtAbatere->setText(QStringLiteral("abc"));
    form->chk->setChecked(false);

    form->cmdSalvare->click();

    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Type mismatch"));
    EXPECT_EQ(responder.last().title, QStringLiteral("Salvare"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
    // The identity row was already written when the tolerance failed, and it stays written: the
    // error does not undo earlier steps of the save.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NREGCOM FROM Vu_Info")), Variant("J40/1/2026"));
    // The parameters row was not written, so the flag keeps its stored -1 although the box was
    // unchecked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODSucursalaInNote + 0 FROM vu_PAR")), Variant(-1));
}

// The rule of each picker when the user leaves it, and the save-time rules of DateValide.
TEST_F(ParametersForm, DateRulesRefuseWithTheirMessages) {
    // Leaving a picker and saving apply different rules with different texts. With year N ending
    // on 2023-12-31, a start of N+1 on that same day is accepted on leaving and refused on saving.
    // A start on 2024-01-02 leaves a gap, which the save refuses.
    enum Check { Leave, Save };
    // A consistent set: each case moves one picker away from it, so the message can be traced to a
    // single rule.
    const std::array<QDate, 6> good{d(2023, 1, 1),   d(2023, 12, 31), d(2024, 1, 1),
                                    d(2024, 12, 31), d(2023, 1, 1),   d(2023, 12, 31)};
    const struct Case {
        const char* name;
        Check check;
        int picker;  // the picker left, or changed before the save
        QDate date;
        const char* message;  // "" when accepted
    } cases[] = {
        {"start N after end N", Leave, shell::StartN, d(2024, 1, 1),
         "Data de inceput a exercitiului trebuie sa fie mai mica decat data de sfarsit!"},
        {"end N before start N", Leave, shell::EndN, d(2022, 12, 31),
         "Data de sfarsit a exercitiului trebuie sa fie mai mare decat data de inceput!"},
        {"start N+1 before end N", Leave, shell::StartN1, d(2023, 12, 30),
         "Data de inceput a exercitiului N+1 trebuie sa fie mai mare decat data de sfarsit a "
         "exercitiului N!"},
        {"start N+1 equal to end N", Leave, shell::StartN1, d(2023, 12, 31), ""},
        {"start N+1 after end N+1", Leave, shell::StartN1, d(2025, 1, 1),
         "Data de inceput a exercitiului trebuie sa fie mai mica decat data de sfarsit!"},
        {"end N+1 before start N+1", Leave, shell::EndN1, d(2023, 12, 31),
         "Data de sfarsit a exercitiului trebuie sa fie mai mare decat data de inceput!"},
        {"entry start after entry end", Leave, shell::StartEntry, d(2024, 1, 1),
         "Data de inceput a peroadei de culegere trebuie sa fie mai mica decat data de sfarsit!"},
        {"entry start before N", Leave, shell::StartEntry, d(2022, 12, 1),
         "Perioada de culegere trebuie sa fie cuprinsa in exercitiul N,N+1 !"},
        {"entry end before entry start", Leave, shell::EndEntry, d(2022, 12, 31),
         "Data de sfarsit a perioadei de culegere trebuie sa fie mai mare decat data de inceput !"},
        {"entry end after N+1", Leave, shell::EndEntry, d(2025, 1, 1),
         "Perioada de culegere trebuie sa fie cuprinsa in exercitiul N,N+1 !"},
        {"entry end into N+1", Leave, shell::EndEntry, d(2024, 1, 31), ""},
        {"save: start N after end N", Save, shell::StartN, d(2024, 1, 1),
         "Data de inceput a exercitiului trebuie sa fie mai mica decat data de sfarsit ! "
         "Salvarea nu se poate efectua !"},
        {"save: start N+1 equal to end N", Save, shell::StartN1, d(2023, 12, 31),
         "Data de inceput a exercitiului N+1 trebuie sa fie mai mare decat data de sfarsit a "
         "exercitiului N ! Salvarea nu se poate efectua !"},
        {"save: start N+1 after end N+1", Save, shell::StartN1, d(2025, 1, 1),
         "Data de inceput a exercitiului N+1 trebuie sa fie mai mica decat data de sfarsit ! "
         "Salvarea nu se poate efectua !"},
        {"save: entry start after entry end", Save, shell::StartEntry, d(2024, 1, 1),
         "Data de inceput a perioadei de culegere trebuie sa fie mai mica decat data de sfarsit "
         "! Salvarea nu se poate efectua !"},
        {"save: entry start before N", Save, shell::StartEntry, d(2022, 12, 1),
         "Perioada de culegere trebuie sa fie cuprinsa in exercitiul N,N+1 ! Salvarea nu se "
         "poate efectua !"},
        {"save: entry end after N+1", Save, shell::EndEntry, d(2025, 1, 1),
         "Perioada de culegere trebuie sa fie cuprinsa in exercitiul N, N+1 ! Salvarea nu se "
         "poate efectua !"},
        {"save: a gap between N and N+1", Save, shell::StartN1, d(2024, 1, 2),
         "Data de inceput a exercitiului N+1 trebuie sa fie ziua urmatoare datei de sfarsit a "
         "exercitiului N ! Salvarea nu se poate efectua !"},
        {"save: entry period into N+1", Save, shell::EndEntry, d(2024, 1, 31), ""},
    };
    open();
    setDates(good);
    // Stores the good dates once, because refused saves are checked by comparing the table with
    // them. The one accepted save changes the stored dates, so it has to stay last among the save
    // cases.
    form->cmdSalvare->click();
    ASSERT_TRUE(responder.requests().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dates are restored before the responder is cleared, so a message raised while
        // restoring would not be counted for this case.
        setDates(good);
        responder.clear();
        form->DTPicker1[static_cast<std::size_t>(c.picker)]->setDate(c.date);
        if (c.check == Leave)
            leave(form->DTPicker1[static_cast<std::size_t>(c.picker)]);
        else
            form->cmdSalvare->click();
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(responder.requests().empty())
                << messages().join(QLatin1Char('\n')).toStdString();
            if (c.check == Save) {
                EXPECT_EQ(storedDates()[static_cast<std::size_t>(c.picker)], c.date);
            }
            continue;
        }
        // A failure here ends the whole test, not just this case, which keeps last() from being
        // called on an empty list.
        ASSERT_EQ(responder.requests().size(), 1u)
            << messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(responder.last().text, message);
        EXPECT_EQ(responder.last().title, QStringLiteral("Validare"));
        EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
        if (c.check == Leave) {
            EXPECT_TRUE(form->DTPicker1[static_cast<std::size_t>(c.picker)]->hasFocus());
        } else {
            EXPECT_EQ(storedDates(), good);  // refused dates are not written
        }
    }
}

TEST_F(ParametersForm, LeavingTheEndOfYearNMovesYearN1) {
    open();
    form->DTPicker1[shell::EndN]->setDate(d(2023, 12, 31));
    // Year N has to start in 2023 too. With the loaded start of 2026-01-01 the new end would lie
    // before it and be refused, and year N+1 would not be checked at all.
    form->DTPicker1[shell::StartN]->setDate(d(2023, 1, 1));
    leave(form->DTPicker1[shell::EndN]);
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(form->DTPicker1[shell::StartN1]->date(), d(2024, 1, 1));
    // The end is a calendar year after the end of year N. Adding 365 days to 2023-12-31 would give
    // 2024-12-30, one day short.
    EXPECT_EQ(form->DTPicker1[shell::EndN1]->date(), d(2024, 12, 31));  // a leap year
}

// The checks of the other fields when the user leaves them.
TEST_F(ParametersForm, FieldChecksKeepTheFocusOnRefusal) {
    open();
    // The cases share one window and run in order, so a refused text stays in its box while later
    // cases run. Each case sets its own field before leaving it and does not rely on a fresh form.
    const struct Case {
        const char* name;
        std::function<QWidget*()> enter;  // types the value, gives the field left
        const char* message;              // "" when accepted
        // Empty also for the tolerance message, which is expected to come without an icon. For
        // accepted cases it is not looked at.
        const char* icon;
    } cases[] = {
        {"capital not a number",
         [&] {
             box("CAPSOC")->setText("12a");
             return box("CAPSOC");
         },
         "Va rugam introduceti o valoare numerica pentru capitalul social !", "critical"},
        {"capital empty",
         [&] {
             // Empty is refused only on leaving the box. The template's capital is empty, and
             // other tests save it like that without a message.
             box("CAPSOC")->clear();
             return box("CAPSOC");
         },
         "Va rugam introduceti o valoare numerica pentru capitalul social !", "critical"},
        {"capital a number",
         [&] {
             // The dot groups thousands and the comma starts the decimals.
             box("CAPSOC")->setText("1.000,5");
             return box("CAPSOC");
         },
         "", ""},
        {"form of ownership",
         [&] {
             box("FP")->setText("x");
             return box("FP");
         },
         "Va rugam introduceti o valoare numerica pentru forma de proprietate !", "critical"},
        {"activity code",
         [&] {
             box("RAMURA")->setText("62a");
             return box("RAMURA");
         },
         "Va rugam introduceti o valoare numerica pentru Cod CAEN !", "critical"},
        {"VAT payer lower case",
         [&] {
             // The check is case-sensitive: the template's own value is the capital D.
             box("PLATITVA")->setText("d");
             return box("PLATITVA");
         },
         "Va rugam completati D (de la DA) sau N (de la NU) !", "critical"},
        {"VAT payer N",
         [&] {
             box("PLATITVA")->setText("N");
             return box("PLATITVA");
         },
         "", ""},
        {"any text elsewhere",
         [&] {
             box("TIP")->setText("?");
             return box("TIP");
         },
         "", ""},
        {"a class in an account combo",
         [&] {
             // The account combos do list the one-digit classes, so this entry can be chosen. It
             // is refused on leaving because its code is shorter than two characters.
             choose(form->cboCont[kProfit], QStringLiteral("6"));
             return form->cboCont[kProfit];
         },
         "Va rugam selectati un cont de minim 2 caractere) !", "critical"},
        {"penalty not a number",
         [&] {
             form->txtProcPenalizare->setText("x");
             return form->txtProcPenalizare;
         },
         "Va rog introduceti o valoare numerica", "information"},
        {"penalty empty",
         [&] {
             // Unlike the capital, the penalty rate may be left empty; it is then saved as NULL.
             form->txtProcPenalizare->clear();
             return form->txtProcPenalizare;
         },
         "", ""},
        {"tolerance not a number",
         [&] {
             form->txtAbatere->setText("abc");
             return form->txtAbatere;
         },
         "Valoarea trebuie sa fie numerica", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        // enter() changes the value without touching the focus; leave() then gives the field the
        // focus and takes it away, which triggers the check.
        QWidget* field = c.enter();
        leave(field);
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(responder.requests().empty())
                << messages().join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(field->hasFocus());
            continue;
        }
        ASSERT_EQ(responder.requests().size(), 1u)
            << messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(responder.last().text, message);
        EXPECT_EQ(responder.last().icon, QString::fromUtf8(c.icon));
        EXPECT_TRUE(field->hasFocus());
    }
    // The refused account left its hidden field as it was.
    EXPECT_EQ(form->txtConfig[kProfit]->text(), QStringLiteral("121"));
}

TEST_F(ParametersForm, UnusableStoredAccountIsReportedAndKept) {
    // Points the bank at the account that SetUp marks unusable. It is in the chart but has no
    // entry in the combo.
    execute(QStringLiteral("UPDATE vu_PAR SET Banca = '4112'"));
    open();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(QStringLiteral("GetTextDataCombo")))
        << responder.last().text.toStdString();
    // The combo shows nothing while the hidden field keeps the code. An empty combo must therefore
    // not be taken for a cleared account, or saving an untouched form would lose the stored value.
    EXPECT_EQ(form->cboCont[kBanca]->currentText(), QString());
    EXPECT_EQ(form->txtConfig[kBanca]->text(), QStringLiteral("4112"));
    responder.clear();
    form->cmdSalvare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Banca FROM vu_PAR")), Variant("4112"));
}

TEST_F(ParametersForm, ClosingReloadsTheCompanyParametersSavedOrNot) {
    // A value no company has, so that finding 5121 later proves that closing reloaded the
    // parameters.
    data::ContBanca = QStringLiteral("mark");
    open();
    choose(form->cboCont[kBanca], QStringLiteral("512"));
    leave(form->cboCont[kBanca]);
    form->close();
    // The choice of 512 was left in the window without saving, so the reload brings back the
    // stored account.
    EXPECT_EQ(data::ContBanca, QStringLiteral("5121"));  // not saved

    open();
    choose(form->cboCont[kBanca], QStringLiteral("512"));
    leave(form->cboCont[kBanca]);
    form->cmdSalvare->click();
    EXPECT_EQ(data::ContBanca, QStringLiteral("5121"));  // until the window closes
    // The button has to end in the same reload as close() above.
    form->cmdCancel->click();
    EXPECT_EQ(data::ContBanca, QStringLiteral("512"));
    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParametersForm, IesireClosesTheSubwindowOfTheMainWindow) {
    QMdiArea area;
    area.show();
    // A plain pointer, because the MDI area takes the window over. The fixture's form stays null
    // here, so box() and leave() cannot be used in this test.
    auto* window = new frmParamSoc;
    // QPointer turns null by itself when the subwindow is deleted, which the last check uses.
    QPointer<QMdiSubWindow> sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Date despre societate"));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinMaxButtonsHint);
    data::ContBanca = QStringLiteral("mark");

    // Closing has to take the surrounding subwindow along; otherwise an empty frame would stay in
    // the main window.
    window->cmdCancel->click();

    EXPECT_EQ(data::ContBanca, QStringLiteral("5121"));
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // WA_DeleteOnClose deletes through a deferred event, which is normally handled on return to
    // the event loop. No such loop runs in this test, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
}

TEST_F(ParametersForm, ChangingThePlanShowsAndSavesItsDefaults) {
    open();
    // Typed but not saved with the button. The check for "ONG" below shows that a change of plan
    // also saves what the window holds.
    box("DENUMIRE")->setText(QStringLiteral("ONG"));
    choose(form->cboCont[kVenitDifConversie], QStringLiteral("765"));
    leave(form->cboCont[kVenitDifConversie]);

    form->findChild<QRadioButton*>(QStringLiteral("optObstesc"))->click();

    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
    // The new plan has no default for this account, so it is cleared in the combo, in the hidden
    // field and in the table.
    EXPECT_EQ(form->cboCont[kProfit]->currentText(), QString());
    EXPECT_EQ(form->txtConfig[kProfit]->text(), QString());
    // The dash tells account 512 from the earlier 5121. The rest of the title is left open because
    // it comes from the new plan's chart.
    EXPECT_TRUE(form->cboCont[kBanca]->currentText().startsWith(QStringLiteral("512-")));
    EXPECT_EQ(form->txtConfig[kBanca]->text(), QStringLiteral("512"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlanC FROM Vu_Info")), Variant(2));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DENUMIRE FROM Vu_Info")), Variant("ONG"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PROFIT FROM vu_PAR")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT VENEXPORT FROM vu_PAR")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT TVANeexigibila FROM vu_PAR")), Variant("4428"));
    // The conversion-difference account chosen before the change is kept instead of being reset by
    // the plan.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTVenitDifConversie FROM vu_PAR")), Variant("765"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Client FROM vu_PAR")), Variant("411"));
}

// The accounts a change of plan keeps stay shown and saved when the new chart lacks them, and
// leaving their combos keeps them too.
TEST_F(ParametersForm, ChangingThePlanKeepsAccountsTheNewChartLacks) {
    const struct {
        int index;
        const char* column;
        const char* code;
    } kept[] = {
        {kTvaNeexigibila, "TVANeexigibila", "4428.01"},
        {kVenitDifConversie, "CONTVenitDifConversie", "7651"},
        {kCheltDifConversie, "CONTCheltDifConversie", "6651"},
    };
    for (const auto& k : kept) {
        // Each account is added to the chart as well as to the parameters, so the window opens
        // without a message. The change of plan then removes it from the chart only.
        execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES (?, 'Cont propriu')"),
                {k.code});
        execute(QStringLiteral("UPDATE vu_PAR SET %1 = ?").arg(QLatin1String(k.column)), {k.code});
    }
    open();
    box("DENUMIRE")->setText(QStringLiteral("ONG"));

    form->findChild<QRadioButton*>(QStringLiteral("optObstesc"))->click();

    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
    for (const auto& k : kept) {
        SCOPED_TRACE(k.column);
        const QString code = QLatin1String(k.code);
        const auto at = static_cast<std::size_t>(k.index);
        // Makes sure the new chart really lacks the account; otherwise the checks that follow
        // would prove nothing.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT count(*) FROM vu_PC WHERE CONT = ?"), {code}).toInt(), 0);
        // No chart row supplies a title any more, so the combo shows the bare code without a dash.
        EXPECT_EQ(form->cboCont[at]->currentText(), code);
        leave(form->cboCont[at]);
        EXPECT_EQ(form->txtConfig[at]->text(), code);
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM vu_PAR").arg(QLatin1String(k.column))),
                  Variant(code));
    }
    form->cmdSalvare->click();
    for (const auto& k : kept)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM vu_PAR").arg(QLatin1String(k.column))),
                  Variant(k.code));
    EXPECT_TRUE(responder.requests().empty()) << messages().join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// The keypad's decimal key types "," into the share capital, the tolerance and the penalty rate.
TEST_F(ParametersForm, TheKeypadDecimalKeyTypesACommaInTheNumericBoxes) {
    frmParamSoc& window = open();
    // In these boxes the comma is the decimal sign and the dot groups thousands, so a dot from the
    // keypad would give a different number than the user meant.
    for (QLineEdit* box : {window.Text1[2], window.txtAbatere, window.txtProcPenalizare})
        EXPECT_EQ(testsupport::typedWithKeypadDecimal(box), QStringLiteral("4,5"))
            << box->objectName().toStdString();
}
