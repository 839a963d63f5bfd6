/*
 * Errors become messages here, and each message goes to one of two boxes. The two builders differ
 * only in the flag they set, and show() reads that flag to pick the box, so building a message and
 * showing it can be separate steps. The reader's faults take a shorter path and are shown at once.
 */
#include "shell/ImportReport.h"

#include "controls/AfiseazaMesaj.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace shell::importreport {

namespace {

QString report(const platform::Error& error, const QString& routine) {
    return platform::standardErrorReport(error, routine, platform::ObjectKind::Form,
                                         QStringLiteral("frmImport"));
}

}  // namespace

Report systemReport(const platform::Error& error, const QString& routine, int code) {
    return {report(error, routine), code, true};
}

Report programReport(const platform::Error& error, const QString& routine, int code) {
    return {report(error, routine), code, false};
}

void show(const Report& message) {
    if (message.systemBox)
        platform::Dialogs::instance().standardMessage(message.text, message.code,
                                                      platform::productName());
    else
        controls::AfiseazaMesaj(message.text, message.code);
}

void toProgramBox(const platform::Error& error, const QString& routine, int code) {
    show(programReport(error, routine, code));
}

// Opens its box immediately instead of returning a Report, so it belongs where no write
// transaction is open.
void fileRefused(const data::exchange::ReadError& error) {
    // There is no default case: a Fault value added without a case of its own would pass through
    // without any message.
    switch (error.fault()) {
        case data::exchange::Fault::Load:
            controls::AfiseazaMesaj(QStringLiteral("Fisierul XML nu poate fi incarcat"));
            return;
        case data::exchange::Fault::Header:
            toProgramBox(error, QStringLiteral("GetXMLHeader"), platform::kMsgCritical);
            return;
        case data::exchange::Fault::Table:
            toProgramBox(error, QStringLiteral("XMLNode2Recordset"), platform::kMsgCritical);
            return;
    }
}

}  // namespace shell::importreport
