/*
 * Sets the default locale, then loads the toolkit's translation into a translator owned by the
 * application object.
 */
#include "platform/RomanianLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installRomanian() {
    const QLocale romanian(QLocale::Romanian, QLocale::Romania);
    QLocale::setDefault(romanian);
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    // When loading fails, the locale set above still holds.
    if (toolkit->load(romanian, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(toolkit);
}

}  // namespace platform
