#include "exchange/continuation/DatiStorici.h"

#include "common/Numbers.h"
#include "db/archive/GradeLists.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SeasonHistory.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/PlayerFigures.h"

#include <QStringList>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Whole percentage of `parte` over `tutto`, halves to even as the bars have always shown it.
int percentuale(int parte, int tutto)
{
    return tutto <= 0 ? 0 : int(std::nearbyint(double(parte) * 100.0 / double(tutto)));
}

} // namespace THIS_FILE
} // namespace

QString ListaSquadreStorico(const QStringList &nomi)
{
    return nomi.join(QStringLiteral(", ")).left(254).trimmed();
}

void GeneraDatiStorici(LeagueDb &db, const ContestoVoti &contesto, AvanzamentoDatiStorici &avanzamento)
{
    cStorico storico;
    storico.Anno = db.legaCorrente().AnnoArchivio;
    const qint16 ultima = qint16(UltimaGiornataDiA(db));
    // The special teams as the archive finds them everywhere else (trimmed, any case).
    qint32 idSerieMinore = -1;
    qint32 idSerieEstera = -1;
    qint32 idEliminata = -1;
    GetIDSquadreSpeciali(db, idSerieMinore, idSerieEstera, idEliminata);

    QList<qint32> squadre;
    ListaIDSquadreDiA(db, squadre);
    for (int i = 0; i < squadre.size(); ++i) {
        cSquadraDiA squadra;
        squadra.ID = squadre[i];
        LeggiSquadraDiA(db, squadra);
        avanzamento.squadra(QStringLiteral("Squadra: ") + squadra.Nome.trimmed());
        const bool speciale = squadra.ID == idSerieMinore || squadra.ID == idSerieEstera || squadra.ID == idEliminata;
        if (!speciale) {
            QList<qint32> giocatori;
            ListaGiocatoriSquadraDiA(db, giocatori, squadra.ID, ultima);
            const int quanti = int(giocatori.size()) - 1;
            for (int j = 1; j <= quanti; ++j) {
                cGiocatoreA giocatore;
                giocatore.ID = giocatori[j];
                storico.IDGiocatore = giocatore.ID;
                LeggiGiocatoreA(db, giocatore);
                avanzamento.giocatore(QStringLiteral("Giocatore: ") + giocatore.Nome.trimmed());
                storico.ValoreCrediti = giocatore.CostoDudud;

                QList<AppartenenzaSquadra> appartenenze;
                ListaSquadreDiAGiocatore(db, giocatore.ID, appartenenze);
                QStringList nomi;
                for (int k = 1; k < appartenenze.size(); ++k)
                    nomi << appartenenze[k].Nome.trimmed();
                storico.ListaSquadre = ListaSquadreStorico(nomi);

                ListaStagione punteggi;
                ListaPunteggiGiocatore(db, giocatore.ID, punteggi, ultima);
                CalcolaStoricoGiocatore(contesto, giocatore.Ruolo, punteggi, storico);
                for (double *media : {&storico.MediaVoto1, &storico.MediaVoto2, &storico.MediaVoto3,
                                      &storico.FantaMedia1, &storico.FantaMedia2, &storico.FantaMedia3})
                    *media = Arrotonda3Decimali(*media, db.ApprossimaLega);

                EliminaStorico(db, storico);
                AggiungiStorico(db, storico);
                avanzamento.barraGiocatori(THIS_FILE::percentuale(j, quanti));
            }
        }
        avanzamento.barraSquadre(THIS_FILE::percentuale(i + 1, int(squadre.size())));
    }
}

} // namespace qvr
