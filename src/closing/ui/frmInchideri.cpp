/*
 * Shows the calendar years of the financial year as a tree of tick boxes and writes the ticks back
 * as month locks. The same YearLocks records serve both ways: loading turns them into nodes, and
 * "Ok" rebuilds them from the nodes' text, tags and ticks. The tree's enabled state, set once at
 * load, also decides whether "Ok" may write, so a failed read or a user of another type leaves the
 * stored locks alone.
 */
#include "closing/ui/frmInchideri.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace closing::ui {

namespace {

const QString kForm = QStringLiteral("frmInchideri");

// Two years of twelve months, all shown.
constexpr QSize kTreeSize(260, 420);

// Each call builds a new connection from the company's connection string, so loading and saving do
// not share one.
platform::db::Connection company() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

}  // namespace

frmInchideri::frmInchideri(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      tvwInchideri(controls::named(new QTreeWidget, QStringLiteral("tvwInchideri"))),
      cmdOK(controls::button(
          QStringLiteral("cmdOK"), QStringLiteral("Ok"),
          QStringLiteral("In lunile inchise nu se mai pot adauga, sterge sau modifica "
                         "inregistrari contabile"))),
      cmdIesire(controls::button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                                 QStringLiteral("Inchidere fereastra"))) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Inchidere luna"));
    setModal(false);
    tvwInchideri->setHeaderHidden(true);
    tvwInchideri->setColumnCount(1);
    tvwInchideri->setFixedSize(kTreeSize);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tvwInchideri);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdIesire}));

    // Loading before the connection below keeps itemChanged from reaching NodeCheck for each node
    // built.
    Form_Load();
    connect(tvwInchideri, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node) { NodeCheck(node); });
    connect(cmdOK, &QPushButton::clicked, this, &frmInchideri::cmdOK_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::close);
}

void frmInchideri::Form_Load() {
    // A tree that could not be read stays disabled, so that "Ok" cannot clear the locks.
    bool loaded = false;
    try {
        IncarcaInchideri();
        loaded = true;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form, kForm);
    }
    // Users of another type still see the ticks but cannot change them, and cmdOK_Click skips the
    // save on this same state.
    tvwInchideri->setEnabled(loaded && data::TipUtilizatorParam == 0);
}

void frmInchideri::IncarcaInchideri() {
    platform::db::Connection db = company();
    const auto check = [](bool closed) { return closed ? Qt::Checked : Qt::Unchecked; };
    // The range goes by calendar year: a financial year from July 2023 to June 2024 asks for both
    // 2023 and 2024, and each gets all twelve months.
    for (const YearLocks& year :
         readMonthLocks(db, data::DataInceputExercitiu.year(), data::DataSfarsitExercitiu.year())) {
        auto* node = new QTreeWidgetItem(tvwInchideri, {QString::number(year.an)});
        node->setData(0, kKeyRole, yearKey(year.an));
        QFont bold = node->font(0);
        bold.setBold(true);
        node->setFont(0, bold);
        // Derived from the months and not read back by ticked(), which saves only the months' own
        // ticks.
        node->setCheckState(0, check(year.allClosed()));
        for (int luna = 1; luna <= 12; ++luna) {
            auto* month = new QTreeWidgetItem(node, {monthName(luna)});
            month->setData(0, kKeyRole, monthKey(year.an, luna));
            month->setData(0, kTagRole, luna);
            // Tags count from 1 and `closed` from 0: March has tag 3 and takes closed[2]. ticked()
            // applies the same shift in reverse.
            month->setCheckState(0, check(year.closed[luna - 1]));
        }
        node->setExpanded(true);
    }
}

// Setting a child's tick emits itemChanged again, which re-enters here for that month and ends at
// the childless test. The year's tick works as a bulk switch only: tick 2024, then untick March,
// and the year stays ticked while March is saved as open.
void frmInchideri::NodeCheck(QTreeWidgetItem* node) {
    // A year passes its tick to its months; a month changes nothing above it.
    if (node->childCount() == 0) return;
    const Qt::CheckState state = node->checkState(0);
    for (int i = 0; i < node->childCount(); ++i) node->child(i)->setCheckState(0, state);
}

void frmInchideri::cmdOK_Click() {
    // A disabled tree shows the locks as they were read: written back, it could reopen months
    // closed since.
    if (tvwInchideri->isEnabled()) pSave();
    // Runs whether or not pSave wrote anything; pSave reports its own errors, so a failed save
    // gets here too.
    data::RsInchideri = data::getDisconectedRecordset(QStringLiteral("select * from Vu_Inchideri"));
    close();
}

void frmInchideri::pSave() {
    try {
        platform::db::Connection db = company();
        saveMonthLocks(db, ticked());
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("pSave"), platform::ObjectKind::Form, kForm);
    }
}

// The year is parsed from the node's text, so that text must remain the bare number. The empty
// braces start every month as open before the ticks are copied in.
std::vector<YearLocks> frmInchideri::ticked() const {
    std::vector<YearLocks> years;
    for (int y = 0; y < tvwInchideri->topLevelItemCount(); ++y) {
        const QTreeWidgetItem* node = tvwInchideri->topLevelItem(y);
        YearLocks year{node->text(0).toInt(), {}};
        for (int m = 0; m < node->childCount(); ++m) {
            const QTreeWidgetItem* month = node->child(m);
            year.closed[month->data(0, kTagRole).toInt() - 1] = month->checkState(0) == Qt::Checked;
        }
        years.push_back(year);
    }
    return years;
}

}  // namespace closing::ui
