/*
 * Drives the users window through its own widgets and compares three things after each step: the
 * rows stored in UTILIZATORI, the cells of the grid's model and the messages the responder
 * recorded. A logged-in company supplies the database, which starts with the single user admin;
 * tests that need other rows put them in before they construct the form. Answers to questions are
 * queued before the click that asks. Edits made in a grid cell reach the table when the current
 * row changes or the window closes, so those tests move or close first and read the table
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/ui/GridView.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/ui/frmUtilizatori.h"
#include "support/LoggedInCompany.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"

using platform::DialogRequest;
using shell::frmUtilizatori;

namespace {

class UsersWindowTest : public ::testing::Test {
protected:
    UsersWindowTest() : db(logged.company.path()) {}

    // NUME|PAROLA|TIP of every user, by name.
    QStringList users() {
        // Read through the fixture's own connection, which the form is never given, so the result
        // is what was really stored and not what the grid holds.
        platform::db::Recordset rows =
            db.query(QStringLiteral("SELECT NUME, PAROLA, TIP FROM UTILIZATORI ORDER BY NUME"));
        QStringList out;
        for (; !rows.eof(); rows.moveNext())
            out << rows.value(0).toText() + QLatin1Char('|') + rows.value(1).toText() +
                       QLatin1Char('|') + rows.value(2).toText();
        return out;
    }

    // First-column text in the grid's own row order, which can differ from the sorted order of
    // users(): a user just added stands last.
    QStringList listNames(const frmUtilizatori& form) const {
        const QAbstractItemModel* model = form.grdDataGrid->table()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, 0).data().toString();
        return out;
    }

    // Fills all three inputs and clicks, as a user would. The type is set on every call, so a
    // choice left by an earlier add does not carry over.
    void add(frmUtilizatori& form, const QString& name, const QString& password, int type = 0) {
        form.txtNume->setText(name);
        form.txtParola->setText(password);
        form.cboTip->setCurrentIndex(type);
        form.cmdAdauga->click();
    }

    // The match is exact, case included. A failed assertion leaves only this helper, so the
    // calling test goes on with the row that was current before.
    void selectRow(frmUtilizatori& form, const QString& name) {
        const int row = static_cast<int>(listNames(form).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        form.grdDataGrid->setCurrentRow(row);
    }

    // The last message of the program's message box, as "text|buttons", or its title.
    std::string lastMessage() const {
        // Nothing recorded gives an empty string, so the helper can also be streamed into a
        // failure text when no message is expected.
        if (responder.requests().empty()) return std::string();
        const DialogRequest& r = responder.last();
        if (r.kind != DialogRequest::Kind::ProgramMessage) return "not the program's message box";
        return (r.text + QLatin1Char('|') + QString::number(r.buttons)).toStdString();
    }
    QString lastTitle() const {
        return responder.requests().empty() ? QString() : responder.last().title;
    }

    testsupport::LoggedInCompany logged;
    // Declared after the company because it opens that company's file; members are destroyed in
    // reverse, so the connection closes before the company goes.
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

using testsupport::openEditor;

// Builds the expected value in the same "text|buttons" form as lastMessage(), so that one
// comparison covers both the wording and the critical style.
std::string critical(const QString& text) {
    return (text + QLatin1Char('|') + QString::number(platform::kMsgCritical)).toStdString();
}

}  // namespace

TEST_F(UsersWindowTest, OpensWithTheUsersAndTheFirstType) {
    // Inserted as zoe, then bob, so the expected list proves that the window sorts by name. Row 1
    // is then bob, whose type 1 is read from column 2 below.
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI VALUES ('zoe', 'z', 2), ('bob', 'b', 1)"));
    frmUtilizatori form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Utilizatori"));
    EXPECT_EQ(listNames(form), (QStringList{"admin", "bob", "zoe"}));
    const QAbstractItemModel* model = form.grdDataGrid->table()->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Parola"));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(form.cboTip->currentText(), QStringLiteral("0 (Toate)"));
    EXPECT_EQ(form.cboTip->count(), 3);
    EXPECT_EQ(form.txtNume->maxLength(), 10);
}

TEST_F(UsersWindowTest, AddsTrimmedUsersAndRefusesBadOnes) {
    frmUtilizatori form;
    // Both texts are stored without their outer blanks: "  ion " becomes ion and " pa " becomes
    // pa. A successful add empties the two texts but keeps the chosen type, ready for the next
    // user.
    add(form, QStringLiteral("  ion "), QStringLiteral(" pa "), 1);
    EXPECT_TRUE(responder.requests().empty()) << lastMessage();
    EXPECT_EQ(users(), (QStringList{"admin|admin|0", "ion|pa|1"}));
    EXPECT_EQ(listNames(form), (QStringList{"admin", "ion"}));
    EXPECT_TRUE(form.txtNume->text().isEmpty());
    EXPECT_TRUE(form.txtParola->text().isEmpty());
    EXPECT_EQ(form.cboTip->currentIndex(), 1);

    add(form, QStringLiteral("aaa"), QStringLiteral("p"));  // stands at the end until reopened
    EXPECT_EQ(listNames(form), (QStringList{"admin", "ion", "aaa"}));

    const struct {
        QString name, password, message;
    } refused[] = {
        {"   ", "p", "Va rugam introduceti numele !"},
        {"ana", "   ", "Va rugam introduceti parola !"},
        {"ION", "p", "Acest nume de utilizator exista deja ! Adaugarea nu se poate efectua !"},
    };
    // Each refusal starts from a cleared responder, so the message read belongs to this case.
    // Blank counts as missing, and ION is refused because ion is already there: names are compared
    // without regard to case.
    for (const auto& r : refused) {
        responder.clear();
        add(form, r.name, r.password);
        EXPECT_EQ(lastMessage(), critical(r.message)) << r.name.toStdString();
        EXPECT_EQ(lastTitle(), platform::productName());
        EXPECT_EQ(form.txtNume->text(), r.name);  // nothing emptied
    }
    // Still admin, ion and aaa: none of the refused entries was stored.
    EXPECT_EQ(users().size(), 3);
}

TEST_F(UsersWindowTest, DeletesAfterConfirmationButNeverAdmin) {
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI VALUES ('ion', 'p', 1)"));
    frmUtilizatori form;

    // A marker that shows whether the inputs were emptied. Refusing to delete admin leaves it;
    // after the question about ion the field is empty, even though the answer was No.
    form.txtNume->setText(QStringLiteral("x"));
    selectRow(form, QStringLiteral("admin"));
    form.cmdSterge->click();
    EXPECT_EQ(lastMessage(), critical(QStringLiteral("Utilizatorul admin nu se poate sterge !")));
    EXPECT_EQ(form.txtNume->text(), QStringLiteral("x"));

    responder.clear();
    responder.answer(platform::kAnswerNo);
    selectRow(form, QStringLiteral("ion"));
    form.cmdSterge->click();
    EXPECT_EQ(lastMessage(), "Sunteti sigur ca doriti sa stergeti utilizatorul : ion ?|292");
    EXPECT_EQ(lastTitle(), QStringLiteral("Confirmare stergere"));
    EXPECT_EQ(users().size(), 2);
    EXPECT_TRUE(form.txtNume->text().isEmpty());

    // The row is not selected again: after the No, ion is still the current row, and this second
    // click asks about it.
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(users(), QStringList{"admin|admin|0"});
    EXPECT_EQ(listNames(form), QStringList{"admin"});
}

TEST_F(UsersWindowTest, AdminTypeCannotBeEditedOtherCellsCan) {
    frmUtilizatori form;
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QAbstractItemModel* model = table->model();

    // Column 2 is the type. For admin the attempt raises the message and no editor opens.
    table->setCurrentIndex(model->index(0, 2));
    table->edit(model->index(0, 2));
    EXPECT_EQ(openEditor(table), nullptr);
    EXPECT_EQ(lastMessage(),
              critical(QStringLiteral("Nu se poate modifica tipul pentru utilizatorul admin !")));

    // Forgets the refusal above, so that the later check for no requests covers the password edit
    // alone.
    responder.clear();
    table->setCurrentIndex(model->index(0, 1));
    table->edit(model->index(0, 1));
    EXPECT_NE(openEditor(table), nullptr);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("secret"));
    // The editor is still open with the typed text; closing the window must commit it, which the
    // stored "secret" confirms.
    form.close();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(users(), QStringList{"admin|secret|0"});
}

// Passwords show as one mask whatever their length; a password cell's editor starts empty and
// hides what is typed, which becomes the password, while an editor left empty keeps it.
TEST_F(UsersWindowTest, PasswordsShowMaskedAndTypingSetsANewOne) {
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI VALUES ('ion', 'o parola lunga', 1)"));
    frmUtilizatori form;
    form.resize(480, 400);
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QAbstractItemModel* model = table->model();
    // Taken from admin's five-letter password and compared with the fourteen characters of ion's,
    // so equal masks show that the length is not given away.
    const QString mask = model->index(0, 1).data().toString();
    EXPECT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QStringLiteral("admin")));
    EXPECT_EQ(model->index(1, 1).data().toString(), mask);
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmUtilizatori")).isEmpty());

    // Row 0 gets no keystrokes and must keep "admin"; row 1 gets "noua", which must replace the
    // old password.
    const struct {
        int row;
        const char* typed;
    } edits[] = {{0, ""}, {1, "noua"}};
    for (const auto& e : edits) {
        const QModelIndex password = model->index(e.row, 1);
        table->setCurrentIndex(password);
        table->edit(password);
        auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(editor->text().isEmpty());
        QTest::keyClicks(editor, QString::fromLatin1(e.typed));
        // With two rows, 1 - e.row is the other one: 0 goes to 1 and 1 goes to 0. Moving within
        // the same row would not be the row change this step relies on.
        table->setCurrentIndex(model->index(1 - e.row, 0));  // the row is written
    }
    EXPECT_TRUE(responder.requests().empty()) << lastMessage();
    EXPECT_EQ(users(), (QStringList{"admin|admin|0", "ion|noua|1"}));
    EXPECT_EQ(model->index(1, 1).data().toString(), mask);
}

TEST_F(UsersWindowTest, OnlyLowerCaseAdminIsProtected) {
    // No WHERE is needed, as admin is the only user. The protection compares the name exactly, so
    // Admin can have its type edited and can be deleted.
    db.execute(QStringLiteral("UPDATE UTILIZATORI SET NUME = 'Admin'"));
    frmUtilizatori form;
    form.show();
    QTableView* table = form.grdDataGrid->table();
    table->setCurrentIndex(table->model()->index(0, 2));
    table->edit(table->model()->index(0, 2));
    EXPECT_NE(openEditor(table), nullptr);
    EXPECT_TRUE(responder.requests().empty());

    responder.answer(platform::kAnswerYes);
    // Deletes row 0, made current for the edit above, which leaves the table empty.
    form.cmdSterge->click();
    EXPECT_TRUE(users().isEmpty());
}

TEST_F(UsersWindowTest, RenameToATakenNameIsReportedAndUndone) {
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI VALUES ('ion', 'p', 1)"));
    frmUtilizatori form;
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QModelIndex name = table->model()->index(1, 0);
    table->setCurrentIndex(name);
    table->edit(name);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Differs from the stored admin only in case, and still counts as taken.
    QTest::keyClicks(editor, QStringLiteral("ADMIN"));
    // Leaving the row triggers the write, and with it the refusal. The message is of the standard
    // kind, so lastMessage() would not return its text; the kind is checked directly. Afterwards
    // both the table and the grid must show ion again.
    table->setCurrentIndex(table->model()->index(0, 0));

    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(users(), (QStringList{"admin|admin|0", "ion|p|1"}));
    EXPECT_EQ(listNames(form), (QStringList{"admin", "ion"}));
}

TEST_F(UsersWindowTest, IesireClosesTheChildWindow) {
    QMdiArea area;
    auto* form = new frmUtilizatori;
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    // Becomes null by itself if the subwindow is destroyed. With WA_DeleteOnClose the deletion may
    // wait for the event loop, so a window that is hidden but still exists passes as well.
    QPointer<QMdiSubWindow> watched(sub);
    form->cmdIesire->click();
    EXPECT_TRUE(!watched || watched->isHidden());
}
