#include "statements/ui/PairsPanel.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/Named.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/DesignerPairs.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"

namespace statements::ui {

namespace {

using controls::named;

const QString kNewKey = QStringLiteral("KN");
enum PairsColumn { Rand1, Rand2, IdRand1, IdRand2 };

// The error of a second item with the key of the unsaved pair.
constexpr long kErrKeyNotUnique = 35602;

QComboBox* pairCombo(const QString& name) {
    auto* combo = named(new QComboBox, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

bool isNew(const QTreeWidgetItem* item) { return nodeKey(item) == kNewKey; }

RowPair pairOf(const QTreeWidgetItem* item) {
    return {nodeTag(item).toLongLong(), item->text(Rand1), item->text(Rand2),
            item->text(IdRand1).toLongLong(), item->text(IdRand2).toLongLong()};
}

void showPair(QTreeWidgetItem* item, const RowPair& pair) {
    item->setData(0, kNodeKeyRole, QStringLiteral("K%1").arg(pair.id));
    item->setData(0, kNodeTagRole, QString::number(pair.id));
    item->setText(Rand1, pair.first);
    item->setText(Rand2, pair.second);
    item->setText(IdRand1, QString::number(pair.idFirst));
    item->setText(IdRand2, QString::number(pair.idSecond));
}

// The ID_Row of the combo's selected item: the current item while the box shows its text.
std::optional<std::int64_t> selectedRow(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (index < 0 || combo->itemText(index) != combo->currentText()) return std::nullopt;
    return combo->itemData(index).toLongLong();
}

}  // namespace

PairsPanel::PairsPanel(QTreeWidget*, QWidget* parent)
    : QWidget(parent),
      lstPerechi(named(new QTreeWidget, QStringLiteral("lstPerechi"))),
      cboRandUnu(pairCombo(QStringLiteral("cboRandUnu"))),
      cboRandDoi(pairCombo(QStringLiteral("cboRandDoi"))),
      cmdAddPereche(controls::button(QStringLiteral("cmdAddPereche"), QStringLiteral("Adaugare"))),
      cmdSavePereche(controls::button(QStringLiteral("cmdSavePereche"), QStringLiteral("Salvare"))),
      cmdStergePereche(
          controls::button(QStringLiteral("cmdStergePereche"), QStringLiteral("Stergere"))) {
    setObjectName(QStringLiteral("pctRanduriPerechi"));
    lstPerechi->setRootIsDecorated(false);
    lstPerechi->setHeaderLabels({QStringLiteral("Rand 1"), QStringLiteral("Rand 2"),
                                 QStringLiteral("ID_Rand1"), QStringLiteral("ID_Rand2")});
    lstPerechi->setColumnHidden(IdRand1, true);
    lstPerechi->setColumnHidden(IdRand2, true);
    lstPerechi->header()->setSectionResizeMode(QHeaderView::Stretch);

    auto* frame = new QGroupBox;
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("Rand 1")), 0, 0);
    rows->addWidget(cboRandUnu, 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("Rand 2")), 1, 0);
    rows->addWidget(cboRandDoi, 1, 1);
    rows->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddPereche);
    buttons->addWidget(cmdSavePereche);
    buttons->addWidget(cmdStergePereche);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(rows);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstPerechi, 1);
    layout->addWidget(frame);

    for (QObject* watched : {static_cast<QObject*>(lstPerechi), static_cast<QObject*>(cboRandUnu),
                             static_cast<QObject*>(cboRandDoi)})
        watched->installEventFilter(this);
    connect(lstPerechi, &QTreeWidget::itemSelectionChanged, this,
            &PairsPanel::lstPerechi_ItemClick);
    connect(cmdAddPereche, &QPushButton::clicked, this, &PairsPanel::cmdAddPereche_Click);
    connect(cmdSavePereche, &QPushButton::clicked, this, &PairsPanel::cmdSavePereche_Click);
    connect(cmdStergePereche, &QPushButton::clicked, this, &PairsPanel::cmdStergePereche_Click);
}

void PairsPanel::loadForm(int code) {
    code_ = code;
    PopulatePerechi();
    lstPerechi_ItemClick();
}

bool PairsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstPerechi && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        lstPerechi_KeyDown();
        return true;
    }
    if (event->type() == QEvent::FocusOut && (watched == cboRandUnu || watched == cboRandDoi)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            auto* combo = static_cast<QComboBox*>(watched);
            PutValueInCombo(combo, combo->currentText(), true);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PairsPanel::PopulatePerechi() {
    const QSignalBlocker blocker(lstPerechi);
    lstPerechi->clear();
    cboRandDoi->clear();
    cboRandUnu->clear();
    try {
        platform::db::Connection db = designerConnection();
        for (const RowPair& pair : formPairs(db, code_))
            showPair(new QTreeWidgetItem(lstPerechi), pair);
        for (const PairableRow& row : pairableRows(db, code_))
            for (QComboBox* combo : {cboRandDoi, cboRandUnu})
                combo->addItem(row.number, QVariant::fromValue<qlonglong>(row.idRow));
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("PopulatePerechi"));
    }
    // Nothing chosen yet: a filled box would otherwise show its first item as chosen.
    cboRandDoi->setCurrentIndex(-1);
    cboRandUnu->setCurrentIndex(-1);
    if (QTreeWidgetItem* first = lstPerechi->topLevelItem(0)) lstPerechi->setCurrentItem(first);
}

