#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "controls/RecordsetModel.h"
#include "controls/ui/ConditionEditor.h"
#include "controls/ui/GridView.h"
#include "controls/ui/OptionalDateEdit.h"
#include "masterdata/ui/frmTerti.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"

using masterdata::frmTerti;
using platform::DialogRequest;

namespace {

constexpr int kListTab = 0;
constexpr int kCardTab = 1;

// Five partners, by name: ALFA SRL, BETA SA (a sundry debtor employed by ALFA), DELTA, EPSILON,
// GAMA; ALFA has journal lines.
class PartnersWindow : public ::testing::Test {
protected:
    PartnersWindow() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_TER"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP, ORAS, FAX, ID_Angajator, DataNDelegat, CT) VALUES "
            "(1, 'ALFA SRL', 'C', 'IASI', NULL, NULL, NULL, 'RO'), "
            "(2, 'BETA SA', 'D', 'ARAD', '0232', 1, '1980-02-03', NULL), "
            "(3, 'GAMA', 'F', 'IASI', NULL, NULL, NULL, NULL), "
            "(4, 'DELTA', 'R', 'BRASOV', NULL, NULL, NULL, NULL), "
            "(5, 'EPSILON', 'C', 'ARAD', NULL, NULL, NULL, NULL)"));
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, CONT, DEBIT, CREDIT) VALUES "
                           "(1, 1, 1, '4111', 150, 0), (2, 1, 1, '5121', 0, 50)"));
    }

    // The window shown and active, so that leaving a box runs its check.
    void showActive(frmTerti& form) {
        form.resize(1200, 760);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void select(frmTerti& form, const QString& name) {
        const QAbstractItemModel* model = form.TDBGrid1->table()->model();
        const int column = listColumn(form, "NUME");
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, column).data().toString() == name) {
                form.TDBGrid1->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "no partner " << name.toStdString();
    }

    static int listColumn(const frmTerti& form, const char* field) {
        const auto* model = qobject_cast<controls::RecordsetModel*>(form.TDBGrid1->model());
        return model->columnOfField(QString::fromLatin1(field));
    }

    // The shown values of a column of the list, in its order.
    static QStringList listed(const frmTerti& form, const char* field = "NUME") {
        const QAbstractItemModel* model = form.TDBGrid1->table()->model();
        QStringList values;
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, listColumn(form, field)).data().toString();
        return values;
    }

    QStringList stored(const QString& columns) {
        return testsupport::rawRows(
            login.company.path(),
            QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Vu_TER ORDER BY COD"));
    }

    // The messages shown since the last call, as "text|buttons|title" each.
    QStringList shown() {
        QStringList texts;
        for (const DialogRequest& r : responder.requests())
            if (r.kind == DialogRequest::Kind::ProgramMessage ||
                r.kind == DialogRequest::Kind::StandardMessage)
                texts << r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                             r.title;
        responder.clear();
        return texts;
    }

    static QString message(const QString& text, int buttons, const QString& title = QString()) {
        return text + QLatin1Char('|') + QString::number(buttons) + QLatin1Char('|') +
               (title.isEmpty() ? platform::productName() : title);
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

// Leaves `from` for `to` as Tab does.
void leave(QWidget* from, QWidget* to) {
    from->setFocus(Qt::TabFocusReason);
    to->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

}  // namespace

// The window opens on an empty card with every partner listed; the bar follows the tab.
TEST_F(PartnersWindow, OpensOnAnEmptyCardWithTheListLoaded) {
    frmTerti form;
    showActive(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Terti"));
    EXPECT_EQ(form.SSTab->currentIndex(), kCardTab);
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("5"));
    EXPECT_EQ(listed(form), (QStringList{"ALFA SRL", "BETA SA", "DELTA", "EPSILON", "GAMA"}));
    EXPECT_EQ(listed(form, "SOLD"), (QStringList{"100,00", "", "", "", ""}));
    EXPECT_EQ(listed(form, "Angajator"), (QStringList{"", "ALFA SRL", "", "", ""}));
    EXPECT_TRUE(form.TDBGrid1->table()->isColumnHidden(listColumn(form, "COD")));
    EXPECT_TRUE(form.txtFields[0]->text().isEmpty());
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("C"));
    EXPECT_EQ(form.cboTip->currentText(), QStringLiteral("C - Client"));
    EXPECT_EQ(form.TextCT->text(), QStringLiteral("  "));
    EXPECT_EQ(form.ComboProvenienta->currentText(), QStringLiteral("-"));
    EXPECT_EQ(form.cboIDAngajator->count(), 6);  // no employer, then the five partners

    const auto visible = [&form] {
        QStringList buttons;
        for (QPushButton* b : {form.cmdCauta, form.cmdListare, form.cmdSterge, form.cmdAdauga,
                               form.cmdModifica, form.cmdIesire})
            if (b->isVisible()) buttons << b->objectName();
        if (form.cmdSolduri->isEnabled()) buttons << form.cmdSolduri->objectName();
        return buttons;
    };
    EXPECT_EQ(visible(), (QStringList{"cmdAdauga", "cmdModifica", "cmdIesire"}));
    form.SSTab->setCurrentIndex(kListTab);
    EXPECT_EQ(visible(),
              (QStringList{"cmdCauta", "cmdListare", "cmdSterge", "cmdIesire", "cmdSolduri"}));
    QCoreApplication::processEvents();  // the bar laid out again
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmTerti-Lista")).isEmpty());
    EXPECT_EQ(shown(), QStringList());
}

// A row the user selects fills the card; "Salvare" writes it back without reloading the list,
// the kinds the type list does not offer included.
TEST_F(PartnersWindow, TheCardShowsTheSelectedPartnerAndSavesIt) {
    frmTerti form;
    showActive(form);
    form.cboTip->setCurrentIndex(1);
    select(form, QStringLiteral("BETA SA"));
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("BETA SA"));
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("D"));
    EXPECT_EQ(form.cboTip->currentText(), QStringLiteral("F - Furnizor"));  // D is not offered
    EXPECT_EQ(form.txtFields[10]->text(), QStringLiteral("0232"));
    EXPECT_EQ(form.cboIDAngajator->currentText(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(form.DTPickerDataN->date(), QDate(1980, 2, 3));
    EXPECT_EQ(form.dtDataEmis->date(), std::nullopt);
    EXPECT_EQ(form.TextCT->text(), QStringLiteral("  "));
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmTerti-Fisa")).isEmpty());

    form.SSTab->setCurrentIndex(kCardTab);
    leave(form.txtFields[2], form.txtFields[3]);  // the locked type box keeps D
    QTest::keyClicks(form.txtFields[3], QStringLiteral("ro123"));
    form.TextCT->setFocus();
    form.TextCT->selectAll();
    QTest::keyClicks(form.TextCT, QStringLiteral("ro"));
    form.txtFields[1]->setFocus();  // leaving the box upper-cases it
    form.DTPickerDataN->setDate(std::nullopt);
    form.cmdModifica->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("COD, TIP, CODFISCAL, CT, ifnull(DataNDelegat, '-'), "
                                    "ID_Angajator")),
              (QStringList{"1|C||RO|-|", "2|D|RO123|RO|-|1", "3|F|||-|", "4|R|||-|", "5|C|||-|"}));
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("5"));
    EXPECT_EQ(form.TDBGrid1->currentRow(), 1);
    EXPECT_EQ(listed(form, "CODFISCAL")[1], QStringLiteral("RO123"));
}

