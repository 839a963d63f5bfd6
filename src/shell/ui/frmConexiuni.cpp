/*
 * Lists the sessions of the current company file and lets one be removed. Each reading fills
 * shown_ and the list together, line by line, so a row number of the list is also an index into
 * shown_. Removal works on the session behind the selected row and then reads the registry again.
 * The removal button follows both the user's type and the selection through enableRemoval.
 */
#include "shell/ui/frmConexiuni.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "shell/ConnectionList.h"

namespace shell {

using controls::button;
using controls::named;

// Qt::Window keeps it a window of its own even when it gets a parent.
frmConexiuni::frmConexiuni(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmConexiuni"));
    setWindowTitle(QStringLiteral("Utilizatori conectati"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* header = new QLabel(QStringLiteral(" Calculator           Utilizator    Conectat     "));
    LstUsers = named(new QListWidget, QStringLiteral("LstUsers"));
    lblUsers = named(new QLabel(QStringLiteral(" ")), QStringLiteral("lblUsers"));
    cmConexiuni = button(QStringLiteral("cmConexiuni"), QStringLiteral("Arata"));
    cmdElimina = button(QStringLiteral("cmdElimina"), QStringLiteral("Eliminare"));
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));
    cmdElimina->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(LstUsers, 1);
    layout->addWidget(lblUsers);
    layout->addWidget(controls::buttonStrip({cmConexiuni, cmdElimina, cmdIesire}));

    connect(cmConexiuni, &QPushButton::clicked, this, [this] { cmConexiuni_Click(); });
    connect(cmdElimina, &QPushButton::clicked, this, [this] { cmdElimina_Click(); });
    connect(cmdIesire, &QPushButton::clicked, this, &QWidget::close);
    // Also runs when the selection is lost, with row -1, which disables the button.
    connect(LstUsers, &QListWidget::currentRowChanged, this, [this] { enableRemoval(); });
}

void frmConexiuni::cmConexiuni_Click() {
    std::vector<data::Session> sessions;
    try {
        // Read into a local vector first: if this throws, shown_ and the list keep their earlier
        // lines and still match.
        sessions = ConexiuniDeschise(data::StrConexiune);
    } catch (const platform::Error& e) {
        // Opening the file and reading its registry are the first step.
        controls::AfiseazaEroare(e, QStringLiteral("cmConexiuni_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmConexiuni"), 1);
        return;
    }
    // Replaced before the list is refilled, because the lines are made from it.
    shown_ = std::move(sessions);
    LstUsers->clear();
    for (const data::Session& session : shown_) LstUsers->addItem(LinieConexiune(session));
    lblUsers->setText(QString::number(shown_.size()) + QStringLiteral(" Conexiuni deschise"));
    // Called once more at the end, so that the button is right even if the current row did not
    // change during the refill.
    enableRemoval();
}

void frmConexiuni::cmdElimina_Click() {
    const int row = LstUsers->currentRow();
    // Row -1 means that no line is selected; the upper bound keeps the index within shown_.
    if (row < 0 || row >= static_cast<int>(shown_.size())) return;
    // A copy, so that the question, the removal and the refusal test all concern the same session.
    const data::Session session = shown_[static_cast<std::size_t>(row)];
    try {
        // Tested before the question, so a refused removal never gets as far as asking.
        if (!controls::accepted(refuzEliminare(data::StrConexiune, session))) return;
        // The second button, No, is the default: Enter alone removes nothing.
        if (controls::AfiseazaMesaj(intrebareEliminare(session),
                                    platform::kMsgYesNo | platform::kMsgQuestion |
                                        platform::kMsgDefaultButton2) != platform::kAnswerYes)
            return;
        EliminaConexiune(data::StrConexiune, session);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdElimina_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmConexiuni"), 1);
        return;
    }
    // Reads the registry afresh instead of dropping the one line, so sessions opened or closed
    // meanwhile show up too.
    cmConexiuni_Click();
}

void frmConexiuni::enableRemoval() {
    cmdElimina->setEnabled(poateEliminaConexiuni(data::TipUtilizatorCurent) &&
                           LstUsers->currentRow() >= 0);
}

}  // namespace shell
