#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/DataEnv.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/report/PageModel.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"

namespace testsupport {

// A company whose evaluated statement rows the tests write into VU_FORML, printed through a
// Data Environment of its own; messages and previews go to the responder.
class StatementPrintFixture : public ::testing::Test {
protected:
    StatementPrintFixture() : db(login.company.path()) {
        env.setConnectionString(data::StrConexiune);
    }

    void row(int code, const platform::Variant& nrow, int order, const QString& bold,
             const QString& name, const platform::Variant& start, const platform::Variant& end,
             const QString& user = QStringLiteral("ana")) {
        db.execute(QStringLiteral("INSERT INTO VU_FORML (CODE, NRow, DROW_BOLD, DROW, SOLDIN, "
                                  "SOLDSF, UserName, NRow_Int, TRow) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                  "?, 'D')"),
                   {code, nrow, bold, name, start, end, user, order});
    }

    // The last preview; throws when none was asked for.
    const platform::report::Document& preview() const {
        const platform::report::Document* document = lastPreview(responder);
        if (!document) throw std::logic_error("no preview");
        return *document;
    }

    // What a control prints, its occurrences joined by "|".
    QString text(const QString& control) const {
        return controlTexts(preview(), control).join(QLatin1Char('|'));
    }

    LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

}  // namespace testsupport
