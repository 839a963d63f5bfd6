#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

#include "platform/Progress.h"
#include "platform/ui/WidgetProgress.h"
#include "support/ui/Screenshot.h"

namespace {

QProgressDialog* shownProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace

// Each step shows its text over the steps done, a detail of the step under way its own text, the
// parts of a long step the bar within it; the window goes when the task ends, however it ends.
TEST(WidgetProgress, ShowsEachStepAndGoesWhenTheTaskEnds) {
    const platform::WidgetProgress display;
    try {
        platform::Progress progress(QStringLiteral("Actualizare baza de date"), 3);
        EXPECT_EQ(shownProgress(), nullptr);
        progress.step(QStringLiteral("Chei primare"));
        progress.step(QStringLiteral("Tabele si coloane"));
        QProgressDialog* dialog = shownProgress();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Actualizare baza de date"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Tabele si coloane"));
        EXPECT_EQ(dialog->value(), 1);
        EXPECT_EQ(dialog->maximum(), 3);
        progress.detail(QStringLiteral("Tabele si coloane: Vu_LINII"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Tabele si coloane: Vu_LINII"));
        EXPECT_EQ(dialog->value(), 1);
        progress.part(40, 100);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Tabele si coloane: Vu_LINII"));
        EXPECT_EQ(dialog->value(), 140);
        EXPECT_EQ(dialog->maximum(), 300);
        EXPECT_FALSE(
            testsupport::saveScreenshot(*dialog, QStringLiteral("WidgetProgress")).isEmpty());
        throw std::runtime_error("a failed step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(shownProgress(), nullptr);
}
