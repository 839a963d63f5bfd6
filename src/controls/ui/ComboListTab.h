#pragma once

#include <QObject>

namespace controls {

// Tab over the open list of any combo box of the application takes the highlighted item as
// Enter does (a list with none highlighted just closes) and moves on to the next control, for
// as long as the object lives. The grid's cell picker keeps its own Tab.
class ComboListTab : public QObject {
    Q_OBJECT
public:
    ComboListTab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace controls
