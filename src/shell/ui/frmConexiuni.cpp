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
#include "shell/ConnectionList.h"

namespace shell {

using controls::button;
using controls::named;

frmConexiuni::frmConexiuni(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmConexiuni"));
    setWindowTitle(QStringLiteral("Utilizatori conectati"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* header = new QLabel(QStringLiteral(" Calculator           Utilizator    Conectat     "));
    LstUsers = named(new QListWidget, QStringLiteral("LstUsers"));
    lblUsers = named(new QLabel(QStringLiteral(" ")), QStringLiteral("lblUsers"));
    cmConexiuni = button(QStringLiteral("cmConexiuni"), QStringLiteral("Arata"));
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(LstUsers, 1);
    layout->addWidget(lblUsers);
    layout->addWidget(controls::buttonStrip({cmConexiuni, cmdIesire}));

    connect(cmConexiuni, &QPushButton::clicked, this, [this] { cmConexiuni_Click(); });
    connect(cmdIesire, &QPushButton::clicked, this, &QWidget::close);
}

void frmConexiuni::cmConexiuni_Click() {
    QStringList lines;
    try {
        lines = ConexiuniDeschise(data::StrConexiune);
    } catch (const platform::Error& e) {
        // Opening the file and reading its registry are the first step.
        controls::AfiseazaEroare(e, QStringLiteral("cmConexiuni_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmConexiuni"), 1);
        return;
    }
    LstUsers->clear();
    LstUsers->addItems(lines);
    lblUsers->setText(QString::number(lines.size()) + QStringLiteral(" Conexiuni deschise"));
}

}  // namespace shell
