#include "matchday/archive/GiocatoriDaFile.h"

#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/SerieARecords.h"

namespace qvr {

bool CercaGiocatoreDaFile(LeagueDb &db, qint32 codice, const QString &nome, cGiocatoreA &giocatore)
{
    giocatore.CodiceDudud = codice;
    giocatore.Nome = nome;
    return CercaGiocatorePerCodice(db, giocatore) || CercaGiocatorePerNome(db, giocatore);
}

bool SpostaGiocatore(LeagueDb &db, qint32 idGiocatore, int da, int a, qint32 idSquadra)
{
    for (int giornata = da; giornata <= a; ++giornata) {
        cGiocaIn giocaIn;
        giocaIn.IDGiocatore = idGiocatore;
        giocaIn.Giornata = quint8(giornata);
        giocaIn.IDSquadra = -1;
        if (!LeggiGiocaIn(db, giocaIn))
            return false;
        if (giocaIn.IDSquadra == -1)
            continue;
        giocaIn.IDSquadra = idSquadra;
        if (!AggiornaGiocaIn(db, giocaIn))
            return false;
    }
    return true;
}

NomiSquadreDiA::NomiSquadreDiA(LeagueDb &db)
{
    QList<VoceSquadraDiA> squadre;
    ListaSquadreDiA(db, squadre);
    for (qsizetype i = 1; i < squadre.size(); ++i)
        m_nomi.insert(squadre[i].ID, squadre[i].Nome);
}

bool NomiSquadreDiA::stessoNome(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace qvr
