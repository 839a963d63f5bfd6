#include "statements/ui/DesignerTree.h"

#include <QTreeWidget>

namespace statements::ui {

namespace {

QString withoutLeadingBlanks(const platform::Variant& v) {
    const QString text = v.textOrEmpty();
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

}  // namespace

QString formKey(int code) { return QStringLiteral("F%1").arg(code); }

QString rowKey(std::int64_t idRow) { return QStringLiteral("K%1").arg(idRow); }

QString rowText(const platform::Variant& nrow, const platform::Variant& drowBold,
                const platform::Variant& drow) {
    QString text = QLatin1Char('(') + nrow.textOrEmpty() + QStringLiteral(") ") +
                   withoutLeadingBlanks(drowBold) + QLatin1Char(' ') + withoutLeadingBlanks(drow);
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString rowTag(const platform::Variant& trow, std::int64_t idRow) {
    const QString type = trow.textOrEmpty();
    return (type.isEmpty() ? QStringLiteral(" ") : type) + QString::number(idRow);
}

QString nodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeKeyRole).toString() : QString();
}

std::int64_t keyNumber(const QString& key) { return key.mid(1).toLongLong(); }

QString nodeTag(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeTagRole).toString() : QString();
}

QTreeWidgetItem* findNode(const QTreeWidget* tree, const QString& key) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (nodeKey(*it) == key) return *it;
    return nullptr;
}

QTreeWidgetItem* addRootNode(QTreeWidget* tree) {
    auto* root = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Formulare")});
    root->setData(0, kNodeKeyRole, QStringLiteral("F"));
    QFont font = root->font(0);
    font.setBold(true);
    root->setFont(0, font);
    return root;
}

QTreeWidgetItem* addFormNode(QTreeWidget* tree, int code, const QString& name) {
    QTreeWidgetItem* root = findNode(tree, QStringLiteral("F"));
    auto* node = new QTreeWidgetItem(root, QStringList{name});
    node->setData(0, kNodeKeyRole, formKey(code));
    node->setData(0, kNodeTagRole, QString::number(code));
    node->setFont(0, root->font(0));
    node->setForeground(0, Qt::red);
    return node;
}

QTreeWidgetItem* addRowNode(QTreeWidget* tree, int code, std::int64_t idRow,
                            const platform::Variant& trow, const QString& text) {
    QTreeWidgetItem* form = findNode(tree, formKey(code));
    if (!form) return nullptr;
    auto* node = new QTreeWidgetItem(form, QStringList{text});
    node->setData(0, kNodeKeyRole, rowKey(idRow));
    node->setData(0, kNodeTagRole, rowTag(trow, idRow));
    return node;
}

void updateRowNode(QTreeWidget* tree, std::int64_t idRow, const platform::Variant& trow,
                   const QString& text) {
    if (QTreeWidgetItem* node = findNode(tree, rowKey(idRow))) {
        node->setText(0, text);
        node->setData(0, kNodeTagRole, rowTag(trow, idRow));
    }
}

void removeNode(QTreeWidget* tree, const QString& key) { delete findNode(tree, key); }

}  // namespace statements::ui
