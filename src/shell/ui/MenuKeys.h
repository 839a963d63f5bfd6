#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QMainWindow;
class QMdiArea;
class QWidget;

namespace shell {

// The keyboard's way to the main window's menus and to its children. An Alt+letter of a menu
// opens that menu whatever the active child shows; any other key that the active child answers
// goes to its one button (clicked, by mnemonic or by its own key) or label (its buddy takes the
// focus). F10, or Alt pressed and released alone, opens the first menu. A menu opened so has its
// first item active, so that Enter chooses it.
class MenuKeys : public QObject {
public:
    MenuKeys(QMainWindow& main, QMdiArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inMainWindow(const QObject* watched) const;
    QWidget* childTarget(const QKeySequence& key) const;
    bool takeShortcut(const QKeySequence& key);
    QAction* menuOf(const QKeySequence& key) const;
    void openMenu(QAction* menu);
    void openFirstMenu();

    QMainWindow& main_;
    QMdiArea& area_;
    bool altAlone_ = false;  // Alt is down and no other key came since
};

}  // namespace shell
