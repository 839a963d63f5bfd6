/*
 * Supplies the query, texts and checks behind the users window. Nothing here shows a message or
 * changes a user: checkNewUser gives a code, refusalText turns it into words, and acting on them
 * is left to the caller.
 */
#include "shell/UsersLogic.h"

#include "data/Lookups.h"

namespace shell {

const QString kAdminNotDeleted = QStringLiteral("Utilizatorul admin nu se poate sterge !");
const QString kAdminTypeNotChanged =
    QStringLiteral("Nu se poate modifica tipul pentru utilizatorul admin !");

QString usersQuery() { return QStringLiteral("select * from utilizatori order by nume"); }

QStringList userTypeTexts() {
    return {QStringLiteral("0 (Toate)"), QStringLiteral("1 (Culegeri + raportari)"),
            QStringLiteral("2 (Raportari)")};
}

// Takes what stands before the first space: "1 (Culegeri + raportari)" gives "1", then 1. A text
// without a leading number gives 0, the same as "0 (Toate)".
int userTypeOfText(const QString& text) { return text.section(QLatin1Char(' '), 0, 0).toInt(); }

bool isBuiltInUser(const QString& name) { return name == QLatin1String("admin"); }

NewUserCheck checkNewUser(const QString& name, const QString& password) {
    // The first failure decides, so two empty fields report the name; the lookup runs only when
    // both are filled.
    if (name.isEmpty()) return NewUserCheck::NameEmpty;
    if (password.isEmpty()) return NewUserCheck::PasswordEmpty;
    if (data::Exista(name, QStringLiteral("UTILIZATOR"))) return NewUserCheck::NameTaken;
    return NewUserCheck::Ok;
}

QString refusalText(NewUserCheck check) {
    switch (check) {
        case NewUserCheck::NameEmpty:
            return QStringLiteral("Va rugam introduceti numele !");
        case NewUserCheck::PasswordEmpty:
            return QStringLiteral("Va rugam introduceti parola !");
        case NewUserCheck::NameTaken:
            return QStringLiteral(
                "Acest nume de utilizator exista deja ! Adaugarea nu se poate efectua !");
        // Nothing to refuse, so the result is a null string.
        case NewUserCheck::Ok:
            break;
    }
    return QString();
}

QString deleteQuestion(const QString& name) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti utilizatorul : ") + name +
           QStringLiteral(" ?");
}

}  // namespace shell
