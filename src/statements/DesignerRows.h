#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// The rows of a statement form as the forms designer edits them: their list, a row's insert and
// update, the exchange of two rows' places, a deletion that closes the gap, and the
// clearing of the form's row links.
namespace statements {

// A row of VU_FROW as the designer lists it.
struct DesignerRow {
    std::int64_t idRow = 0;
    platform::Variant code, trow, nrow, drowBold, drow, idOperator, constanta;
};

// The rows of form `code` by NRow_INT.
std::vector<DesignerRow> designerRows(platform::db::Connection& db, int code);

// The operator box's index of "/" (ID_Operator 3).
inline constexpr int kOperatorDivide = 3;

// A row's editor as typed.
struct RowEditorTexts {
    QString type;  // the type box: its first character is stored
    QString number;
    QString drowBold, drow;
    int op = -1;  // the operator's index, -1 for none
    QString constant;
};

// The values a row is written with: the type's first character, the number and the constant
// read as numbers (Null when empty), the operator (Null for none). A number or constant that is
// no number raises error 13, so that nothing is written.
struct RowFields {
    platform::Variant trow, nrow, drowBold, drow, idOperator, constanta;
};
RowFields rowFields(const RowEditorTexts& entry);

// The refusal of a row's operator and constant as typed: "/" by a constant of 0; empty when they
// pass.
QString rowConstantRefusal(const RowEditorTexts& entry);

// "DROW_BOLD DROW", each without trailing blanks.
QString rowName(const QString& drowBold, const QString& drow);

// Inserts the row at `position` of form `code`; its ID_Row.
std::int64_t insertRow(platform::db::Connection& db, int code, int position, const RowFields& row);
// Rewrites the row's type, names, number, operator and constant; false when it is gone.
bool updateRow(platform::db::Connection& db, std::int64_t idRow, const RowFields& row);

// Each in one transaction on the places as stored, the form's rows placed 1 to n in their
// stored order.
// Two rows exchange their places; false, changing nothing, when either is gone.
bool placeRows(platform::db::Connection& db, std::int64_t firstId, std::int64_t secondId);
// Deletes the row with its account links, the row links that name it (the form's derived
// records written again) and its pairs, whose rows lose GetValoarePozitiva; false, changing
// nothing, when the row is gone.
bool deleteRow(platform::db::Connection& db, std::int64_t idRow);

// Deletes every row link, direct or derived, whose parent row belongs to form `code`.
void deleteFormRowLinks(platform::db::Connection& db, int code);

}  // namespace statements
