/*
 * Reaches a model's GridSource side by a run-time cast between unrelated bases; null gives null.
 */
#include "controls/GridSource.h"

#include <QAbstractItemModel>

namespace controls {

GridSource* gridSource(QAbstractItemModel* model) { return dynamic_cast<GridSource*>(model); }

const GridSource* gridSource(const QAbstractItemModel* model) {
    return dynamic_cast<const GridSource*>(model);
}

}  // namespace controls
