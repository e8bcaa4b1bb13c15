#include "app/FonteInterrogazioniSito.h"

#include "common/IniValori.h"
#include "common/Paths.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/site/SiteSettings.h"
#include "engine/grades/StatisticsGeneration.h"
#include "output/site/ContestoSito.h"
#include "platform/grid/Grid.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/ConversioneInterrogazione.h"
#include "views/queries/EditorInterrogazione.h"
#include "views/queries/EsecuzioneInterrogazione.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kFileMancanti = QStringLiteral("uno o più file dell'interrogazione mancano o non sono leggibili");

// The regeneration moves the phase's bar of the site window.
class BarraSito : public BarraAvanzamento
{
public:
    explicit BarraSito(sito::AvanzamentoSito &av) : m_av(av) {}
    void setMaximum(int v) override
    {
        BarraAvanzamento::setMaximum(v);
        m_av.massimo(v);
    }
    void setValue(int v) override
    {
        BarraAvanzamento::setValue(v);
        m_av.valore(v);
    }

private:
    sito::AvanzamentoSito &m_av;
};

// The query's settings file, its name checked first; nullopt when it is missing or damaged.
std::optional<interrogazioni::DatiInterrogazione> LeggiQuery(const QString &cartellaDati, const QString &nome,
                                                             QString *errore)
{
    if (const auto perche = interrogazioni::NomeNonValido(nome)) {
        *errore = *perche;
        return std::nullopt;
    }
    interrogazioni::DatiInterrogazione d;
    const QString file = interrogazioni::FileInterrogazione(interrogazioni::CartellaInterrogazioni(cartellaDati), nome,
                                                            QStringLiteral(".qry"));
    if (!interrogazioni::LeggiDatiInterrogazione(file, nome, d, errore))
        return std::nullopt;
    return d;
}

bool StatisticheDiAltraLega(LeagueDb &db, const cStatisticheInfo &info)
{
    const QString lega = info.Lega.trimmed().toUpper();
    return lega.isEmpty() || lega != EstraiNomeFile(db.FileLegaCorrente()).trimmed().toUpper();
}

} // namespace THIS_FILE
} // namespace

sito::FonteInterrogazioni FonteInterrogazioniSito(LeagueDb &db, const QString &cartellaDati, const ContestoVoti &voti,
                                                  sito::AvanzamentoSito &avanzamento)
{
    sito::FonteInterrogazioni f;
    f.pubblicate = [&db] {
        QList<cSitoQuery> lista;
        ListaQuerySito(db, lista);
        return lista;
    };
    f.daRigenerare = [&db, cartellaDati](const QString &nome) {
        cStatisticheInfo info;
        LeggiStatisticheInfo(db, info);
        if (THIS_FILE::StatisticheDiAltraLega(db, info))
            return true;
        QString errore;
        const auto d = THIS_FILE::LeggiQuery(cartellaDati, nome, &errore);
        if (!d) // the run then leaves the query out
            return false;
        if (d->DatiGenerazione == 1)
            return (d->Delta == 1) != info.Delta || d->GiornataDa != info.GiornataDa || d->GiornataA != info.GiornataA;
        return !info.Delta || info.GiornataA != -1 || info.GiornataDa != -1;
    };
    f.rigenera = [&db, cartellaDati, voti, &avanzamento](const QString &nome) {
        QString errore;
        const auto d = THIS_FILE::LeggiQuery(cartellaDati, nome, &errore);
        bool delta = true;
        bool intervallo = false;
        qint16 da = 0, a = 0;
        if (d && d->DatiGenerazione == 1) {
            delta = d->Delta == 1;
            intervallo = d->GiornataA != -1 && d->GiornataA != 0 && d->GiornataDa != -1;
            if (intervallo) {
                da = d->GiornataDa;
                a = d->GiornataA;
            }
        }
        GenerazioneStatistiche generazione(db, voti);
        generazione.lasciaPassareEventi = [&avanzamento] { avanzamento.lasciaEventi(); };
        THIS_FILE::BarraSito barra(avanzamento);
        generazione.CalcolaStatisticheTop(barra, delta, intervallo, da, a);
    };
    f.esegui = [&db, cartellaDati](const QString &nome) {
        sito::RisultatoInterrogazione r;
        const auto d = THIS_FILE::LeggiQuery(cartellaDati, nome, &r.errore);
        if (!d)
            return r;
        const QString cartella = interrogazioni::CartellaInterrogazioni(cartellaDati);
        const int versione =
            interrogazioni::NumeroVersione(d->Versione.trimmed().isEmpty() ? QStringLiteral("3") : d->Versione)
                .value_or(interrogazioni::kVersioneCorrente.toInt());
        grid::Grid ord, vis, cond;
        if (versione < interrogazioni::kVersioneCorrente.toInt()) {
            grid::Grid layout;
            interrogazioni::EditorInterrogazione::ImpostaGrigliaVisibili(layout);
            if (!interrogazioni::ConvertiInterrogazione(cartella, nome, versione, layout, &r.errore))
                return r;
        }
        QString errore;
        if (!interrogazioni::CaricaGrigliaInterrogazione(
                ord, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".ord")), &errore)
            || !interrogazioni::CaricaGrigliaInterrogazione(
                vis, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".vis")), &errore)
            || !interrogazioni::CaricaGrigliaInterrogazione(
                cond, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".int")), &errore)) {
            r.errore = THIS_FILE::kFileMancanti;
            return r;
        }
        const interrogazioni::SQLComposto sql =
            interrogazioni::ComponiSQL(vis, cond, ord, d->Limita == 1, d->NumeroRisultati);
        if (!sql.ok()) {
            r.errore = interrogazioni::InterrogazioneNonValida(sql.errore);
            return r;
        }
        // The rostered marks of the divisions the query names; none named: the whole league.
        const QString divisioni =
            LeggiValoreIni(interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".qry")),
                           QStringLiteral("Generazione"), QStringLiteral("Divisioni"), QString())
                .trimmed();
        QList<qint32> ids;
        for (const QString &pezzo : divisioni.split(QLatin1Char('%'), Qt::SkipEmptyParts)) {
            bool numero = false;
            const qint32 id = pezzo.trimmed().toInt(&numero);
            if (numero)
                ids << id;
        }
        if (const auto rifiuto = interrogazioni::MarcaTesseratiInterrogazione(db, !divisioni.isEmpty(), ids)) {
            r.errore = *rifiuto;
            return r;
        }
        r.colonne = interrogazioni::ColonneVisibili(vis);
        interrogazioni::EsitoInterrogazione esito = interrogazioni::LeggiRisultati(
            db, sql.sql, r.colonne, interrogazioni::LimiteRisultati(d->Limita == 1, d->NumeroRisultati));
        r.errore = esito.errore;
        r.righe = std::move(esito.righe);
        return r;
    };
    return f;
}

} // namespace qvr
