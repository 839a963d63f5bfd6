#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/WindowFit.h"
#include "vat/journals/ui/JournalGridWindow.h"
#include "vat/journals/ui/JournalWindows.h"

namespace journalwindowstest {

inline const QString kPerioada = QStringLiteral("01.03.2026 / 31.03.2026");

// The main window filling the test screen, with stand-ins for the two journal dialogs, and the
// program folder in a temporary folder. Rows go straight into the work tables.
class JournalWindowTest : public ::testing::Test {
protected:
    JournalWindowTest() : db(login.company.path()) {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        main = new shell::frmMain({dialogs()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
    }
    // The window goes while db, login and the program folder still exist. The QPointer turns null
    // if close() has already deleted the window, and deleting null does nothing.
    ~JournalWindowTest() override {
        main->close();
        delete main.data();
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    static controls::CommandTable dialogs() {
        controls::CommandTable table;
        for (const char* name : {"frmRapJCTVA", "frmRapJVTVA"}) {
            controls::Command c;
            // Index 7 is the letter after "frmRapJ": C in frmRapJCTVA picks the purchase command,
            // V in frmRapJVTVA the sales one.
            c.name = QString::fromLatin1(name[7] == 'C' ? "mnumnuRapmnuJCT" : "mnumnuRapmnuRapJVT");
            c.mode = controls::WindowMode::SingleChild;
            c.key = QString::fromLatin1(name);
            // Capturing the pointer by value is enough, as it points at a string literal, which
            // outlives the table.
            c.create = [name] {
                auto* dialog = new QWidget;
                dialog->setObjectName(QString::fromLatin1(name));
                return dialog;
            };
            table.push_back(c);
        }
        return table;
    }

    QWidget* active() const {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // The journal shown as its dialog shows it after a run.
    vat::ui::FereastraJurnal* show(const QString& tip, bool laIncasare = false) {
        // C and C1 go to the purchase dialog, other kinds to the sales one. The command must leave
        // its dialog active, since active() is dereferenced next.
        main->openCommandWindow(tip.startsWith(QLatin1Char('C'))
                                    ? QStringLiteral("mnumnuRapmnuJCT")
                                    : QStringLiteral("mnumnuRapmnuRapJVT"));
        vat::ui::arataJurnal(*active(), {tip, laIncasare, kPerioada});
        return qobject_cast<vat::ui::FereastraJurnal*>(active());
    }

    static controls::WriteThroughModel& model(const vat::ui::FereastraJurnal& w) {
        return *qobject_cast<controls::WriteThroughModel*>(w.grila->model());
    }

    // The shown texts of a field's column, the new-row line left out.
    static QStringList column(const vat::ui::FereastraJurnal& w, const QString& field) {
        controls::WriteThroughModel& m = model(w);
        const int c = m.columnOfField(field);
        QStringList texts;
        for (int row = 0; row < m.rowCount(); ++row)
            if (!m.isNewRowLine(row)) texts << m.index(row, c).data().toString();
        return texts;
    }

    static QString footer(const vat::ui::FereastraJurnal& w, const QString& field) {
        return w.grila->footerText(model(w).columnOfField(field));
    }

    // Lets the window follow a row written or deleted.
    static void settle() { QCoreApplication::processEvents(); }

    // Declared before db, which opens the path it supplies.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QTemporaryDir programFolder;
    QPointer<shell::frmMain> main;
};

}  // namespace journalwindowstest
