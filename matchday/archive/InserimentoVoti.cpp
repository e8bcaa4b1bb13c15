#include "matchday/archive/InserimentoVoti.h"

#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "matchday/archive/ModificaPunteggio.h"
#include "platform/dao/DaoError.h"

#include <algorithm>
#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

quint8 conteggio(double valore)
{
    return quint8(std::clamp(int(valore), 0, 255));
}

std::array<quint8 *, 3> gol(cPunteggio &p) { return {&p.GolFatti1, &p.GolFatti2, &p.GolFatti3}; }
std::array<quint8 *, 3> rigori(cPunteggio &p) { return {&p.GolFattiSuRigore1, &p.GolFattiSuRigore2, &p.GolFattiSuRigore3}; }
std::array<quint8 *, 3> autogol(cPunteggio &p) { return {&p.Autogol1, &p.Autogol2, &p.Autogol3}; }

void limitaRigori(cPunteggio &p, size_t fonte)
{
    *rigori(p)[fonte] = std::min(*rigori(p)[fonte], *gol(p)[fonte]);
}

} // namespace THIS_FILE
} // namespace

double &VotoDi(cPunteggio &p, int fonte)
{
    return fonte == 2 ? p.Voto2 : fonte == 3 ? p.Voto3 : p.Voto1;
}

double VotoDi(const cPunteggio &p, int fonte)
{
    return fonte == 2 ? p.Voto2 : fonte == 3 ? p.Voto3 : p.Voto1;
}

bool &DefinitoDi(cPunteggio &p, int fonte)
{
    return fonte == 2 ? p.Def2 : fonte == 3 ? p.Def3 : p.Def1;
}

bool DefinitoDi(const cPunteggio &p, int fonte)
{
    return fonte == 2 ? p.Def2 : fonte == 3 ? p.Def3 : p.Def1;
}

StatoRigaVoto StatoRiga(const cPunteggio &p, int fonte)
{
    if (VotoDi(p, fonte) == -1)
        return StatoRigaVoto::SenzaVoto;
    return DefinitoDi(p, fonte) ? StatoRigaVoto::Dato : StatoRigaVoto::NonDato;
}

const QStringList &TipiEvento()
{
    static const QStringList tipi{
        QStringLiteral("GS: Gol Subiti"),          QStringLiteral("GSR: >> su Rigore"),
        QStringLiteral("GF1: Gol Fatti 1o QU"),    QStringLiteral("GFR1: >> su Rigore 1o QU"),
        QStringLiteral("GF2: >> Gol Fatti 2o QU"), QStringLiteral("GFR2: >> su Rigore 2o QU"),
        QStringLiteral("GF3: >> Gol Fatti 3o QU"), QStringLiteral("GFR3: >> su Rigore 3o QU"),
        QStringLiteral("GP: >> Gol Pareggio"),     QStringLiteral("GV: >> Gol Vittoria"),
        QStringLiteral("AG1: Autogol 1oQU"),       QStringLiteral("AG2: Autogol 2oQU"),
        QStringLiteral("AG3: Autogol 3oQU"),       QStringLiteral("AS: Assist"),
        QStringLiteral("RP: Rigori Parati"),       QStringLiteral("RS: Rigori Sbagliati"),
        QStringLiteral("SPC: Valore Speciale")};
    return tipi;
}

double ValoreEvento(const cPunteggio &p, int tipo)
{
    switch (tipo) {
    case 0: return p.GolSubiti;
    case 1: return p.GolSubitiSuRigore;
    case 2: return p.GolFatti1;
    case 3: return p.GolFattiSuRigore1;
    case 4: return p.GolFatti2;
    case 5: return p.GolFattiSuRigore2;
    case 6: return p.GolFatti3;
    case 7: return p.GolFattiSuRigore3;
    case 8: return p.GolPareggio ? 1 : 0;
    case 9: return p.GolVittoria ? 1 : 0;
    case 10: return p.Autogol1;
    case 11: return p.Autogol2;
    case 12: return p.Autogol3;
    case 13: return p.Assist;
    case 14: return p.RigPar;
    case 15: return p.RigSba;
    case 16: return p.ValoreSpeciale;
    default: return 0;
    }
}

