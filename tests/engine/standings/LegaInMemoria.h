#pragma once
// A league in memory for the fixture generation: the standings reader over its matches and
// the storage the generation parks, keeps and deletes them in, with the same rules as the
// league file's.
#include "db/records/cCompetizione.h"
#include "engine/standings/MagazzinoGenerazione.h"
#include "tests/support/FonteClassificaInMemoria.h"

#include <QMap>

namespace qvr::test {

struct LegaInMemoria : FonteClassificaInMemoria, MagazzinoGenerazione
{
    QList<cCompetizione> competizioni;
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    QList<cAccoppiamento> accoppiamenti;
    QList<cPiazzamento> piazzamenti;
    QList<cIscrittaPassaggio> iscrittePassaggio;
    QMap<qint32, QList<PiazzamentoAlbo>> albo; // competition -> placings of the year
    QList<std::tuple<qint32, qint32, qint16, qint32>> chiamateInterlega; // (comp, group, x, league)
    QMap<std::tuple<qint32, qint16, qint32>, SquadraLega> risposteInterlega; // (group, x, league)
    qint16 ultimaGiornataArchivio = 38;
    qint32 prossimoID = 1000;

    void competizione(qint32 id, const QString &nome);
    cGirone &girone(qint32 id, qint32 idCompetizione, qint32 idGruppo = 0);
    void modello(qint32 g, qint32 giornata, qint16 giornataDiA, qint16 casa, qint16 fuori, qint32 tipo = 1);
    // A double round robin of four positions over Serie A matchdays from `primaGiornata`.
    void andataRitornoQuattro(qint32 g, qint16 primaGiornata = 1);
    // Plays every stored match of the group whose teams are set, home side winning by the
    // difference of their team numbers when positive.
    void giocaTutto(qint32 g);
    QList<cIncontro> incontriDi(qint32 g) const;

    QList<cCompetizione> ListaCompetizioni() override { return competizioni; }
    QList<cGirone> ListaGironiCompetizione(qint32 c) override;
    QList<cGirone> ListaGironi() override { return gironi; }
    QList<cIscritta> ListaIscritteGirone(qint32 g) override { return FonteClassificaInMemoria::ListaIscritteGirone(g); }
    QList<cPassaGirone> ListaPassaGirone() override { return passaGirone; }
    QList<cPassaGruppo> ListaPassaGruppo() override { return passaGruppo; }
    QList<cAccoppiamento> ListaAccoppiamentiGirone(qint32 g) override;
    QList<cPiazzamento> ListaPiazzamentiGirone(qint32 g) override;
    bool GironeTerminato(qint32 g, bool incontriGenerati) override;
    void ParcheggiaIncontro(cIncontro &m) override;
    void ConservaGironeIncompleto(qint32 g) override;
    void Concludi() override;
    void SvuotaIscrittaPassaggio() override { iscrittePassaggio.clear(); }
    void EliminaIscrittaPassaggio(const cIscrittaPassaggio &e) override;
    void AggiungiIscrittaPassaggio(const cIscrittaPassaggio &e) override { iscrittePassaggio.append(e); }
    SquadraLega CalcolaPassaggioInterlega(qint32 c, qint32 g, qint16 x, qint32 lega) override;
    SquadraLega CalcolaPassaggioGruppoInterlega(qint32, qint32, qint16, qint16, qint32) override { return {-1, 0}; }
    void ScriviAlboCompetizione(const cCompetizione &c, const QList<PiazzamentoAlbo> &p) override { albo[c.ID] = p; }
    double BonusMalusPassaggio(qint32 g, SquadraLega s) override;
};

} // namespace qvr::test
