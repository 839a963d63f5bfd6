/*
 * Checks that the toolkit's own calendar and dialogs speak Romanian, by showing each one, saving a
 * picture and reading the texts of its widgets. The tests set no locale and load no translation
 * themselves, so both must already be in force in the application. The dialogs share one loop,
 * which looks for a few expected phrases among all the texts collected from a window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "support/ui/Screenshot.h"

namespace {

// Every text a window shows in its labels, buttons, frames, lists, tabs and tool bars.
QStringList shownTexts(const QWidget& window) {
    // The searches below go through all levels of children, so texts in nested panels and tab
    // pages are found too.
    QStringList texts{window.windowTitle()};
    for (const auto* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    for (const auto* frame : window.findChildren<QGroupBox*>()) texts << frame->title();
    for (const auto* list : window.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    for (const auto* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    for (const auto* action : window.findChildren<QAction*>()) texts << action->text();
    // Buttons with only an icon give empty texts, which would clutter the list printed on a
    // failure.
    texts.removeAll(QString());
    return texts;
}

}  // namespace

TEST(ToolkitLanguage, CalendarShowsRomanianMonthsAndDays) {
    QCalendarWidget calendar;
    // A fixed date keeps the month shown independent of the day the test runs.
    calendar.setSelectedDate(QDate(2026, 12, 14));
    calendar.show();
    testsupport::saveScreenshot(calendar, QStringLiteral("toolkit_calendar"));
    // This name and the view's below are internal to Qt, hence the check for null before use.
    const auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("decembrie"));
    const QAbstractItemModel* days =
        calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->model();
    // Row 0 holds the names of the days and column 0 the week numbers, so this cell is the first
    // day, Monday. This comparison follows whatever default locale is set; the next one makes sure
    // that it is Romanian.
    EXPECT_EQ(days->data(days->index(0, 1)).toString(), QLocale().dayName(1, QLocale::ShortFormat));
    EXPECT_TRUE(days->data(days->index(0, 1)).toString().startsWith(QStringLiteral("lun")));
}

TEST(ToolkitLanguage, DialogsShowRomanianTexts) {
    // Declared before the dialogs, which keep a pointer to it.
    QPrinter printer(QPrinter::HighResolution);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPageSetupDialog pageSetup(&printer);
    QPrintDialog print(&printer);
    QPrintPreviewDialog printPreview(&printer);
    QFileDialog save(nullptr, QStringLiteral("Salvare PDF"), QString(),
                     QStringLiteral("PDF (*.pdf)"));
    // A native dialog would have no Qt widgets to read the texts from.
    save.setOption(QFileDialog::DontUseNativeDialog);
    // Makes the accepting button read "&Salvare" rather than the text for opening.
    save.setAcceptMode(QFileDialog::AcceptSave);
    const struct {
        QWidget* window;
        const char* name;
        QStringList romanian;
    } cases[] = {
        {&buttons, "buttons", {"OK", "Anulare"}},
        {&pageSetup,
         "page_setup",
         {"Hârtie", "Dimensiune pagină:", "Orientare", "Peisaj", "Margini"}},
        {&print, "print", {"Imprimare", "Imprimantă", "&Nume:", "Copii", "Interval de imprimare"}},
        {&printPreview, "print_preview", {"Pagina următoare", "Configurare pagină", "Imprimare"}},
        {&save, "save_file", {"Caută în:", "&Nume fișier:", "Fișiere de tipul:", "&Salvare"}},
    };
    for (const auto& c : cases) {
        c.window->show();
        testsupport::saveScreenshot(*c.window, QStringLiteral("toolkit_") + c.name);
        const QStringList texts = shownTexts(*c.window);
        // A phrase must equal a whole text, with its "&" shortcut mark and its colon; a part of a
        // longer text does not count.
        for (const QString& text : c.romanian)
            EXPECT_TRUE(texts.contains(text)) << c.name << ": " << qPrintable(text) << " in "
                                              << qPrintable(texts.join(QStringLiteral(" | ")));
        c.window->hide();
    }
}