// "Adaugare" on a stored partner only empties the card; on the empty card it adds the partner,
// which the list shows as current and counts, and the card is empty again.
TEST_F(PartnersWindow, AdaugareEmptiesAStoredCardThenAdds) {
    frmTerti form;
    showActive(form);
    select(form, QStringLiteral("GAMA"));
    form.SSTab->setCurrentIndex(kCardTab);
    form.cmdAdauga->click();
    EXPECT_TRUE(form.txtFields[0]->text().isEmpty());
    EXPECT_TRUE(form.txtFields[1]->text().isEmpty());
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("C"));
    EXPECT_EQ(form.DTPickerDataN->date(), std::nullopt);
    EXPECT_EQ(stored(QStringLiteral("COD")).size(), 5);

    QTest::keyClicks(form.txtFields[1], QStringLiteral("cora's"));
    form.cboIDAngajator->setCurrentIndex(form.cboIDAngajator->findText(QStringLiteral("GAMA")));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("COD, NUME, TIP, ID_Angajator, UTILIZATOR")).last(),
              QStringLiteral("6|CORA'S|C|3|admin"));
    EXPECT_EQ(listed(form),
              (QStringList{"ALFA SRL", "BETA SA", "CORA'S", "DELTA", "EPSILON", "GAMA"}));
    EXPECT_EQ(listed(form, "Angajator")[2], QStringLiteral("GAMA"));
    EXPECT_EQ(form.TDBGrid1->currentRow(), 2);
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("6"));
    EXPECT_TRUE(form.txtFields[0]->text().isEmpty());
    EXPECT_TRUE(form.txtFields[1]->text().isEmpty());
    EXPECT_TRUE(form.txtFields[1]->hasFocus());

    QTest::keyClicks(form.txtFields[1], QStringLiteral("alfa srl"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(),
              QStringList{message("Exista tert cu numele: ALFA SRL", platform::kMsgExclamation)});
}

