#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// An error as the program's routines raise and report it: a number, a description and
// the source that raised it.
class Error : public std::runtime_error {
public:
    Error(long number, const QString& description, const QString& source = QString());

    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

private:
    long number_;
    QString description_;
    QString source_;
};

// Common error numbers of the original run time.
inline constexpr long kErrOverflow = 6;
inline constexpr long kErrTypeMismatch = 13;
inline constexpr long kErrFileNotFound = 53;
inline constexpr long kErrFileAccess = 75;  // "Path/File access error"
inline constexpr long kErrPathNotFound = 76;
inline constexpr long kErrObjectNotSet = 91;
inline constexpr long kErrInvalidUseOfNull = 94;
inline constexpr long kErrInvalidFormat = 321;
inline constexpr long kErrPrinter = 482;                  // "Printer error"
inline constexpr long kErrObjectErrorBase = -2147221504;  // vbObjectError
// The program's own error: its description is the message for the user.
inline constexpr long kErrProgramMessage = kErrObjectErrorBase + 1004;

// Raises error 321, "Invalid file format: " + detail.
[[noreturn]] void raiseInvalidFormat(const QString& detail);

// The kind of object named in an error report: "Form", "Module", "Class Module", "User Control".
enum class ObjectKind { Form, Module, ClassModule, UserControl };
QString objectKindText(ObjectKind kind);

// "<n> - <descr>": the error as the short reports show it.
QString errorText(const Error& e);

// "Eroare <n> - <descr> in procedura <proc> din <kind> <object> Linia: <line>"
QString standardErrorReport(const Error& e, const QString& procedure, ObjectKind kind,
                            const QString& object, int line = 0);

// "Error <n> (<descr>) in procedure <proc> of Form <form> Linia: <line>"
QString designerErrorReport(const Error& e, const QString& procedure, const QString& form,
                            int line = 0);
// The same naming a module or other object: "... of Module <module> Linia: <line>".
QString designerErrorReport(const Error& e, const QString& procedure, ObjectKind kind,
                            const QString& object, int line = 0);

// "Eroare  <n> - <descr>\nProcedura: <proc> Linia: <line>" (shown with the procedure as title
// and the critical icon).
QString postingErrorReport(const Error& e, const QString& procedure, int line = 0);

}  // namespace platform
