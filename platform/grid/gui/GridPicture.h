#pragma once
// Pictures for picture cells. The grid keeps a picture as encoded bytes; owners hand it a
// window's image through here, as JPEG, the form the HTML export writes beside its file
// ("SPRnnnnn.jpg") and the exported-HTML fix-up expects.
#include <QByteArray>

class QImage;

namespace qvr::grid {

// JPEG bytes of the image, transparent parts on white; empty for a null image.
QByteArray encodePicture(const QImage &image);

// The image with what is see-through made the white of the paper.
QImage onWhite(const QImage &image);

} // namespace qvr::grid