// An "Adaugare" the file refuses is reported in the standard form naming its handler; nothing is
// written and the card keeps what was typed.
TEST_F(PartnersWindow, AdaugareFailureNamesItsHandler) {
    db.execute(QStringLiteral(
        "CREATE TRIGGER blocat BEFORE INSERT ON Vu_TER BEGIN SELECT RAISE(ABORT, 'blocat'); END"));
    frmTerti form;
    showActive(form);
    form.SSTab->setCurrentIndex(kCardTab);
    QTest::keyClicks(form.txtFields[1], QStringLiteral("NOU"));
    form.cmdAdauga->click();
    const QStringList messages = shown();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(messages[0].endsWith(
        QStringLiteral("blocat in procedura cmdAdauga_Click din Form frmTerti Linia: 0|0|") +
        platform::productName()))
        << messages[0].toStdString();
    EXPECT_EQ(stored(QStringLiteral("COD")).size(), 5);
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("NOU"));
}

// "Salvare" (Ctrl+S) on the empty card of a company with no partner adds the typed partner and
// keeps it on the card, so that a second "Salvare" changes it; a nameless card is refused aloud.
TEST_F(PartnersWindow, SalvareAddsTheFirstPartnerOfACompany) {
    db.execute(QStringLiteral("DELETE FROM Vu_TER"));
    frmTerti form;
    showActive(form);
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("0"));
    EXPECT_EQ(form.cmdModifica->toolTip(), QStringLiteral("Salvare modificari (Ctrl+S)"));
    form.txtFields[1]->setFocus();
    QSignalSpy saved(form.cmdModifica, &QPushButton::clicked);
    QTest::keyClick(form.txtFields[1], Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(saved.wait());  // a shortcut animates the button's click
    EXPECT_EQ(shown(), QStringList{message(QStringLiteral("Va rugam introduceti denumirea "
                                                          "societatii ! Salvarea nu se poate "
                                                          "efectua !"),
                                           platform::kMsgCritical)});

    QTest::keyClicks(form.txtFields[1], QStringLiteral("primul"));
    QTest::keyClick(form.txtFields[1], Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(saved.wait());
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("COD, NUME")), QStringList{"1|PRIMUL"});
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("1"));
    EXPECT_FALSE(
        testsupport::saveScreenshot(form, QStringLiteral("frmTerti-PrimulTert")).isEmpty());

    QTest::keyClicks(form.txtFields[9], QStringLiteral("0744"));
    form.cmdModifica->click();
    EXPECT_EQ(stored(QStringLiteral("COD, NUME, TELEFON")), QStringList{"1|PRIMUL|0744"});
}

