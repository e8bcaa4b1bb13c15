#include "matchday/lineups/Best11Settings.h"

#include "common/Numbers.h"
#include "db/settings/LeagueOptions.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

QString chiaveRuolo(const char *base, int ruolo)
{
    return QLatin1String(base) + QString::number(ruolo);
}

// A failed read gives the empty text: the default then stands.
double numeroImpostazione(LeagueDb &db, const QString &chiave, double predefinito)
{
    const QString testo = GetOpzione(db, chiave, predefinito);
    return testo.trimmed().isEmpty() ? predefinito : StrToDbl(testo);
}

int interoImpostazione(LeagueDb &db, const QString &chiave, int predefinito)
{
    return int(numeroImpostazione(db, chiave, predefinito));
}

bool casella(LeagueDb &db, const QString &chiave)
{
    return std::abs(interoImpostazione(db, chiave, 0)) == 1;
}

} // namespace THIS_FILE
} // namespace

ImpostazioniBest11 LeggiImpostazioniBest11(LeagueDb &db)
{
    ImpostazioniBest11 s;
    s.giornateDiCalcolo = THIS_FILE::interoImpostazione(db, QStringLiteral("Best11GiornateDiCalcolo"), 0);
    for (int r = 1; r <= 4; ++r) {
        s.mvFm[std::size_t(r - 1)] = THIS_FILE::interoImpostazione(db, THIS_FILE::chiaveRuolo("Best11MvFm", r), 50);
        s.andamento[std::size_t(r - 1)] = THIS_FILE::interoImpostazione(db, THIS_FILE::chiaveRuolo("Best11Andamento", r), 50);
    }
    s.mvFmUguali = THIS_FILE::casella(db, QStringLiteral("Best11MvFmUguali"));
    s.tcf = THIS_FILE::interoImpostazione(db, QStringLiteral("Best11TCF"), 75);
    s.diffPreferisci = THIS_FILE::numeroImpostazione(db, QStringLiteral("Best11DiffPreferisci"), 0.2);
    s.escludiAffidabilita = THIS_FILE::interoImpostazione(db, QStringLiteral("Best11EscludiAffidabilita"), 0);
    s.escludiDisponibilita = THIS_FILE::interoImpostazione(db, QStringLiteral("Best11EscludiDisponibilita"), 0);
    s.andamentoUguali = THIS_FILE::casella(db, QStringLiteral("Best11AndamentoUguali"));
    s.diffAndamento = THIS_FILE::numeroImpostazione(db, QStringLiteral("Best11DiffAndamento"), 0.2);
    return s;
}

void ScriviImpostazioniBest11(LeagueDb &db, const ImpostazioniBest11 &s)
{
    SetOpzione(db, QStringLiteral("Best11GiornateDiCalcolo"), s.giornateDiCalcolo);
    for (int r = 1; r <= 4; ++r) {
        SetOpzione(db, THIS_FILE::chiaveRuolo("Best11MvFm", r), s.mvFm[std::size_t(r - 1)]);
        SetOpzione(db, THIS_FILE::chiaveRuolo("Best11Andamento", r), s.andamento[std::size_t(r - 1)]);
    }
    SetOpzione(db, QStringLiteral("Best11MvFmUguali"), s.mvFmUguali ? -1 : 0);
    SetOpzione(db, QStringLiteral("Best11TCF"), s.tcf);
    SetOpzione(db, QStringLiteral("Best11DiffPreferisci"), s.diffPreferisci);
    SetOpzione(db, QStringLiteral("Best11EscludiAffidabilita"), s.escludiAffidabilita);
    SetOpzione(db, QStringLiteral("Best11EscludiDisponibilita"), s.escludiDisponibilita);
    SetOpzione(db, QStringLiteral("Best11AndamentoUguali"), s.andamentoUguali ? -1 : 0);
    SetOpzione(db, QStringLiteral("Best11DiffAndamento"), s.diffAndamento);
}

QStringList VociGiornateBest11()
{
    return {QStringLiteral("Tutte"),     QStringLiteral("Ultima"),    QStringLiteral("Ultime 3"),
            QStringLiteral("Ultime 5"),  QStringLiteral("Ultime 8"),  QStringLiteral("Ultime 10"),
            QStringLiteral("Ultime 15"), QStringLiteral("Ultime 20")};
}

QStringList VociEsclusioneBest11()
{
    QStringList voci{QStringLiteral("Non escludere")};
    for (int i = 1; i <= 14; ++i)
        voci << QString::number(SogliaEsclusioneBest11(i)) + QStringLiteral(" %");
    return voci;
}

std::optional<std::pair<qint16, qint16>> FinestraGiornateBest11(int indice, qint16 ultima)
{
    static constexpr std::array<int, 8> kAmpiezza{0, 1, 3, 5, 8, 10, 15, 20};
    if (indice <= 0 || indice >= int(kAmpiezza.size()))
        return std::nullopt;
    const int prima = std::max(1, ultima - kAmpiezza[std::size_t(indice)] + 1);
    return std::pair<qint16, qint16>(qint16(prima), ultima);
}

int SogliaEsclusioneBest11(int indice)
{
    if (indice == 0)
        return -1;
    if (indice >= 1 && indice <= 10)
        return 5 * indice;
    if (indice >= 11 && indice <= 14)
        return 60 + 10 * (indice - 11);
    return 0;
}

} // namespace qvr
