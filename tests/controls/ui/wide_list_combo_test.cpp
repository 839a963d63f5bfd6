#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "controls/ui/WideListCombo.h"

namespace {

const QString kLongEntry =
    QStringLiteral("1-Conturi de capitaluri, provizioane, imprumuturi si datorii asimilate");

}  // namespace

// The box keeps its width in characters; its list opens wide enough for the longest entry,
// and the box shows the start of a long entry chosen for it.
TEST(WideListCombo, NarrowBoxWideList) {
    QWidget window;
    auto* combo = new controls::WideListCombo(10, &window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("6-Cheltuieli"), kLongEntry});
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    const int textWidth = combo->fontMetrics().horizontalAdvance(kLongEntry);
    EXPECT_LT(combo->width(), textWidth / 2);

    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);

    combo->showPopup();
    EXPECT_GE(combo->view()->viewport()->width(), textWidth);
    combo->hidePopup();
}
