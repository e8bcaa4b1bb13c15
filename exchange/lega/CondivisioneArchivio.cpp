/*
 * Rewrites the player ids held by one or more league databases so that they point into another
 * player archive. Condividi first secures the blank grade record in the target and lists the
 * players of both archives, then takes the leagues one by one. A source player is searched by
 * code, then by name; if both fail, the window callback picks a target player or asks for a new
 * one. During the pass, moved rows carry the new id with a minus sign; the failed moves are then
 * tried again, and only after that are the signs turned back. No transaction is opened here, so an
 * early return leaves the databases partly rewritten.
 */
#include "exchange/lega/CondivisioneArchivio.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecords.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/Dao.h"

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

// Turns a DaoError into false, because a refused move is not final here: the caller puts it on a
// pending list and tries it again later.
bool esegui(dao::Database &db, const QString &sql)
{
    try {
        db.Execute(sql, dao::dbFailOnError);
        return true;
    } catch (const dao::DaoError &) {
        return false;
    }
}

// For the target this is the last matchday a new player gets a row for; for the source it is the
// matchday at which a player's team is read.
qint32 massimaGiornata(dao::Database &db)
{
    return archivio::primoValore(db, QStringLiteral("SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata FROM GiornataDiA;"))
        .toInt();
}

// The name travels as the query parameter NomeCercato, so an apostrophe in it cannot break the
// SQL. If several rows have the name, the first one returned wins; with no row the result is
// nullopt.
std::optional<qint32> perNome(dao::Database &db, const QString &sql, const QString &nome)
{
    dao::Recordset rs = archivio::leggiConTesto(db, sql, QStringLiteral("NomeCercato"), nome);
    std::optional<qint32> id;
    if (!rs.Eof())
        id = rs[0].Value().toInt();
    rs.Close();
    return id;
}

// The player of T that stands for P: by code when P has one, else by name.
std::optional<qint32> trovaInDestinazione(dao::Database &t, qint32 codice, const QString &nome)
{
    // Code 0 means no code; searching for it would match players that merely lack one. A code that
    // T does not know falls through to the search by name.
    if (codice != 0) {
        const dao::Variant id = archivio::primoValore(t, QStringLiteral("SELECT ID FROM GiocatoreA WHERE CodiceDudud=") + archivio::n(codice) + u';');
        if (!id.isNull())
            return id.toInt();
    }
    return perNome(t, QStringLiteral("SELECT ID FROM GiocatoreA WHERE Nome=[NomeCercato];"), nome.trimmed());
}

// Tries the pending moves again until a pass over the list settles nothing more; a pass
// over n pairs settles at least one or ends, so the loop ends.
bool regolaSospese(dao::Database &lega, RimappatureInSospeso &sospese)
{
    // With three pending pairs of which one settles, two are left and another pass runs; if the
    // same two fail again, the result is false.
    for (;;) {
        RimappatureInSospeso ancora;
        for (const auto &[nuovo, vecchio] : sospese.tesserato)
            if (!esegui(lega, QStringLiteral("UPDATE Tesserato SET IDGiocatore=%1 WHERE IDGiocatore=%2;").arg(archivio::n(-qint64(nuovo)), archivio::n(vecchio))))
                ancora.tesserato.append({nuovo, vecchio});
        for (const auto &[nuovo, vecchio] : sospese.formazione)
            if (!esegui(lega, QStringLiteral("UPDATE Formazione SET IDGioc=%1 WHERE IDGioc=%2;").arg(archivio::n(-qint64(nuovo)), archivio::n(vecchio))))
                ancora.formazione.append({nuovo, vecchio});
        // Both lists must have kept their length: a move settled in one table is reason enough for
        // another pass.
        const bool fermo = ancora.tesserato.size() == sospese.tesserato.size()
                           && ancora.formazione.size() == sospese.formazione.size();
        sospese = ancora;
        if (sospese.tesserato.isEmpty() && sospese.formazione.isEmpty())
            return true;
        if (fermo)
            return false;
    }
}

} // namespace THIS_FILE
} // namespace

