#pragma once
// The season continuation run without its windows, for the tests and benchmarks: what it
// shows while it works goes nowhere, and the old season's history computed as the settings
// window has it computed before the job.
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/continuation/DatiStorici.h"
#include "tests/support/Season.h"

namespace qvr::test {

struct ContinuazioneSilenziosa : AvanzamentoDatiStorici, ProgressoContinuazione
{
    void squadra(const QString &) override {}
    void giocatore(const QString &) override {}
    void barraSquadre(int) override {}
    void barraGiocatori(int) override {}
    void evidenzia(int, bool) override {}
    void fatta(int) override {}
    void aggiungi(int, const QString &) override {}
    void barra(int) override {}
    void massimo(int) override {}
    void suffisso(const QString &) override {}
    void ridisegna() override {}
};

// The history of every player of the season's archive for its year, stored; the league is
// closed afterwards, as the job wants it.
inline void CalcolaStoricoEChiudi(Season &s)
{
    LeagueDb &db = s.db();
    const ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
    ContinuazioneSilenziosa silenziosa;
    db.IniziaTransazione();
    GeneraDatiStorici(db, contesto, silenziosa);
    db.ConfermaTransazione();
    db.ChiudiLegaCorrente();
}

// The season's league and archive continued into a second season, 2007, on the same archive.
inline DatiContinuazione ContinuazioneDellaStagione()
{
    DatiContinuazione d;
    d.fileLega = QStringLiteral("data\\") + Season::lega().fileLega();
    d.fileArchivio = QStringLiteral("data\\") + Season::lega().fileArchivio();
    d.nuovoFileLega = QStringLiteral("Lega della stagione-2-2007.qvr");
    d.nuovoFileArchivio = QStringLiteral("ArchivioA2007Standard.qva");
    d.nomeArchivio = QStringLiteral("Standard");
    d.stagione = 2;
    d.anno = 2007;
    return d;
}

} // namespace qvr::test
