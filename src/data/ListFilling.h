#pragma once

#include <QString>
#include <QStringList>

#include "data/DatabaseAccess.h"

// The rows of the pick lists that forms fill by a combo's control name, and of the
// data-bound combos. The widget side (QComboBox::addItems, controls::bindDataCombo) shows them.
namespace data {

// The items to append to the combo of that control name (compared exactly), in the order of
// its statement: a code, "-" and a title for most lists. The partner-type filter chooses the
// partner names of cboTertLa and cboTertDeLa: "C", "F", "D", "R", "P" (that type and 'M'),
// "" (all) or a list of quoted letters such as "'M','C'". An empty result gives the one item
// "0_Nu exista inregistrari !". An unknown control name shows
// "EROARE ! EROARE ! EROARE !   .....   " + the name and gives no items; a database error or a
// Null item is reported, and the items read before it are given.
QStringList FillComboBox(const QString& controlName, const QString& partnerTypeFilter = QString());

// The rows of a data-bound combo: the statement's rows, which must hold the list field and the
// bound column. A failure shows "<n> - <description>" titled "LoadDataCombo" and gives null.
RecordsetPtr LoadDataCombo(const QString& recordSource, const QString& listField,
                           const QString& boundColumn, const Params& params = {});

// The usable cost centres a line may take (COD, TITLU), or with `trezorerie` the usable treasury
// codes (TIP "T"), which are no cost centres of a line.
QString listaCentreCost(bool trezorerie = false);

}  // namespace data
