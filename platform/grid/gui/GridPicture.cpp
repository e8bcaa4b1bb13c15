/*
 * Turns images into JPEG bytes; JPEG holds no alpha, so encodePicture() runs an image through
 * onWhite() before saving it.
 */
#include "platform/grid/gui/GridPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace qvr::grid {

QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    // Painting must end before flat is returned.
    painter.end();
    return flat;
}

QByteArray encodePicture(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage flat = onWhite(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "JPG", 92);
    return bytes;
}

} // namespace qvr::grid
