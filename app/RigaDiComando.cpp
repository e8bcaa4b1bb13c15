#include "app/RigaDiComando.h"

#include "db/core/LeagueList.h"

namespace qvr {

namespace {

const QString kNoDocFolder = QStringLiteral("-nodocfolder");
const QString kForceInt = QStringLiteral("-forceint");
const QString kMdiSmart = QStringLiteral("-mdismart");
const QString kTrabMethod = QStringLiteral("-trabmethod");
const QString kIe7Beta = QStringLiteral("-ie7beta");

} // namespace

RigaDiComando RigaDiComando::daArgomenti(const QStringList &argomenti)
{
    return {argomenti.join(u' ')};
}

bool RigaDiComando::contiene(const QString &opzione) const
{
    return testo.contains(opzione, Qt::CaseInsensitive);
}

bool RigaDiComando::nodocfolder() const { return contiene(kNoDocFolder); }
bool RigaDiComando::forceint() const { return contiene(kForceInt); }
bool RigaDiComando::mdismart() const { return contiene(kMdiSmart); }
bool RigaDiComando::trabmethod() const { return contiene(kTrabMethod); }
bool RigaDiComando::ie7beta() const { return contiene(kIe7Beta); }

QString RigaDiComando::nomeFileLega() const
{
    QString resto = testo;
    for (const QString &opzione : {kForceInt, kMdiSmart, kTrabMethod, kIe7Beta, kNoDocFolder})
        resto.remove(opzione, Qt::CaseInsensitive);
    if (resto.trimmed().isEmpty())
        return {};
    // NomeFileNudo keeps what follows the last separator, trimmed, and refuses "." and "..".
    QString nome = NomeFileNudo(resto);
    if (nome.endsWith(u'"'))
        nome.chop(1);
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
        if (elencoLeghe[posizione].FileLega.trimmed().compare(cercato, Qt::CaseInsensitive) == 0)
            trovata = qint16(voce);
    }
    return trovata;
}

} // namespace qvr
