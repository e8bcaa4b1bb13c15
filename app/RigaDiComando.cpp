/*
 * Keeps the command line as one text and answers each question by searching or cutting that text
 * anew, so nothing is parsed in advance. The league's file name is whatever remains once the
 * switches are taken out. A separate search then finds the combo entry that stands for a given
 * league file.
 */
#include "app/RigaDiComando.h"

#include "db/core/LeagueList.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kNoDocFolder = QStringLiteral("-nodocfolder");
const QString kForceInt = QStringLiteral("-forceint");
const QString kMdiSmart = QStringLiteral("-mdismart");
const QString kTrabMethod = QStringLiteral("-trabmethod");
const QString kIe7Beta = QStringLiteral("-ie7beta");

} // namespace THIS_FILE
} // namespace

RigaDiComando RigaDiComando::daArgomenti(const QStringList &argomenti)
{
    return {argomenti.join(u' ')};
}

bool RigaDiComando::contiene(const QString &opzione) const
{
    return testo.contains(opzione, Qt::CaseInsensitive);
}

bool RigaDiComando::nodocfolder() const { return contiene(THIS_FILE::kNoDocFolder); }
bool RigaDiComando::forceint() const { return contiene(THIS_FILE::kForceInt); }
bool RigaDiComando::trabmethod() const { return contiene(THIS_FILE::kTrabMethod); }
bool RigaDiComando::ie7beta() const { return contiene(THIS_FILE::kIe7Beta); }

QString RigaDiComando::nomeFileLega() const
{
    QString resto = testo;
    // The blanks around a removed switch stay, so a line of switches alone leaves only blanks and
    // names no league.
    for (const QString &opzione : {THIS_FILE::kForceInt, THIS_FILE::kMdiSmart, THIS_FILE::kTrabMethod, THIS_FILE::kIe7Beta, THIS_FILE::kNoDocFolder})
        resto.remove(opzione, Qt::CaseInsensitive);
    if (resto.trimmed().isEmpty())
        return {};
    // NomeFileNudo keeps what follows the last separator, trimmed, and refuses "." and "..".
    QString nome = NomeFileNudo(resto);
    // In a quoted path the opening quote goes with the folders, and only the closing one is left
    // to drop here.
    if (nome.endsWith(u'"'))
        nome.chop(1);
    // Dropping the quote can bare a blank or turn '.."' into "..", which NomeFileNudo could not
    // recognise with the quote on; hence the second trim and check.
    nome = nome.trimmed();
    if (nome == QLatin1String(".") || nome == QLatin1String(".."))
        return {};
    return nome;
}

QString RigaDiComando::fileLega() const
{
    const QString nome = nomeFileLega();
    return nome.isEmpty() ? QString() : QStringLiteral("data\\") + nome;
}

qint16 TrovaIndiceLegaCorrente(const QList<int> &posizioniCombo, const QList<InfoLega> &elencoLeghe,
                               const QString &fileLegaCorrente)
{
    const QString cercato = fileLegaCorrente.trimmed();
    qint16 trovata = 0;
    for (int voce = 0; voce < posizioniCombo.size(); ++voce) {
        const int posizione = posizioniCombo[voce];
        if (posizione < 0 || posizione >= elencoLeghe.size())
            continue;
        // The loop goes on after a match, so with matches at entries 1 and 3 the result is 3.
        if (elencoLeghe[posizione].FileLega.trimmed().compare(cercato, Qt::CaseInsensitive) == 0)
            trovata = qint16(voce);
    }
    return trovata;
}

} // namespace qvr
