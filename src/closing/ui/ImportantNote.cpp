/*
 * Gives note windows their common look: a bold coloured heading, an explanation box sized to its
 * text, the body widgets and a row of buttons. The functions change widgets the caller has already
 * made. The explanation is measured once, so its text and font must be final before explanationBox
 * is called; the layout then fits the window around that fixed size.
 */
#include "closing/ui/ImportantNote.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/WindowLook.h"

namespace closing::ui {

namespace {

// The room between the box's edges and its text, in pixels.
constexpr int kPadding = 6;

// Orange leaves the switch for the last return, which also gives a value outside the enumeration a
// colour.
QColor colourOf(HeadingColour colour) {
    switch (colour) {
        case HeadingColour::LightRed:
            return {0xFF, 0x80, 0x80};
        case HeadingColour::Red:
            return {0xFF, 0x00, 0x00};
        case HeadingColour::Orange:
            break;
    }
    return {0xFF, 0x80, 0x00};
}

}  // namespace

// The font and palette are copied, changed in one property and set back, so the label's other
// settings survive.
void importantHeading(QLabel& label, HeadingColour colour) {
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colourOf(colour));
    label.setPalette(palette);
}

void explanationBox(QPlainTextEdit& box) {
    box.setReadOnly(true);
    // Read, never typed in: out of the focus, so that the window opens on its first choice.
    box.setFocusPolicy(Qt::NoFocus);
    box.setFrameShape(QFrame::NoFrame);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text takes the application's window background colour, to stand out against the desktop
    // colour behind it.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, controls::desktopColour());
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::Window));
    box.setPalette(palette);
    box.document()->setDocumentMargin(kPadding);

    // Without wrapping or scroll bars, text beyond the box could not be reached, so the box must
    // fit the longest line and all the lines. Three lines spaced 15 pixels apart, the widest 200,
    // give 214 by 59. An empty text still splits into one line, so the box keeps a line's height.
    const QStringList lines = box.toPlainText().split(QLatin1Char('\n'));
    const QFontMetrics metrics = box.fontMetrics();
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // Both margins, and a pixel either side for the cursor.
    const int margins = 2 * (kPadding + 1);
    box.setFixedSize(widest + margins,
                     metrics.lineSpacing() * static_cast<int>(lines.size()) + margins);
}

void layOutNoteWindow(QWidget& window, QLabel& heading, QPlainTextEdit& explanation,
                      std::initializer_list<QWidget*> body, std::initializer_list<QWidget*> buttons,
                      Qt::Alignment bodyAlignment) {
    auto* layout = new QVBoxLayout(&window);
    // Holds the window at its layout's size hint, so the user cannot resize it and it follows its
    // contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(&heading);
    layout->addWidget(&explanation);
    for (QWidget* widget : body) layout->addWidget(widget, 0, bodyAlignment);
    layout->addWidget(controls::buttonStrip(buttons));
}

}  // namespace closing::ui
