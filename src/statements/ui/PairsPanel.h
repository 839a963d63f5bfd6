#pragma once

#include <QWidget>
#include <functional>

#include "statements/DesignerPairs.h"

namespace platform {
class Error;
}

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace statements::ui {

// The forms designer's pairs panel (pctRanduriPerechi): the pairs of the form shown in
// lstPerechi, the two rows of the selected pair in cboRandUnu and cboRandDoi, and the buttons
// that add, save and delete a pair. The unsaved pair is the item keyed "KN".
class PairsPanel : public QWidget {
    Q_OBJECT

public:
    // The tree is the designer's; pairs change none of its nodes.
    PairsPanel(QTreeWidget* tree, QWidget* parent = nullptr);

    // Fills the list and the combos for the form whose node is selected (its tag the code), the
    // first pair selected, then aligns the combos with it.
    void loadForm(int code);

    QTreeWidget* lstPerechi;
    QComboBox* cboRandUnu;
    QComboBox* cboRandDoi;
    QPushButton* cmdAddPereche;
    QPushButton* cmdSavePereche;
    QPushButton* cmdStergePereche;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* selectedPair() const;
    void PopulatePerechi();
    void lstPerechi_ItemClick();
    void lstPerechi_KeyDown();
    void cmdAddPereche_Click();
    void cmdSavePereche_Click();
    void cmdStergePereche_Click();
    // Selects the first item whose text is `text`, letter case counting; reports a text that no
    // item has when `showMessage`.
    void PutValueInCombo(QComboBox* combo, const QString& text, bool showMessage);
    // Asks `question`; on Yes deletes the selected pair, in the list only when it is unsaved.
    void deleteSelected(const QString& question,
                        const std::function<void(const platform::Error&)>& report);

    int code_ = 0;
};

}  // namespace statements::ui
