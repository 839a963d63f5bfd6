#pragma once

#include <QString>
#include <functional>

#include "controls/WriteThroughModel.h"
#include "platform/Error.h"

class QLineEdit;

namespace controls {
class GridView;
}

namespace bank {

// The payment and receipt columns of an entry grid over the user's lines (PLATA, INCASARE), as
// the bank and cash windows type them: a new line starts with both at 0; an amount is typed only
// on a numbered line, and typing one side sets the other to 0; an amount must be a number and is
// kept rounded to two decimals (controls::keepAmount); the totals follow each amount; a line
// takes the header's document number into an empty "Document Operatie" and the user's name
// before it is stored.
struct ColoaneSume {
    controls::WriteThroughModel* model;
    controls::GridView* grid;
    int plata;  // the columns' indexes
    int incasare;
    QString campUtilizator;             // the user name's field
    std::function<QString()> document;  // the header's document number
    QString utilizator;
    QLineEdit* soldDebitor;   // "Sold D"
    QLineEdit* soldCreditor;  // "Sold C"
    QString procTotaluri;     // the totals' name in an error report
    std::function<void(const platform::Error&, const QString& procedure)> eroare;
};

// Sets those rules into `hooks`; the others are the window's.
void reguliSume(controls::WriteThroughModel::Hooks& hooks, const ColoaneSume& coloane);

// The footers and the balance from the lines as the grid holds them.
void totaluri(const ColoaneSume& coloane);

}  // namespace bank
