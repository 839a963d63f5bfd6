#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// The statement forms of the designer: adding and deleting a form, and what its tree shows.
namespace statements {

// What the add boxes lack: "Trebuie sa completati numele formularului!" for an empty name,
// "Trebuie sa completati codul!" for an empty code, on a second line when both are empty;
// empty when both are filled.
QString missingFormFields(const QString& code, const QString& name);

// Inserts the form with its code as typed: a whole number goes in as one, any other text as
// text, so the table refuses a code that is not a whole number, lies outside -32768..32767 or
// is used already. Returns the stored code.
int addForm(platform::db::Connection& db, const QString& code, const QString& name);

// Deletes the form, its rows, their account links, the row links whose total is one of its
// rows and the pairs whose first row is one of them, in one transaction. The users' computed
// rows of the form stay.
void deleteForm(platform::db::Connection& db, int code);

// All forms, by code: the rows of the forms grid.
platform::db::Recordset formsList(platform::db::Connection& db);

struct FormNodeData {
    int code = 0;
    QString name;
};

// The forms that have a name, by code.
std::vector<FormNodeData> namedForms(platform::db::Connection& db);

struct RowNodeData {
    int code = 0;
    std::int64_t idRow = 0;
    platform::Variant type;                // TRow
    platform::Variant number, bold, rest;  // NRow, DROW_BOLD, DROW
};

// The rows of every form, by form and place.
std::vector<RowNodeData> treeRows(platform::db::Connection& db);

}  // namespace statements
