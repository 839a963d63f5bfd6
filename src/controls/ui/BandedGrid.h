#pragma once

#include "controls/ui/GridView.h"

class QItemSelection;

namespace controls {

class BandedModel;

// A GridView over a BandedModel: the parent cells of an expanded block span its rows; a click on
// a block's row selector ("+" / "-"), or the + and - keys on its rows, opens or closes it. Rows
// are selected whole and a block is selected or left as one, so printing and the HTML export of
// the selected rows take each chosen parent with the child rows it shows. Footers, printing and
// the HTML export are those of every GridView.
class BandedGrid : public GridView {
    Q_OBJECT

public:
    explicit BandedGrid(QWidget* parent = nullptr);

    // Shows the model (not owned); replaces GridView::setModel for this grid.
    void setModel(BandedModel* model);
    BandedModel* bandedModel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggle(int row);
    void spanBlocks();
    void selectWholeBlocks(const QItemSelection& selected, const QItemSelection& deselected);
    void selectInsertedRows(int first, int last);

    BandedModel* model_ = nullptr;
    bool selecting_ = false;
};

}  // namespace controls
