#pragma once

#include <QWidget>

#include "platform/Variant.h"
#include "platform/db/Connection.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace vat::declarations::ui {

// The VAT return layout, shared by every user: the rows of the return (dgrRand) and the operands
// of the current row (dgrDescrRand), both edited in place with optimistic locking (a row is
// written when it is left; one another user changed since it was read is refused and shown), and
// the current row's text in txtRand. A new row starts as a detail row; a new operand takes the
// current row's number, also one typed but not yet written. A total row's operands are row
// numbers; a detail row whose cells all do not apply takes none, and one with operands keeps a
// cell that applies. "Modificare" writes what is pending; closing is refused ("Editare in curs!")
// while a row holds changes not yet written. A single child of the main window.
class frmRapDeclarTVA : public QWidget {
    Q_OBJECT

public:
    explicit frmRapDeclarTVA(QWidget* parent = nullptr);

    QGroupBox* fraRand;
    controls::GridView* dgrRand;
    controls::GridView* dgrDescrRand;
    QPlainTextEdit* txtRand;
    QPushButton* cmdActualizare;
    QPushButton* cmdAnulare;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void setHooks();
    void dgrRand_RowColChange(int row);
    void arataText();
    void citesteOperanzi(const platform::Variant& numarRand);
    void txtRand_Change();
    platform::Variant randCurent(const QString& field) const;
    void cmdActualizare_Click();

    platform::db::Connection db_;
    controls::WriteThroughModel* randuri_;
    controls::WriteThroughModel* operanzi_;
    bool arataText_ = false;  // txtRand and the current row are being matched
};

}  // namespace vat::declarations::ui
