#include "tests/support/SyntheticSeason.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace qvr::test {

namespace {

cFascia fascia(double min, double max, double valore)
{
    cFascia f;
    f.Min = min;
    f.Max = max;
    f.Valore = valore;
    return f;
}

// Bands of a closed range each: (Min, Max, Valore).
QList<cFascia> fasce(std::initializer_list<std::array<double, 3>> righe)
{
    QList<cFascia> l;
    for (const auto &r : righe)
        l.append(fascia(r[0], r[1], r[2]));
    return l;
}

quint8 ruoloDaLettera(const QString &lettera)
{
    static const QString lettere = QStringLiteral("PDCA");
    const qsizetype i = lettere.indexOf(lettera);
    return lettera.size() == 1 && i >= 0 ? quint8(i + 1) : 0;
}

struct Giocatore
{
    qint32 codice = 0;
    QString nome;
    quint8 ruolo = 0;
    int squadra = -1;
};

// A player's fantasy points on a matchday: the grade plus each event times its points.
double punti(const cCompetizione &c, quint8 ruolo, double voto, const QJsonObject &s)
{
    const double gol[] = {0, c.PAzGolFattoP, c.PAzGolFattoD, c.PAzGolFattoC, c.PAzGolFattoA};
    const double rigore[] = {0, c.PAzGolFattoRigP, c.PAzGolFattoRigD, c.PAzGolFattoRigC, c.PAzGolFattoRigA};
    const auto n = [&](const char *chiave) { return s.value(QLatin1String(chiave)).toInt(); };
    double e = n("own_goals") * c.PAzAutogol;
    e += (n("yellow") > 0 ? 1 : 0) * c.PAzAmm + n("assists") * c.PAzAssist + (n("red") > 0 ? 1 : 0) * c.PAzEsp;
    e += n("goals") * gol[ruolo] + n("pen_scored") * rigore[ruolo];
    e += n("conceded") * c.PAzGolSubito;
    e += n("pen_saved") * c.PAzRigPar + n("pen_missed") * c.PAzRigSba;
    if (ruolo == RuoloP && n("conceded") == 0)
        e += c.PAzPort0Gol;
    return voto + e;
}

} // namespace

CompetizioneStandard CreaCompetizioneStandard()
{
    CompetizioneStandard s;
    cCompetizione &c = s.regole;
    c.ID = 1;
    c.Nome = QStringLiteral("Campionato");
    c.ConvertiPuntiInGol = true;
    c.FattoreCampo = 2;
    c.GiocInPanchinaP = c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = -1;
    c.GiocInPanchinaTotale = 7;
    c.MaxExtracomunitariInFormazione = -1;
    c.UsaQuot1 = true;
    c.UsaTabellino = 1;
    c.risvoti3vsvsv = 2;
    c.PuntiPerVittoria = 3;
    c.NuovaMediaInglese = true;
    c.PAzAmm = -0.5;
    c.PAzAutogol = -2;
    c.PAzEsp = -1;
    c.PAzGolFattoP = c.PAzGolFattoD = c.PAzGolFattoC = c.PAzGolFattoA = 3;
    c.PAzGolFattoRigP = c.PAzGolFattoRigD = c.PAzGolFattoRigC = c.PAzGolFattoRigA = 2;
    c.PAzGolSubito = -1;
    c.PAzGolSubitoRigore = -1;
    c.PAzRigPar = 3;
    c.PAzRigSba = -3;
    c.VotoDUfficio = 4;
    c.VotoDUfficioPort = 3;
    c.VotoDufficioTS = 4;
    c.NumeroRisUfficio = 1;
    c.NumeroSostituzioni = 3;
    c.VUDifensore = 5;
    c.VUCentrocampista = 5;
    c.RegolaDiff10 = true;
    c.RegolaDiff10Valore = 10;
    c.RegolaDiff4 = true;
    c.RegolaDiff4Valore = 4;
    c.RegolaMin60 = true;
    c.RegolaMin60Valore = 60;
    c.RegolaMin60Delta = 6;
    c.RegolaDelta3 = true;
    c.RegolaDelta3Valore = 3;
    c.RegolaMin59 = true;
    c.RegolaMin59Valore = 59;
    c.RegolaMin59Delta = 3;
    c.RegolaMin59Almeno = 59;
    c.NonApplicareRegoleSupple = true;
    c.FattoreCampoSupple = 0.5;
    c.TuttiRigoristi = true;
    c.RegolaPortiereNoRigori = true;
    c.CalcoloPreciso = true;
    // The modifiers a new competition leaves off, switched on.
    c.RegolaPortiere = true;
    c.RegolaDifesa = true;
    c.RegolaCentMedia = true;

    TabelleCompetizione &t = s.tabelle;
    t.gol = {fascia(66, 66, 1), fascia(72, 72, 2)};
    for (int k = 3; k <= 21; ++k)
        t.gol.append(fascia(65 + 4 * k, 65 + 4 * k, k));
    for (int k = 1; k <= 10; ++k)
        t.golSupple.append(fascia(16 + 4 * k, 16 + 4 * k, k));
    t.portiere = fasce({{6.5, 6.999, 0.5}, {7, 7.499, 1}, {7.5, 7.999, 1.5}, {8, 11, 2}});
    for (int n = 0; n <= 6; ++n) {
        t.numDifensori.append(fascia(n, n, 4 - n));
        t.numCentrocampisti.append(fascia(n, n, 4 - n));
    }
    t.difesa = fasce({{0, 4.999, 4},
                      {5, 5.249, 3},
                      {5.25, 5.499, 2},
                      {5.5, 5.749, 1},
                      {5.75, 5.999, 0},
                      {6, 6.249, -1},
                      {6.25, 6.499, -2},
                      {6.5, 6.749, -3},
                      {6.75, 6.999, -4},
                      {7, 10, -5}});
    t.centrocampoMedia = t.difesa;
    t.centrocampoDiffe = fasce({{0, 0.999, 0},
                                {1, 1.999, 0.5},
                                {2, 2.999, 1},
                                {3, 3.999, 1.5},
                                {4, 4.999, 2},
                                {5, 5.999, 2.5},
                                {6, 6.999, 3},
                                {7, 7.999, 3.5},
                                {8, 20, 4}});
    static const int moduli[][3] = {{4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}, {6, 3, 1}};
    for (const auto &m : moduli) {
        cModulo modulo;
        modulo.ID = int(t.moduli.size()) + 1;
        modulo.NumDife = quint8(m[0]);
        modulo.NumCent = quint8(m[1]);
        modulo.NumAtta = quint8(m[2]);
        cModuloAmmesso ammesso;
        ammesso.IDCompetizione = c.ID;
        ammesso.IDModulo = modulo.ID;
        t.moduli.append(modulo);
        t.moduliAmmessi.append(ammesso);
    }
    return s;
}

