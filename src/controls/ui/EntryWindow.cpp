/*
 * Small builders for the parts that entry windows have in common, and the rule for their size when
 * restored. The builders return widgets without a parent; placing them in a layout gives them
 * their owner. The size rule works on the MDI frame around the window, not on the window itself.
 */
#include "controls/ui/EntryWindow.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "controls/ui/Named.h"

namespace controls {

namespace {

// In pixels, at 15 twips each: 11400 / 15 = 760 and 6795 / 15 = 453.
constexpr int kRestoredWidth = 760;
constexpr int kLeastHeight = 453;

}  // namespace

QLineEdit* readOnlyBox(const QString& name) {
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);  // shown, never typed in: Tab passes it by
    return box;
}

QLineEdit* balanceBox(const QString& name) {
    QLineEdit* box = readOnlyBox(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // Measured after the bold font is set, since the plain font's width could be too small for the
    // bold digits.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return box;
}

QPushButton* saveButton() {
    // Ctrl+S: every Alt+letter of the caption would take a menu's or a neighbour's key.
    QPushButton* save =
        button(QStringLiteral("cmdSalvare"), QStringLiteral("Salvare"),
               QStringLiteral("Validare informatii introduse si generare formule contabile in "
                              "baza de date (Ctrl+S)"));
    save->setShortcut(kSaveKey);
    return save;
}

QWidget* entryBottomBar(QLabel* account, QLineEdit* debit, QLineEdit* credit,
                        const QList<QPushButton*>& commands) {
    account->setMinimumWidth(account->fontMetrics().averageCharWidth() * 16);
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Cont :")));
    row->addWidget(account);
    row->addWidget(new QLabel(QStringLiteral("Sold D")));
    row->addWidget(debit);
    row->addWidget(new QLabel(QStringLiteral("Sold C")));
    row->addWidget(credit);
    // The stretch takes the spare width and so pushes the commands to the right, in the order of
    // the list.
    row->addStretch();
    for (QPushButton* command : commands) row->addWidget(command);
    return bar;
}

GridColumn entryColumn(const char* field, const char* caption, bool readOnly, const char* mask) {
    GridColumn column{QString::fromLatin1(field), QString::fromLatin1(caption),
                      QString::fromLatin1(mask)};
    column.readOnly = readOnly;
    // The mask is read as a C string and must not be null; an empty one leaves the column's
    // default alignment.
    if (*mask) column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

void keepRestoredEntrySize(QWidget& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (!frame || frame->isMaximized() || frame->isMinimized()) return;
    // A maximised frame shows as not maximised while it follows the client area's new size.
    if (frame->parentWidget() && frame->size() == frame->parentWidget()->size()) return;
    // The width is forced but the height only raised: 900 x 400 becomes 760 x 453, and 900 x 600
    // becomes 760 x 600.
    const QSize size(kRestoredWidth, std::max(frame->height(), kLeastHeight));
    // Resizing the frame brings another resizeEvent and so another call; the comparison ends that
    // round once the size fits.
    if (frame->size() != size) frame->resize(size);
}

}  // namespace controls
