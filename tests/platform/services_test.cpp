/*
 * Checks four services used across the program: the wording of error reports, the lookup of files
 * without regard to case, stored settings, and dialogs answered by a script. The first is a matter
 * of exact text, blanks and line breaks included. The dialog tests depend on scope: a responder is
 * in charge from its construction to its destruction, takes queued answers in order and keeps
 * every request.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Settings.h"

using namespace platform;

TEST(ErrorReports, ThreeForms) {
    const Error e(3021, QStringLiteral("Nu exista inregistrare"));
    EXPECT_EQ(
        standardErrorReport(e, QStringLiteral("Nz"), ObjectKind::Module, QStringLiteral("Module1"),
                            30),
        QStringLiteral(
            "Eroare 3021 - Nu exista inregistrare in procedura Nz din Module Module1 Linia: 30"));
    // A line number of 0 is printed like any other and not left out.
    EXPECT_EQ(standardErrorReport(e, QStringLiteral("Form_Load"), ObjectKind::ClassModule,
                                  QStringLiteral("cls"), 0),
              QStringLiteral("Eroare 3021 - Nu exista inregistrare in procedura Form_Load din "
                             "Class Module cls Linia: 0"));
    // Without an object kind the report speaks of a Form; the next call names the kind itself.
    // Neither takes a line number, and the text ends with 0.
    EXPECT_EQ(designerErrorReport(e, QStringLiteral("Calcul"), QStringLiteral("frmF")),
              QStringLiteral(
                  "Error 3021 (Nu exista inregistrare) in procedure Calcul of Form frmF Linia: 0"));
    EXPECT_EQ(designerErrorReport(e, QStringLiteral("RecalculFormular"), ObjectKind::Module,
                                  QStringLiteral("Module1")),
              QStringLiteral("Error 3021 (Nu exista inregistrare) in procedure RecalculFormular "
                             "of Module Module1 Linia: 0"));
    EXPECT_EQ(
        postingErrorReport(e, QStringLiteral("AddNota"), 40),
        QStringLiteral("Eroare  3021 - Nu exista inregistrare\nProcedura: AddNota Linia: 40"));
    // A description holding placeholder-like text is kept as it is.
    const Error odd(5, QStringLiteral("%1 %2"));
    // Filling the template with chained QString::arg calls would go wrong here, as a later call
    // would replace the %1 brought in by the description.
    EXPECT_EQ(postingErrorReport(odd, QStringLiteral("p"), 1),
              QStringLiteral("Eroare  5 - %1 %2\nProcedura: p Linia: 1"));
}

TEST(Files, ProgramFolderOverrideAndCaseInsensitiveLookup) {
    QTemporaryDir dir;
    qputenv("DURESKA_PROGRAM_DIR", dir.path().toUtf8());
    // The variable is set without a closing slash, and the folder comes back with one.
    EXPECT_EQ(files::programFolder(), dir.path() + QLatin1Char('/'));
    // The variable belongs to the whole process, so it is removed before it can reach other tests.
    qunsetenv("DURESKA_PROGRAM_DIR");

    QFile f(dir.filePath(QStringLiteral("Societat.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result carries the name as it is on disk, .XML, not as it was asked for, so it can be
    // opened on a case-sensitive file system.
    EXPECT_EQ(files::findNoCase(dir.path(), QStringLiteral("Societat.xml")),
              dir.filePath(QStringLiteral("Societat.XML")));
    // The folder is accepted with a closing slash here and without one in the next call.
    EXPECT_TRUE(files::existsNoCase(dir.path() + QLatin1Char('/'), QStringLiteral("SOCIETAT.xml")));
    EXPECT_FALSE(files::existsNoCase(dir.path(), QStringLiteral("Lipsa.xml")));
    // When nothing matches, the path is built from the name as asked. A returned path is therefore
    // no proof that the file exists.
    EXPECT_EQ(files::findNoCase(dir.path(), QStringLiteral("Lipsa.xml")),
              dir.filePath(QStringLiteral("Lipsa.xml")));
}

TEST(Settings, RegistryAndUserSettingsRoundTrip) {
    // A value never written reads as an empty string. This and the getSetting check below need a
    // store that holds nothing from an earlier run.
    EXPECT_EQ(settings::readRegistry(QStringLiteral("Software\\TAVELO\\Setari"),
                                     QStringLiteral("DatabasesPath")),
              QString());
    settings::writeRegistry(QStringLiteral("Software\\TAVELO\\Setari"),
                            QStringLiteral("DatabasesPath"), QStringLiteral("/date/"));
    EXPECT_EQ(settings::readRegistry(QStringLiteral("Software\\TAVELO\\Setari"),
                                     QStringLiteral("DatabasesPath")),
              QStringLiteral("/date/"));

    // The default is given back while nothing is stored. After the save, the value is read without
    // a default, so 120 can come only from the store.
    EXPECT_EQ(settings::getSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                                   QStringLiteral("MainLeft"), QStringLiteral("7")),
              QStringLiteral("7"));
    settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                          QStringLiteral("MainLeft"), QStringLiteral("120"));
    EXPECT_EQ(settings::getSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                                   QStringLiteral("MainLeft")),
              QStringLiteral("120"));
}

TEST(Dialogs, ScriptedResponderRecordsAndAnswersStandardMessages) {
    ScriptedResponder responder;
    responder.answer(7);
    // The number adds up the message box parts: 4 for Yes and No, 32 for the question icon, 256
    // for the second button as default. The queued 7 is the answer No.
    EXPECT_EQ(Dialogs::instance().standardMessage(QStringLiteral("Continuati ?"), 4 + 32 + 256,
                                                  QStringLiteral("T")),
              7);
    const DialogRequest& r = responder.last();
    EXPECT_EQ(r.kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(r.icon, QStringLiteral("question"));
    // Two buttons are expected because 4 offers no Cancel, which is why Escape has to fall back on
    // No.
    ASSERT_EQ(r.buttonList.size(), 2u);
    EXPECT_EQ(r.defaultValue, 7);  // 256: the second button
    EXPECT_EQ(r.cancelValue, 7);   // Escape answers No where there is no Cancel

    // With the queue empty the default button answers.
    EXPECT_EQ(Dialogs::instance().standardMessage(QStringLiteral("x"), 3 + 512), 2);
    // 3 offers Yes, No and Cancel, and 512 makes the third one the default, so the unanswered
    // message above and Escape both give 2, Cancel.
    EXPECT_EQ(responder.last().cancelValue, 2);
    EXPECT_EQ(Dialogs::instance().standardMessage(QStringLiteral("y"), 64), 1);
    EXPECT_EQ(responder.last().cancelValue, 1);  // and OK where OK is the only button
    EXPECT_EQ(responder.requests().size(), 3u);

    // The two answers serve the two input boxes in turn. A cancelled box gives an empty optional,
    // which keeps it apart from an empty text that was confirmed.
    responder.answerCancel().answerText(QStringLiteral("abc"));
    EXPECT_FALSE(
        Dialogs::instance().inputBox(QStringLiteral("p"), QStringLiteral("t")).has_value());
    EXPECT_EQ(Dialogs::instance().inputBox(QStringLiteral("p"), QStringLiteral("t")).value(),
              QStringLiteral("abc"));
}

TEST(Dialogs, ResponderIsRemovedWithItsScope) {
    {
        ScriptedResponder responder;
        // Constructing the responder is enough to register it; no separate call is needed.
        EXPECT_EQ(Dialogs::instance().responder(), &responder);
    }
    // The inner block has ended, so no pointer to the destroyed responder may remain, or the next
    // dialog would call into a dead object.
    EXPECT_EQ(Dialogs::instance().responder(), nullptr);
}
