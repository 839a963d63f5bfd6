/*
 * Searches the descendants of the top-level window around `from`, not that window itself, for
 * readers of the table. Widgets that are no ShowsTable give a null cast and are passed over.
 */
#include "controls/ui/TableReaders.h"

#include <QWidget>

namespace controls {

void tableRecomputed(const QWidget& from, const QString& table) {
    for (QWidget* window : from.window()->findChildren<QWidget*>())
        if (auto* reader = dynamic_cast<ShowsTable*>(window);
            reader && reader->shownTable().compare(table, Qt::CaseInsensitive) == 0)
            reader->readAgain();
}

}  // namespace controls