// "Salvare" writes the partner the card shows: a new one for a card with no code, and the card's
// partner after a search moved the list, its employer kept though the search left it out.
TEST_F(PartnersWindow, SalvareWritesTheCardsPartner) {
    frmTerti form;
    showActive(form);
    form.SSTab->setCurrentIndex(kCardTab);
    QTest::keyClicks(form.txtFields[1], QStringLiteral("NOU"));
    form.cmdModifica->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("COD, NUME")).last(), QStringLiteral("6|NOU"));
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("6"));

    select(form, QStringLiteral("BETA SA"));
    controls::ConditionRow row;
    row.field = QStringLiteral("ORAS");
    row.value.text = QStringLiteral("iasi");
    form.ctlConditii->condition().addRow(row);
    form.ctlConditii->complete();
    form.cmdCauta->click();
    EXPECT_EQ(listed(form), (QStringList{"ALFA SRL", "GAMA"}));
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("2"));
    form.SSTab->setCurrentIndex(kListTab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmTerti-Cautare")).isEmpty());
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("BETA SA"));
    EXPECT_EQ(form.cboIDAngajator->currentText(), QStringLiteral("ALFA SRL"));

    form.ctlConditii->condition().removeRow(0);
    row.value.text = QStringLiteral("arad");
    form.ctlConditii->condition().addRow(row);
    form.cmdCauta->click();
    EXPECT_EQ(listed(form), (QStringList{"BETA SA", "EPSILON"}));
    EXPECT_EQ(form.cboIDAngajator->currentText(), QStringLiteral("ALFA SRL"));  // not listed
    QTest::keyClicks(form.txtFields[9], QStringLiteral("0744"));
    form.cmdModifica->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("COD, NUME, TELEFON, ID_Angajator")),
              (QStringList{"1|ALFA SRL||", "2|BETA SA|0744|1", "3|GAMA||", "4|DELTA||",
                           "5|EPSILON||", "6|NOU||"}));
}

// The provenance list is labelled as such; leaving it on "-", or on a text that names no
// provenance, is refused and the keys typed after go into it; a provenance, typed or chosen, goes
// into the code box and decides the sub-agency box. The auxiliary code is a number.
TEST_F(PartnersWindow, ProvenanceAndAuxiliaryCodeChecks) {
    frmTerti form;
    showActive(form);
    QStringList labels;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->buddy() == form.ComboProvenienta) labels << label->text();
    EXPECT_EQ(labels, QStringList{QStringLiteral("Provenienta")});

    const QString refusal =
        message("Trebuie sa alegeti provenienta clientului!", platform::kMsgExclamation);
    leave(form.ComboProvenienta, form.txtCodTertAuxiliar);
    EXPECT_EQ(shown(), QStringList{refusal});
    QTRY_VERIFY(form.ComboProvenienta->hasFocus());
    ASSERT_TRUE(form.ComboProvenienta->isEditable());
    form.ComboProvenienta->lineEdit()->selectAll();
    QTest::keyClicks(form.ComboProvenienta, QStringLiteral("123"));
    EXPECT_EQ(form.ComboProvenienta->currentText(), QStringLiteral("123"));
    leave(form.ComboProvenienta, form.txtCodTertAuxiliar);
    EXPECT_EQ(shown(), QStringList{refusal});
    QTRY_VERIFY(form.ComboProvenienta->hasFocus());
    form.ComboProvenienta->lineEdit()->selectAll();
    QTest::keyClicks(form.ComboProvenienta, QStringLiteral("internet"));
    leave(form.ComboProvenienta, form.txtCodTertAuxiliar);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(form.txtCodTert->text(), QStringLiteral("Internet"));
    EXPECT_EQ(form.ComboProvenienta->currentIndex(), 2);

    for (const char* provenance : {"Subagentie", "Agentie"}) {
        form.ComboProvenienta->setCurrentText(QString::fromLatin1(provenance));
        leave(form.ComboProvenienta, form.txtCodTertAuxiliar);
        EXPECT_EQ(form.txtCodTert->text(), QString::fromLatin1(provenance));
        EXPECT_EQ(form.chkReprezentant->isChecked(), provenance[0] == 'S');
    }
    QTest::keyClicks(form.txtCodTertAuxiliar, QStringLiteral("12A"));
    leave(form.txtCodTertAuxiliar, form.chkReprezentant);
    EXPECT_EQ(shown(), QStringList{message("Trebuie sa precizati o valoare numerica!",
                                           platform::kMsgExclamation, QStringLiteral("Atentie"))});
    QTRY_VERIFY(form.txtCodTertAuxiliar->hasFocus());
}

