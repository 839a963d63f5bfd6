#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>

#include "platform/report/Painter.h"
#include "support/ui/Screenshot.h"

namespace testsupport {

// Paints a printed page on white at 1.5 times its size in points into
// <screenshotFolder>/<name>.png; false when the picture could not be written.
inline bool savePagePicture(const platform::report::Document& document, std::size_t page,
                            const QString& name) {
    const QSizeF paper = document.layout.fullRect(QPageLayout::Point).size();
    QImage image((paper * 1.5).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::report::paintPage(painter, document.pages.at(page), QPointF(), 1.5);
    painter.end();
    const QDir folder(screenshotFolder());
    return folder.mkpath(QStringLiteral(".")) &&
           image.save(folder.filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace testsupport
