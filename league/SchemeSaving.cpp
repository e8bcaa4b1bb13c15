#include "league/SchemeSaving.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/InterLeaguePasses.h"
#include "db/records/CompetitionRecords.h"
#include "engine/standings/ClassificheLega.h"
#include "league/LivelloComando.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kProceduraSalvaSchema = QStringLiteral("SalvaSchema");

// Places and fixtures, inside the command's own level; a failure raised by the generation is
// reported by the frame.
bool postiEIncontri(LeagueDb &db, const QList<PostoBox> &posti, AvanzamentoSchema &avanzamento,
                    EsitoGenerazioneIncontri &esito)
{
    for (const PostoBox &p : posti) {
        cGirone g;
        g.ID = p.IDGirone;
        if (!LeggiGirone(db, g))
            return false;
        g.PosX = qint32(std::lround(p.left));
        g.PosY = qint32(std::lround(p.top));
        // A box whose group is gone finds no row and changes nothing.
        if (!AggiornaGirone(db, g))
            return false;
    }
    const GenerazioneIncontri::Progresso progresso = [&](int v) { avanzamento.valore(v, 100); };
    esito = GeneraIncontri(db, &progresso);
    return true;
}

QString messaggioLegheMancanti(const QStringList &leghe)
{
    if (leghe.size() == 1)
        return QStringLiteral("Nella definizione di un passaggio interlega non è stata trovata una lega (") + leghe.first()
            + QStringLiteral(").");
    return QStringLiteral("Nella definizione dei passaggi interlega non è stato possibile trovare o aggiornare queste "
                          "leghe (") + leghe.join(QStringLiteral(", ")) + QStringLiteral(").");
}

} // namespace THIS_FILE
} // namespace

bool SalvaSchema(LeagueDb &db, const QList<PostoBox> &posti, AvanzamentoSchema &avanzamento)
{
    MouseInAttesa attesa(db.ui());
    avanzamento.valore(0, 100);
    avanzamento.etichetta(QStringLiteral("Generazione incontri...."));

    EsitoGenerazioneIncontri esito;
    if (!InLivelloProprio(db, THIS_FILE::kProceduraSalvaSchema, [&] { return THIS_FILE::postiEIncontri(db, posti, avanzamento, esito); })) {
        avanzamento.valore(0, 100);
        return false;
    }
    // The editor's level: from here on the work is final. A commit the disk refused has said
    // so and rolled the level back with the editor's work.
    if (!db.ConfermaTransazione()) {
        avanzamento.valore(0, 100);
        return false;
    }
    try {
        db.CompattaLega();
    } catch (const dao::DaoError &e) {
        db.ui().critical(e.description());
    }

    if (!esito.GironiInCiclo.isEmpty()) {
        QStringList gironi;
        for (qint32 id : esito.GironiInCiclo)
            gironi << QString::number(id);
        db.ui().information(QStringLiteral("I passaggi dei gironi ") + gironi.join(QStringLiteral(", "))
                            + QStringLiteral(" formano un ciclo: il passaggio che lo chiude non è stato risolto."));
    }

    QStringList mancanti;
    try {
        mancanti = AggiornaPassaggiAltreLeghe(db, [&](int fatti, int totale) {
            if (fatti == 0)
                avanzamento.etichetta(QStringLiteral("Passaggi interlega..."));
            avanzamento.valore(fatti, totale);
        });
    } catch (const dao::DaoError &e) {
        db.ui().critical(e.description());
    }
    if (!mancanti.isEmpty())
        db.ui().critical(THIS_FILE::messaggioLegheMancanti(mancanti));
    return true;
}

} // namespace qvr
