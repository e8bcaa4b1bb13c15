#include "db/archive/SerieAStandings.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"

#include <QHash>

namespace qvr {

namespace {
namespace THIS_FILE {

// The special teams are recognised by their stored name exactly, as the standings always did.
bool nomeSpecialeEsatto(const QString &nome)
{
    return nome == nomiSquadreSpeciali::Eliminata || nome == nomiSquadreSpeciali::SerieEstera
        || nome == nomiSquadreSpeciali::SerieMinore;
}

// What one match gives a side: points, the win/draw/loss column and the English average.
struct Esito
{
    int punti;
    int colonna;
    int mediaInglese;
};

Esito esitoCasa(int golFatti, int golSubiti)
{
    if (golFatti > golSubiti)
        return {3, 3, 0};
    if (golFatti == golSubiti)
        return {1, 4, -2};
    return {0, 5, -3};
}

Esito esitoFuori(int golFatti, int golSubiti)
{
    if (golFatti > golSubiti)
        return {3, 6, 2};
    if (golFatti == golSubiti)
        return {1, 7, 0};
    return {0, 8, -1};
}

void contaEsito(RigaClassificaSerieA &riga, const Esito &esito, int golFatti, int golSubiti, bool inCasa)
{
    riga[2] += esito.punti;
    riga[esito.colonna] += 1;
    // The overall win/draw/loss column follows the home or away one.
    riga[inCasa ? esito.colonna + 6 : esito.colonna + 3] += 1;
    riga[12] += esito.mediaInglese;
    riga[inCasa ? 13 : 15] += golFatti;
    riga[inCasa ? 14 : 16] += golSubiti;
    riga[17] += golFatti;
    riga[18] += golSubiti;
}

} // namespace THIS_FILE
} // namespace

void CalcolaClassificaSerieA(LeagueDb &db, QList<RigaClassificaSerieA> &classifica)
{
    const int ultimaGiornata = UltimaGiornataDiA(db);
    QList<qint32> ids;
    ListaIDSquadreDiA(db, ids);

    // The table is sized from the teams found, so a match can never count past its end.
    classifica = {RigaClassificaSerieA{}};
    QHash<qint32, qsizetype> rigaDi;
    for (qsizetype i = 1; i < ids.size(); ++i) {
        cSquadraDiA squadra;
        squadra.ID = ids[i];
        LeggiSquadraDiA(db, squadra);
        if (THIS_FILE::nomeSpecialeEsatto(squadra.Nome))
            continue;
        RigaClassificaSerieA riga;
        riga.Nome = squadra.Nome.trimmed();
        riga[2] = squadra.Penalizzazione;
        rigaDi.insert(squadra.ID, classifica.size());
        classifica.append(riga);
    }

    for (int g = 1; g <= ultimaGiornata; ++g) {
        cGiornataDiA giornata;
        giornata.Giornata = quint8(g);
        LeggiGiornataDiA(db, giornata);
        if (!giornata.Giocata)
            continue;
        QList<qint32> casa, fuori;
        QList<qint16> golCasa, golFuori;
        ListaIncontriGiornataDiA(db, casa, fuori, golCasa, golFuori, qint16(g));
        for (qsizetype m = 1; m < casa.size(); ++m) {
            // A match naming a team without a row (a special team) counts for nobody.
            const auto rigaCasa = rigaDi.constFind(casa[m]);
            const auto rigaFuori = rigaDi.constFind(fuori[m]);
            if (rigaCasa == rigaDi.cend() || rigaFuori == rigaDi.cend())
                continue;
            const int h = golCasa[m];
            const int a = golFuori[m];
            THIS_FILE::contaEsito(classifica[*rigaCasa], THIS_FILE::esitoCasa(h, a), h, a, true);
            contaEsito(classifica[*rigaFuori], THIS_FILE::esitoFuori(a, h), a, h, false);
        }
    }
}

} // namespace qvr
