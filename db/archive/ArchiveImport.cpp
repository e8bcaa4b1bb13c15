#include "db/archive/ArchiveImport.h"

#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace qvr {

using archivio::n;

namespace {

// Every row of a select of the source, read at once, so a phase knows its count first.
QList<QHash<QString, dao::Variant>> righe(dao::Database &sorgente, const QString &sql)
{
    QList<QHash<QString, dao::Variant>> tutte;
    dao::Recordset rs = archivio::leggi(sorgente, sql);
    const dao::FieldCollection campi = rs.Fields();
    for (; !rs.Eof(); rs.MoveNext()) {
        QHash<QString, dao::Variant> riga;
        for (const dao::Field &campo : campi)
            riga.insert(campo.Name(), campo.Value());
        tutte.append(riga);
    }
    rs.Close();
    return tutte;
}

qint32 intero(const QHash<QString, dao::Variant> &riga, const char *colonna)
{
    return riga.value(QString::fromLatin1(colonna)).toInt();
}

// The open archive's ID of a source team: the special team of the same name, else the team
// copied for it; nullopt when it has no counterpart.
struct MappaturaSquadre
{
    qint32 sorgenteSpeciali[3] = {-1, -1, -1};
    qint32 apertoSpeciali[3] = {-1, -1, -1};
    const MappaSquadre *mappa = nullptr;

    std::optional<qint32> destinazione(qint32 idSorgente) const
    {
        // {ELIMINATA} first, then {SERIE MINORE}, then {SERIE ESTERA}.
        for (const int i : {2, 0, 1})
            if (sorgenteSpeciali[i] != -1 && idSorgente == sorgenteSpeciali[i])
                return apertoSpeciali[i] == -1 ? std::nullopt : std::optional<qint32>(apertoSpeciali[i]);
        return perMappa(idSorgente);
    }

