/*
 * Loads and stores the column widths of a balance grid, turning a platform::Error into a message
 * for the caller to show; exceptions of other types pass through.
 */
#include "reports/BalanceGridWidths.h"

#include "controls/ColumnWidthFile.h"
#include "platform/Error.h"

namespace reports {

namespace {

const QString kForm = QStringLiteral("frmBalantaTDB");

}  // namespace

SavedWidths savedBalanceWidths(const QString& path, int columnCount) {
    SavedWidths saved;
    std::optional<QStringList> pieces;
    try {
        pieces = controls::readColumnWidths(path);
    } catch (const platform::Error& error) {
        saved.message = platform::standardErrorReport(error, QStringLiteral("InitColWidths"),
                                                      platform::ObjectKind::Form, kForm);
        return saved;
    }
    // A missing file is no failure: both the widths and the message stay empty.
    if (!pieces) return saved;
    const controls::ColumnWidths widths = controls::columnWidths(*pieces, columnCount);
    // Widths read before a bad piece are kept along with the message: if the third piece is not a
    // number, the first two still apply.
    saved.twips = widths.twips;
    if (widths.error)
        saved.message = QStringLiteral("Eroare: ") + platform::errorText(*widths.error) +
                        QStringLiteral(" in procedure SetGridColumns of Form ") + kForm +
                        QStringLiteral(" Linia: 0");
    return saved;
}

QString saveBalanceWidths(const QString& path, const std::vector<int>& twips) {
    try {
        controls::writeColumnWidths(path, twips);
    } catch (const platform::Error& error) {
        return platform::standardErrorReport(error, QStringLiteral("ColWidths2File"),
                                             platform::ObjectKind::Form, kForm);
    }
    return QString();
}

}  // namespace reports
