#include "controls/ui/EntryWindow.h"

#include <QFont>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/WriteThroughModel.h"
#include "controls/ui/Named.h"

namespace controls {

QLineEdit* readOnlyBox(const QString& name) {
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    return box;
}

QLineEdit* balanceBox(const QString& name) {
    QLineEdit* box = readOnlyBox(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return box;
}

void stackEntryWindow(QWidget& window, QWidget* header, QWidget* grid, QWidget* bottom) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(header);
    layout->addWidget(grid, 1);
    layout->addWidget(bottom);
}

GridColumn entryColumn(const char* field, const char* caption, bool readOnly, const char* mask) {
    GridColumn column{QString::fromLatin1(field), QString::fromLatin1(caption),
                      QString::fromLatin1(mask)};
    column.readOnly = readOnly;
    if (*mask) column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

void releaseEntryGrid(WriteThroughModel& model) {
    model.revertRow();
    model.setHooks({});
    model.setErrorHandler(nullptr);
}

}  // namespace controls
