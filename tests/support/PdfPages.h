#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// The number of pages of a PDF file (its "/Type /Page" objects), -1 when it is no PDF file.
inline int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++pages;
    return pages;
}

}  // namespace testsupport
