/*
 * Binds the payment and receipt rules to a grid's model through its hooks and shows the resulting
 * totals. Before an edit the opposite amount is cleared, on the column update the typed value is
 * checked, and after it the footers and balance are recomputed from the model. Just before a row
 * is written, its document number and user name are filled in.
 */
#include "documents/bank/ui/AmountColumns.h"

#include <QLineEdit>

#include "controls/AfiseazaMesaj.h"
#include "controls/Amount.h"
#include "controls/ui/GridView.h"
#include "documents/bank/Cells.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/Totals.h"
#include "platform/Error.h"

namespace bank {

namespace {

using platform::Variant;

const QString kCampPlata = QStringLiteral("PLATA");
const QString kCampIncasare = QStringLiteral("INCASARE");

}  // namespace

// The hooks hold copies of c, so the struct itself may go away, but the model, grid and balance
// boxes it points to must outlive them.
void reguliSume(controls::WriteThroughModel::Hooks& hooks, const ColoaneSume& c) {
    const auto eSuma = [c](int column) { return column == c.plata || column == c.incasare; };
    hooks.beforeInsert = [c](int row) {
        c.model->setFieldValue(row, kCampPlata, 0.0);
        c.model->setFieldValue(row, kCampIncasare, 0.0);
    };
    hooks.beforeCellEdit = [c, eSuma](int row, int column) {
        if (!eSuma(column)) return true;
        const QString other = column == c.plata ? kCampIncasare : kCampPlata;
        const EditareSuma editare = inceputEditareSuma(
            c.model->fieldValue(row, QStringLiteral("NRLINIE")), c.model->fieldValue(row, other));
        // A refusal returns before the other side is touched, so a row that may not be edited
        // keeps both amounts.
        if (editare.refuzat) return false;
        if (editare.zeroAltaSuma) c.model->setFieldValue(row, other, 0.0);
        return true;
    };
    hooks.beforeColumnUpdate = [c, eSuma](int row, int column, const Variant& value) {
        if (!eSuma(column) || controls::keepAmount(*c.model, row, column, value))
            return controls::WriteThroughModel::Check::Accept;
        // keepAmount has already turned the value down and refuzSuma only supplies the message, so
        // the result of accepted is not needed: the cell stays in editing either way.
        controls::accepted(refuzSuma(value));
        return controls::WriteThroughModel::Check::KeepEditing;
    };
    hooks.afterColumnUpdate = [c, eSuma](int, int column, const Variant&) {
        if (eSuma(column)) totaluri(c);
    };
    // The document number is written only when laScriereaRandului returns one, while the user name
    // goes in at every write, because the lines are looked up by user.
    hooks.beforeUpdate = [c](int row) {
        const ScriereRand rand = laScriereaRandului(
            c.model->fieldValue(row, QStringLiteral("DocExplicatie")), c.document(), c.utilizator);
        if (rand.docExplicatie)
            c.model->setFieldValue(row, QStringLiteral("DocExplicatie"), *rand.docExplicatie);
        c.model->setFieldValue(row, c.campUtilizator, rand.userName);
    };
}

void totaluri(const ColoaneSume& c) {
    std::vector<SumeLinie> sume;
    // The grid's blank entry line is not a record yet and is left out of the sums.
    for (int row = 0; row < c.model->rowCount(); ++row)
        if (!c.model->isNewRowLine(row))
            sume.push_back(
                {c.model->fieldValue(row, kCampPlata), c.model->fieldValue(row, kCampIncasare)});
    // The sums are complete before the first text is set, so a Type mismatch leaves the old
    // footers and balance standing together and goes to the error callback.
    try {
        const TotaluriBanca t = pCalculTotaluri(sume);
        c.grid->setFooterText(c.plata, t.subsolPlata);
        c.grid->setFooterText(c.incasare, t.subsolIncasare);
        c.soldDebitor->setText(t.soldDebitor);
        c.soldCreditor->setText(t.soldCreditor);
    } catch (const platform::Error& e) {
        c.eroare(e, c.procTotaluri);
    }
}

}  // namespace bank
