#include "exchange/gui/ComandiScambio.h"

#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "common/VersioneProgramma.h"
#include "common/gui/frmSelezione.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "exchange/backup/Backup.h"
#include "exchange/gui/frmScambio.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "matchday/gui/frmImportazione.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

ui::Answer chiedi(ui::Ui &ui, const QString &testo, ui::Buttons pulsanti, ui::Icon icona)
{
    return ui.message({testo, ui::appTitle(), pulsanti, icona});
}

QString versioneConPunti()
{
    return QStringLiteral("%1.%2.%3").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione);
}

// The player window of the sharing over frmImportazione in its reduced form, made at the
// first player that needs it and kept for the rest of the import.
esportazione::FinestraGiocatore finestraGiocatore(ContestoScambio &c)
{
    auto finestra = std::make_shared<std::unique_ptr<frmImportazione>>();
    return [&c, finestra](const esportazione::GiocatoreDaAbbinare &g, const QList<std::pair<qint32, QString>> &giocatoriT)
               -> std::optional<esportazione::RispostaGiocatore> {
        if (!*finestra) {
            *finestra = std::make_unique<frmImportazione>(c.posizioni, c.ui, c.padre);
            (*finestra)->riduci();
        }
        QList<GiocatoreRuolo> lista;
        for (const auto &[id, nome] : giocatoriT)
            lista.append({0, id, nome});
        (*finestra)->prepara(lista);
        const SceltaGiocatore s = (*finestra)->chiedi(QString::number(g.codice), g.nome.trimmed());
        if (s.codice == SceltaGiocatore::Aggiungi)
            return esportazione::RispostaGiocatore{esportazione::RispostaGiocatore::Nuovo, 0};
        if (s.codice == SceltaGiocatore::ImportaCome && s.idGiocatore != 0)
            return esportazione::RispostaGiocatore{esportazione::RispostaGiocatore::Come, s.idGiocatore};
        return std::nullopt;
    };
}

} // namespace THIS_FILE
} // namespace

