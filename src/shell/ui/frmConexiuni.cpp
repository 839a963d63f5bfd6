#include "shell/ui/frmConexiuni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "shell/ConnectionList.h"

namespace shell {

frmConexiuni::frmConexiuni(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmConexiuni"));
    setWindowTitle(QStringLiteral("Utilizatori conectati"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* header = new QLabel(QStringLiteral(" Calculator           Utilizator    Conectat     "));
    LstUsers = new QListWidget;
    LstUsers->setObjectName(QStringLiteral("LstUsers"));
    lblUsers = new QLabel(QStringLiteral(" "));
    lblUsers->setObjectName(QStringLiteral("lblUsers"));
    cmConexiuni = new QPushButton(QStringLiteral("Arata"));
    cmConexiuni->setObjectName(QStringLiteral("cmConexiuni"));
    cmdIesire = new QPushButton(QStringLiteral("Iesire"));
    cmdIesire->setObjectName(QStringLiteral("cmdIesire"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmConexiuni);
    buttons->addWidget(cmdIesire);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(LstUsers, 1);
    layout->addWidget(lblUsers);
    layout->addLayout(buttons);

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
