/*
 * Checks that installing Romanian sets the default locale and the Qt translations, by asking for
 * month and day names and for texts of several Qt dialogs and widgets.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include "platform/RomanianLanguage.h"

TEST(RomanianLanguage, ToolkitSpeaksRomanianWithTheTranslationCarriedInside) {
    // The default starts as the C locale, whose names are English, so Romanian names below can
    // come only from the install call and not from the machine's own settings.
    QLocale::setDefault(QLocale::c());
    platform::installRomanian();

    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/qtbase_ro.qm")));
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("decembrie"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("luni"));
    const struct {
        const char *context, *source, *romanian;
    } cases[] = {
        {"QPlatformTheme", "Cancel", "Anulare"},
        {"QPlatformTheme", "&Yes", "&Da"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
         "%1 există deja.\nDoriți să îl înlocuiți?"},
        {"QPrintDialog", "Print to File (PDF)", "Imprimare în fișier (PDF)"},
        {"QPageSetupWidget", "Landscape", "Peisaj"},
        {"QPrintPreviewDialog", "Next page", "Pagina următoare"},
        {"QLineEdit", "&Paste", "&Lipire"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.romanian))
            << c.context << " " << c.source;
}
