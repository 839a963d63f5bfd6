#include "statements/ui/AssociationPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/Named.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/DesignerLinks.h"
#include "statements/StepError.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"

namespace statements::ui {

namespace {

using controls::named;

// A report-style list with the columns, the key and tag of each item held as item data.
QTreeWidget* list(const QString& name, const QStringList& columns, bool several = false) {
    auto* view = named(new QTreeWidget, name);
    view->setHeaderLabels(columns);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each column as wide as its caption and texts, the last one taking the rest.
    view->header()->setMinimumSectionSize(24);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setStretchLastSection(true);
    // Never narrower than its captions beside the scroll bar.
    int captions = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columns.size(); ++c) captions += view->header()->sectionSizeHint(c);
    view->setMinimumWidth(captions);
    return view;
}

QTreeWidgetItem* item(QTreeWidget* view, const QStringList& texts, const QString& key,
                      const QString& tag = QString()) {
    auto* added = new QTreeWidgetItem(view, texts);
    added->setData(0, kNodeKeyRole, key);
    added->setData(0, kNodeTagRole, tag);
    return added;
}

QTreeWidgetItem* rowItem(QTreeWidget* view, const RowItem& row, bool withOp) {
    QStringList texts{row.number, row.type};
    if (withOp) texts << row.op;
    return item(view, texts, rowKey(row.idRow), QString::number(row.idRow));
}

QComboBox* combo(const QString& name, const QStringList& items) {
    auto* box = named(new QComboBox, name);
    box->setEditable(true);
    box->addItems(items);
    return box;
}

QLabel* panelLabel(const QString& text, QWidget* buddy) {
    auto* shown = new QLabel(text);
    shown->setBuddy(buddy);
    return shown;
}

QTreeWidgetItem* selected(const QTreeWidget* view) {
    const QList<QTreeWidgetItem*> items = view->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

// The middle column, as wide as its widgets need: the sign and kind boxes above the buttons.
QWidget* middle(std::initializer_list<QWidget*> widgets) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    // The buttons may narrow down to the boxes above them when the lists need the room.
    for (QWidget* w : widgets) {
        if (qobject_cast<QPushButton*>(w)) w->setMinimumWidth(1);
        layout->addWidget(w);
    }
    layout->addStretch();
    return column;
}

// The caption, then the left list, the middle column and the right list; `below` under the
// right list when given.
QWidget* subPanel(const QString& name, const QString& caption, QTreeWidget* left, QWidget* column,
                  QTreeWidget* right, QWidget* below = nullptr) {
    auto* panel = named(new QWidget, name);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    auto* title = new QLabel(caption);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 3);
    layout->addWidget(left, 1, 0);
    layout->addWidget(column, 1, 1);
    layout->addWidget(right, 1, 2);
    if (below) layout->addWidget(below, 2, 2);
    layout->setRowStretch(1, 1);
    return panel;
}

}  // namespace

AssociationPanel::AssociationPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      lstConturiNeasoc(list(QStringLiteral("lstConturiNeasoc"), {QStringLiteral("Cont")}, true)),
      cboContOperator(
          combo(QStringLiteral("cboContOperator"), {QStringLiteral("+"), QStringLiteral("-")})),
      cboContTip(combo(QStringLiteral("cboContTip"),
                       {QStringLiteral("C - Credit"), QStringLiteral("D - Debit"),
                        QStringLiteral("T - Toate")})),
      cmdContDreapta(controls::button(QStringLiteral("cmdContDreapta"), QStringLiteral(">"),
                                      QStringLiteral("Asociaza cont"))),
      cmdContStanga(controls::button(QStringLiteral("cmdContStanga"), QStringLiteral("<"),
                                     QStringLiteral("De asociaza cont"))),
      lstConturiAsoc(list(QStringLiteral("lstConturiAsoc"),
                          {QStringLiteral("Cont"), QStringLiteral("Op"), QStringLiteral("Tip")})),
      lstRanduriNeasoc(list(QStringLiteral("lstRanduriNeasoc"),
                            {QStringLiteral("Nr. Rand"), QStringLiteral("Tip Rand")})),
      cboOperator(combo(QStringLiteral("cboOperator"), {QStringLiteral("+"), QStringLiteral("-")})),
      cmdDreapta(controls::button(QStringLiteral("cmdDreapta"), QStringLiteral(">"))),
      cmdStanga(controls::button(QStringLiteral("cmdStanga"), QStringLiteral("<"))),
      cmdStergeAsoc(
          controls::button(QStringLiteral("cmdStergeAsoc"), QStringLiteral("Sterge Asocieri "))),
      lstAsoc(list(QStringLiteral("lstAsoc"),
                   {QStringLiteral("Nr. Rand"), QStringLiteral("Tip Rand"), QStringLiteral("Op")})),
      tree_(tree) {
    setObjectName(QStringLiteral("pctASOC"));
    layOut();
    connectHandlers();
}