    std::optional<qint32> perMappa(qint32 idSorgente) const
    {
        for (qsizetype i = 1; i < mappa->size(); ++i)
            if (mappa->at(i).IDPart == idSorgente)
                return mappa->at(i).IDDest;
        return std::nullopt;
    }
};

const QRegularExpression &modelloNomeArchivio()
{
    static const QRegularExpression modello(QStringLiteral("^ArchivioA\\d+.*\\.qva$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return modello;
}

QDateTime dataOZero(const dao::Variant &v, bool &nulla)
{
    nulla = v.isNull();
    return nulla ? dataZeroArchivio() : v.toDateTime();
}

} // namespace

bool ImportazioneArchivio::ApriArchivioImport(const QString &percorso)
{
    ChiudiArchivioImport();
    const QString file = NomeFileNudo(percorso);
    if (!modelloNomeArchivio().match(file).hasMatch()) {
        m_db.ui().exclamation(QStringLiteral("Si può importare solo un archivio giocatori della cartella dei dati."));
        return false;
    }
    const QString assoluto = m_db.cartellaDati().file(QStringLiteral("data\\") + file);
    const QString aperto = m_db.cartellaDati().file(m_db.legaCorrente().FileArchivio);
    if (QFileInfo(assoluto).absoluteFilePath().compare(QFileInfo(aperto).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        m_db.ui().exclamation(QStringLiteral("Non si può importare l'archivio in uso dalla lega aperta."));
        return false;
    }
    // Read-only, on a connection of its own: the source is never written.
    m_sorgente = m_db.WorkspaceSeparato().OpenDatabase(assoluto, false, true);
    if (sorgenteGiaImportata()) {
        ui::Box domanda;
        domanda.text = QStringLiteral("Tutti i giocatori dell'archivio ") + file
            + QStringLiteral(" sono già presenti in questo archivio: forse è già stato importato. Importandolo di "
                             "nuovo squadre, giocatori e risultati verranno aggiunti una seconda volta.\n\n"
                             "Vuoi importarlo comunque?");
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        domanda.defaultButton = 2;
        if (m_db.ui().message(domanda) != ui::Answer::Yes) {
            ChiudiArchivioImport();
            return false;
        }
    }
    return true;
}

void ImportazioneArchivio::ChiudiArchivioImport()
{
    if (m_sorgente.isNothing())
        return;
    dao::onErrorResumeNext([&] { m_sorgente.Close(); });
    m_sorgente = dao::Database();
}

// The source counts as imported when every one of its players (code and name) is already in
// the open archive; a source without players, when every one of its ordinary teams is.
bool ImportazioneArchivio::sorgenteGiaImportata()
{
    const auto chiavi = [](dao::Database &archivio, const QString &sql) {
        QSet<QString> insieme;
        dao::Recordset rs = archivio::leggi(archivio, sql);
        for (; !rs.Eof(); rs.MoveNext())
            insieme.insert(rs[0].Value().toString() + QLatin1Char('|') + rs[1].Value().toString().trimmed().toUpper());
        rs.Close();
        return insieme;
    };
    const QString giocatori = QStringLiteral("SELECT CodiceDudud, Nome FROM GiocatoreA;");
    const QString squadre = QStringLiteral("SELECT ID, Nome FROM SquadraDiA WHERE nome NOT IN ('{SERIE MINORE}',"
                                           "'{SERIE ESTERA}','{ELIMINATA}');");
    const QSet<QString> giocatoriSorgente = chiavi(m_sorgente, giocatori);
    if (!giocatoriSorgente.isEmpty())
        return chiavi(m_db.archiveHandle(), giocatori).contains(giocatoriSorgente);

    QSet<QString> squadreSorgente;
    for (const QString &s : chiavi(m_sorgente, squadre))
        squadreSorgente.insert(s.section(QLatin1Char('|'), 1));
    if (squadreSorgente.isEmpty())
        return false;
    QSet<QString> squadreAperto;
    for (const QString &s : chiavi(m_db.archiveHandle(), squadre))
        squadreAperto.insert(s.section(QLatin1Char('|'), 1));
    return squadreAperto.contains(squadreSorgente);
}

bool ImportazioneArchivio::ImportaSquadreDiA(MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!sorgenteAperta())
        return false;
    barra.setValue(0);
    archivio::svuota(mappa);
    const auto squadre = righe(m_sorgente, QStringLiteral("SELECT * FROM SquadraDiA WHERE nome NOT IN ('{SERIE MINORE}',"
                                                          "'{SERIE ESTERA}','{ELIMINATA}');"));
    barra.setMaximum(int(squadre.size()));
    for (qsizetype i = 0; i < squadre.size(); ++i) {
        const auto &riga = squadre[i];
        cSquadraDiA s;
        s.Nome = riga.value(QStringLiteral("Nome")).toString();
        s.TipoMaglia = intero(riga, "TipoMaglia");
        s.TipoPantaloncino = intero(riga, "TipoPantaloncino");
        s.TipoCalzettone = intero(riga, "TipoCalzettone");
        s.ColoreMaglia1 = intero(riga, "ColoreMaglia1");
        s.ColoreMaglia2 = intero(riga, "ColoreMaglia2");
        s.ColoreMaglia3 = intero(riga, "ColoreMaglia3");
        s.ColorePantaloncino1 = intero(riga, "ColorePantaloncino1");
        s.ColorePantaloncino2 = intero(riga, "ColorePantaloncino2");
        s.ColoreCalzettone1 = intero(riga, "ColoreCalzettone1");
        s.ColoreCalzettone2 = intero(riga, "ColoreCalzettone2");
        // A team that could not be added gets no pair: what names it is left out later.
        if (AggiungiSquadraDiA(m_db, s))
            mappa.append({intero(riga, "ID"), s.ID});
        barra.setValue(int(i + 1));
    }
    return true;
}

bool ImportazioneArchivio::ImportaGiornateDiA(BarraAvanzamento &barra)
{
    if (!sorgenteAperta())
        return false;
    cPunteggio vuoto = punteggioVuoto();
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
    if (!idVuoto)
        return false;
    barra.setValue(0);
    const int ultima = UltimaGiornataDiA(m_db);
    const auto giornate = righe(m_sorgente, QStringLiteral("SELECT * FROM GiornataDiA ORDER BY Giornata;"));
    barra.setMaximum(int(giornate.size()));
    for (qsizetype i = 0; i < giornate.size(); ++i) {
        const auto &riga = giornate[i];
        const quint8 numero = quint8(intero(riga, "Giornata"));
        const bool esiste = !archivio::primoValore(m_db.archiveHandle(), QStringLiteral("SELECT Giornata FROM "
                                                                                         "GiornataDiA WHERE Giornata=")
                                                                             + n(numero) + QStringLiteral(";"))
                                 .isNull();
        bool nulla = false;
        if (!esiste) {
            cGiornataDiA nuova;
            nuova.Giornata = numero;
            nuova.Giocata = riga.value(QStringLiteral("Giocata")).toBool();
            nuova.UltimoUpdateA = dataOZero(riga.value(QStringLiteral("UltimoUpdateA")), nulla);
            nuova.UltimoUpdateB = dataOZero(riga.value(QStringLiteral("UltimoUpdateB")), nulla);
            nuova.UltimoUpdateC = dataOZero(riga.value(QStringLiteral("UltimoUpdateC")), nulla);
            // The source's real matchdays describe the grades that arrive with its players.
            nuova.RealeA = quint8(intero(riga, "RealeA"));
            nuova.RealeB = quint8(intero(riga, "RealeB"));
            nuova.RealeC = quint8(intero(riga, "RealeC"));
            if (AggiungiGiornataDiA(m_db, nuova)) {
                // Everyone of the open archive's last matchday keeps his team, on a blank grade.
                QList<cGiocaIn> presenze;
                dao::Recordset rs = archivio::leggi(
                    m_db.archiveHandle(), QStringLiteral("SELECT GiocaIn.IDGiocatore,GiocaIn.IDSquadra FROM GiocaIn "
                                                         "WHERE ((GiocaIn.Giornata) = ")
                                              + n(ultima) + QStringLiteral(");"));
                for (; !rs.Eof(); rs.MoveNext())
                    presenze.append({rs[0].Value().toInt(), rs[1].Value().toInt(), numero, *idVuoto});
                rs.Close();
                for (const cGiocaIn &p : presenze)
                    AggiungiGiocaIn(m_db, p);
            }
        } else {
            cGiornataDiA aperta;
            aperta.Giornata = numero;
            if (LeggiGiornataDiA(m_db, aperta)) {
                aperta.Giocata = aperta.Giocata || riga.value(QStringLiteral("Giocata")).toBool();
                const auto piuRecente = [&](const char *colonna, QDateTime &data) {
                    const QDateTime sorgente = dataOZero(riga.value(QString::fromLatin1(colonna)), nulla);
                    if (!nulla && sorgente > data)
                        data = sorgente;
                };
                piuRecente("UltimoUpdateA", aperta.UltimoUpdateA);
                piuRecente("UltimoUpdateB", aperta.UltimoUpdateB);
                piuRecente("UltimoUpdateC", aperta.UltimoUpdateC);
                AggiornaGiornataDiA(m_db, aperta);
            }
        }
        barra.setValue(int(i + 1));
    }
    return true;
}

bool ImportazioneArchivio::ImportaRisultatiSerieA(const MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!sorgenteAperta())
        return false;
    barra.setValue(0);
    const auto incontri = righe(m_sorgente, QStringLiteral("SELECT * FROM IncontraInA;"));
    barra.setMaximum(int(incontri.size()));
    MappaturaSquadre mappatura;
    mappatura.mappa = &mappa;
    for (qsizetype i = 0; i < incontri.size(); ++i) {
        const auto &riga = incontri[i];
        const std::optional<qint32> casa = mappatura.perMappa(intero(riga, "IDCasa"));
        const std::optional<qint32> fuori = mappatura.perMappa(intero(riga, "IDFuori"));
        // A match of a team that was not copied has no place in the open archive.
        if (casa && fuori) {
            cIncontraInA incontro;
            incontro.IDCasa = *casa;
            incontro.IDFuori = *fuori;
            incontro.Giornata = quint8(intero(riga, "Giornata"));
            incontro.GolCasa = quint8(intero(riga, "GolCasa"));
            incontro.GolFuori = quint8(intero(riga, "GolFuori"));
            AggiungiIncontraInA(m_db, incontro);
        }
        barra.setValue(int(i + 1));
    }
    return true;
}

bool ImportazioneArchivio::ImportaGiocatori(const MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!sorgenteAperta())
        return false;
    barra.setValue(0);
    MappaturaSquadre mappatura;
    mappatura.mappa = &mappa;
    GetIDSquadreSpeciali(m_db, mappatura.apertoSpeciali[0], mappatura.apertoSpeciali[1], mappatura.apertoSpeciali[2]);
    GetIDSquadreSpecialiImport(mappatura.sorgenteSpeciali[0], mappatura.sorgenteSpeciali[1],
                               mappatura.sorgenteSpeciali[2]);
    cPunteggio vuoto = punteggioVuoto();
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
    if (!idVuoto)
        return false;

