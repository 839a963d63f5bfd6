#pragma once

#include <QString>
#include <QStringList>

// The rules of the users window, apart from its widgets.
namespace shell {

// The rows the users list shows.
QString usersQuery();

// The texts of the type list, in order; each begins with its type number.
QStringList userTypeTexts();
// The type number a type text begins with.
int userTypeOfText(const QString& text);

// Only the user whose name reads exactly "admin" is protected.
bool isBuiltInUser(const QString& name);

enum class NewUserCheck { Ok, NameEmpty, PasswordEmpty, NameTaken };
// Whether a user can be added with a name and password (both already trimmed). A name taken in
// any letter case is refused.
NewUserCheck checkNewUser(const QString& name, const QString& password);
// The message of a refusal.
QString refusalText(NewUserCheck check);

// The deletion question for a user.
QString deleteQuestion(const QString& name);

extern const QString kAdminNotDeleted;
extern const QString kAdminTypeNotChanged;

}  // namespace shell