QTreeWidgetItem* PairsPanel::selectedPair() const {
    const QList<QTreeWidgetItem*> selected = lstPerechi->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void PairsPanel::lstPerechi_ItemClick() {
    const QTreeWidgetItem* item = selectedPair();
    if (!item) return;
    if (isNew(item)) {
        cboRandUnu->setEditText(QString());
        cboRandDoi->setEditText(QString());
        return;
    }
    PutValueInCombo(cboRandUnu, item->text(Rand1), false);
    PutValueInCombo(cboRandDoi, item->text(Rand2), false);
}

void PairsPanel::PutValueInCombo(QComboBox* combo, const QString& text, bool showMessage) {
    if (combo->count() == 0) return;
    const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (showMessage)
        controls::AfiseazaMesaj(text + QStringLiteral(" nu este in lista!"));
}

void PairsPanel::cmdAddPereche_Click() {
    for (int i = 0; i < lstPerechi->topLevelItemCount(); ++i)
        if (isNew(lstPerechi->topLevelItem(i))) {
            reportDesignerError(platform::Error(kErrKeyNotUnique,
                                                QStringLiteral("Key is not unique in collection")),
                                QStringLiteral("cmdAddPereche_Click"), 20);
            return;
        }
    auto* item = new QTreeWidgetItem(lstPerechi, {QStringLiteral("Pereche NOUA")});
    item->setData(0, kNodeKeyRole, kNewKey);
    lstPerechi->setCurrentItem(item);
    cboRandUnu->setFocus();
    cboRandUnu->setEditText(QString());
    cboRandDoi->setEditText(QString());
}

void PairsPanel::cmdSavePereche_Click() {
    QTreeWidgetItem* item = selectedPair();
    if (!item) return;
    const std::optional<std::int64_t> first = selectedRow(cboRandUnu);
    const std::optional<std::int64_t> second = selectedRow(cboRandDoi);
    switch (pairRefusal(cboRandUnu->currentText(), cboRandDoi->currentText(), first.has_value(),
                        second.has_value())) {
        case PairRefusal::MissingRow:
            controls::AfiseazaMesaj(kAlegetiDouaRanduri, platform::kMsgExclamation,
                                    QStringLiteral("Atentie"));
            return;
        case PairRefusal::SameRow:
            platform::Dialogs::instance().standardMessage(kRanduriDiferite);
            return;
        case PairRefusal::UnlistedRow:
            controls::AfiseazaMesaj(kSelectatiRandurile);
            return;
        case PairRefusal::None:
            break;
    }
    const bool added = isNew(item);
    RowPair pair = added ? RowPair{} : pairOf(item);
    try {
        platform::db::Connection db = designerConnection();
        if (added)
            pair.id = addPair(db, *first, *second);
        else
            changePair(db, pair, *first, *second);
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdSavePereche_Click"));
        return;
    }
    showPair(item,
             {pair.id, cboRandUnu->currentText(), cboRandDoi->currentText(), *first, *second});
}

void PairsPanel::cmdStergePereche_Click() {
    if (!selectedPair()) {
        controls::AfiseazaMesaj(kSelectatiPereche, platform::kMsgExclamation);
        return;
    }
    deleteSelected(QStringLiteral("Sigur doriti sa stergeti perechea?"),
                   [](const platform::Error& e) {
                       controls::AfiseazaEroare(e, QStringLiteral("cmdStergePereche_Click"),
                                                platform::ObjectKind::Form, kDesignerForm, 120);
                   });
}

void PairsPanel::lstPerechi_KeyDown() {
    if (!selectedPair()) return;
    deleteSelected(QStringLiteral("Sigur doriti sa stergeti?"), [](const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("lstPerechi_KeyDown"));
    });
}

void PairsPanel::deleteSelected(const QString& question,
                                const std::function<void(const platform::Error&)>& report) {
    if (controls::AfiseazaMesaj(question, platform::kMsgYesNo | platform::kMsgDefaultButton2) !=
        platform::kAnswerYes)
        return;
    QTreeWidgetItem* item = selectedPair();
    if (!isNew(item)) {
        try {
            platform::db::Connection db = designerConnection();
            deletePair(db, pairOf(item));
        } catch (const platform::Error& e) {
            report(e);
            return;
        }
    }
    delete item;
}

}  // namespace statements::ui
