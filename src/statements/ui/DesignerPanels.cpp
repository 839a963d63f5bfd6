#include "statements/ui/DesignerPanels.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/db/Connection.h"
#include "statements/StepError.h"

namespace statements::ui {

const QString kDesignerForm = QStringLiteral("frmConfBilant");

platform::db::Connection designerConnection() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

void reportDesignerError(const platform::Error& e, const QString& procedure, int line) {
    const int step = stepLine(e);
    controls::AfiseazaMesaj(
        platform::designerErrorReport(e, procedure, kDesignerForm, step ? step : line));
}

}  // namespace statements::ui
