// The charts' reads from the open league: the group's matches with the teams met in them and
// their names, its entries and its competition's points for a win.
#include "views/standings/GraficiClassifica.h"

#include "db/core/LeagueDb.h"
#include "db/core/LivelloLettura.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/MatchdayState.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/RowReader.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

// The columns the charts use of a match, each converted as the match reader converts it: the
// reader's every column of every match, and the teams met read apart by a second statement
// over the same matches, were most of a chart's reading.
const char *const kColonneGrafico = "ID, IDTipo, IDCasa, IDFuori, ParzCasa, ParzFuori, TotCasa, TotFuori, GolCasa, "
                                    "GolFuori, Giocato, GiornataDiA, IDLegaCasa, IDLegaFuori";

void leggiIncontroGrafico(const dao::Row &riga, cIncontro &i)
{
    campi::ColonneInFila c(riga);
    c.leggi(QStringLiteral("ID"), i.ID);
    c.leggi(QStringLiteral("IDTipo"), i.IDTipo);
    c.leggi(QStringLiteral("IDCasa"), i.IDCasa);
    c.leggi(QStringLiteral("IDFuori"), i.IDFuori);
    c.leggi(QStringLiteral("ParzCasa"), i.ParzCasa);
    c.leggi(QStringLiteral("ParzFuori"), i.ParzFuori);
    c.leggi(QStringLiteral("TotCasa"), i.TotCasa);
    c.leggi(QStringLiteral("TotFuori"), i.TotFuori);
    c.leggi(QStringLiteral("GolCasa"), i.GolCasa);
    c.leggi(QStringLiteral("GolFuori"), i.GolFuori);
    c.leggi(QStringLiteral("Giocato"), i.Giocato);
    c.leggi(QStringLiteral("GiornataDiA"), i.GiornataDiA);
    c.leggiConNull(QStringLiteral("IDLegaCasa"), i.IDLegaCasa, 0);
    c.leggiConNull(QStringLiteral("IDLegaFuori"), i.IDLegaFuori, 0);
}

// Every match of the group by Serie A matchday, then ID.
QList<cIncontro> incontriDelGirone(LeagueDb &db, qint32 idGirone)
{
    QList<cIncontro> elenco;
    db.leagueHandle()
        .CreateQueryDef(QString(), QStringLiteral("SELECT ") + QLatin1String(kColonneGrafico)
                                       + QStringLiteral(" FROM Incontro WHERE IDGirone=") + QString::number(idGirone)
                                       + u';')
        .ReadRows([&elenco](const dao::Row &riga) { leggiIncontroGrafico(riga, elenco.emplace_back()); });
    std::sort(elenco.begin(), elenco.end(), [](const cIncontro &a, const cIncontro &b) {
        return a.GiornataDiA != b.GiornataDiA ? a.GiornataDiA < b.GiornataDiA : a.ID < b.ID;
    });
    return elenco;
}

// The matches of the selection: the group's, or those of its Serie A matchdays from the first
// to the last of the range.
QList<cIncontro> incontriSelezionati(const QList<cIncontro> &delGirone, const SelezioneClassifica &s)
{
    if (!s.intervallo)
        return delGirone;
    QList<cIncontro> elenco;
    for (const cIncontro &i : delGirone)
        if (i.GiornataDiA >= s.prima && i.GiornataDiA <= s.ultima)
            elenco.append(i);
    return elenco;
}

// The teams met in the group's matches, by team and then league, each once; team 0 (no
// opponent) left out. A league Null in an older file is this file's league, the same team as
// a 0.
QList<SquadraGrafico> squadreDegliIncontri(const QList<cIncontro> &incontri)
{
    QList<std::pair<qint32, qint32>> coppie;
    coppie.reserve(incontri.size() * 2);
    for (const cIncontro &i : incontri) {
        if (i.IDCasa != 0)
            coppie.append({i.IDCasa, i.IDLegaCasa});
        if (i.IDFuori != 0)
            coppie.append({i.IDFuori, i.IDLegaFuori});
    }
    std::sort(coppie.begin(), coppie.end());
    coppie.erase(std::unique(coppie.begin(), coppie.end()), coppie.end());
    QList<SquadraGrafico> squadre;
    squadre.reserve(coppie.size());
    for (const auto &[id, idLega] : std::as_const(coppie))
        squadre.append({id, idLega, {}});
    return squadre;
}