void AssociationPanel::layOut() {
    pctConturi =
        subPanel(QStringLiteral("pctConturi"), QStringLiteral("Asocieri Conturi"), lstConturiNeasoc,
                 middle({panelLabel(QStringLiteral("Operator"), cboContOperator), cboContOperator,
                         panelLabel(QStringLiteral("Tip"), cboContTip), cboContTip, cmdContDreapta,
                         cmdContStanga}),
                 lstConturiAsoc);
    pctAsocRanduri = subPanel(QStringLiteral("pctAsocRanduri"), QStringLiteral("Asocieri Randuri"),
                              lstRanduriNeasoc,
                              middle({panelLabel(QStringLiteral("Operator"), cboOperator),
                                      cboOperator, cmdDreapta, cmdStanga}),
                              lstAsoc, cmdStergeAsoc);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(2, 4, 2, 4);
    views_ = new QStackedLayout;
    views_->addWidget(pctConturi);
    views_->addWidget(pctAsocRanduri);
    frame->addLayout(views_);
}

void AssociationPanel::connectHandlers() {
    connect(cmdContDreapta, &QPushButton::clicked, this, [this] { cmdContDreapta_Click(); });
    connect(cmdContStanga, &QPushButton::clicked, this, [this] { cmdContStanga_Click(); });
    connect(cmdDreapta, &QPushButton::clicked, this, [this] { cmdDreapta_Click(); });
    connect(cmdStanga, &QPushButton::clicked, this, [this] { cmdStanga_Click(); });
    connect(cmdStergeAsoc, &QPushButton::clicked, this, [this] { cmdStergeAsoc_Click(); });
    connect(lstConturiNeasoc, &QTreeWidget::itemDoubleClicked, this,
            [this] { cmdContDreapta_Click(); });
    connect(lstConturiAsoc, &QTreeWidget::itemDoubleClicked, this,
            [this] { cmdContStanga_Click(); });
    connect(lstRanduriNeasoc, &QTreeWidget::itemDoubleClicked, this,
            [this] { cmdDreapta_Click(); });
    connect(lstAsoc, &QTreeWidget::itemDoubleClicked, this, [this] { cmdStanga_Click(); });
}

void AssociationPanel::loadRow(std::int64_t idRow, int code, bool total) {
    if (total)
        PopulateLstRowAsoc(idRow, code);
    else
        PopulatelstConturi(idRow);
    views_->setCurrentWidget(total ? pctAsocRanduri : pctConturi);
}

bool AssociationPanel::selectedRow(std::int64_t& idRow, int& code) const {
    const QTreeWidgetItem* node = tree_->currentItem();
    const QString key = nodeKey(node);
    if (!key.startsWith(QLatin1Char('K')) || !node->parent()) return false;
    idRow = keyNumber(key);
    code = static_cast<int>(keyNumber(nodeKey(node->parent())));
    return true;
}

// Each list is filled on its own: a failure reports and goes on with the other.
void AssociationPanel::PopulatelstConturi(std::int64_t idRow) {
    const QString procedure = QStringLiteral("PopulatelstConturi");
    platform::db::Connection db;
    try {
        db = designerConnection();
    } catch (const platform::Error& e) {
        reportDesignerError(e, procedure);
        return;
    }
    try {
        const std::vector<AccountItem> linked = linkedAccounts(db, idRow);
        lstConturiAsoc->clear();
        for (const AccountItem& a : linked)
            item(lstConturiAsoc, {a.cont, a.op, a.kind}, QLatin1Char('K') + a.cont);
    } catch (const platform::Error& e) {
        reportDesignerError(e, procedure);
    }
    try {
        const QStringList unlinked = unlinkedAccounts(db, idRow);
        lstConturiNeasoc->clear();
        for (const QString& cont : unlinked)
            item(lstConturiNeasoc, {cont}, QLatin1Char('K') + cont);
    } catch (const platform::Error& e) {
        reportDesignerError(e, procedure);
    }
}