    // A source grade record finds the same record of the open archive every time.
    QHash<qint32, qint32> punteggioDestinazione;
    const auto destinazionePunteggio = [&](qint32 idSorgente) -> std::optional<qint32> {
        if (const auto it = punteggioDestinazione.constFind(idSorgente); it != punteggioDestinazione.cend())
            return *it;
        dao::Recordset rs = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM Punteggio WHERE ID=")
                                                            + n(idSorgente) + QStringLiteral(";"));
        std::optional<qint32> id = idVuoto;
        if (!rs.Eof()) {
            cPunteggio p;
            leggiValoriPunteggio(rs, p);
            p.Finder1 = rs[QStringLiteral("Finder1")].Value().toInt();
            p.Finder2 = rs[QStringLiteral("Finder2")].Value().toInt();
            id = TrovaOAggiungiPunteggio(m_db, p);
        }
        rs.Close();
        if (id)
            punteggioDestinazione.insert(idSorgente, *id);
        return id;
    };

    const auto giocatori = righe(m_sorgente, QStringLiteral("SELECT * FROM GiocatoreA;"));
    barra.setMaximum(int(giocatori.size()));
    for (qsizetype i = 0; i < giocatori.size(); ++i) {
        const auto &riga = giocatori[i];
        cGiocatoreA g;
        g.CodiceDudud = intero(riga, "CodiceDudud");
        g.Ruolo = quint8(intero(riga, "Ruolo"));
        g.CostoDudud = quint8(intero(riga, "CostoDudud"));
        g.Extracom = riga.value(QStringLiteral("Extracom")).toBool();
        g.Nome = riga.value(QStringLiteral("Nome")).toString();
        g.Foto = riga.value(QStringLiteral("Foto")).toString();
        g.LuogoDiNascita = riga.value(QStringLiteral("LuogoDiNascita")).toString();
        bool nulla = false;
        g.DataDiNascita = dataOZero(riga.value(QStringLiteral("DataDiNascita")), nulla);
        g.Altezza = qint16(intero(riga, "Altezza"));
        g.Peso = qint16(intero(riga, "Peso"));
        // A player who could not be added takes no appearance with him.
        if (AggiungiGiocatoreA(m_db, g)) {
            const auto presenze = righe(m_sorgente, QStringLiteral("SELECT * FROM GiocaIn WHERE IDGiocatore=")
                                                        + n(intero(riga, "ID")) + QStringLiteral(";"));
            for (const auto &presenza : presenze) {
                const std::optional<qint32> squadra = mappatura.destinazione(intero(presenza, "IDSquadra"));
                if (!squadra)
                    continue;
                const std::optional<qint32> punteggio = destinazionePunteggio(intero(presenza, "IDPunteggio"));
                if (!punteggio)
                    continue;
                AggiungiGiocaIn(m_db, {g.ID, *squadra, quint8(intero(presenza, "Giornata")), *punteggio});
            }
        }
        barra.setValue(int(i + 1));
    }
    return true;
}