// The names of the teams, this file's from its teams and another file's from the copy kept
// of them, each table read in one statement; a team without its record keeps an empty name.
void leggiNomi(LeagueDb &db, QList<SquadraGrafico> &squadre)
{
    QHash<std::pair<qint32, qint32>, QString> nomi;
    const bool altreLeghe =
        std::any_of(squadre.cbegin(), squadre.cend(), [](const SquadraGrafico &s) { return s.idLega != 0; });
    db.leagueHandle()
        .CreateQueryDef(QString(), QStringLiteral("SELECT ID, Nome FROM Fantasquadra;"))
        .ReadRows([&nomi](const dao::Row &c) { nomi.insert({c[0].toInt(), 0}, c[1].toString()); });
    if (altreLeghe)
        db.leagueHandle()
            .CreateQueryDef(QString(), QStringLiteral("SELECT IDSquadra, IDLega, Nome FROM CacheFantasquadra;"))
            .ReadRows([&nomi](const dao::Row &c) {
                if (const qint32 idLega = c[1].toInt(); idLega != 0)
                    nomi.insert({c[0].toInt(), idLega}, c[2].toString());
            });
    for (SquadraGrafico &s : squadre)
        s.nome = nomi.value({s.id, s.idLega});
}

DatiGrafico costruisci(LeagueDb &db, int tipoGrafico, int tipoClassifica, const SelezioneClassifica &s, bool soloVis)
{
    namespace g = tipo_grafico;
    const bool serie = tipoClassifica == tipo_classifica::SerieGiornate;
    const bool modoSoloVis = serie && soloVis;
    const QList<cIncontro> delGirone = incontriDelGirone(db, s.idGirone);
    QList<SquadraGrafico> squadre = squadreDegliIncontri(delGirone);
    leggiNomi(db, squadre);
    const QList<cIncontro> elenco = incontriSelezionati(delGirone, s);

    if (tipoGrafico == g::Parziali || tipoGrafico == g::Totali) {
        const Punteggio p = tipoGrafico == g::Parziali ? Punteggio::Parziale : Punteggio::Totale;
        return GraficoPerGiornata(squadre, elenco, p);
    }

    const QList<cIncontro> precedenti = modoSoloVis ? delGirone : QList<cIncontro>();

    if (tipoGrafico == g::ParzialiMedi || tipoGrafico == g::TotaliMedi) {
        const Punteggio p = tipoGrafico == g::ParzialiMedi ? Punteggio::Parziale : Punteggio::Totale;
        DatiGrafico d = GraficoMedie(squadre, precedenti, s.prima, elenco, p);
        d.soloVisAbilitato = serie;
        return d;
    }

    cGirone girone;
    girone.ID = s.idGirone;
    LeggiGirone(db, girone);
    if (girone.IDCompetizione == 0) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie;
        return vuoto;
    }
    const int puntiVittoria =
        GetParametroCompetizione(db, QString::number(girone.IDCompetizione), ParametroCompetizione::PuntiPerVittoria)
            .toInt();
    QList<cIscritta> iscritte;
    ListaIscritteGirone(db, s.idGirone, iscritte);
    std::optional<std::pair<qint16, qint16>> asse;
    if (modoSoloVis)
        asse = std::pair{s.prima, s.ultima};
    DatiGrafico d = GraficoPosizione(squadre, precedenti, s.prima, iscritte, elenco, puntiVittoria,
                                     UltimaGiornataIncontriGiocata(db), asse);
    d.soloVisAbilitato = serie;
    return d;
}

} // namespace THIS_FILE
} // namespace

DatiGrafico CostruisciGrafico(LeagueDb &db, int tipoGrafico, int tipoClassifica,
                              const std::optional<SelezioneClassifica> &selezione, bool soloVis)
{
    const bool serie = tipoClassifica == tipo_classifica::SerieGiornate;
    const bool medie = tipoGrafico != tipo_grafico::Parziali && tipoGrafico != tipo_grafico::Totali;
    if (!selezione || tipoGrafico < 0 || tipoGrafico >= VociTipoGrafico().size()) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        return vuoto;
    }
    try {
        // Half a dozen reads: one level shares one lock among them.
        LivelloLettura livello(db);
        DatiGrafico dati = THIS_FILE::costruisci(db, tipoGrafico, tipoClassifica, *selezione, soloVis);
        livello.Conferma();
        return dati;
    } catch (const dao::DaoError &e) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        vuoto.errore = e.description();
        vuoto.numeroErrore = e.number();
        return vuoto;
    } catch (const std::exception &e) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        vuoto.errore = QString::fromLocal8Bit(e.what());
        return vuoto;
    }
}

} // namespace qvr
