#include "db/archive/ArchiveImportCheck.h"

#include "db/archive/ArchiveSql.h"
#include "platform/dao/Dao.h"

#include <QList>
#include <QStringList>

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

struct Intervallo
{
    qint64 minimo;
    qint64 massimo;
};

// The ranges of the record fields the import fills: an 8-bit, a 16-bit and a 32-bit field,
// and the four role codes (1 P, 2 D, 3 C, 4 A).
constexpr Intervallo kByte{0, 255};
constexpr Intervallo kIntero{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
constexpr Intervallo kLungo{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
constexpr Intervallo kRuolo{1, 4};

struct Campo
{
    const char *nome;
    Intervallo ammessi;
};

// A text field and the most characters its field in the open archive holds.
struct Testo
{
    const char *nome;
    int massimo;
};

struct Tabella
{
    const char *nome;
    QList<const char *> chiave; // what names a row for the user
    QList<Campo> campi;
    QList<Testo> testi = {};
};

const QList<Tabella> &tabelle()
{
    static const QList<Tabella> elenco = {
        {"SquadraDiA",
         {"ID"},
         {{"ID", kLungo}, {"TipoMaglia", kLungo}, {"TipoPantaloncino", kLungo}, {"TipoCalzettone", kLungo},
          {"ColoreMaglia1", kLungo}, {"ColoreMaglia2", kLungo}, {"ColoreMaglia3", kLungo},
          {"ColorePantaloncino1", kLungo}, {"ColorePantaloncino2", kLungo}, {"ColoreCalzettone1", kLungo},
          {"ColoreCalzettone2", kLungo}},
         {{"Nome", 40}}},
        {"GiornataDiA", {"Giornata"}, {{"Giornata", kByte}, {"RealeA", kByte}, {"RealeB", kByte}, {"RealeC", kByte}}},
        {"IncontraInA",
         {"IDCasa", "IDFuori", "Giornata"},
         {{"IDCasa", kLungo}, {"IDFuori", kLungo}, {"Giornata", kByte}, {"GolCasa", kByte}, {"GolFuori", kByte}}},
        {"GiocatoreA",
         {"ID"},
         {{"ID", kLungo}, {"CodiceDudud", kLungo}, {"Ruolo", kRuolo}, {"CostoDudud", kByte}, {"Altezza", kIntero},
          {"Peso", kIntero}},
         {{"Nome", 60}, {"Foto", 60}, {"LuogoDiNascita", 60}}},
        {"GiocaIn",
         {"IDGiocatore", "Giornata"},
         {{"IDGiocatore", kLungo}, {"IDSquadra", kLungo}, {"Giornata", kByte}, {"IDPunteggio", kLungo}}},
        {"Punteggio",
         {"ID"},
         {{"ID", kLungo}, {"GolFatti1", kByte}, {"GolFatti2", kByte}, {"GolFatti3", kByte},
          {"GolFattiSuRigore1", kByte}, {"GolFattiSuRigore2", kByte}, {"GolFattiSuRigore3", kByte},
          {"RigSba", kByte}, {"RigPar", kByte}, {"Autogol1", kByte}, {"Autogol2", kByte}, {"Autogol3", kByte},
          {"GolSubiti", kByte}, {"GolSubitiSuRigore", kByte}, {"Assist", kByte}, {"Finder1", kLungo},
          {"Finder2", kLungo}}},
    };
    return elenco;
}

QString testoValore(const dao::Variant &v)
{
    try {
        return v.toString();
    } catch (const dao::DaoError &) {
        return QStringLiteral("?");
    }
}

// A value that is no number at all is out of every range.
bool fuoriIntervallo(const dao::Variant &v, const Intervallo &ammessi)
{
    if (v.isNull())
        return false;
    try {
        const double numero = v.toDouble();
        return !(numero >= double(ammessi.minimo) && numero <= double(ammessi.massimo));
    } catch (const dao::DaoError &) {
        return true;
    }
}

QString nomeRiga(dao::Recordset &rs, const Tabella &t)
{
    QStringList parti;
    for (const char *colonna : t.chiave)
        parti << QString::fromLatin1(colonna) + u' ' + testoValore(rs[QString::fromLatin1(colonna)].Value());
    QString testo = QStringLiteral("riga con ");
    for (qsizetype i = 0; i < parti.size(); ++i) {
        if (i > 0)
            testo += i + 1 == parti.size() ? QStringLiteral(" e ") : QStringLiteral(", ");
        testo += parti[i];
    }
    return testo;
}

// "nella tabella T, riga con K, il campo C".
QString campoDellaRiga(dao::Recordset &rs, const Tabella &t, const char *campo)
{
    return QStringLiteral("nella tabella ") + QString::fromLatin1(t.nome) + QStringLiteral(", ") + nomeRiga(rs, t)
        + QStringLiteral(", il campo ") + QString::fromLatin1(campo);
}

} // namespace THIS_FILE
} // namespace

std::optional<QString> PrimoValoreNonAmmesso(dao::Database &sorgente)
{
    for (const THIS_FILE::Tabella &t : THIS_FILE::tabelle()) {
        // The engine picks the few rows worth a look; the common case reads none.
        QStringList condizioni;
        for (const THIS_FILE::Campo &c : t.campi)
            condizioni << QStringLiteral("(%1<%2 OR %1>%3)")
                              .arg(QString::fromLatin1(c.nome))
                              .arg(c.ammessi.minimo)
                              .arg(c.ammessi.massimo);
        for (const THIS_FILE::Testo &c : t.testi)
            condizioni << QStringLiteral("Len(%1)>%2").arg(QString::fromLatin1(c.nome)).arg(c.massimo);
        dao::Recordset rs = archivio::leggi(sorgente, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t.nome)
                                                          + QStringLiteral(" WHERE ")
                                                          + condizioni.join(QStringLiteral(" OR ")) + u';');
        for (; !rs.Eof(); rs.MoveNext()) {
            for (const THIS_FILE::Campo &c : t.campi) {
                const dao::Variant valore = rs[QString::fromLatin1(c.nome)].Value();
                if (!THIS_FILE::fuoriIntervallo(valore, c.ammessi))
                    continue;
                const QString descrizione = THIS_FILE::campoDellaRiga(rs, t, c.nome) + QStringLiteral(" vale ")
                    + THIS_FILE::testoValore(valore)
                    + QStringLiteral(" (ammessi da %1 a %2)").arg(c.ammessi.minimo).arg(c.ammessi.massimo);
                rs.Close();
                return descrizione;
            }
            for (const THIS_FILE::Testo &c : t.testi) {
                const qsizetype lunghezza = rs[QString::fromLatin1(c.nome)].Value().toString().size();
                if (lunghezza <= c.massimo)
                    continue;
                const QString descrizione = THIS_FILE::campoDellaRiga(rs, t, c.nome)
                    + QStringLiteral(" ha %1 caratteri (ammessi al massimo %2)").arg(lunghezza).arg(c.massimo);
                rs.Close();
                return descrizione;
            }
        }
        rs.Close();
    }
    return std::nullopt;
}

} // namespace qvr
