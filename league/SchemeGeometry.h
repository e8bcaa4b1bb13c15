#pragma once
// The drawing of a competition's scheme, as a pure function of the group boxes' places and the
// passes: the arrows between groups, the frames of the groups of groups with their buttons, and
// the lines from a frame to a box. Everything is in twips of the scheme area. The scheme editor
// recomputes it on every drag step, so it reads nothing from storage and keeps no state.
//
// Every line leaves its departure at the middle of the right edge and enters its destination at
// the middle of the left edge; no arrow head is drawn. Passes with either side in another
// league file, and passes whose destination has no box, are not drawn (the destination box
// lists the former).
#include "db/records/CompetitionRecords.h"

#include <QList>

namespace qvr {

// A box of the scheme: the group it shows and its place.
struct BoxSchema
{
    qint32 IDGirone = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double mid() const { return top + height / 2; }
};

// One drawn line, from the departure's side (x1, y1) to the destination's (x2, y2). A hidden
// line was taken for a pass whose departure has no box (or no frame).
struct SegmentoSchema
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool visibile = true;

    bool operator==(const SegmentoSchema &) const = default;
};

// The frame around the boxes of one group of groups; its button sits 5 twips inside its
// top-left corner.
struct CorniceGruppo
{
    qint32 IDGruppo = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double mid() const { return top + height / 2; }
    double pulsanteLeft() const { return left + 5; }
    double pulsanteTop() const { return top + 5; }
};

// What one run draws: group-to-group segments in the order taken, then the frames in the
// order of the group-of-groups list, then the frame-to-box lines.
struct DisegnoSchema
{
    QList<SegmentoSchema> lineaGirone;
    QList<CorniceGruppo> rectGruppo;
    QList<SegmentoSchema> lineaGruppo;
};

// What a run reads: the boxes, the competition's groups (for their IDGruppo) and groups of
// groups, and the league's passes.
struct IngressoDisegno
{
    QList<BoxSchema> box;
    QList<cGirone> gironi;
    QList<cGruppo> gruppi;
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
};

// The arrows as right-angled paths of three segments (the destination starts more than 100
// twips right of the departure) or five (otherwise).
DisegnoSchema DisegnaPassaggiAdAngoloRetto(const IngressoDisegno &ingresso);
// The arrows as one straight segment each.
DisegnoSchema DisegnaPassaggiDiretti(const IngressoDisegno &ingresso);
inline DisegnoSchema DisegnaPassaggi(const IngressoDisegno &ingresso, bool angoloRetto)
{
    return angoloRetto ? DisegnaPassaggiAdAngoloRetto(ingresso) : DisegnaPassaggiDiretti(ingresso);
}

// The scheme area's size: the far edges of the boxes (frames and lines are not measured) plus
// 500 twips each way; 500 x 500 without boxes.
struct DimensioneArea
{
    double width = 0;
    double height = 0;
};
DimensioneArea AdattaAreaSchema(const QList<BoxSchema> &box);

} // namespace qvr
