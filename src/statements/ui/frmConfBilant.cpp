/*
 * Shows a tree of forms and rows beside a stack of panels and keeps the stack in step with the
 * tree. The database is read into the tree once; after that a change of current node passes its
 * key to PutPictureBox, where the first letter picks the panel and the number tells it what to
 * load. A form's panel holds a second stack, switched by three radio buttons. The panels all
 * receive the tree's pointer, and the two columns are placed by hand at each resize, since no
 * layout holds them.
 */
#include "statements/ui/frmConfBilant.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/ColumnWidthFile.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "platform/db/Connection.h"
#include "statements/DesignerForms.h"
#include "statements/ui/AssociationPanel.h"
#include "statements/ui/DesignerLayout.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/FormsPanel.h"
#include "statements/ui/PairsPanel.h"
#include "statements/ui/PrintPanel.h"
#include "statements/ui/RowsPanel.h"

namespace statements::ui {

using controls::kTwipsPerPixel;
using controls::named;

// The tree must be built first because the panels are given its pointer; the order of declaration
// in the class decides this, not the order of this list.
frmConfBilant::frmConfBilant(QWidget* parent)
    : QWidget(parent),
      treeFormulare(named(new QTreeWidget(this), QStringLiteral("treeFormulare"))),
      panels(named(new QStackedWidget(this), QStringLiteral("panels"))),
      pctFormulare(new FormsPanel(treeFormulare, this)),
      pctFormular(named(new QWidget, QStringLiteral("pctFormular"))),
      frmAntet(named(new QGroupBox(QStringLiteral("Configurare Randuri / Tiparire")),
                     QStringLiteral("frmAntet"))),
      optADD(named(new QRadioButton(QStringLiteral("Adaugare / Modificare")),
                   QStringLiteral("optADD"))),
      optPerechi(named(new QRadioButton(QStringLiteral("Perechi ")), QStringLiteral("optPerechi"))),
      optTiparire(
          named(new QRadioButton(QStringLiteral("Tiparire")), QStringLiteral("optTiparire"))),
      optionPanels(named(new QStackedWidget, QStringLiteral("optionPanels"))),
      pctRows(new RowsPanel(treeFormulare, this)),
      pctRanduriPerechi(new PairsPanel(treeFormulare, this)),
      pctTiparire(new PrintPanel(treeFormulare, this)),
      pctASOC(new AssociationPanel(treeFormulare, this)) {
    setObjectName(QStringLiteral("frmConfBilant"));
    setWindowTitle(QStringLiteral("Configurare Formulare"));
    treeFormulare->setHeaderHidden(true);

    auto* options = new QHBoxLayout(frmAntet);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : {optADD, optPerechi, optTiparire}) {
        options->addWidget(option);
        group->addButton(option);
        // A change of option emits the signal twice, for the button losing the check and for the
        // one gaining it; the page is switched on the second kind alone.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showOption();
        });
    }
    for (QWidget* panel : std::initializer_list<QWidget*>{pctRows, pctRanduriPerechi, pctTiparire})
        optionPanels->addWidget(panel);
    auto* form = new QVBoxLayout(pctFormular);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(frmAntet);
    form->addWidget(optionPanels, 1);
    // Checked after the pages are stacked, because the signal runs showOption at once and pctRows
    // must already be in optionPanels.
    optADD->setChecked(true);

    for (QWidget* panel : std::initializer_list<QWidget*>{pctFormulare, pctFormular, pctASOC})
        panels->addWidget(panel);
    setMinimumWidth(kLayoutMinimumTwips / kTwipsPerPixel);

    PopulateTree();
    panels->setCurrentWidget(pctFormulare);
    // Connected after the tree is filled and its root made current, so filling it doesn't call
    // PutPictureBox; that is why the root's panel is set directly above.
    connect(treeFormulare, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node) PutPictureBox(nodeKey(node));
    });
    controls::openMaximised(this);
}

// Nodes added before a failure stay.
void frmConfBilant::PopulateTree() {
    // Added before the connection is opened, so a failed read still leaves a root to expand and
    // select below.
    QTreeWidgetItem* root = addRootNode(treeFormulare);
    try {
        platform::db::Connection db = designerConnection();
        for (const FormNodeData& form : namedForms(db))
            addFormNode(treeFormulare, form.code, form.name);
        for (const RowNodeData& row : treeRows(db))
            addRowNode(treeFormulare, row.code, row.idRow, row.type,
                       rowText(row.number, row.bold, row.rest));
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("PopulateTree"));
    }
    root->setExpanded(true);
    treeFormulare->setCurrentItem(root);
}

void frmConfBilant::PutPictureBox(const QString& key) {
    // Only the last key is remembered: going from a form to one of its rows and back loads the
    // form again, while a repeat of the same key loads nothing.
    if (key == lastNodeKey_) return;
    lastNodeKey_ = key;
    QTreeWidgetItem* node = treeFormulare->currentItem();
    // The bare "F" of the root has to be tested before the prefix, which it would also match and
    // so be taken for a form.
    if (key == QLatin1String("F")) {
        panels->setCurrentWidget(pctFormulare);
    } else if (key.startsWith(QLatin1Char('F'))) {
        const int code = static_cast<int>(keyNumber(key));
        panels->setCurrentWidget(pctFormular);
        optADD->setChecked(true);
        // setChecked emits nothing when optADD is already checked, so the page is also set
        // directly.
        showOption();
        // Both panels are filled although one is hidden, because showOption merely switches pages
        // and loads nothing.
        pctRows->loadForm(code);
        pctRanduriPerechi->loadForm(code);
    } else if (key.startsWith(QLatin1Char('K'))) {
        panels->setCurrentWidget(pctASOC);
        // The form's code comes from the parent node's key, so `key` must belong to the tree's
        // current item.
        pctASOC->loadRow(keyNumber(key), static_cast<int>(keyNumber(nodeKey(node->parent()))),
                         nodeTag(node).startsWith(QLatin1Char('T')));
    }
}

void frmConfBilant::showOption() {
    if (optADD->isChecked())
        optionPanels->setCurrentWidget(pctRows);
    else if (optPerechi->isChecked())
        optionPanels->setCurrentWidget(pctRanduriPerechi);
    else
        optionPanels->setCurrentWidget(pctTiparire);
}

// The tree takes the width the panels leave, both the whole height; below the rule's minimum
// nothing moves.
void frmConfBilant::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const std::optional<int> tree = treeWidthTwips(width() * kTwipsPerPixel);
    if (!tree) return;
    // Rounded up to whole pixels: at 15 twips a pixel, 3,001 twips make (3,001 + 14) / 15 = 201
    // pixels. The panels then take the exact remainder, leaving no gap.
    const int treeWidth = (*tree + kTwipsPerPixel - 1) / kTwipsPerPixel;
    treeFormulare->setGeometry(0, 0, treeWidth, height());
    panels->setGeometry(treeWidth, 0, width() - treeWidth, height());
}

}  // namespace statements::ui
