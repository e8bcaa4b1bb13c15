#pragma once
// The league file's copies of what it shows of other league files (competitions that span
// leagues): a cached league (table CacheNomelega) and a cached team of another league
// (table CacheFantasquadra; the column EMail is the field Email).
#include <QString>

namespace qvr {

struct cCacheNomelega
{
    qint32 IDLega = 0;
    QString Nome;
    QString Filename;        // the league's file in DATA, a bare file name
};

struct cCacheFantasquadra
{
    qint32 IDLega = 0;
    qint32 IDSquadra = 0;    // the team's ID in its own league file
    QString Nome;
    QString Presidente;
    qint32 TipoMaglia = 0;
    qint32 TipoPantaloncino = 0;
    qint32 TipoCalzettone = 0;
    qint32 ColoreMaglia1 = 0;
    qint32 ColoreMaglia2 = 0;
    qint32 ColoreMaglia3 = 0;
    qint32 ColorePantaloncino1 = 0;
    qint32 ColorePantaloncino2 = 0;
    qint32 ColoreCalzettone1 = 0;
    qint32 ColoreCalzettone2 = 0;
    QString Email;
};

} // namespace qvr
