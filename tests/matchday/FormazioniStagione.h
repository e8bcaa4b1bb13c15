#pragma once
// The line-up model on the season, for the tests of the line-up rules, messages and texts:
// matchday 5 opened as the line-up window opens it, and helpers to pick an entry, find the
// roster players of a role, change the competition's rules and read the stored rows.
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/cModulo.h"
#include "db/settings/Formations.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/lineups/Formations.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/support/ModuliAmmessi.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

inline cModulo modulo(int d, int c, int a)
{
    cModulo m;
    m.NumDife = quint8(d);
    m.NumCent = quint8(c);
    m.NumAtta = quint8(a);
    return m;
}

// The season's competitions allow no formation of their own; these are a new league's seven.
inline void AmmettiModuliStagione(Season &s)
{
    AmmettiModuliNuovaLega(s.db());
}

class FormazioniStagione : public ::testing::Test
{
protected:
    FormazioniStagione() : contesto(ContestoDaLega(s.db(), s.f.competizioni, false)), m(s.db(), s.f.ui, contesto) {}

    void SetUp() override
    {
        AmmettiModuliStagione(s);
        m.Apri();
        m.CaricaElencoSquadre(kGiornata);
        s.f.ui.clear();
    }

    LeagueDb &db() { return s.db(); }

    // The entry of "Squadra n" in the championship, selected and emptied.
    void scegli(int squadra, const QString &competizione = QStringLiteral("Campionato"))
    {
        const QString testo = QStringLiteral("Fantasquadra %1 [%2]").arg(squadra, 2, 10, QLatin1Char('0')).arg(competizione);
        for (int k = 0; k < m.voci().size(); ++k)
            if (m.voci().at(k).testo == testo) {
                m.SelezionaVoce(k);
                m.SvuotaFormazione();
                s.f.ui.clear();
                return;
            }
        FAIL() << "no entry " << testo.toStdString();
    }

    // The roster players of a role in roster order, the non-EU ones last; or only those.
    QList<qint32> delRuolo(int ruolo, bool soloExtracom = false)
    {
        QList<qint32> ue, extra;
        for (int i = 1; i < m.righe().size(); ++i)
            if (m.righe().at(i).Ruolo == ruolo)
                (m.righe().at(i).Extracom ? extra : ue) << m.righe().at(i).IDGiocatore;
        return soloExtracom ? extra : ue + extra;
    }

    // Sets an integer rule of the selected entry's competition and selects the entry again.
    void regola(const QString &impostazioni)
    {
        db().leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET %1 WHERE ID=%2;")
                                        .arg(impostazioni)
                                        .arg(m.voce()->idCompetizione));
        m.SelezionaVoce(m.voceScelta());
        s.f.ui.clear();
    }

    void soloModuli(const QList<cModulo> &moduli)
    {
        const qint32 comp = m.voce()->idCompetizione;
        db().leagueHandle().Execute(QStringLiteral("DELETE FROM ModuloAmmesso WHERE IDCompetizione=%1;").arg(comp));
        for (const cModulo &x : moduli) {
            cModulo trovato;
            CercaModulo(db(), trovato, x.NumDife, x.NumCent, x.NumAtta);
            AggiungiModuloAmmesso(db(), {comp, trovato.ID, 0, 0});
        }
        m.SelezionaVoce(m.voceScelta());
        s.f.ui.clear();
    }

    void tipoIncontro(int tipo)
    {
        cIncontro i = m.incontro();
        i.IDTipo = tipo;
        AggiornaIncontro(db(), i);
        m.SelezionaVoce(m.voceScelta());
    }

    cFormazione memorizzata(qint32 idGiocatore)
    {
        cFormazione f;
        f.IDGIoc = idGiocatore;
        f.IDIncontro = m.voce()->idIncontro;
        f.IDSquadra = m.voce()->idSquadra;
        f.IDLega = 0;
        EXPECT_TRUE(LeggiFormazione(db(), f));
        return f;
    }

    QString moduloScelto()
    {
        return m.moduloScelto() < 0 ? QString() : formazioni::TestoModulo(m.moduli().at(m.moduloScelto()));
    }

    // The players of rows 1 to n of the text list (0 for an empty row).
    QList<qint32> righeElenco(int da, int a)
    {
        QList<qint32> ids;
        for (int r = da; r <= a; ++r)
            ids << (r <= m.elenco().size() ? m.elenco().at(r - 1).idGiocatore : -1);
        return ids;
    }

    // The whole Formazione table, for comparisons.
    QStringList tabellaFormazione()
    {
        QStringList righe;
        dao::Recordset rs = db().leagueHandle().OpenRecordset(
            QStringLiteral("SELECT IDGioc, IDIncontro, IDSquadra, Pos, Rig, Entrato, Manuale FROM Formazione "
                           "ORDER BY IDIncontro, IDSquadra, IDGioc;"),
            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campi;
            for (int c = 0; c < 7; ++c)
                campi << rs[c].Value().toString();
            righe << campi.join(u',');
        }
        rs.Close();
        return righe;
    }

    static constexpr qint16 kGiornata = 5;
    Season s;
    ContestoVoti contesto;
    ModelloFormazioni m;
};

} // namespace qvr::test
