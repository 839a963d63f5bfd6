#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/ListingCopy.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

// The copy goes to the file the user chooses, "Balanta.htm" in the databases folder proposed: a
// file chosen anew is written, an earlier one replaced only once the user agrees (the question
// defaulting to "Nu"), a copy added to it without a question; a cancelled dialog writes nothing.
TEST(ListingCopy, WrittenWhereTheUserChoosesAskingBeforeReplacing) {
    const testsupport::LoggedInCompany login;
    QTemporaryDir chosen;
    const QString path = chosen.filePath(QStringLiteral("lista.htm"));
    controls::GridSnapshot grid;
    grid.columns = {{QStringLiteral("Cont")}};
    grid.rows = {{QStringLiteral("5121")}};
    const struct {
        const char* name;
        const char* earlier;  // nullptr: no file there
        QString answer;       // the save dialog's, empty: cancelled
        int replace;
        controls::HtmlWrite mode;
        bool asked;
        bool written;  // the grid in the file
        bool kept;     // the earlier content in the file
    } cases[] = {
        {"cancelled", "earlier", QString(), platform::kAnswerYes, controls::HtmlWrite::Replace,
         false, false, true},
        {"new file", nullptr, path, platform::kAnswerYes, controls::HtmlWrite::Replace, false, true,
         false},
        {"replaced", "earlier", path, platform::kAnswerYes, controls::HtmlWrite::Replace, true,
         true, false},
        {"kept", "earlier", path, platform::kAnswerNo, controls::HtmlWrite::Replace, true, false,
         true},
        {"added to", "earlier", path, platform::kAnswerNo, controls::HtmlWrite::Append, false, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.earlier) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.earlier);
        }
        platform::ScriptedResponder responder;
        testsupport::answerListing(responder, 2, c.answer, c.replace);
        data::saveListingHtml(grid, QStringLiteral("Balanta.htm"), c.mode);

        ASSERT_EQ(responder.requests().size(), c.asked ? 2u : 1u);
        const DialogRequest& save = responder.requests()[0];
        EXPECT_EQ(save.kind, DialogRequest::Kind::SaveFile);
        EXPECT_EQ(save.title, QStringLiteral("Salvare HTML"));
        EXPECT_EQ(save.defaultText, QDir(login.company.folder()).filePath("Balanta.htm"));
        if (c.asked) {
            const DialogRequest& question = responder.requests()[1];
            EXPECT_EQ(question.text, QStringLiteral("Fisierul ") + QDir::toNativeSeparators(path) +
                                         QStringLiteral(" exista deja ! Doriti sa il inlocuiti ?"));
            EXPECT_EQ(question.icon, QStringLiteral("question"));
            EXPECT_EQ(question.defaultValue, platform::kAnswerNo);
        }
        const QByteArray content = contentOf(path);
        EXPECT_EQ(content.contains("<td>5121</td>"), c.written) << content.toStdString();
        EXPECT_EQ(content.startsWith("earlier"), c.kept) << content.toStdString();
        EXPECT_FALSE(QFile::exists(save.defaultText));
    }
}

// Without a databases folder the home folder is proposed.
TEST(ListingCopy, WithoutADatabasesFolderTheHomeFolderIsProposed) {
    platform::ScriptedResponder responder;
    responder.answerText(QString());
    data::saveListingHtml({}, QStringLiteral("Tablou.htm"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().defaultText, QDir::home().filePath(QStringLiteral("Tablou.htm")));
}
