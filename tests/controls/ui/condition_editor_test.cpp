/*
 * Fills in a three-row search condition through the editor's widgets, as a user would, and
 * compares the text and parameters built from it. Widgets are found by object name plus row
 * number, so the names are part of what is tested. The fields are set up first, then rows are
 * added and filled in order; the later steps, Enter in a value and removal of the first row, work
 * on the condition those rows left.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "controls/ui/ConditionEditor.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "support/ui/Screenshot.h"

using controls::ConditionEditor;

namespace {

// A control that is absent or of another type is recorded as a failure and comes back as null.
template <typename Widget>
Widget* control(const ConditionEditor& editor, const char* name) {
    Widget* widget = editor.findChild<Widget*>(QLatin1String(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

void pick(const ConditionEditor& editor, const char* combo, const QString& text) {
    QComboBox* box = control<QComboBox>(editor, combo);
    // An absent text gives index -1, which empties the selection and fails the check below.
    // Setting the index from code emits currentIndexChanged but not activated, so the editor has
    // to react without the latter.
    box->setCurrentIndex(box->findText(text));
    ASSERT_EQ(box->currentText(), text) << combo;
}

}  // namespace

TEST(ConditionEditor, RowsComposedThroughTheNamedControlsMakeTheCondition) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL'), (2, 'BETA SA')"));
    ConditionEditor editor;
    controls::Condition& condition = editor.condition();
    // The condition gets a pointer to db, which is declared before the editor and so outlives it.
    condition.setConnection(&db);
    condition.addTableColumns(db, QStringLiteral("Vu_TER"));
    condition.field(QStringLiteral("Nume"))->caption = QStringLiteral("DENUMIRE");
    controls::SearchField* employer = condition.field(QStringLiteral("ID_Angajator"));
    employer->caption = QStringLiteral("ANGAJATOR");
    // With a query the field's value is picked from a list: the row shows NUME, while the
    // parameter is COD, so BETA SA is passed as 2.
    employer->query = QStringLiteral("SELECT COD, NUME FROM Vu_TER ORDER BY NUME");
    condition.setQueryColumns({QStringLiteral("COD"), QStringLiteral("NUME"),
                               QStringLiteral("ID_Angajator"), QStringLiteral("DATAC")});
    editor.complete();
    editor.resize(750, 135);
    editor.show();

    QPushButton* add = control<QPushButton>(editor, "cmdAddRow");
    add->click();
    // The field is picked before the value because it decides the kind of widget named value0: a
    // line edit here, a combo for ANGAJATOR, a date box for DATAC.
    pick(editor, "cboField0", QStringLiteral("DENUMIRE"));
    pick(editor, "cboOperator0", QStringLiteral("contine"));
    QTest::keyClicks(control<QLineEdit>(editor, "value0"), QStringLiteral("alf"));
    EXPECT_FALSE(control<QWidget>(editor, "secondValue0")->isVisibleTo(&editor));

    add->click();
    pick(editor, "cboJoin1", QStringLiteral("SAU"));
    pick(editor, "cboField1", QStringLiteral("ANGAJATOR"));
    // No operator is picked for this row, so it keeps the one it starts with, shown as = in the
    // built text.
    pick(editor, "value1", QStringLiteral("BETA SA"));

    add->click();
    pick(editor, "cboField2", QStringLiteral("DATAC"));
    pick(editor, "cboOperator2", QStringLiteral("intre"));
    control<QDateEdit>(editor, "value2")->setDate(QDate(2026, 3, 1));
    control<QDateEdit>(editor, "secondValue2")->setDate(QDate(2026, 3, 31));
    EXPECT_TRUE(control<QWidget>(editor, "secondValue2")->isVisibleTo(&editor));
    EXPECT_FALSE(testsupport::saveScreenshot(editor, QStringLiteral("ConditionEditor")).isEmpty());

    controls::BuiltCondition built = condition.build();
    // AND binds tighter than OR, so rows 1 and 2 are grouped in parentheses and row 0 stands
    // alone.
    EXPECT_EQ(built.display, QStringLiteral("DENUMIRE contine alf OR (ANGAJATOR = BETA SA AND "
                                            "DATAC intre 01.03.2026 si 31.03.2026)"));
    // The typed alf is wrapped in wildcards, and the end date 31.03.2026 is passed as the day
    // after, 1 April, though the display keeps 31.03.2026.
    EXPECT_TRUE(built.params == (platform::db::Params{QStringLiteral("%alf%"), 2, QDate(2026, 3, 1),
                                                      QDate(2026, 4, 1)}));

    // Enter in a value asks for the search and leaves the rows as they are.
    QSignalSpy search(&editor, &ConditionEditor::searchRequested);
    QTest::keyClick(control<QWidget>(editor, "value1"), Qt::Key_Return);
    QTest::keyClick(control<QWidget>(editor, "value0"), Qt::Key_Enter);
    EXPECT_EQ(search.count(), 2);
    EXPECT_EQ(condition.build().display, built.display);

    // Removing the first row renumbers the others; the join of the new first row is not used.
    control<QToolButton>(editor, "cmdRemove0")->click();
    EXPECT_EQ(control<QComboBox>(editor, "cboField0")->currentText(), QStringLiteral("ANGAJATOR"));
    EXPECT_EQ(control<QComboBox>(editor, "value0")->currentText(), QStringLiteral("BETA SA"));
    // The join combo must be absent, so findChild is called directly: control() would record a
    // failure.
    EXPECT_FALSE(editor.findChild<QWidget*>(QStringLiteral("cboJoin0")));
    // The SAU went with the first row's place; only AND is left, so no parentheses are needed.
    EXPECT_EQ(condition.build().display,
              QStringLiteral("ANGAJATOR = BETA SA AND DATAC intre 01.03.2026 si 31.03.2026"));
}
