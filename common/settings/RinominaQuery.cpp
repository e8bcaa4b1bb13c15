#include "common/settings/RinominaQuery.h"

#include "common/IniValori.h"
#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <iterator>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kMarcatore = QStringLiteral("Rename!.txt");

struct QueryPredefinita
{
    const char *numero;
    const char *titolo;
};

// In the order of the renaming, which is the order of the numbers.
const QueryPredefinita kQuery[] = {
    {"1", "Autogoleador"},
    {"2", "Classifica Cannonieri"},
    {"3", "Classifica Fairplay"},
    {"4", "Difese più forti"},
    {"5", "Giocatori con migliore Rendimento sulla Media Voto (costo 1 credito)"},
    {"6", "Giocatori con migliore Rendimento sulla Media Voto"},
    {"7", "Giocatori più costanti con Media voto maggiore di 6"},
    {"8", "Giocatori più costanti sulla media Media voto"},
    {"9", "Gli ultimi a crollare"},
    {"10", "I peggiori nella loro squadra"},
    {"11", "Migliori Attaccanti Fantamedia Liberi da contratto"},
    {"12", "Migliori Attaccanti Fantamedia"},
    {"13", "Migliori Attaccanti Media Voto Liberi da contratto"},
    {"14", "Migliori Attaccanti Media Voto"},
    {"15", "Migliori Centrocampisti Fantamedia Liberi da contratto"},
    {"16", "Migliori Centrocampisti Fantamedia"},
    {"17", "Migliori Centrocampisti Media Voto Liberi da contratto"},
    {"18", "Migliori Centrocampisti Media Voto"},
    {"19", "Migliori Difensori Fantamedia Liberi da contratto"},
    {"20", "Migliori Difensori Fantamedia"},
    {"21", "Migliori Difensori Media Voto Liberi da contratto"},
    {"22", "Migliori Difensori Media Voto"},
    {"23", "Migliori Fantamedia Liberi da contratto"},
    {"24", "Migliori Fantamedia"},
    {"25", "Migliori Media Voto Liberi da contratto"},
    {"26", "Migliori Media Voto"},
    {"27", "Migliori Portieri Fantamedia Liberi da contratto"},
    {"28", "Migliori Portieri Fantamedia"},
    {"29", "Migliori Portieri Media Voto Liberi da contratto"},
    {"30", "Migliori Portieri Media Voto"},
    {"31", "Pararigori"},
    {"32", "Rigoristi...mancati"},
};
static_assert(std::size(kQuery) == kQueryStatistiche);

EsitoRinominaQuery fallito(const QString &file)
{
    return {false, file};
}

// The query window loads a set under its key `Nome`: a titled set whose key still holds the
// number would be shown, saved and reported under the number.
void titoloNellaChiave(const QString &cartellaQuery, const QString &numero, const QString &titolo)
{
    const auto qry = fs::findEntry(cartellaQuery, titolo + QStringLiteral(".qry"));
    if (!qry)
        return;
    const QString file = cartellaQuery + u'/' + *qry;
    const QString sezione = QStringLiteral("QueryDef"), chiave = QStringLiteral("Nome");
    if (LeggiValoreIni(file, sezione, chiave, QString()).trimmed() == numero)
        ScriviValoreIni(file, sezione, chiave, titolo);
}

} // namespace THIS_FILE
} // namespace

QString TitoloQueryStatistica(int numero)
{
    return numero >= 1 && numero <= kQueryStatistiche ? QString::fromUtf8(THIS_FILE::kQuery[numero - 1].titolo) : QString();
}

EsitoRinominaQuery RinominaQuery(const QString &cartellaQuery, const QString &numero, const QString &titolo)
{
    const QString n = numero.trimmed();
    const QString t = titolo.trimmed();
    for (const char *ext : {".vis", ".int", ".ord", ".qry"}) {
        const QString estensione = QString::fromLatin1(ext);
        const auto numerato = fs::findEntry(cartellaQuery, n + estensione);
        if (!numerato)
            continue; // nothing shipped to put in place: the titled file stays as it is
        const QString origine = cartellaQuery + u'/' + *numerato;
        // A titled file of another case is the same file to Windows: it is the one replaced.
        if (const auto vecchio = fs::findEntry(cartellaQuery, t + estensione)) {
            if (!QFile::remove(cartellaQuery + u'/' + *vecchio))
                return THIS_FILE::fallito(*vecchio);
        }
        const QString destinazione = cartellaQuery + u'/' + t + estensione;
        if (std::rename(QFile::encodeName(origine).constData(),
                        QFile::encodeName(destinazione).constData()) != 0)
            return THIS_FILE::fallito(*numerato);
    }
    for (const char *ext : {".qry", ".int", ".ord", ".vis"}) {
        if (const auto rimasto = fs::findEntry(cartellaQuery, n + QString::fromLatin1(ext))) {
            if (!QFile::remove(cartellaQuery + u'/' + *rimasto))
                return THIS_FILE::fallito(*rimasto);
        }
    }
    THIS_FILE::titoloNellaChiave(cartellaQuery, n, t);
    return {};
}

EsitoRinominaQuery RinominaQueryStatistiche(const CartellaDati &cartella)
{
    const QString cartellaQuery = cartella.file(nomi::CartellaQuery);
    if (!QFileInfo(cartellaQuery).isDir())
        return {};
    const auto marcatore = fs::findEntry(cartellaQuery, THIS_FILE::kMarcatore);
    if (!marcatore) {
        for (const THIS_FILE::QueryPredefinita &q : THIS_FILE::kQuery)
            THIS_FILE::titoloNellaChiave(cartellaQuery, QString::fromLatin1(q.numero), QString::fromUtf8(q.titolo));
        return {};
    }
    for (const THIS_FILE::QueryPredefinita &q : THIS_FILE::kQuery) {
        const EsitoRinominaQuery esito = RinominaQuery(cartellaQuery, QString::fromUtf8(q.numero),
                                                  QString::fromUtf8(q.titolo));
        if (!esito.ok)
            return esito;
    }
    if (!QFile::remove(cartellaQuery + u'/' + *marcatore))
        return THIS_FILE::fallito(*marcatore);
    return {};
}

} // namespace qvr
