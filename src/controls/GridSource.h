#pragma once

#include <QString>
#include <vector>

#include "controls/GridColumn.h"

class QAbstractItemModel;

namespace controls {

// What GridView and extTDBGrid ask of a grid model beyond QAbstractItemModel: its columns and
// a sort by a sort text.
class GridSource {
public:
    virtual const std::vector<GridColumn>& columns() const = 0;
    // Orders the rows by a sort text ("[DATAINR] DESC, [NDI]"); an empty text restores the
    // model's own order.
    virtual void sortRows(const QString& spec) = 0;

protected:
    ~GridSource() = default;
};

// The model's GridSource side; null for any other model.
GridSource* gridSource(QAbstractItemModel* model);
const GridSource* gridSource(const QAbstractItemModel* model);

}  // namespace controls