// The minus sign keeps chains and swaps apart. With 5 to 8 and 8 to 5, plain updates would turn 5
// into 8 and then both into 5; here the rows become -8 and -5, which no later search for a
// positive old id can hit.
void RimappaGiocatoreInLega(dao::Database &lega, qint32 vecchio, qint32 nuovo, RimappatureInSospeso &sospese)
{
    if (vecchio == nuovo)
        return;
    // The two tables are tried separately, so a refusal in Tesserato does not hold back the move
    // in Formazione.
    if (!THIS_FILE::esegui(lega, QStringLiteral("UPDATE Tesserato SET IDGiocatore=%1 WHERE IDGiocatore=%2;").arg(archivio::n(-qint64(nuovo)), archivio::n(vecchio))))
        sospese.tesserato.append({nuovo, vecchio});
    if (!THIS_FILE::esegui(lega, QStringLiteral("UPDATE Formazione SET IDGioc=%1 WHERE IDGioc=%2;").arg(archivio::n(-qint64(nuovo)), archivio::n(vecchio))))
        sospese.formazione.append({nuovo, vecchio});
}

CondivisioneArchivio::CondivisioneArchivio(LeagueDb &db, FinestraGiocatore finestra)
    : m_db(db)
    , m_finestra(std::move(finestra))
{
}

// Copies the player's own fields, then gives him a team and his matchday rows. The result is his
// id in T, or nullopt when S has no player with idS.
std::optional<qint32> CondivisioneArchivio::aggiungiGiocatore(dao::Database &s, dao::Database &t, qint32 idS, qint32 maxS,
                                                            qint32 maxT, qint32 idPunteggioVuoto)
{
    dao::Recordset p = s.OpenRecordset(
        QStringLiteral("SELECT Nome, CodiceDudud, Ruolo, CostoDudud, Extracom, Foto FROM GiocatoreA WHERE ID=") + archivio::n(idS) + u';',
        dao::dbOpenSnapshot);
    if (p.Eof())
        return std::nullopt;
    dao::Recordset nuovo = t.OpenRecordset(QStringLiteral("GiocatoreA"), dao::dbOpenTable);
    nuovo.AddNew();
    // T assigns its own ID, which is read between AddNew and Update, while the new row is the
    // current one. The GiocaIn rows below need it.
    const qint32 id = nuovo[QStringLiteral("ID")].Value().toInt();
    for (const char *campo : {"Nome", "CodiceDudud", "Ruolo", "CostoDudud", "Extracom", "Foto"})
        nuovo[campo].SetValue(p[campo].Value());
    nuovo[QStringLiteral("MarkTesserato")].SetValue(false);
    nuovo.Update();
    nuovo.Close();
    p.Close();

    // His Serie A team in T: the one of the same name as his team at S's last matchday, else
    // T's first team.
    std::optional<qint32> squadra;
    // Team ids of S mean nothing in T, so the team is carried over through its name.
    const dao::Variant squadraS = archivio::primoValore(
        s, QStringLiteral("SELECT IDSquadra FROM GiocaIn WHERE Giornata=%1 AND IDGiocatore=%2;").arg(archivio::n(maxS), archivio::n(idS)));
    if (!squadraS.isNull()) {
        const dao::Variant nome =
            archivio::primoValore(s, QStringLiteral("SELECT Nome FROM SquadraDiA WHERE ID=") + archivio::n(squadraS.toInt()) + u';');
        if (!nome.isNull())
            squadra = THIS_FILE::perNome(t, QStringLiteral("SELECT ID FROM SquadraDiA WHERE Nome=[NomeCercato];"), nome.toString().trimmed());
    }
    if (!squadra) {
        // The query has no ORDER BY, so the first team is whichever row the engine returns first.
        // If T has no teams, the player is still added, but without GiocaIn rows.
        const dao::Variant prima = archivio::primoValore(t, QStringLiteral("SELECT ID FROM SquadraDiA;"));
        if (!prima.isNull())
            squadra = prima.toInt();
    }
    if (squadra) {
        dao::Recordset gioca = t.OpenRecordset(QStringLiteral("GiocaIn"), dao::dbOpenTable);
        // With maxT 38 this adds 38 rows that all share one grade record; with maxT 0 it adds
        // none.
        for (qint32 g = 1; g <= maxT; ++g) {
            gioca.AddNew();
            gioca[QStringLiteral("IDGiocatore")].SetValue(id);
            gioca[QStringLiteral("IDSquadra")].SetValue(*squadra);
            gioca[QStringLiteral("Giornata")].SetValue(g);
            gioca[QStringLiteral("IDPunteggio")].SetValue(idPunteggioVuoto);
            gioca.Update();
        }
        gioca.Close();
    }
    return id;
}

