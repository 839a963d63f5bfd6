#pragma once

#include <QString>

class QWidget;

namespace controls {

// A window that shows rows of a work table which another window computes: it reads them again
// once that window has computed the table anew.
class ShowsTable {
public:
    virtual QString shownTable() const = 0;
    virtual void readAgain() = 0;

protected:
    ~ShowsTable() = default;
};

// Each open window of the main window that holds `from` showing `table` (letter case ignored)
// reads its rows again.
void tableRecomputed(const QWidget& from, const QString& table);

}  // namespace controls
