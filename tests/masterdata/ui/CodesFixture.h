#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"

namespace codestest {

// A company whose cost centres are A1 and B1 (TIP Null) and whose treasury code is T1; every
// message is answered by the responder.
class CodesTest : public ::testing::Test {
protected:
    CodesTest() : db(login.company.path()) {
        db.execute(
            QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                           "('A1', 'VANZARI', 'D', ' '), ('B1', 'PRODUCTIE', 'N', NULL), "
                           "('T1', 'CASA', 'D', 'T')"));
    }

    // The rows of a statement, fields joined by "|", <null> for Null.
    QStringList rows(const QString& sql) {
        platform::db::Recordset found = db.query(sql);
        QStringList out;
        for (; !found.eof(); found.moveNext()) {
            QStringList fields;
            for (int f = 0; f < found.fieldCount(); ++f)
                fields << (found.value(f).isNull() ? QStringLiteral("<null>")
                                                   : found.value(f).toText());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // One column of a grid, as shown.
    static QStringList shown(const QAbstractItemModel& model, int column) {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, column).data().toString();
        return out;
    }

    // Each message shown since the last call as "text|buttons|title"; forgets them.
    QStringList messages() { return testsupport::takeMessages(responder); }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace codestest