// Both lists read before either changes, so that a failure leaves them as they were.
void AssociationPanel::PopulateLstRowAsoc(std::int64_t idRow, int code) {
    try {
        platform::db::Connection db = designerConnection();
        const std::vector<RowItem> unlinked = unlinkedRows(db, idRow, code);
        const std::vector<RowItem> linked = linkedRows(db, idRow);
        lstRanduriNeasoc->clear();
        for (const RowItem& r : unlinked) rowItem(lstRanduriNeasoc, r, false);
        lstAsoc->clear();
        for (const RowItem& r : linked) rowItem(lstAsoc, r, true);
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("PopulateLstRowAsoc"));
    }
}

void AssociationPanel::cmdContDreapta_Click() {
    QList<QTreeWidgetItem*> chosen;
    QStringList accounts;
    for (int i = 0; i < lstConturiNeasoc->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* it = lstConturiNeasoc->topLevelItem(i); it->isSelected()) {
            chosen << it;
            accounts << it->text(0);
        }
    std::int64_t idRow = 0;
    int code = 0;
    if (chosen.isEmpty() || !selectedRow(idRow, code)) return;
    const QString kind = storedKind(cboContTip->currentText());
    try {
        platform::db::Connection db = designerConnection();
        linkAccounts(db, idRow, code, accounts,
                     cboContOperator->currentText() == QLatin1String("+"), kind);
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdContDreapta_Click"));
        return;
    }
    for (QTreeWidgetItem* it : chosen) {
        item(lstConturiAsoc, {it->text(0), cboContOperator->currentText(), shownKind(kind)},
             nodeKey(it));
        delete it;
    }
}

void AssociationPanel::cmdContStanga_Click() {
    QTreeWidgetItem* chosen = selected(lstConturiAsoc);
    std::int64_t idRow = 0;
    int code = 0;
    if (!chosen || !selectedRow(idRow, code)) return;
    try {
        platform::db::Connection db = designerConnection();
        unlinkAccount(db, idRow, code, chosen->text(0));
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdContStanga_Click"));
        return;
    }
    item(lstConturiNeasoc, {chosen->text(0)}, nodeKey(chosen));
    delete chosen;
}

void AssociationPanel::cmdDreapta_Click() {
    const QString op = cboOperator->currentText();
    if (op.isEmpty()) {
        platform::Dialogs::instance().standardMessage(
            QStringLiteral("Trebuie sa precizati operatorul!"), platform::kMsgExclamation,
            QStringLiteral("Atentie..."));
        return;
    }
    QTreeWidgetItem* chosen = selected(lstRanduriNeasoc);
    std::int64_t total = 0;
    int code = 0;
    if (!chosen || !selectedRow(total, code)) return;
    try {
        platform::db::Connection db = designerConnection();
        linkRow(db, total, nodeTag(chosen).toLongLong(), op == QLatin1String("+"));
    } catch (const platform::Error& e) {
        if (!controls::AfiseazaRefuzProgram(e))
            reportDesignerError(e, QStringLiteral("cmdDreapta_Click"));
        return;
    }
    item(lstAsoc, {chosen->text(0), chosen->text(1), op}, nodeKey(chosen), nodeTag(chosen));
    delete chosen;
}

void AssociationPanel::cmdStanga_Click() {
    QTreeWidgetItem* chosen = selected(lstAsoc);
    std::int64_t total = 0;
    int code = 0;
    if (!chosen || !selectedRow(total, code)) return;
    try {
        platform::db::Connection db = designerConnection();
        unlinkRow(db, total, nodeTag(chosen).toLongLong());
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdStanga_Click"));
        return;
    }
    item(lstRanduriNeasoc, {chosen->text(0), chosen->text(1)}, nodeKey(chosen), nodeTag(chosen));
    delete chosen;
}

// No question asked; the panel is filled again from the table.
void AssociationPanel::cmdStergeAsoc_Click() {
    std::int64_t total = 0;
    int code = 0;
    if (!selectedRow(total, code)) return;
    try {
        platform::db::Connection db = designerConnection();
        clearRowLinks(db, total);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("cmdStergeAsoc_Click"),
                                          platform::ObjectKind::Form, kDesignerForm, stepLine(e)));
        return;
    }
    loadRow(total, code, true);
}

}  // namespace statements::ui
