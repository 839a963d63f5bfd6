#include "statements/ui/RowsPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"

namespace statements::ui {

namespace {

using controls::named;

QLabel* label(const QString& text) { return new QLabel(text); }

}  // namespace

RowsPanel::RowsPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      lstRows(named(new QTreeWidget, QStringLiteral("lstRows"))),
      cmdUP(named(new QPushButton, QStringLiteral("cmdUP"))),
      cmdDown(named(new QPushButton, QStringLiteral("cmdDown"))),
      frmRows(named(new QGroupBox, QStringLiteral("frmRows"))),
      cboTip(named(new QComboBox, QStringLiteral("cboTip"))),
      txtIndex(named(new QLineEdit, QStringLiteral("txtIndex"))),
      txtDROW_Bold(named(new QPlainTextEdit, QStringLiteral("txtDROW_Bold"))),
      txtDROW(named(new QLineEdit, QStringLiteral("txtDROW"))),
      txtNrRand(named(new QLineEdit, QStringLiteral("txtNrRand"))),
      cboOp(named(new QComboBox, QStringLiteral("cboOp"))),
      txtConstanta(named(new QLineEdit, QStringLiteral("txtConstanta"))),
      cmdSave(controls::button(QStringLiteral("cmdSave"), QStringLiteral("Salvare"))),
      cmdAdaugaRand(controls::button(QStringLiteral("cmdAdaugaRand"), QStringLiteral("Adaugare"))),
      cmdStergeAsocieri(controls::button(QStringLiteral("cmdStergeAsocieri"),
                                         QStringLiteral("Sterge Asocieri Randuri"))),
      tree_(tree) {
    setObjectName(QStringLiteral("pctRows"));
    lstRows->setHeaderLabels({QStringLiteral("Index"), QStringLiteral("Tip"),
                              QStringLiteral("Code"), QStringLiteral("DROW_BOLD"),
                              QStringLiteral("DROW"), QStringLiteral("Nr. Rand"),
                              QStringLiteral("ID_ROW"), QStringLiteral("Nume"),
                              QStringLiteral("ID_Operator"), QStringLiteral("Constanta")});
    lstRows->setRootIsDecorated(false);
    lstRows->setUniformRowHeights(true);
    lstRows->setAllColumnsShowFocus(true);
    for (const int hidden : {2, 3, 4, 6, 8, 9}) lstRows->setColumnHidden(hidden, true);
    lstRows->setColumnWidth(0, 40);
    lstRows->setColumnWidth(1, 70);
    lstRows->setColumnWidth(5, 55);
    lstRows->installEventFilter(this);
    cmdUP->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));

    cboTip->setEditable(true);
    cboTip->addItems({QStringLiteral("D - Detaliu"), QStringLiteral("T - Total")});
    txtIndex->setEnabled(false);
    txtDROW_Bold->setTabChangesFocus(true);
    txtDROW_Bold->setFixedHeight(3 * txtDROW->sizeHint().height());
    cboOp->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")});
    txtConstanta->setAlignment(Qt::AlignRight);

    auto* editor = new QGridLayout(frmRows);
    editor->addWidget(label(QStringLiteral("Tip")), 0, 0);
    editor->addWidget(cboTip, 0, 1);
    editor->addWidget(label(QStringLiteral("Ordine")), 0, 2);
    editor->addWidget(txtIndex, 0, 3);
    editor->addWidget(label(QStringLiteral("Nr. Rand")), 1, 0);
    editor->addWidget(txtNrRand, 1, 1);
    editor->addWidget(label(QStringLiteral("Denumire rand")), 2, 0, 1, 4);
    editor->addWidget(txtDROW_Bold, 3, 0, 1, 4);
    editor->addWidget(txtDROW, 4, 0, 1, 4);
    editor->addWidget(label(QStringLiteral("Operator")), 5, 0);
    editor->addWidget(cboOp, 5, 1);
    editor->addWidget(label(QStringLiteral("Constanta")), 5, 2);
    editor->addWidget(txtConstanta, 5, 3);
    editor->setColumnStretch(1, 1);
    editor->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdaugaRand);
    buttons->addWidget(cmdSave);
    editor->addLayout(buttons, 6, 0, 1, 4);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdUP);
    arrows->addWidget(cmdDown);
    arrows->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(lstRows, 1);
    list->addLayout(arrows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(QStringLiteral("Lista Randuri")));
    layout->addLayout(list, 1);
    layout->addWidget(frmRows);
    layout->addWidget(cmdStergeAsocieri, 0, Qt::AlignLeft);

    auto* checks = new controls::LeaveChecks(*this);
    checks->watch(*txtConstanta, [this] { return txtConstanta_Validate(); });
    connect(lstRows, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lstRows_ItemClick(item); });
    connect(cmdAdaugaRand, &QPushButton::clicked, this, [this] { cmdAdaugaRand_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdUP, &QPushButton::clicked, this, [this] { cmdUP_Click(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdStergeAsocieri, &QPushButton::clicked, this, [this] { cmdStergeAsocieri_Click(); });
}

bool RowsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRows && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        lstRows_KeyDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RowsPanel::loadForm(int code) {
    code_ = code;
    PopulateListView(code);
    lstRows_ItemClick(lstRows->currentItem());
    cmdAdaugaRand_Click();
}

void RowsPanel::PopulateListView(int) {}
void RowsPanel::lstRows_ItemClick(QTreeWidgetItem*) {}
void RowsPanel::lstRows_KeyDown() {}
void RowsPanel::cmdAdaugaRand_Click() {}
void RowsPanel::cmdSave_Click() {}
void RowsPanel::cmdUP_Click() {}
void RowsPanel::cmdDown_Click() {}
void RowsPanel::MoveItem(QTreeWidgetItem*, QTreeWidgetItem*) {}
bool RowsPanel::txtConstanta_Validate() { return true; }
void RowsPanel::cmdStergeAsocieri_Click() {}

}  // namespace statements::ui
