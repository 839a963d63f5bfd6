/*
 * Runs the login window: shows the companies of the databases folder, lets the user choose another
 * folder and confirms the login. The constructor builds the controls, then Form_Load settles the
 * folder and loads the list. From then on the grid's current row decides: a change of row runs
 * init, which puts its file name into data::NumeBazaDate, and cmdOK_Click passes the row's company
 * name and the two text boxes to ConfirmaLogin. The code that opened the window reads OK once it
 * has closed.
 */
#include "app/ui/frmLogin.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/CompanyList.h"
#include "app/FirstCompany.h"
#include "app/LoginLogic.h"
#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "data/Registry.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace app {

namespace {

using controls::named;

const QString kForm = QStringLiteral("frmLogin");

// The line stays 0 for procedures that do not count their steps; Form_Load passes its own count.
void reportError(const platform::Error& e, const QString& procedure, int line = 0) {
    controls::AfiseazaEroare(e, procedure, platform::ObjectKind::Form, kForm, line);
}

// Enter in a box of the login window presses no button.
QPushButton* loginButton(const QString& name, const QString& caption, const QString& toolTip) {
    QPushButton* b = controls::button(name, caption, toolTip);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Selectie Societate"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    controls::setWhiteBackground(*this);
    buildControls();
    setFixedSize(427, 294);  // 6405 by 4410 twips

    // Key preview: the window sees each key before its controls do.
    installEventFilter(this);
    // findChildren gives the controls that exist at this moment, so buildControls must come first;
    // a control added later would not be watched.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    // Loading comes last, since it writes to Label1 and selects a row, which needs the grid, its
    // model and the signal connections in place.
    Form_Load();
}

void frmLogin::buildControls() {
    Frame2 = named(new QGroupBox(QStringLiteral("Selectie server")), "Frame2");
    Label1 = named(new QLabel, "Label1");
    cmdCauta = loginButton("cmdCauta", QStringLiteral("Cautare"),
                           QStringLiteral("Selectati calea de acces la baza de date Tavelo.mdb"));
    auto* frameLayout = new QHBoxLayout(Frame2);
    frameLayout->addWidget(Label1, 1);
    frameLayout->addWidget(cmdCauta, 0, Qt::AlignTop);

    txtUserName = named(new QLineEdit, "txtUserName");
    txtUserName->setToolTip(QStringLiteral("Utilizator implicit \"Admin\""));
    txtPassword = named(new QLineEdit, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setToolTip(QStringLiteral("Parola implicita \"admin\""));
    lblLabels[0] = named(new QLabel(QStringLiteral("&Utilizator")), "lblLabels0");
    lblLabels[0]->setBuddy(txtUserName);
    lblLabels[1] = named(new QLabel(QStringLiteral("&Parola")), "lblLabels1");
    lblLabels[1]->setBuddy(txtPassword);
    auto* userLayout = new QHBoxLayout;
    userLayout->addWidget(lblLabels[0]);
    userLayout->addWidget(txtUserName, 1);
    userLayout->addWidget(lblLabels[1]);
    userLayout->addWidget(txtPassword, 1);

    TDBGrid1 = named(new QTableView, "TDBGrid1");
    // The model must be set before the connection below: setModel gives the view a new selection
    // model, and a connection to the former one would miss the changes of row.
    TDBGrid1->setModel(&list_);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setTabKeyNavigation(false);  // Tab leaves the list
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { init(); });

    cmdOK =
        loginButton("cmdOK", QStringLiteral("OK"), QStringLiteral("Deschide societatea selectata"));
    cmdActualizare = loginButton("cmdActualizare", QStringLiteral("Actualizare"),
                                 QStringLiteral("Deschide societatea selectata"));
    cmdCancel =
        loginButton("cmdCancel", QStringLiteral("Iesire"), QStringLiteral("Inchidere fereastra"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addLayout(userLayout);
    layout->addWidget(TDBGrid1, 1);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdActualizare, cmdCancel}));

