#include "exchange/download/ScaricamentoAggiornamenti.h"

#include "common/MouseInAttesa.h"
#include "common/settings/ImpostazioniInternet.h"
#include "exchange/download/NomiDownload.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/Md5File.h"
#include "platform/inet/FermaTrasferimento.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kInterrotto = QStringLiteral("Trasferimento interrotto");

// Whether the download folder lacks the file or holds an older copy of another digest.
bool necessarioPerData(const QString &cartella, const VoceListaDownload &voce, QString &percorsoLocale)
{
    const std::optional<QString> esistente = fs::findEntry(cartella, voce.NomeFile);
    percorsoLocale = QDir(cartella).filePath(esistente.value_or(voce.NomeFile));
    if (!esistente || !QFileInfo(percorsoLocale).isFile())
        return true;
    const QDateTime locale = QFileInfo(percorsoLocale).lastModified().toUTC();
    if (!voce.DataFile.isValid() || locale >= voce.DataFile)
        return false;
    return fs::Md5File(percorsoLocale).compare(DigestPulito(voce.MD5File), Qt::CaseInsensitive) != 0;
}

// Everything the run leaves as it found it, on every way out.
struct FineRun
{
    VistaDownload &vista;
    bool pulsanti = false;
    ~FineRun()
    {
        vista.stato({});
        if (pulsanti)
            vista.abilitaPulsanti(true);
    }
};

} // namespace THIS_FILE
} // namespace

QString CartellaDownload(const QString &cartellaDati, qint16 annoArchivio)
{
    return fs::resolvePath(cartellaDati, QStringLiteral("DL/") + QString::number(annoArchivio));
}

void ScaricaAggiornamenti(const ContestoDownload &c, VistaDownload &vista)
{
    const ImpostazioniDownload &d = c.impostazioni;
    MouseInAttesa attesa(c.ui);
    THIS_FILE::FineRun fine{vista};
    vista.svuotaGriglia();
    inet::FermaTrasferimento = false;

    if (d.Server.trimmed().isEmpty() || d.ServerDownload.trimmed().isEmpty()) {
        c.ui.critical(QStringLiteral("Il server degli aggiornamenti non è impostato in Inet.INI."));
        return;
    }
    const QString cartella = CartellaDownload(c.cartellaDati, c.annoArchivio);
    QDir().mkpath(cartella);

    Internet internet(c.ui, c.opzioni);
    inet::Sessione sessione = internet.ApriConnessioneInternet();

    vista.abilitaPulsanti(false);
    fine.pulsanti = true;
    vista.stato(QStringLiteral("Recupero lista aggiornamenti..."));
    const std::optional<QList<VoceListaDownload>> lista =
        d.MD5 ? internet.LeggiListaMD5(sessione, d.Server, d.Folder, PercorsoListaMD5(d.ListfileMD5, c.versione / 100))
              : internet.LeggiListaFile(sessione, d.Server, d.Folder, d.Listfile);
    if (!lista)
        return;

    QStringList scartati;
    QList<VoceListaDownload> voci = VociConNomiNudi(*lista, scartati);
    if (!scartati.isEmpty()) {
        QStringList citati;
        for (const QString &n : scartati)
            citati << u'"' + n.trimmed() + u'"';
        c.ui.exclamation(QStringLiteral("La lista degli aggiornamenti contiene nomi di file non validi, che non "
                                        "verranno scaricati: ")
                         + citati.join(QStringLiteral(", ")) + u'.');
    }
    voci = FiltraFileVotiPerSerie(voci, vista.tuttiVoti(), c.importaA, c.importaB, c.importaC);

    // Dating: the MD5 list's own date, otherwise the program server's Last-Modified.
    vista.massimo(voci.isEmpty() ? 100 : voci.size());
    for (qsizetype i = 0; i < voci.size(); ++i) {
        VoceListaDownload &v = voci[i];
        if (!IsFileLista(v.NomeFile)) {
            vista.stato(QStringLiteral("Verifica versione file: ") + v.NomeFile);
            vista.valore(i + 1);
            vista.eventi();
            if (!(d.MD5 && !v.MD5File.trimmed().isEmpty())) {
                bool inviata = false;
                const QDateTime data =
                    internet.DataFileServer(sessione, IndirizzoFilePortale(d.Server, d.Folder, v.NomeFile), &inviata);
                if (!inviata)
                    v.DataFile = QDateTime::currentDateTimeUtc();
                else if (data.isValid())
                    v.DataFile = data;
            }
        }
        vista.valore(i + 1);
    }
    vista.valore(0);

    voci = ScegliAggiornamentoProgramma(voci, c.versione);
    if (voci.size() < 2)
        return;

    for (const VoceListaDownload &v : voci) {
        QDir().mkpath(cartella);
        QString percorso;
        bool necessario = THIS_FILE::necessarioPerData(cartella, v, percorso);
        const FonteFile fonte = FonteDi(v.NomeFile);
        if (necessario) {
            switch (fonte) {
            case FonteFile::Voti: necessario = vista.scaricaVoti(); break;
            case FonteFile::Programmi: necessario = vista.scaricaProgrammi(); break;
            case FonteFile::Altro: break;
            case FonteFile::Mai: necessario = false; break;
            }
        }
        if (!necessario)
            continue;
        vista.stato(QStringLiteral("Recupero informazioni ") + v.NomeFile);
        const QString indirizzo = fonte == FonteFile::Voti
                                      ? IndirizzoFilePortale(d.Server, d.Folder, v.NomeFile)
                                      : IndirizzoFilePortale(d.ServerDownload, d.FolderDownload, v.NomeFile);
        const qint64 massimo = DimensioneMassimaDownload(v.NomeFile);
        switch (internet.ScaricaFile(sessione, indirizzo, percorso, vista, v.MD5File, massimo)) {
        case Internet::EsitoScarica::Completato:
            vista.stato(QStringLiteral("Trasferimento completato"));
            vista.AddRow(v.NomeFile, DescrizioneFileScaricato(v.NomeFile), v.DataFile);
            break;
        case Internet::EsitoScarica::Fallito:
            c.ui.critical(QStringLiteral("Impossibile scaricare il file ") + v.NomeFile + QStringLiteral(".\n\n")
                          + internet.MotivoFallimento());
            break;
        case Internet::EsitoScarica::TroppoGrande:
            c.ui.critical(QStringLiteral("Il file %1 supera %2 MB, la dimensione massima per un file di questo tipo: "
                                         "non è stato scaricato e l'eventuale copia precedente resta invariata.")
                              .arg(v.NomeFile, QString::number(massimo / (1024 * 1024))));
            break;
        case Internet::EsitoScarica::DigestDiverso:
            c.ui.critical(QStringLiteral("Il file %1 scaricato non corrisponde alla sua impronta MD5 nella lista degli "
                                         "aggiornamenti: non è stato salvato e l'eventuale copia precedente resta "
                                         "invariata.")
                              .arg(v.NomeFile));
            [[fallthrough]];
        case Internet::EsitoScarica::Fermato:
            vista.stato(THIS_FILE::kInterrotto);
            vista.valore(0);
            return;
        }
    }
    if (vista.righeGriglia() == 0)
        c.ui.information(QStringLiteral("Nessun nuovo aggiornamento disponibile."));
}

} // namespace qvr
