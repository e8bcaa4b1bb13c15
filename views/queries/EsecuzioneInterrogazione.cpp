/*
 * Turns the recorded generation and the archive's rows into what the query window shows. The
 * functions keep no state of their own: they meet in the cStatisticheInfo record, whose Divisioni
 * text the marking step writes and the description later splits back into names. A statement that
 * depends on the rostered marks has to be read after the marking step, since reading does not
 * refresh them. A refused statement or a DaoError during reading comes back as text under one
 * common prefix.
 */
#include "views/queries/EsecuzioneInterrogazione.h"

#include "common/IniValori.h"
#include "common/Paths.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cDivisione.h"
#include "db/settings/Divisions.h"
#include "platform/dao/DaoError.h"

#include <QFileInfo>

namespace qvr::interrogazioni {

bool GenerazionePresente(const cStatisticheInfo &info)
{
    return info.Data.isValid() && info.Data != dataZeroArchivio();
}

QString DescriviGenerazione(LeagueDb &db, const cStatisticheInfo &info)
{
    QString testo = info.Data.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (info.Data.time() != QTime(0, 0))
        testo += QLatin1Char(' ') + info.Data.time().toString(QStringLiteral("hh:mm:ss"));
    // Both ends must be real: 0 and -1 each stand for no limit, and -1 is what a query saved
    // without the matchday filter holds. With 3 and 10 the text gains " (Da 3 a 10)"; with 3 and
    // -1 it gains nothing.
    if (info.GiornataDa != 0 && info.GiornataDa != -1 && info.GiornataA != 0 && info.GiornataA != -1)
        testo += QStringLiteral(" (Da %1 a %2)").arg(info.GiornataDa).arg(info.GiornataA);
    QStringList nomi;
    // Divisioni holds identifiers joined by "%", so "3%7" gives 3 and 7. An empty text still
    // splits into one empty piece, which fails the number test and is skipped.
    for (const QString &pezzo : info.Divisioni.trimmed().split(QLatin1Char('%'))) {
        bool numero = false;
        cDivisione divisione;
        divisione.ID = pezzo.trimmed().toInt(&numero);
        if (!numero)
            continue;
        divisione.Nome.clear();
        // The identifier is kept aside because LeggiDivisione is handed the whole record; the name
        // counts only if the record still carries the identifier asked for.
        const qint32 cercata = divisione.ID;
        LeggiDivisione(db, divisione);
        if (divisione.ID == cercata && !divisione.Nome.trimmed().isEmpty())
            nomi << divisione.Nome.trimmed();
    }
    if (!nomi.isEmpty())
        testo += QStringLiteral(" [Div:") + nomi.join(QLatin1Char(',')) + QLatin1Char(']');
    return testo;
}

bool RichiedeRigenerazione(const QString &fileQry, const cStatisticheInfo &info)
{
    if (!QFileInfo(fileQry).isFile())
        return false;
    const QString sezione = QStringLiteral("Generazione");
    // A missing key and one that is not a number both read as the default, so a damaged value
    // raises no error here.
    auto numero = [&](const char *chiave, int predefinito) {
        bool ok = false;
        const int n = LeggiValoreIni(fileQry, sezione, QString::fromLatin1(chiave), QString::number(predefinito))
                          .trimmed()
                          .toInt(&ok);
        return ok ? n : predefinito;
    };
    if (numero("DatiGenerazione", 0) != 1)
        return false;
    // Only a Delta of 1 counts as set; a check value of 2 compares as not set.
    return (numero("Delta", 0) == 1) != info.Delta || numero("GiornataDa", 0) != info.GiornataDa
           || numero("GiornataA", 0) != info.GiornataA;
}

std::optional<qint64> GiorniDallaGenerazione(const cStatisticheInfo &info, const QDate &oggi)
{
    if (!GenerazionePresente(info))
        return std::nullopt;
    // Whole dates are compared, without the time: a generation at 23:59 yesterday is 1 day old
    // today.
    return info.Data.date().daysTo(oggi);
}

QString DomandaEta(qint64 giorni)
{
    return QStringLiteral("Attenzione: i dati statistici sono stati generati %1 giorni fa. Per avere dei risultati "
                          "accurati, è consigliabile rigenerare i dati. Rigenerare?")
        .arg(giorni);
}

std::optional<QString> MarcaTesseratiInterrogazione(LeagueDb &db, bool filtroDivisioni, const QList<qint32> &divisioni)
{
    // The marks and the Divisioni text that describes them change in one transaction, so neither
    // can be stored without the other.
    db.IniziaTransazione();
    try {
        cStatisticheInfo info;
        LeggiStatisticheInfo(db, info);
        if (filtroDivisioni) {
            QStringList ids;
            for (qint32 id : divisioni)
                ids << QString::number(id);
            info.Divisioni = ids.join(QLatin1Char('%'));
            SalvaStatisticheInfo(db, info);
            ResettaTesseratiTabellaStatistiche(db);
            MarcaTesseratiDivisioniStatistiche(db, divisioni);
            AggiornaFantasquadreStatistiche(db);
        } else {
            // Names are compared trimmed and in upper case, so a difference in case alone does not
            // cause the marks to be made again.
            const QString lega = info.Lega.trimmed().toUpper();
            const QString corrente = EstraiNomeFile(db.FileLegaCorrente()).trimmed().toUpper();
            // Marks made for some divisions only are made again for the whole league.
            if (lega.isEmpty() || lega != corrente || !info.Divisioni.trimmed().isEmpty()) {
                ResettaTesseratiTabellaStatistiche(db);
                MarcaTesseratiTabellaStatistiche(db);
                AggiornaFantasquadreStatistiche(db);
            }
            // The record is read afresh after the marking, so that saving writes back its state at
            // this point, with only Divisioni cleared, and not the copy taken at the start.
            cStatisticheInfo dopo;
            LeggiStatisticheInfo(db, dopo);
            dopo.Divisioni.clear();
            SalvaStatisticheInfo(db, dopo);
        }
        db.ConfermaTransazione();
    } catch (const dao::DaoError &e) {
        db.AnnullaTransazione();
        return InterrogazioneNonValida(e.description());
    }
    return std::nullopt;
}

QString InterrogazioneNonValida(const QString &perche) { return QStringLiteral("Interrogazione non valida: ") + perche; }

EsitoInterrogazione LeggiRisultati(LeagueDb &db, const QString &sql, const ColonneStatistiche &colonne,
                                   std::optional<qint16> limite, const dao::StatementBounds &limiti)
{
    EsitoInterrogazione esito;
    try {
        // A refusal arrives as a returned value, an archive failure as an exception; both end in
        // errore. An empty errore with no rows therefore means that nothing matched.
        if (const auto rifiuto = CaricaStatistiche(db, sql, esito.righe, colonne, limite, limiti))
            esito.errore = InterrogazioneNonValida(rifiuto->messaggio);
    } catch (const dao::DaoError &e) {
        // Rows read before the failure are dropped, so a partial result never goes with an error.
        esito.righe.clear();
        esito.errore = InterrogazioneNonValida(e.description());
    }
    return esito;
}

} // namespace qvr::interrogazioni