void ApplicaVoto(cPunteggio &p, int fonte, bool giocato, double valore)
{
    VotoDi(p, fonte) = giocato ? valore : -1;
    DefinitoDi(p, fonte) = true;
}

void ApplicaEvento(cPunteggio &p, int tipo, double valore, bool uniti)
{
    const quint8 n = THIS_FILE::conteggio(valore);
    switch (tipo) {
    case 0:
        p.GolSubiti = n;
        p.GolSubitiSuRigore = std::min(p.GolSubitiSuRigore, p.GolSubiti);
        break;
    case 1:
        p.GolSubitiSuRigore = std::min(n, p.GolSubiti);
        break;
    case 2:
    case 4:
    case 6: {
        const size_t fonte = size_t((tipo - 2) / 2);
        for (size_t f = 0; f < 3; ++f)
            if (f == fonte || uniti) {
                *THIS_FILE::gol(p)[f] = n;
                THIS_FILE::limitaRigori(p, f);
            }
        break;
    }
    case 3:
    case 5:
    case 7: {
        const size_t fonte = size_t((tipo - 3) / 2);
        for (size_t f = 0; f < 3; ++f)
            if (f == fonte || uniti) {
                *THIS_FILE::rigori(p)[f] = n;
                THIS_FILE::limitaRigori(p, f);
            }
        break;
    }
    case 8:
        p.GolPareggio = valore >= 1;
        if (p.GolPareggio)
            p.GolVittoria = false;
        break;
    case 9:
        p.GolVittoria = valore >= 1;
        if (p.GolVittoria)
            p.GolPareggio = false;
        break;
    case 10:
    case 11:
    case 12: {
        const size_t fonte = size_t(tipo - 10);
        for (size_t f = 0; f < 3; ++f)
            if (f == fonte || uniti)
                *THIS_FILE::autogol(p)[f] = n;
        break;
    }
    case 13: p.Assist = n; break;
    case 14: p.RigPar = n; break;
    case 15: p.RigSba = n; break;
    case 16: p.ValoreSpeciale = valore; break;
    default: break;
    }
}

bool EventoPuoSalire(const cPunteggio &p, int tipo, double valore, int usaTabellino)
{
    switch (tipo) {
    case 1:
        return valore < p.GolSubiti;
    case 3:
        return valore < p.GolFatti1;
    case 5:
        return valore < p.GolFatti2;
    case 7:
        return valore < p.GolFatti3;
    case 8:
    case 9: {
        qint16 golBonus = 0;
        switch (usaTabellino) {
        case 1: golBonus = p.GolFatti1; break;
        case 2: golBonus = p.GolFatti2; break;
        case 3: golBonus = p.GolFatti3; break;
        case 4: golBonus = CalcolaMaggioranza(p.GolFatti1, p.GolFatti2, p.GolFatti3); break;
        default: return false;
        }
        return valore < 1 && valore < golBonus;
    }
    case kEventoValoreSpeciale:
        return valore + 1 <= 999.999;
    default:
        return valore < 255;
    }
}

QString TestoTotale(const ContestoVoti &contesto, const cPunteggio &p, int ruolo, int fonte)
{
    if (!DefinitoDi(p, fonte))
        return QStringLiteral("?");
    if (VotoDi(p, fonte) == -1)
        return QStringLiteral("0");
    return NumeroLocale(CalcolaFantapuntiFonti(contesto, p, qint16(ruolo), qint16(fonte)));
}

bool MemorizzaRigaVoti(LeagueDb &db, qint32 idGiocatore, qint16 giornata, qint32 idSquadra, cPunteggio &p)
{
    try {
        cPunteggio cerca = p;
        const std::optional<qint32> id = TrovaOAggiungiPunteggio(db, cerca);
        if (!id)
            return false;
        p.ID = *id;
        return AggiornaGiocaIn(db, cGiocaIn{idGiocatore, idSquadra, quint8(giornata), *id});
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
        return false;
    }
}

} // namespace qvr
