#include "shell/ImportReport.h"

#include "controls/AfiseazaMesaj.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

namespace shell::importreport {

namespace {

QString report(const platform::Error& error, const QString& routine) {
    return platform::standardErrorReport(error, routine, platform::ObjectKind::Form,
                                         QStringLiteral("frmImport"));
}

}  // namespace

void toSystemBox(const platform::Error& error, const QString& routine, int code) {
    platform::Dialogs::instance().standardMessage(report(error, routine), code,
                                                  platform::productName());
}

void toProgramBox(const platform::Error& error, const QString& routine, int code) {
    controls::AfiseazaMesaj(report(error, routine), code);
}

}  // namespace shell::importreport
