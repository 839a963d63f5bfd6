#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "controls/ui/ChoiceCombo.h"

namespace {

// On the closed box the arrows, a typed letter and the wheel move to another item without
// choosing it (QComboBox's activated comes for each); Enter chooses the item shown.
TEST(ChoiceCombo, OnlyEnterOrTheOpenListChooses) {
    QWidget window;
    controls::ChoiceCombo combo(&window);
    combo.addItems(
        {QStringLiteral("4426_19"), QStringLiteral("4427_19"), QStringLiteral("4428_9")});
    window.show();
    QSignalSpy activated(&combo, &QComboBox::activated);
    QSignalSpy chosen(&combo, &controls::ChoiceCombo::chosen);

    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClick(&combo, Qt::Key_4);
    QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    EXPECT_GE(activated.count(), 2);
    EXPECT_EQ(chosen.count(), 0);

    const int shown = combo.currentIndex();
    QTest::keyClick(&combo, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), shown);

    emit combo.activated(1);  // as the open list does for an item clicked or entered
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), 1);
}

}  // namespace
