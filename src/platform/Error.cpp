/*
 * Builds the exception that carries a numbered error and the fixed texts that report it. The
 * report functions only return a string; showing it is left to the caller. They share errorText
 * and objectKindText, so a change in either alters several reports at once.
 */
#include "platform/Error.h"

namespace platform {

Error::Error(long number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(description),
      source_(source) {}

void raiseInvalidFormat(const QString& detail) {
    throw Error(kErrInvalidFormat, QStringLiteral("Invalid file format: ") + detail);
}

QString objectKindText(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Form:
            return QStringLiteral("Form");
        case ObjectKind::Module:
            return QStringLiteral("Module");
        case ObjectKind::ClassModule:
            return QStringLiteral("Class Module");
        case ObjectKind::UserControl:
            return QStringLiteral("User Control");
    }
    // Reached only by a value that is none of the enumerators.
    return QString();
}

QString errorText(const Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// Error 13 "Type mismatch" in Load of module Main gives "Eroare 13 - Type mismatch in procedura
// Load din Module Main Linia: 0"; the line is written even when it is 0.
QString standardErrorReport(const Error& e, const QString& procedure, ObjectKind kind,
                            const QString& object, int line) {
    return QStringLiteral("Eroare ") + errorText(e) + QStringLiteral(" in procedura ") + procedure +
           QStringLiteral(" din ") + objectKindText(kind) + QLatin1Char(' ') + object +
           QStringLiteral(" Linia: ") + QString::number(line);
}

QString designerErrorReport(const Error& e, const QString& procedure, const QString& form,
                            int line) {
    return designerErrorReport(e, procedure, ObjectKind::Form, form, line);
}

QString designerErrorReport(const Error& e, const QString& procedure, ObjectKind kind,
                            const QString& object, int line) {
    // Puts the description in parentheses, so errorText cannot be used here.
    return QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
           e.description() + QStringLiteral(") in procedure ") + procedure +
           QStringLiteral(" of ") + objectKindText(kind) + QLatin1Char(' ') + object +
           QStringLiteral(" Linia: ") + QString::number(line);
}

QString postingErrorReport(const Error& e, const QString& procedure, int line) {
    return QStringLiteral("Eroare  ") + errorText(e) + QStringLiteral("\nProcedura: ") + procedure +
           QStringLiteral(" Linia: ") + QString::number(line);
}

}  // namespace platform
