#pragma once
// The fixture generation's storage in the open league: its storage layers, the regeneration
// of matches of the fixtures storage, the passes from other league files and the roll of
// honour. One object serves one run: what a run does not change (the pairing templates and
// the passes) is read once, when first asked for.
#include "engine/standings/MagazzinoGenerazione.h"
#include "engine/standings/PassaggiInterlega.h"

#include <memory>
#include <optional>

namespace qvr {

class AccoppiamentiPerGirone;
class LeagueDb;
class RigenerazioneIncontri;

class MagazzinoGenerazioneLega : public MagazzinoGenerazione
{
public:
    explicit MagazzinoGenerazioneLega(LeagueDb &db);
    ~MagazzinoGenerazioneLega() override;

    QList<cCompetizione> ListaCompetizioni() override;
    QList<cGirone> ListaGironiCompetizione(qint32 idCompetizione) override;
    QList<cGirone> ListaGironi() override;
    QList<cIscritta> ListaIscritteGirone(qint32 idGirone) override;
    QList<cPassaGirone> ListaPassaGirone() override;
    QList<cPassaGruppo> ListaPassaGruppo() override;
    QList<cAccoppiamento> ListaAccoppiamentiGirone(qint32 idGirone) override;
    QList<cPiazzamento> ListaPiazzamentiGirone(qint32 idGirone) override;
    bool GironeTerminato(qint32 idGirone, bool incontriGenerati) override;
    void ParcheggiaIncontro(cIncontro &incontro) override;
    void ConservaGironeIncompleto(qint32 idGirone) override;
    void Concludi() override;
    void SvuotaIscrittaPassaggio() override;
    void EliminaIscrittaPassaggio(const cIscrittaPassaggio &iscritta) override;
    void AggiungiIscrittaPassaggio(const cIscrittaPassaggio &iscritta) override;
    SquadraLega CalcolaPassaggioInterlega(qint32 idCompetizione, qint32 idGirone, qint16 xesimo,
                                          qint32 idLega) override;
    SquadraLega CalcolaPassaggioGruppoInterlega(qint32 idCompetizione, qint32 idGruppo, qint16 xesimo,
                                                qint16 posYesima, qint32 idLega) override;
    void ScriviAlboCompetizione(const cCompetizione &competizione, const QList<PiazzamentoAlbo> &piazzamenti) override;

private:
    LeagueDb &m_db;
    std::unique_ptr<RigenerazioneIncontri> m_rigenerazione;
    PassaggiInterlega m_interlega;
    std::unique_ptr<AccoppiamentiPerGirone> m_accoppiamenti;
    std::optional<QList<cPassaGirone>> m_passaGirone;
    std::optional<QList<cPassaGruppo>> m_passaGruppo;
};

} // namespace qvr