// Leaving with "Iesire" a card typed and not saved asks whether to save it: "Anulare" keeps the
// window open, "Nu" drops the card, "Da" adds the partner; a card as shown or saved closes
// without a question.
TEST_F(PartnersWindow, IesireAsksToSaveATypedCard) {
    const QString question = message("Doriti sa salvati fisa tertului ?",
                                     platform::kMsgYesNoCancel | platform::kMsgQuestion);
    const struct {
        bool typed;
        int answer;
        bool closes;
        const char* last;  // the last partner stored
    } cases[] = {
        {true, platform::kAnswerCancel, false, "5 EPSILON"},
        {true, platform::kAnswerNo, true, "5 EPSILON"},
        {true, platform::kAnswerYes, true, "6 NOU"},
        {false, 0, true, "6 NOU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        frmTerti form;
        showActive(form);
        if (c.typed) {
            QTest::keyClicks(form.txtFields[1], QStringLiteral("nou"));
            responder.answer(c.answer);
        }
        form.cmdIesire->click();
        EXPECT_EQ(shown(), c.typed ? QStringList{question} : QStringList());
        EXPECT_EQ(form.isVisible(), !c.closes);
        EXPECT_EQ(stored(QStringLiteral("COD || ' ' || NUME")).last(), QLatin1String(c.last));
    }

    frmTerti form;
    showActive(form);
    select(form, QStringLiteral("GAMA"));
    QTest::keyClicks(form.txtFields[9], QStringLiteral("0744"));
    form.cmdModifica->click();
    form.cmdIesire->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_FALSE(form.isVisible());
}

// The navigation buttons move the list's row and the card with it, stopping at the ends.
TEST_F(PartnersWindow, NavigationStopsAtTheEnds) {
    frmTerti form;
    const QString first = QStringLiteral("Sunteti pozitionat pe primul  tert!");
    const QString last = QStringLiteral("Sunteti pozitionat pe ultimul  tert!");
    const struct {
        QPushButton* button;
        const char* shows;
        QString message;
    } presses[] = {
        {form.cmdFirst, "ALFA SRL", {}}, {form.cmdPrev, "ALFA SRL", first},
        {form.cmdNext, "BETA SA", {}},   {form.cmdLast, "GAMA", {}},
        {form.cmdNext, "GAMA", last},    {form.cmdPrev, "EPSILON", {}},
    };
    for (const auto& press : presses) {
        press.button->click();
        EXPECT_EQ(form.txtFields[1]->text(), QString::fromLatin1(press.shows));
        EXPECT_EQ(shown(), press.message.isEmpty()
                               ? QStringList()
                               : QStringList{message(press.message, platform::kMsgExclamation)});
    }

    db.execute(QStringLiteral("DELETE FROM Vu_TER WHERE COD > 1"));
    form.showOnePartner(9);
    form.cmdFirst->click();
    EXPECT_EQ(shown(),
              QStringList{message("Eroare 3021 - Either BOF or EOF is True, or the current record "
                                  "has been deleted. Requested operation requires a current "
                                  "record. in procedura cmdFirst_Click din Form frmTerti Linia: 0",
                                  0)});
}

// Headings dragged into the grouping area sort the list by them, in their order.
TEST_F(PartnersWindow, GroupedColumnsSortTheList) {
    frmTerti form;
    form.TDBGrid1->addGroupColumn(listColumn(form, "TIP"));
    form.TDBGrid1->addGroupColumn(listColumn(form, "ORAS"));
    EXPECT_EQ(form.TDBGrid1->groupSortText(false), QStringLiteral("[TIP], [ORAS]"));
    EXPECT_EQ(listed(form), (QStringList{"EPSILON", "ALFA SRL", "BETA SA", "GAMA", "DELTA"}));
}

TEST_F(PartnersWindow, StergereAfterTheQuestionOnlyAPartnerWithoutLines) {
    frmTerti form;
    form.SSTab->setCurrentIndex(kListTab);
    select(form, QStringLiteral("ALFA SRL"));
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(shown(),
              QStringList{message(
                  "Sunteti sigur ca doriti sa stergeti societatea : ALFA SRL ?",
                  platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
                  "Confirmare stergere")});
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(shown().value(1),
              message("Societatea nu se poate sterge deoarece este utilizata in Inregistrari !",
                      platform::kMsgCritical));

    select(form, QStringLiteral("DELTA"));
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(listed(form), (QStringList{"ALFA SRL", "BETA SA", "EPSILON", "GAMA"}));
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("4"));
    EXPECT_TRUE(form.txtFields[0]->text().isEmpty());
}