bool CondivisioneArchivio::Condividi(dao::Database &sorgente, dao::Database &destinazione,
                                     const QList<dao::Database *> &leghe, bool cancellaNegativi, QString &errore,
                                     const std::function<void(int)> &percento)
{
    // The blank record has -1 in all three votes and all three Def flags set. It is obtained once,
    // before the loop, and serves every player added during the run.
    cPunteggio vuoto;
    vuoto.Voto1 = vuoto.Voto2 = vuoto.Voto3 = -1;
    vuoto.Def1 = vuoto.Def2 = vuoto.Def3 = true;
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggioInDatabase(m_db, destinazione, vuoto);
    if (!idVuoto) {
        errore = QStringLiteral("Impossibile aggiungere il punteggio vuoto all'Archivio Giocatori.");
        return false;
    }
    const qint32 maxT = THIS_FILE::massimaGiornata(destinazione);
    const qint32 maxS = THIS_FILE::massimaGiornata(sorgente);

    QList<std::pair<qint32, QString>> giocatoriT;
    {
        dao::Recordset rs = archivio::leggi(destinazione, QStringLiteral("SELECT ID, Nome FROM GiocatoreA;"));
        for (; !rs.Eof(); rs.MoveNext())
            giocatoriT.append({rs[0].Value().toInt(), rs[1].Value().toString()});
        rs.Close();
    }
    struct GiocatoreS
    {
        qint32 id;
        qint32 codice;
        QString nome;
    };
    QList<GiocatoreS> giocatoriS;
    {
        dao::Recordset rs = archivio::leggi(sorgente, QStringLiteral("SELECT ID, CodiceDudud, Nome FROM GiocatoreA;"));
        for (; !rs.Eof(); rs.MoveNext())
            giocatoriS.append({rs[0].Value().toInt(), rs[1].Value().toInt(), rs[2].Value().toString()});
        rs.Close();
    }

    // The full list of source players is walked again for each league, since every league has its
    // own rows to move. The pending list starts empty each time.
    for (dao::Database *lega : leghe) {
        RimappatureInSospeso sospese;
        if (cancellaNegativi) {
            // Without this, old negative rows would be turned positive together with the new ones
            // by the sign change at the end.
            lega->Execute(QStringLiteral("DELETE FROM Tesserato WHERE IDGiocatore<0;"), dao::dbFailOnError);
            lega->Execute(QStringLiteral("DELETE FROM Formazione WHERE IDGioc<0;"), dao::dbFailOnError);
        }
        for (qsizetype i = 0; i < giocatoriS.size(); ++i) {
            const GiocatoreS &p = giocatoriS[i];
            std::optional<qint32> nuovo = THIS_FILE::trovaInDestinazione(destinazione, p.codice, p.nome);
            if (!nuovo) {
                // A missing callback counts as a closed window: the first player without a match
                // then stops the run.
                const std::optional<RispostaGiocatore> r = m_finestra ? m_finestra({p.codice, p.nome}, giocatoriT) : std::nullopt;
                if (!r) {
                    errore = QStringLiteral("Importazione interrotta dall'utente.");
                    return false;
                }
                if (r->tipo == RispostaGiocatore::Nuovo) {
                    nuovo = aggiungiGiocatore(sorgente, destinazione, p.id, maxS, maxT, *idVuoto);
                    if (!nuovo) {
                        errore = QStringLiteral("Impossibile aggiungere il giocatore ") + p.nome.trimmed() + u'.';
                        return false;
                    }
                    // Keeps the list complete, so the window for a later player also offers the
                    // one just added.
                    giocatoriT.append({*nuovo, p.nome});
                } else {
                    nuovo = r->idScelto;
                }
            }
            RimappaGiocatoreInLega(*lega, p.id, *nuovo, sospese);
            // The percentage starts again for each league: the third of four players reports 75.
            if (percento)
                percento(int((i + 1) * 100 / giocatoriS.size()));
        }
        // The settlement must come before the sign change, because its updates still look for the
        // old positive ids and write negative ones.
        if (!THIS_FILE::regolaSospese(*lega, sospese)) {
            errore = QStringLiteral("Alcuni giocatori non possono essere spostati nel nuovo Archivio Giocatori "
                                    "(per esempio due giocatori diventano lo stesso giocatore nella rosa di una squadra).");
            return false;
        }
        // Turns -8 into 8. These statements do not pass through esegui, so a refusal here reaches
        // the caller as an exception and not as false.
        lega->Execute(QStringLiteral("UPDATE Tesserato SET IDGiocatore=-IDGiocatore WHERE IDGiocatore<0;"), dao::dbFailOnError);
        lega->Execute(QStringLiteral("UPDATE Formazione SET IDGioc=-IDGioc WHERE IDGioc<0;"), dao::dbFailOnError);
    }
    return true;
}

} // namespace qvr::esportazione
