#pragma once

#include <QString>
#include <cstdint>

#include "platform/Variant.h"

class QTreeWidget;
class QTreeWidgetItem;

// The nodes of the forms designer's tree: the root "F", a form "F" + CODE tagged with the code,
// a row "K" + ID_Row tagged with its type (a blank when it has none) and ID_Row. Keys and tags
// are texts held as item data.
namespace statements::ui {

inline constexpr int kNodeKeyRole = 0x0100;  // Qt::UserRole
inline constexpr int kNodeTagRole = 0x0101;

QString formKey(int code);
QString rowKey(std::int64_t idRow);
// "(" NRow ") " then DROW_BOLD and DROW without leading blanks, one blank between; a CR LF
// shows as one blank, a Null part adds nothing.
QString rowText(const platform::Variant& nrow, const platform::Variant& drowBold,
                const platform::Variant& drow);
QString rowTag(const platform::Variant& trow, std::int64_t idRow);

QString nodeKey(const QTreeWidgetItem* node);
// The number a form or row key holds after its letter: the form's CODE, the row's ID_Row.
std::int64_t keyNumber(const QString& key);
QString nodeTag(const QTreeWidgetItem* node);

// The node of `key`, nullptr when the tree has none.
QTreeWidgetItem* findNode(const QTreeWidget* tree, const QString& key);

// The root "F" "Formulare", bold, as the tree's first top-level node.
QTreeWidgetItem* addRootNode(QTreeWidget* tree);
// A form node appended under the root, bold and red.
QTreeWidgetItem* addFormNode(QTreeWidget* tree, int code, const QString& name);
// A row node appended under its form's node (nothing when the form has no node); the node.
QTreeWidgetItem* addRowNode(QTreeWidget* tree, int code, std::int64_t idRow,
                            const platform::Variant& trow, const QString& text);
// The row's node renamed and retagged in place, when the tree has it.
void updateRowNode(QTreeWidget* tree, std::int64_t idRow, const platform::Variant& trow,
                   const QString& text);
// The node of `key` and its children removed, when the tree has it.
void removeNode(QTreeWidget* tree, const QString& key);

}  // namespace statements::ui
