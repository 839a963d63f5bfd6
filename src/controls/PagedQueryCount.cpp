// Counting the rows of a PagedQueryModel: the first ones at once, the rest once the first
// screen is painted.
#include <QCoreApplication>
#include <QEvent>

#include "controls/PagedQueryModel.h"
#include "platform/db/Recordset.h"

namespace controls {

namespace {

const QEvent::Type kCountRestEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void PagedQueryModel::count() {
    forgetFooters();
    keptSums_.clear();
    counting_ = false;
    if (query_.totals.isEmpty()) {
        platform::db::Params params = query_.params;
        params.emplace_back(pageRows_ + 1);
        rows_ = connection_.scalar(pagedsql::countWithinSql(query_.sql), params).toInt();
        counting_ = rows_ > pageRows_;
        // One count waiting, of low priority: behind the repaint the reset asked for.
        QCoreApplication::removePostedEvents(this, kCountRestEvent);
        if (counting_)
            QCoreApplication::postEvent(this, new QEvent(kCountRestEvent), Qt::LowEventPriority);
        return;
    }
    const platform::db::Recordset totals = connection_.query(query_.totals, query_.totalsParams);
    rows_ = totals.value(0).toInt();
    for (int f = 1; f < totals.fieldCount(); ++f)
        keptSums_.emplace_back(totals.field(f).name, totals.value(f));
}

bool PagedQueryModel::isCounted() const { return !counting_; }

void PagedQueryModel::countRest() {
    if (!counting_) return;
    int all = 0;
    try {
        all = connection_.scalar(pagedsql::countSql(query_.sql), query_.params).toInt();
    } catch (const platform::Error& error) {
        report(error);
        return;
    }
    counting_ = false;
    // Fewer rows than first counted when another program removed some in between.
    if (all > rows_) {
        beginInsertRows(QModelIndex(), rows_, all - 1);
        rows_ = all;
        endInsertRows();
    } else if (all < rows_) {
        beginRemoveRows(QModelIndex(), all, rows_ - 1);
        rows_ = all;
        endRemoveRows();
    }
    emit counted();
}

void PagedQueryModel::customEvent(QEvent* event) {
    if (event->type() == kCountRestEvent) countRest();
}

}  // namespace controls
