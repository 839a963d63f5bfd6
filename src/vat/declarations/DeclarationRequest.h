#pragma once

#include <QDate>
#include <QString>

// What "Listare" and " Export TXT" of declaration 100 are asked for, read once at the window's
// edge.
namespace vat::declarations {

struct CerereDeclaratie {
    QString utilizator;  // data::cheieUtilizator(): whose amounts are read
    int luna = 1;        // month and year of the window's "Luna"
    int an = 2003;
    QString caleBazeDate;  // CaleBazeDate, ending in "/": the export's databases folder
};

// The request for the month of `luna` under the login state.
CerereDeclaratie cerereDeclaratie(const QDate& luna);

}  // namespace vat::declarations
