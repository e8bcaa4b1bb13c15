#pragma once
// The OK of the scheme editor: the boxes' places stored, the fixtures of every competition
// generated, the editor's transaction level committed and the league file compacted, then the
// passes that cross league files mirrored into the other files.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// Where a group's box stands, in twips.
struct PostoBox
{
    qint32 IDGirone = 0;
    double left = 0;
    double top = 0;
};

// The progress display of the OK: a caption ("Generazione incontri....", then "Passaggi
// interlega..." when there are passes to mirror) and a bar from 0 to its maximum.
class AvanzamentoSchema
{
public:
    virtual ~AvanzamentoSchema() = default;
    virtual void etichetta(const QString &testo) = 0;
    virtual void valore(int valore, int massimo) = 0;
};

// Runs the OK with the editor's level as the innermost open level. The places and the
// generation run in a level of their own: when a write fails, that level is rolled back, the
// error has been reported, and false comes back with the editor's level open and unchanged,
// nothing committed. Otherwise the editor's level is committed (true), the file compacted,
// and the mirrors written; a league whose file cannot be found or written is named in one
// message and keeps its old mirrors. A commit of the editor's level that the disk refuses
// has said so and rolled it back: false comes back then with the editor's level gone (the
// depth one less), nothing of the editor's work stored.
bool SalvaSchema(LeagueDb &db, const QList<PostoBox> &posti, AvanzamentoSchema &avanzamento);

} // namespace qvr
