#include "league/TeamBar.h"

#include "common/settings/Opzioni.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"

namespace qvr {

FigureSquadra CalcolaFigureSquadra(const RegoleMercato &r, qint32 tot, const QList<RigaRosa> &rosa, bool inAsta)
{
    FigureSquadra f;
    f.T = tot;
    bool haCosto0 = false;
    std::array<int, 4> presenti{0, 0, 0, 0};
    for (qsizetype i = 1; i < rosa.size(); ++i) {
        if (rosa[i].Ruolo >= 1 && rosa[i].Ruolo <= 4)
            ++presenti[rosa[i].Ruolo - 1];
        haCosto0 = haCosto0 || rosa[i].CostoAcq == 0;
    }
    if (!r.RoseLibere)
        for (int k = 0; k < 4; ++k) {
            f.mancanti[size_t(k)] = r.DimensioniRosa[size_t(k)] - presenti[size_t(k)];
            f.NG += f.mancanti[size_t(k)];
        }
    if (!inAsta) {
        f.M = tot;
        return f;
    }
    const qint64 riservati = (r.UnGiocatoreCosto0 && !haCosto0) ? f.NG - 2 : f.NG - 1;
    f.M = SommaLimitata(qMin<qint64>(qint64(tot) - riservati * r.UnitaMinimaCrediti, tot));
    return f;
}

OpzioniBarra OpzioniBarra::Da(const Opzioni &o)
{
    OpzioniBarra b;
    b.Sq = o.BarraSq;
    b.Abbre = o.BarraAbbre;
    b.Pres = o.BarraPres;
    b.Tot = o.BarraTot;
    b.Max = o.BarraMax;
    b.NGioc = o.BarraNGioc;
    b.Ruoli = o.BarraRuoli;
    return b;
}

QString ParteBarra(const OpzioniBarra &o, const QString &nome, const QString &presidente, const FigureSquadra &f,
                   const QString &separatore)
{
    QString nomeMostrato = nome.trimmed();
    if (o.Abbre)
        nomeMostrato = nomeMostrato.left(3);
    QString t;
    if (o.Sq && o.Pres)
        t = nomeMostrato + QStringLiteral(" (") + presidente.trimmed() + u')';
    else if (o.Sq)
        t = nomeMostrato;
    else if (o.Pres)
        t = presidente.trimmed();
    if (o.Tot)
        t += QStringLiteral(" T:") + QString::number(f.T);
    if (o.Max)
        t += QStringLiteral(" M:") + QString::number(f.M);
    if (o.NGioc)
        t += QStringLiteral(" NG:") + QString::number(f.NG);
    if (o.Ruoli) {
        t += QStringLiteral(" <");
        static const char kLettere[] = {'P', 'D', 'C', 'A'};
        for (int k = 0; k < 4; ++k)
            if (f.mancanti[size_t(k)] > 0)
                t += QLatin1Char(kLettere[k]);
        t += u'>';
    }
    return t + separatore;
}

QString TestoBarra(LeagueDb &db, const RegoleMercato &r, const QList<cFantasquadra> &squadre, bool inAsta,
                   const OpzioniBarra &o)
{
    QString testo;
    QList<cEntryInBilancio> voci;
    QList<RigaRosa> rosa;
    for (const cFantasquadra &s : squadre) {
        ListaMovimentiBilancio(db, s.ID, voci);
        qint64 somma = qint64(r.Base(inAsta)) + s.CreditiBonus;
        for (qsizetype i = 1; i < voci.size(); ++i)
            somma += voci[i].Crediti;
        CaricaRosa(db, s.ID, rosa);
        testo += ParteBarra(o, s.Nome, s.Presidente, CalcolaFigureSquadra(r, SommaLimitata(somma), rosa, inAsta));
    }
    return testo;
}

QString RuotaTesto(const QString &testo, int p)
{
    if (p < 1 || p > testo.size())
        return testo;
    return testo.mid(p - 1) + testo.left(p - 1);
}

int AvanzaPosizione(int p, int lunghezza)
{
    ++p;
    return p >= lunghezza ? 1 : p;
}

int IntervalloBarra(int velocita)
{
    if (velocita < 1 || velocita > 10)
        velocita = 5;
    return 550 - 50 * velocita;
}

} // namespace qvr
