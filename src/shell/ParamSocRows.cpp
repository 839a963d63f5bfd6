/*
 * Loads, reads and writes the database rows behind the company parameters form, and builds the
 * account lists of its combos. open() must run first: the readers and writers go through openRow,
 * which raises error 91 when a row is not there. The three write methods share writeRow, which
 * compares each value with the loaded one before setting it.
 */
#include "shell/ParamSocRows.h"

#include "data/ListFilling.h"
#include "platform/Error.h"

namespace shell {

using platform::Variant;

namespace {

// In SQL, joining with NULL gives NULL, so both parts fall back to empty text: account 401 without
// a title reads "401-".
const QString kListText = QStringLiteral("ifnull(CONT, '') || '-' || ifnull(TITLU, '')");
// An account whose flag is NULL counts as usable.
const QString kUsable = QStringLiteral("ifnull(NeUtilizabil, 0) = 0");

// Edits set but not yet sent are cancelled before the recordset is closed. A null row skips that
// step.
void closeRow(data::RecordsetPtr& row) {
    if (row && row->isOpen()) row->cancelUpdate();
    data::InchideRecordset(row);
}

// An open row, or error 91 when the form has none.
data::Recordset& openRow(const data::RecordsetPtr& row) {
    if (!row)
        throw platform::Error(platform::kErrObjectNotSet,
                              QStringLiteral("Object variable or With block variable not set"));
    return *row;
}

void writeRow(const data::RecordsetPtr& row, const FieldValues& values) {
    data::Recordset& rs = openRow(row);
    // Leaving equal values alone keeps unchanged columns out of the update.
    for (const auto& [column, value] : values)
        if (!(rs.value(column) == value)) rs.setValue(column, value);
    rs.update();
}

}  // namespace

void ParamSocRows::open() {
    adoInfoSoc = data::DeschideRecordset(QStringLiteral("SELECT * FROM Vu_Info"));
    // The column order here is what dates() relies on. vu_PAR is read twice, so dates written
    // through adoExercitiu do not show up in adoConfigurari.
    adoExercitiu = data::DeschideRecordset(
        QStringLiteral("SELECT DATAIN, DATASN, DATAIN1, DATASN1, DATAIC, DATASC FROM vu_PAR"));
    adoConfigurari = data::DeschideRecordset(QStringLiteral("SELECT * FROM vu_PAR"));
}

void ParamSocRows::close() {
    closeRow(adoConfigurari);
    closeRow(adoExercitiu);
    closeRow(adoInfoSoc);
}

// Gives a reference, not a copy; a caller that needs the value after close() must copy it.
const Variant& ParamSocRows::info(const QString& column) const {
    return openRow(adoInfoSoc).value(column);
}

const Variant& ParamSocRows::config(const QString& column) const {
    return openRow(adoConfigurari).value(column);
}

ExerciseDates ParamSocRows::dates() const {
    const data::Recordset& rs = openRow(adoExercitiu);
    ExerciseDates dates;
    for (int i = 0; i < kDateCount; ++i) {
        const Variant& value = rs.value(i);
        dates[static_cast<std::size_t>(i)] = value.isNull() ? QDate::currentDate() : value.toDate();
    }
    return dates;
}

void ParamSocRows::writeInfo(const FieldValues& values) { writeRow(adoInfoSoc, values); }

void ParamSocRows::writeDates(const ExerciseDates& dates) {
    FieldValues values;
    for (int i = 0; i < kDateCount; ++i)
        values.emplace_back(QLatin1String(kDateColumns[static_cast<std::size_t>(i)]),
                            dates[static_cast<std::size_t>(i)]);
    writeRow(adoExercitiu, values);
}

void ParamSocRows::writeConfig(const FieldValues& values) { writeRow(adoConfigurari, values); }

// Only a text of length zero becomes Null; a box holding spaces stores them.
Variant textValue(const QString& text) { return text.isEmpty() ? Variant::null() : Variant(text); }

Variant numberValue(const QString& text) {
    return text.isEmpty() ? Variant::null() : Variant(Variant(text).toDouble());
}

data::RecordsetPtr accountList() {
    return data::LoadDataCombo(QStringLiteral("SELECT CONT, ") + kListText +
                                   QStringLiteral(" AS CONT_TITLU FROM vu_PC WHERE ") + kUsable +
                                   QStringLiteral(" ORDER BY CONT"),
                               QStringLiteral("CONT_TITLU"), QStringLiteral("CONT"));
}

// The classes are the accounts whose code has one character.
data::RecordsetPtr classList() {
    return data::LoadDataCombo(
        QStringLiteral("SELECT CONT, ") + kListText +
            QStringLiteral(" AS CONT_TITLU FROM vu_PC WHERE length(CONT) = 1 "
                           "AND ") +
            kUsable + QStringLiteral(" ORDER BY CONT"),
        QStringLiteral("CONT_TITLU"), QStringLiteral("CONT"));
}

// Has no condition on the code's length, so it serves classes as well as accounts, and builds the
// text with the same expression as the lists.
QString accountListText(const QString& code) {
    return data::GetTextDataCombo(
        QStringLiteral("SELECT ") + kListText +
            QStringLiteral(" AS CONT_TITLU FROM vu_PC WHERE CONT = ? AND ") + kUsable,
        {code});
}

}  // namespace shell
