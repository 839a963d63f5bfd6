#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ui/WideListCombo.h"

// Tab over a combo's open list takes the highlighted item, as Enter does, and moves on; with
// nothing highlighted the list closes and the box keeps its item. A plain and an editable wide
// combo alike.
TEST(ComboListTab, TabTakesTheHighlightedItemAndMovesOn) {
    for (const bool wide : {false, true}) {
        for (const int highlighted : {2, -1}) {
            SCOPED_TRACE(testing::Message() << (wide ? "wide" : "plain") << ", " << highlighted);
            QWidget window;
            QComboBox* combo = wide ? new controls::WideListCombo(10) : new QComboBox;
            combo->setEditable(wide);
            combo->addItems({QStringLiteral("401"), QStringLiteral("4111"), QStringLiteral("628")});
            auto* after = new QLineEdit;
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(combo);
            layout->addWidget(after);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            combo->setFocus();
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            ASSERT_TRUE(list->isVisible());
            list->setCurrentIndex(highlighted < 0 ? QModelIndex()
                                                  : list->model()->index(highlighted, 0));
            QTest::keyClick(list, Qt::Key_Tab);
            EXPECT_FALSE(list->isVisible());
            EXPECT_EQ(combo->currentIndex(), highlighted < 0 ? 0 : highlighted);
            EXPECT_EQ(QApplication::focusWidget(), after);
        }
    }
}
