#pragma once
// The shirts of the site (phase 2): for every Serie A team and every fantasy team, its kit drawn
// on white as a 32 x 32 picture, saved as "<name>.jpg" (quality 100) and "<name>.gif" in the
// site's img/sq folder. A team whose kit shape is not in the catalogue gets the empty (white)
// shirt; a picture that cannot be saved is reported once for that team and the phase goes on.
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qvr::sito {

struct ContestoSito;

// The team's shirt on white: the shape of `tipi` (ID, template reference) whose ID is `tipo`
// (the last such), recoloured; a white picture when there is none.
QImage MagliaSito(qint32 tipo, qint32 colore1, qint32 colore2, qint32 colore3,
                  const QList<QPair<qint32, QString>> &tipi, const QString &cartellaProgramma);

// The picture as a GIF of at most 256 colours; the error's text when it cannot be written.
std::optional<QString> SalvaGif(const QImage &immagine, const QString &percorso);

// Both families into `c.cartella` (the site's img/sq), Serie A teams first.
void ScriviMaglieSito(ContestoSito &c, const QString &cartellaProgramma);

} // namespace qvr::sito
