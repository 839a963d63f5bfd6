#pragma once

#include <QPointer>
#include <QWidget>

namespace controls {

// A window listed in the print preview, for as long as the listing runs: a child of the main
// window is minimised inside the client area, while a window of its own stays as it is (its
// minimising would take the main window with it and leave the screen empty); either comes back
// in the state it had, also when the listing failed. The preview opens maximised over them.
class ListingAside {
public:
    explicit ListingAside(QWidget& window);
    ~ListingAside();
    ListingAside(const ListingAside&) = delete;
    ListingAside& operator=(const ListingAside&) = delete;

private:
    QPointer<QWidget> child_;  // the subwindow minimised; null for a window of its own
    Qt::WindowStates state_{};
};

}  // namespace controls