std::optional<StagioneSintetica> StagioneSintetica::Leggi(const QByteArray &json, const cCompetizione &regole,
                                                         QString *errore)
{
    const auto fallisce = [&](const QString &perche) -> std::optional<StagioneSintetica> {
        if (errore)
            *errore = perche;
        return std::nullopt;
    };
    QJsonParseError analisi;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &analisi);
    if (!documento.isObject())
        return fallisce(analisi.errorString());
    const QJsonObject radice = documento.object();

    StagioneSintetica stagione;
    for (const QJsonValue &nome : radice.value(QLatin1String("teams")).toArray())
        stagione.squadre.append(nome.toString());

    // Each team's roster in role and name order, as the line-up loader gives a line-up.
    QList<QList<Giocatore>> rose(stagione.squadre.size());
    for (const QJsonValue &v : radice.value(QLatin1String("players")).toArray()) {
        const QJsonObject o = v.toObject();
        Giocatore g{o.value(QLatin1String("code")).toInt(), o.value(QLatin1String("name")).toString(),
                    ruoloDaLettera(o.value(QLatin1String("role")).toString()), o.value(QLatin1String("team")).toInt(-1)};
        if (g.codice <= 0 || g.ruolo == 0 || g.squadra < 0 || g.squadra >= rose.size())
            return fallisce(QStringLiteral("giocatore non valido: %1").arg(g.codice));
        rose[g.squadra].append(g);
    }
    for (QList<Giocatore> &rosa : rose)
        std::stable_sort(rosa.begin(), rosa.end(), [](const Giocatore &a, const Giocatore &b) {
            return a.ruolo != b.ruolo ? a.ruolo < b.ruolo : a.nome < b.nome;
        });

    for (const QJsonValue &v : radice.value(QLatin1String("matchdays")).toArray()) {
        const QJsonObject o = v.toObject();
        Giornata giornata;
        giornata.numero = qint16(o.value(QLatin1String("matchday")).toInt());
        for (const QJsonValue &coppia : o.value(QLatin1String("fixtures")).toArray()) {
            const QJsonArray a = coppia.toArray();
            const int casa = a.at(0).toInt(-1);
            const int fuori = a.at(1).toInt(-1);
            if (a.size() != 2 || casa < 0 || fuori < 0 || casa >= rose.size() || fuori >= rose.size())
                return fallisce(QStringLiteral("incontro non valido alla giornata %1").arg(giornata.numero));
            giornata.incontri.append({casa, fuori});
        }
        const QJsonObject formazioni = o.value(QLatin1String("lineups")).toObject();
        const QJsonObject statistiche = o.value(QLatin1String("stats")).toObject();
        for (int s = 0; s < rose.size(); ++s) {
            const QJsonObject f = formazioni.value(QString::number(s)).toObject();
            QHash<qint32, qint16> posizioni;
            for (const QJsonValue &codice : f.value(QLatin1String("starters")).toArray())
                posizioni.insert(codice.toInt(), 0);
            qint16 panchina = 0;
            for (const QJsonValue &codice : f.value(QLatin1String("bench")).toArray())
                posizioni.insert(codice.toInt(), ++panchina);
            FormazioneCalcolo righe;
            righe.reserve(rose[s].size());
            for (const Giocatore &g : rose[s]) {
                GiocatoreCalcolo x;
                x.ID = g.codice;
                x.Nome = g.nome;
                x.Ruolo = g.ruolo;
                x.Pos = posizioni.value(g.codice, -1);
                const QJsonObject st = statistiche.value(QString::number(g.codice)).toObject();
                const double voto = st.value(QLatin1String("grade")).toDouble();
                x.RigPar = quint8(st.value(QLatin1String("pen_saved")).toInt());
                x.conVoto = voto > 0;
                x.conVotoGP = x.conVoto;
                if (x.conVoto) {
                    x.voto = VotoFonti{voto, 1};
                    x.votoMedio = voto;
                    x.punti = VotoFonti{punti(regole, g.ruolo, voto, st), 1};
                    x.puntiProposta = x.punti;
                }
                righe.append(x);
            }
            giornata.compatte.append(CompattaRighe(righe));
            giornata.formazioni.append(righe);
        }
        stagione.giornate.append(giornata);
    }
    if (stagione.squadre.isEmpty() || stagione.giornate.isEmpty())
        return fallisce(QStringLiteral("stagione vuota"));
    return stagione;
}

} // namespace qvr::test