bool ImportazioneArchivio::ImportaImpostazioniArchivio()
{
    if (!sorgenteAperta())
        return false;
    bool sorgenteA = false, sorgenteB = false, sorgenteC = false;
    {
        dao::Recordset rs = m_sorgente.OpenRecordset(QStringLiteral("Archivio"), dao::dbOpenTable);
        if (!rs.Eof()) {
            // Flags an older source lacks count as off.
            dao::onErrorResumeNext([&] { sorgenteA = rs[QStringLiteral("ImportaA")].Value().toBool(); });
            dao::onErrorResumeNext([&] { sorgenteB = rs[QStringLiteral("ImportaB")].Value().toBool(); });
            dao::onErrorResumeNext([&] { sorgenteC = rs[QStringLiteral("ImportaC")].Value().toBool(); });
        }
        rs.Close();
    }
    cArchivioA intestazione;
    LeggiArchivio(m_db, intestazione);
    intestazione.ImportaA = intestazione.ImportaA || sorgenteA;
    intestazione.ImportaB = intestazione.ImportaB || sorgenteB;
    intestazione.ImportaC = intestazione.ImportaC || sorgenteC;
    AggiornaArchivio(m_db, intestazione);
    return true;
}

void ImportazioneArchivio::GetIDSquadreSpecialiImport(qint32 &idSerieMinore, qint32 &idSerieEstera, qint32 &idEliminata)
{
    const auto id = [&](const QString &nome) {
        dao::Recordset rs = archivio::leggiConTesto(
            m_sorgente, QStringLiteral("SELECT ID FROM SquadraDiA WHERE SquadraDiA.Nome=[NomeCercato];"),
            QStringLiteral("NomeCercato"), nome);
        const qint32 trovato = rs.Eof() ? -1 : rs[0].Value().toInt();
        rs.Close();
        return trovato;
    };
    idSerieMinore = id(nomiSquadreSpeciali::SerieMinore);
    idSerieEstera = id(nomiSquadreSpeciali::SerieEstera);
    idEliminata = id(nomiSquadreSpeciali::Eliminata);
}

} // namespace qvr