// "Listare": the page setup, the preview of every row (the hidden code left out) under
// "R A P O R T" with the page number in the footer, then the Terti.htm chosen holding the list
// as it stands, the earlier copy replaced once the user agrees.
TEST_F(PartnersWindow, ListarePrintsAndReplacesTertiHtm) {
    QTemporaryDir program;
    frmTerti form;
    const QString html = program.filePath(QStringLiteral("Terti.htm"));
    for (int listing = 0; listing < 2; ++listing) {
        testsupport::answerListing(responder, 3 + listing, html);
        form.cmdListare->click();
        ASSERT_EQ(responder.requests().size(), 3u + listing);
        EXPECT_EQ(responder.requests()[0].kind, DialogRequest::Kind::PageSetup);
        const DialogRequest& preview = responder.requests()[1];
        ASSERT_EQ(preview.kind, DialogRequest::Kind::Preview);
        QStringList texts;
        bool boldHeader = false;
        for (const platform::report::TextItem& item : preview.document->pages.at(0).texts) {
            texts << item.text;
            if (item.text == QLatin1String("R A P O R T")) boldHeader = item.style.bold;
        }
        EXPECT_TRUE(boldHeader);
        for (const char* held : {"Pagina: 1 / 4", "SOCIETATE NOUA"})
            EXPECT_TRUE(texts.contains(QLatin1String(held))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("NUME")));
        EXPECT_FALSE(texts.contains(QStringLiteral("COD")));
        responder.clear();

        QFile file(html);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        EXPECT_EQ(page.contains(QStringLiteral("DELTA")), listing == 0);
        EXPECT_TRUE(page.contains(QStringLiteral("EPSILON")));
        db.execute(QStringLiteral("DELETE FROM Vu_TER WHERE COD = 4"));
        form.cmdCauta->click();
    }
}

// Alt+O recomputes the stored balances and reloads the list; a failure is reported and changes
// nothing.
TEST_F(PartnersWindow, SolduriStoresBalancesOrReportsTheFailure) {
    frmTerti form;
    showActive(form);
    form.SSTab->setCurrentIndex(kListTab);
    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (6, 'NOU')"));
    QTest::keyClick(form.TDBGrid1->table(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("ifnull(SOLD, '-')")).first(), QStringLiteral("150.0"));
    EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("6"));

    db.execute(QStringLiteral("UPDATE Vu_LINII SET DEBIT = 10"));
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON Vu_TER "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    form.cmdSolduri->trigger();
    EXPECT_EQ(shown(), QStringList{message("refuzat", platform::kMsgCritical, "cmdActualizare")});
    EXPECT_EQ(stored(QStringLiteral("ifnull(SOLD, '-')")).first(), QStringLiteral("150.0"));
}

// A value that does not read as its field's type stops the search; the list stays.
TEST_F(PartnersWindow, AnIncorrectValueStopsTheSearch) {
    frmTerti form;
    controls::ConditionRow row;
    row.field = QStringLiteral("SOLD");
    row.value.text = QStringLiteral("o suta");
    form.ctlConditii->condition().addRow(row);
    form.cmdCauta->click();
    EXPECT_EQ(shown(),
              QStringList{message("Valoare incorecta pentru SOLD !", platform::kMsgCritical)});
    EXPECT_EQ(listed(form).size(), 5);
}

// Tab goes through the card as it reads: the general frame, the billing and delivery addresses,
// the delegate (a date's box, then its day, month and year), the navigation.
TEST_F(PartnersWindow, TabFollowsTheCard) {
    frmTerti form;
    showActive(form);
    select(form, QStringLiteral("BETA SA"));  // a birth date: its box takes the focus
    form.txtFields[1]->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int press = 0; press < 44; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* named = focus;
        while (named && named->objectName().isEmpty()) named = named->parentWidget();
        order << (named == focus ? focus->objectName() : named->objectName() + QLatin1Char('+'));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              QStringLiteral(
                  "txtFields1 cboTip txtFields2 ComboProvenienta txtCodTertAuxiliar "
                  "chkReprezentant cboIDAngajator txtContract TxtComision txtObservatii txtFields9 "
                  "txtFields10 TextMobil txtFields11 TextCT txtFields3 txtRegComert txtFields16 "
                  "txtFields17 txtFields4 txtFields5 txtFields6 txtFields7 txtJudet txtFields12 "
                  "txtFields13 txtFields14 txtFields15 txtFields8 TextPrenume TextCNP "
                  "DTPickerDataN+ DTPickerDataN+ DTPickerDataN+ DTPickerDataN+ txtSerieBI txtNrBI "
                  "txtEmisBI dtDataEmis+ cmdFirst "
                  "cmdPrev cmdNext cmdLast cmdAdauga")
                  .toStdString());
}
