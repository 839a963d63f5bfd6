#pragma once

#include <QObject>

class QKeySequence;
class QMainWindow;
class QMdiArea;
class QWidget;

namespace shell {

// The keyboard's way to the main window's menus and to its children. An Alt+letter that the
// menu bar and the active child both answer goes to the child: to its one button (clicked) or
// label (its buddy takes the focus) with that mnemonic; the menu bar answers the letters the
// child does not. F10, or Alt pressed and released alone, opens the first menu.
class MenuKeys : public QObject {
public:
    MenuKeys(QMainWindow& main, QMdiArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inMainWindow(const QObject* watched) const;
    QWidget* childTarget(const QKeySequence& key) const;
    bool takeShortcut(const QKeySequence& key);
    void openFirstMenu();

    QMainWindow& main_;
    QMdiArea& area_;
    bool altAlone_ = false;  // Alt is down and no other key came since
};

}  // namespace shell
