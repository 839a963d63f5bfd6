/*
 * Draws a fixed-size box by hand: the labels and the button stand at places given in twips,
 * without a layout, over a pixmap painted in paintEvent. The constructor fills the version line
 * from the program's numbers. Mouse events of the notice line come through an event filter, which
 * swaps its text between two constants.
 */
#include "shell/ui/frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/AppInfo.h"
#include "shell/ui/MainPictures.h"

namespace shell {

namespace {

const QString kNotice = QStringLiteral("(c) Tavelo. Toate drepturile rezervate.");
const QString kCredits = QStringLiteral("Realizat de echipa Tavelo Dureska.");

// A label at a place given in twips (15 to a pixel), in the colour &H00BBGGRR& of `bgr`.
QLabel* label(QWidget* parent, const char* name, int left, int top, QRgb bgr) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // Whole-number division: 120 and 1320 twips become 8 and 88 pixels.
    l->move(left / 15, top / 15);
    // The bytes run blue, green, red, while QRgb reads them as red, green, blue; hence qBlue gives
    // the red part. 0x80FFFF becomes rgb(255, 255, 128), a light yellow.
    l->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                         .arg(qBlue(bgr))
                         .arg(qGreen(bgr))
                         .arg(qRed(bgr)));
    return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Informatii"));
    // 348 by 339 pixels.
    setFixedSize(5220 / 15, 5085 / 15);

    Label1 = label(this, "Label1", 120, 1320, 0x00FFFF);
    Label1->setText(QStringLiteral("Dureska"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(14.25);
    Label1->setFont(title);
    // No layout sizes these labels, so each is fitted after its text and font are set; fitted
    // earlier, the text could be cut off.
    Label1->adjustSize();

    lblVersion = label(this, "lblVersion", 120, 1800, 0x80FFFF);
    lblDescription = label(this, "lblDescription", 120, 2160, 0x80FFFF);
    lblDescription->setText(QStringLiteral("Contabilitate in partida dubla"));
    lblDescription->adjustSize();

    Label2 = label(this, "Label2", 120, 4440, 0xC0FFFF);
    Label2->setText(kNotice);
    Label2->adjustSize();
    // QLabel has no clicked signal, so the dialog watches its events.
    Label2->installEventFilter(this);

    cmdOK = new QPushButton(okPicture(), QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(3960 / 15, 4380 / 15, 1095 / 15, 375 / 15);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    lblVersion->setText(QStringLiteral("Versiune ") + QString::number(platform::versionMajor()) +
                        QLatin1Char('.') + QString::number(platform::versionMinor()) +
                        QLatin1Char('.') + QString::number(platform::programRevision()));
    lblVersion->adjustSize();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A double click arrives as a press, a release and then a double click.
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Events of other objects, and the release between two presses, go on to the base class.
    if (watched != Label2 || (!press && event->type() != QEvent::MouseButtonDblClick))
        return QDialog::eventFilter(watched, event);
    // In a double click the first press shows the credits and the second, arriving as
    // MouseButtonDblClick, brings the notice back.
    Label2->setText(press ? kCredits : kNotice);
    Label2->adjustSize();
    return true;
}

void frmAbout::paintEvent(QPaintEvent*) {
    // Painted on the dialog itself, so it lies beneath the labels, whose own backgrounds are
    // transparent.
    QPainter(this).drawPixmap(0, 0, aboutBackground(size()));
}

}  // namespace shell