void EsportaLegaQVR(ContestoScambio &c, bool documenti, const std::optional<QString> &cartella, bool sopprimiAvviso)
{
    if (!c.lega.legaAperta())
        return;
    QString destinazione = cartella ? *cartella
                                    : c.ui.chooseFolder(QStringLiteral("Seleziona la cartella di esportazione della Lega"),
                                                        c.lega.opzioni().EsportazioniLegaCartella);
    if (destinazione.trimmed().isEmpty())
        return;
    destinazione = AggiungiBackslash(destinazione);
    const std::optional<QString> nome = esportazione::NomeFileEsportazione(c.lega.FileLegaCorrente(), c.lega.opzioni().CompExp);
    if (!nome) {
        THIS_FILE::chiedi(c.ui, QStringLiteral("Il metodo di compressione scelto nelle opzioni per l'esportazione della Lega non è valido."),
               ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    bool scritto = false;
    {
        MouseInAttesa attesa(c.ui);
        frmEsportaLega finestra(QDir(destinazione).filePath(*nome), documenti, c.posizioni, c.ui, c.padre);
        esportazione::EsportazioneLega lavoro(c.lega, c.compressione);
        finestra.esegui([&](const esportazione::Avanzamento &a) {
            scritto = lavoro.EseguiEsportazioneLega(*nome, destinazione, documenti, a);
        });
    }
    if (sopprimiAvviso)
        return;
    // The warning says where the file went, once it is there: a failed copy has said why not.
    const QString dove = scritto ? QStringLiteral("La Lega è stata esportata nel file %1 della cartella %2.\n\n")
                                       .arg(*nome, QDir::toNativeSeparators(QDir::cleanPath(destinazione)))
                                 : QString();
    THIS_FILE::chiedi(c.ui,
           dove + QStringLiteral("Attenzione: NON tentare di importare questa lega in una versione di QVR inferiore alla ")
               + THIS_FILE::versioneConPunti() + QStringLiteral("! Se si possiede una versione precedente, aggiornare prima ")
               + ui::appTitle() + u'.',
           ui::Buttons::Ok, ui::Icon::Exclamation);
}

QString ImportaLegaEsportata(ContestoScambio &c)
{
    const QString percorso = c.ui.chooseOpenFile(QStringLiteral("Apri file di importazione"), c.lega.cartellaDati().percorso(),
                                                 QStringLiteral("Archivi esportati di QVR (*.exp)"));
    if (percorso.trimmed().isEmpty())
        return {};
    return ImportaFileEsportato(c, percorso);
}

QString ImportaFileEsportato(ContestoScambio &c, const QString &percorso)
{
    const QString file = percorso.trimmed();
    const esportazione::NomeEsportazione nome = esportazione::LeggiNomeEsportazione(file);
    const int corrente = esportazione::VersioneCorrente();
    if (nome.versione < corrente) {
        if (THIS_FILE::chiedi(c.ui,
                   QStringLiteral("Attenzione: la versione attuale di ") + ui::appTitle()
                       + QStringLiteral(" è superiore alla versione con la quale è stata esportata la Lega. E' consigliabile "
                                        "aggiornare il programma originale e quindi riesportare la Lega. Si desidera comunque "
                                        "importare?"),
                   ui::Buttons::YesNo, ui::Icon::Question)
            != ui::Answer::Yes)
            return {};
    } else if (nome.versione > corrente) {
        THIS_FILE::chiedi(c.ui,
               QStringLiteral("Non è possibile importare una Lega che è stata prodotta con una versione successiva di ")
                   + ui::appTitle() + QStringLiteral(" rispetto a quella installata. E' necessario aggiornare il programma "
                                                     "alla versione ")
                   + QString::number(nome.versione) + u'.',
               ui::Buttons::Ok, ui::Icon::Exclamation);
        return {};
    }
    if (c.lega.legaAperta())
        c.lega.ChiudiLegaCorrente();
    // A league of the same name is replaced only once the import has succeeded.
    if (EsisteFileInData(c.lega.cartellaDati().percorso(), nome.fileLega)
        && THIS_FILE::chiedi(c.ui, QStringLiteral("ATTENZIONE: esiste già una lega con questo nome. Vuoi sovrascriverla?"), ui::Buttons::YesNo,
                  ui::Icon::Question)
               != ui::Answer::Yes)
        return {};

    esportazione::FinestreImportazione finestre;
    finestre.giocatore = c.giocatore ? *c.giocatore : THIS_FILE::finestraGiocatore(c);
    finestre.condivisione = c.condivisione ? c.condivisione : [&c](const QString &archivio) {
        frmImportaLegaSelez selez(archivio, c.posizioni, c.ui, c.padre);
        return selez.chiedi();
    };
    MouseInAttesa attesa(c.ui);
    bool importata = false;
    {
        frmImportaLega finestra(file, c.posizioni, c.ui, c.padre);
        esportazione::ImportazioneLega lavoro(c.lega, c.compressione, finestre);
        finestra.esegui([&](const esportazione::Avanzamento &a) { importata = lavoro.EseguiImportazioneLega(file, a); });
    }
    if (c.CaricaComboLeghe)
        c.CaricaComboLeghe();
    return importata ? nome.fileLega : QString();
}

QString EseguiBackup(ContestoScambio &c)
{
    frmBackup finestra(c.posizioni, c.ui, c.padre);
    backup::Backup lavoro(c.lega, c.compressione);
    finestra.esegui([&](const esportazione::Avanzamento &a) { lavoro.EseguiBackup(a); });
    return lavoro.cartellaFatta;
}

QString EseguiRestore(ContestoScambio &c)
{
    const auto sceltaUtente = c.sceltaBackup ? c.sceltaBackup : [&c](const QStringList &voci) {
        DomandaSelezione domanda;
        domanda.titolo = ui::appTitle();
        domanda.richiesta = QStringLiteral("Selezionare la data di backup da recuperare.");
        for (qsizetype i = 0; i < voci.size(); ++i)
            domanda.voci.append({voci[i], qint32(i)});
        return int(ScegliVoce(c.posizioni, c.ui, c.padre, domanda).value_or(-1));
    };
    // The choice is a position in the list of dated folders as the job reads it then.
    QString scelta;
    const auto sceltaAnnotata = [&](const QStringList &voci) {
        const int posizione = sceltaUtente(voci);
        const QString cartellaBackup = backup::CartellaBackupOpzioni(c.lega);
        const QStringList cartelle = backup::CartelleBackup(cartellaBackup);
        scelta = posizione >= 0 && posizione < cartelle.size() ? QDir(cartellaBackup).filePath(cartelle[posizione]) : QString();
        return posizione;
    };
    bool fatto = false;
    {
        frmRestore finestra(c.posizioni, c.ui, c.padre);
        backup::Restore lavoro(c.lega, c.compressione);
        // The window starts the job as it shows: the question and the choice of the dated
        // folder come over it, and nothing is touched before both are answered.
        finestra.esegui([&](const esportazione::Avanzamento &a) { fatto = lavoro.EseguiRestore(sceltaAnnotata, a); });
    }
    if (!fatto)
        return {};
    if (c.CaricaComboLeghe)
        c.CaricaComboLeghe();
    return scelta;
}

QString MessaggioImportazione(const LeagueDb &lega, const QString &fileLega)
{
    QString nome;
    for (const InfoLega &voce : lega.ElencoLeghe())
        if (!voce.FileLega.isEmpty() && EstraiNomeFile(voce.FileLega).compare(fileLega, Qt::CaseInsensitive) == 0)
            nome = voce.Nome.trimmed();
    const QString quale = nome.isEmpty() ? QString() : QStringLiteral(" \"") + nome + u'"';
    return QStringLiteral("Lega") + quale + QStringLiteral(" importata nel file ") + fileLega
           + QStringLiteral(": per aprirla, sceglierla dall'elenco delle leghe.");
}

QString MessaggioBackup(const QString &cartella)
{
    return QStringLiteral("Backup eseguito nella cartella ") + QDir::toNativeSeparators(cartella);
}

QString MessaggioRestore(const LeagueDb &lega, const QString &cartella)
{
    const qsizetype leghe = lega.ElencoLeghe().size() - 1;
    const bool una = leghe == 1;
    return QStringLiteral("Restore eseguito: %1 al backup del %2 alle %3 (%4, cartella %5). Nessuna lega "
                          "è aperta: sceglierne una dall'elenco.")
        .arg(una ? QStringLiteral("lega riportata") : QStringLiteral("leghe riportate"),
             backup::DataCartellaBackup(QFileInfo(cartella).fileName()),
             backup::OraCartellaBackup(QFileInfo(cartella).fileName()),
             una ? QStringLiteral("1 lega") : QStringLiteral("%1 leghe").arg(leghe),
             QDir::toNativeSeparators(cartella));
}

} // namespace qvr
