#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "data/DatabaseAccess.h"
#include "shell/ParamSocRules.h"

// The rows the company parameters form edits, read when it loads and written by its save.
namespace shell {

using FieldValues = std::vector<std::pair<QString, platform::Variant>>;

// The identity row Vu_Info (adoInfoSoc), the six dates of vu_PAR (adoExercitiu) and the whole
// vu_PAR row (adoConfigurari) of the company StrConexiune names, each a snapshot of its row.
// A write sends the columns whose value differs from the snapshot, as bound parameters, and
// the snapshot then holds the row as written. Errors go to the caller.
class ParamSocRows {
public:
    void open();   // the three rows, in that order
    void close();  // pending changes are dropped

    const platform::Variant& info(const QString& column) const;
    const platform::Variant& config(const QString& column) const;
    // A date that is Null reads as today's date.
    ExerciseDates dates() const;

    void writeInfo(const FieldValues& values);
    void writeDates(const ExerciseDates& dates);
    void writeConfig(const FieldValues& values);

private:
    data::RecordsetPtr adoInfoSoc;
    data::RecordsetPtr adoExercitiu;
    data::RecordsetPtr adoConfigurari;
};

// The value a box's text stores: Null for an empty box, else the text.
platform::Variant textValue(const QString& text);
// Null for an empty box, else the number the text reads as; other texts raise error 13.
platform::Variant numberValue(const QString& text);

// The lists of the account and class combos: code and "code-title" of the usable accounts,
// by code. A failure is reported and gives null.
data::RecordsetPtr accountList();
data::RecordsetPtr classList();
// The list text of a usable account; a code that is no usable account is reported and gives "".
QString accountListText(const QString& code);

}  // namespace shell
