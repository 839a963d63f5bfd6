/*
 * Sends keys to editable combos and checks which entry type-ahead selects and what stays
 * highlighted, then checks how query rows become items. Each key is matched together with the text
 * before the highlight, so the highlighted tail is what the next key replaces. The typing tests go
 * through installAutoComplete, while one calls AutoCompleteCombo directly to see what it leaves in
 * its key argument.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "controls/ui/ComboFill.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using namespace controls;

namespace {

// An editable combo with type-ahead over two accounts, its text empty.
struct AccountCombo {
    AccountCombo() {
        combo.setEditable(true);
        combo.addItems({QStringLiteral("401-FURNIZORI"), QStringLiteral("4111-CLIENTI")});
        // Adding items to an empty combo makes the first one current; without this the typing
        // would start from the text 401-FURNIZORI.
        combo.setCurrentIndex(-1);
        installAutoComplete(combo);
    }
    QComboBox combo;
};

}  // namespace

TEST(AutoCompleteCombo, TypingSelectsTheFirstEntryWithThePrefix) {
    AccountCombo c;
    struct Step {
        char key;
        int index;
        const char* text;
        const char* selected;
    };
    // The highlight is the entry less the characters typed so far: 4 then 1 gives the prefix 41,
    // which 401-FURNIZORI lacks, so the index moves to 1 and 11-CLIENTI stays highlighted.
    const Step steps[] = {
        {'4', 0, "401-FURNIZORI", "01-FURNIZORI"},
        {'1', 1, "4111-CLIENTI", "11-CLIENTI"},
        {'1', 1, "4111-CLIENTI", "1-CLIENTI"},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&c.combo, s.key);
        EXPECT_EQ(c.combo.currentIndex(), s.index) << s.text;
        EXPECT_EQ(c.combo.currentText(), QLatin1String(s.text));
        EXPECT_EQ(c.combo.lineEdit()->selectedText(), QLatin1String(s.selected));
    }
    // Backspace is the combo's own: it removes the highlighted tail.
    QTest::keyClick(&c.combo, Qt::Key_Backspace);
    EXPECT_EQ(c.combo.currentText(), QStringLiteral("411"));
}

// Partners are found typed in any letter case, with or without their diacritics.
TEST(AutoCompleteCombo, FoldsCaseAndDiacritics) {
    const struct {
        const char* typed;
        int index;
        const char* selected;
    } cases[] = {
        {"st", 1, "EFĂNESCU CONSTRUCȚII"},
        {"ȘTEFA", 1, "NESCU CONSTRUCȚII"},
        {"ştefăn", 1, "ESCU CONSTRUCȚII"},  // cedilla form
        {"ta", 2, "RA NOUĂ"},
        {"ţ", 2, "ARA NOUĂ"},
        {"stx", -1, ""},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({QStringLiteral("SORIN SRL"), QStringLiteral("ȘTEFĂNESCU CONSTRUCȚII"),
                        QStringLiteral("ȚARA NOUĂ")});
        combo.setCurrentIndex(-1);
        installAutoComplete(combo);
        for (const QChar typed : QString::fromUtf8(c.typed)) {
            // QTest::keyClick takes a char, too narrow for Ș or ţ, so the letter travels as the
            // event's text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(&combo, &press);
        }
        EXPECT_EQ(combo.currentIndex(), c.index) << c.typed;
        EXPECT_EQ(combo.lineEdit()->selectedText(), QString::fromUtf8(c.selected)) << c.typed;
    }
}

TEST(AutoCompleteCombo, NoEntryWithThePrefixSelectsNone) {
    AccountCombo c;
    QTest::keyClick(&c.combo, '4');
    QTest::keyClick(&c.combo, '9');
    // The 4 had selected 401-FURNIZORI; 49 begins neither entry, so that selection must be
    // dropped.
    EXPECT_EQ(c.combo.currentIndex(), -1);
}

TEST(AutoCompleteCombo, ConsumesTheKeyAndClearsTheCaret) {
    AccountCombo c;
    int key = 'x';
    int caret = 0;
    // No entry begins with x, yet the key comes back as 0; the 8 below comes back unchanged.
    AutoCompleteCombo(c.combo, key, caret);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(caret, 0);

    key = 8;
    AutoCompleteCombo(c.combo, key, caret);
    EXPECT_EQ(key, 8);
}

TEST(BindDataCombo, ShowsTheListFieldAndKeepsTheBoundColumn) {
    testsupport::TempCompany company;
    platform::db::Connection connection(company.path());
    // The row with a NULL title must still become an item, with empty text, or its code BNC could
    // not be picked.
    const platform::db::Recordset rows = connection.query(
        QStringLiteral("SELECT 'CMP' AS COD, 'CUMPARARI' AS TITLU UNION ALL SELECT 'BNC', NULL"));

    QComboBox combo;
    combo.addItem(QStringLiteral("vechi"));
    bindDataCombo(combo, rows, QStringLiteral("TITLU"), QStringLiteral("COD"));
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("CUMPARARI"));
    EXPECT_EQ(combo.itemData(0).toString(), QStringLiteral("CMP"));
    EXPECT_EQ(combo.itemText(1), QString());
    EXPECT_EQ(combo.itemData(1).toString(), QStringLiteral("BNC"));

    // The rows have no DENUMIRE column: the call throws and the combo still has its two items.
    EXPECT_THROW(bindDataCombo(combo, rows, QStringLiteral("DENUMIRE"), QStringLiteral("COD")),
                 platform::Error);
    EXPECT_EQ(combo.count(), 2);
}