    connect(cmdCauta, &QPushButton::clicked, this, [this] { cmdCauta_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdActualizare, &QPushButton::clicked, this, [this] { cmdActualizare_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Enter in the password box confirms.
    connect(txtPassword, &QLineEdit::returnPressed, cmdOK, &QPushButton::click);

    QWidget* const order[] = {txtUserName,    txtPassword, TDBGrid1, cmdOK,
                              cmdActualizare, cmdCancel,   cmdCauta};
    // Links each control to its neighbour, six links for the seven controls. cmdCauta comes last
    // although it stands at the top, so Tab goes from the user name straight to the password.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    txtUserName->setFocus();
}

void frmLogin::Form_Load() {
    // Counts the steps, so that a reported error tells which one failed.
    int line = 0;
    try {
        line = 1;
        data::CaleBazeDate = data::CitesteCaleBazeDate();
        if (data::CaleBazeDate.isEmpty()) {
            line = 2;
            const QString programFolder = platform::files::programFolder();
            // With no folder stored and no template beside the program there is nothing to list,
            // so the label and the list stay empty until a folder is chosen with cmdCauta.
            if (!ExistaSablon(programFolder)) return;
            // Must precede CreeazaPrimaSocietate, which finds its folder in this global and not in
            // programFolder.
            data::CaleBazeDate = programFolder;
            SalvareInRegistri(data::CaleBazeDate);
            if (!ExistaPrimaSocietate(programFolder)) CreeazaPrimaSocietate();
        }
        line = 3;
        Label1->setText(data::CaleBazeDate);
        // The loading reports its own platform errors, so they do not arrive in the catch below.
        IncarcaListaSocietati();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"), line);
    }
}

void frmLogin::IncarcaListaSocietati() {
    // The app:: prefix picks the free function; without it the name would find this method, which
    // takes no argument.
    app::IncarcaListaSocietati([this](platform::rowsetxml::Rowset list) {
        list_.setList(std::move(list));
        // Making the first row current lets the change of row run init. An empty list has no row
        // to select, so init is called directly and empties data::NumeBazaDate.
        if (list_.rowCount() > 0)
            TDBGrid1->setCurrentIndex(list_.index(0, 0));
        else
            init();
    });
}

void frmLogin::SalvareInRegistri(const QString& folder) {
    data::SalveazaCaleBazeDate(folder);
    Label1->setText(folder);
}

void frmLogin::init() {
    try {
        const platform::Variant numeBd = currentValue(QStringLiteral("NUMEBD"));
        // Without a current row the name becomes empty, which ConfirmaLogin answers by asking for
        // a company and refusing the login.
        data::NumeBazaDate = TDBGrid1->currentIndex().isValid() ? numeBd.toText() : QString();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("init"));
    }
}

platform::Variant frmLogin::currentValue(const QString& column) const {
    // Without a current row the index gives row -1, which list_.value has to accept: init and the
    // button handlers call this without checking first.
    return list_.value(TDBGrid1->currentIndex().row(), column);
}

void frmLogin::cmdCauta_Click() {
    try {
        const QString chosen = platform::Dialogs::instance().openFileName(
            QStringLiteral("Select Database"),
            platform::files::programFolder() + QStringLiteral("Tavelo.MDB"),
            QStringLiteral("TAVELO.MDB (*MDB *mdb)"));
        // Read before the list is reloaded, so the chosen file is compared with the row of the
        // folder still shown.
        const platform::Variant numeBd = currentValue(QStringLiteral("NUMEBD"));
        // "Tavelo07.mdb" passes only when the current row names exactly that file, while
        // "TAVELO01.mdb" passes in any letter case. An empty path is refused too and ends in the
        // message below.
        if (AlegereAcceptata(chosen, numeBd.textOrEmpty())) {
            // absolutePath gives no closing slash, and the code elsewhere joins folder and file
            // name directly: "/baze/" and "Tavelo01.mdb" make "/baze/Tavelo01.mdb".
            data::CaleBazeDate = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
            SalvareInRegistri(data::CaleBazeDate);
            IncarcaListaSocietati();
        } else {
            platform::Dialogs::instance().standardMessage(QStringLiteral("Eroare selectare BD!"));
        }
        TDBGrid1->viewport()->update();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdCauta_Click"));
    }
}

void frmLogin::cmdOK_Click() {
    DateLogin date;
    date.denumire = currentValue(QStringLiteral("DENUMIRE"));
    date.utilizator = txtUserName->text();
    date.parola = txtPassword->text();
    date.actualizareFortata = actualizareFortata_;
    // ConfirmaLogin has already shown its message, so the window just stays open for another
    // attempt.
    if (!ConfirmaLogin(date)) return;
    // Set before accept, because PornireAplicatie goes by this flag and not by the dialog's
    // result.
    OK = true;
    accept();
}

void frmLogin::cmdActualizare_Click() {
    // The flag is not cleared after a refused login, so a later press of cmdOK asks for the forced
    // check as well.
    actualizareFortata_ = true;
    cmdOK_Click();
}

void frmLogin::cmdCancel_Click() {
    OK = false;
    reject();
}

void frmLogin::keyPressEvent(QKeyEvent* event) {
    // QDialog would close the window on Escape; returning here keeps it open, so that leaving
    // takes cmdCancel or the title bar.
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A backquote or tilde typed in the window or a watched control asks for the forced check,
        // as cmdActualizare does. The key is not consumed, so in a text box the character is still
        // entered.
        if (key == Qt::Key_QuoteLeft || key == Qt::Key_AsciiTilde) actualizareFortata_ = true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace app
