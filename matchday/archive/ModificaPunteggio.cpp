#include "matchday/archive/ModificaPunteggio.h"

#include "common/LocaleSeparators.h"
#include "common/Numbers.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

// The whole number a count box holds; a text that is none (only pasting gives one) counts 0.
qint64 interoBox(const QString &testo)
{
    bool ok = false;
    const qint64 v = testo.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void zeroSeVuoto(QString &testo)
{
    if (testo.trimmed().isEmpty())
        testo = QStringLiteral("0");
}

void zeroSeNegativo(QString &testo)
{
    if (interoBox(testo) < 0)
        testo = QStringLiteral("0");
}

void limitaRigoriAiGol(QString &rigori, const QString &gol)
{
    if (interoBox(rigori) > interoBox(gol))
        rigori = gol;
}

} // namespace THIS_FILE
} // namespace

QString NumeroLocale(double valore)
{
    QString testo = QString::number(valore, 'f', 3);
    while (testo.contains(u'.') && (testo.endsWith(u'0') || testo.endsWith(u'.')))
        testo.chop(1);
    const QString decimale = GetSeparatoreDecimale();
    return testo.replace(u'.', decimale.isEmpty() ? QStringLiteral(",") : decimale);
}

QString TestoVoto(double voto, bool definito)
{
    if (!definito)
        return QStringLiteral("?");
    if (voto == -1)
        return QStringLiteral("0");
    if (voto == 0)
        return NumeroLocale(0) + GetSeparatoreDecimale() + QStringLiteral("0");
    return NumeroLocale(voto);
}

TestiPunteggio TestiDaPunteggio(const cPunteggio &p)
{
    TestiPunteggio t;
    const double voti[3] = {p.Voto1, p.Voto2, p.Voto3};
    const bool definiti[3] = {p.Def1, p.Def2, p.Def3};
    const quint8 gol[3] = {p.GolFatti1, p.GolFatti2, p.GolFatti3};
    const quint8 rigori[3] = {p.GolFattiSuRigore1, p.GolFattiSuRigore2, p.GolFattiSuRigore3};
    const quint8 autogol[3] = {p.Autogol1, p.Autogol2, p.Autogol3};
    for (size_t i = 0; i < 3; ++i) {
        t.voto[i] = TestoVoto(voti[i], definiti[i]);
        t.gol[i] = QString::number(gol[i]);
        t.golRigore[i] = QString::number(rigori[i]);
        t.autogol[i] = QString::number(autogol[i]);
    }
    t.golSubiti = QString::number(p.GolSubiti);
    t.golSubitiRigore = QString::number(p.GolSubitiSuRigore);
    t.rigoriParati = QString::number(p.RigPar);
    t.rigoriSbagliati = QString::number(p.RigSba);
    t.assist = QString::number(p.Assist);
    // The boxes are set in the order booked, sent off, winner, equaliser, each ticking
    // clearing its partner.
    t.ammonito = p.Amm && !p.Esp;
    t.espulso = p.Esp;
    t.golVittoria = p.GolVittoria && !p.GolPareggio;
    t.golPareggio = p.GolPareggio;
    t.speciale = NumeroLocale(p.ValoreSpeciale);
    return t;
}

void CorreggiTesti(TestiPunteggio &t)
{
    for (size_t i = 0; i < 3; ++i) {
        THIS_FILE::zeroSeVuoto(t.voto[i]);
        THIS_FILE::zeroSeVuoto(t.gol[i]);
        THIS_FILE::zeroSeVuoto(t.golRigore[i]);
        THIS_FILE::zeroSeVuoto(t.autogol[i]);
        // "?" reads as 0 and stays as it is.
        const double voto = StrToDbl(t.voto[i]);
        if (voto > 10)
            t.voto[i] = QStringLiteral("10");
        else if (voto < 0)
            t.voto[i] = QStringLiteral("0");
        THIS_FILE::zeroSeNegativo(t.gol[i]);
        THIS_FILE::zeroSeNegativo(t.golRigore[i]);
        THIS_FILE::zeroSeNegativo(t.autogol[i]);
        THIS_FILE::limitaRigoriAiGol(t.golRigore[i], t.gol[i]);
    }
    for (QString *testo : {&t.golSubiti, &t.golSubitiRigore, &t.rigoriParati, &t.rigoriSbagliati, &t.assist})
        THIS_FILE::zeroSeVuoto(*testo);
    THIS_FILE::zeroSeNegativo(t.golSubiti);
    THIS_FILE::zeroSeNegativo(t.golSubitiRigore);
    THIS_FILE::limitaRigoriAiGol(t.golSubitiRigore, t.golSubiti);
    THIS_FILE::zeroSeNegativo(t.rigoriParati);
    THIS_FILE::zeroSeNegativo(t.rigoriSbagliati);
    THIS_FILE::zeroSeNegativo(t.assist);
}

std::optional<cPunteggio> PunteggioDaTesti(const TestiPunteggio &t, QString *campo)
{
    cPunteggio p;
    bool ok = true;
    const auto conteggio = [&](const QString &testo, const QString &nome) -> quint8 {
        const qint64 v = THIS_FILE::interoBox(testo);
        if (v > 255 && ok) {
            ok = false;
            if (campo)
                *campo = nome;
        }
        return quint8(v < 0 || v > 255 ? 0 : v);
    };
    quint8 *gol[3] = {&p.GolFatti1, &p.GolFatti2, &p.GolFatti3};
    quint8 *rigori[3] = {&p.GolFattiSuRigore1, &p.GolFattiSuRigore2, &p.GolFattiSuRigore3};
    quint8 *autogol[3] = {&p.Autogol1, &p.Autogol2, &p.Autogol3};
    double *voti[3] = {&p.Voto1, &p.Voto2, &p.Voto3};
    bool *definiti[3] = {&p.Def1, &p.Def2, &p.Def3};
    for (size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        *gol[i] = conteggio(t.gol[i], QStringLiteral("txtGol(") + n + u')');
        *rigori[i] = conteggio(t.golRigore[i], QStringLiteral("txtGolRig(") + n + u')');
        *autogol[i] = conteggio(t.autogol[i], QStringLiteral("txtAGol(") + n + u')');
        const QString voto = t.voto[i].trimmed();
        if (voto == QLatin1String("?")) {
            *definiti[i] = false;
            *voti[i] = 0;
        } else if (voto == QLatin1String("0")) {
            *definiti[i] = true;
            *voti[i] = -1;
        } else {
            *definiti[i] = true;
            *voti[i] = StrToDbl(voto);
        }
    }
    p.GolSubiti = conteggio(t.golSubiti, QStringLiteral("txtGSub"));
    p.GolSubitiSuRigore = conteggio(t.golSubitiRigore, QStringLiteral("txtGSubRig"));
    p.RigPar = conteggio(t.rigoriParati, QStringLiteral("txtRigpar"));
    p.RigSba = conteggio(t.rigoriSbagliati, QStringLiteral("txtRigsba"));
    p.Assist = conteggio(t.assist, QStringLiteral("txtAssist"));
    p.Amm = t.ammonito;
    p.Esp = t.espulso;
    p.GolPareggio = t.golPareggio;
    p.GolVittoria = t.golVittoria;
    p.ValoreSpeciale = StrToDbl(t.speciale);
    if (!ok)
        return std::nullopt;
    return p;
}

EsitoMemorizzazione MemorizzaPunteggioGiocatore(LeagueDb &db, qint32 idGiocatore, qint16 giornata, cPunteggio &p)
{
    cGiocaIn giocaIn;
    giocaIn.IDGiocatore = idGiocatore;
    giocaIn.Giornata = quint8(giornata);
    giocaIn.IDSquadra = -1;
    if (!LeggiGiocaIn(db, giocaIn))
        return EsitoMemorizzazione::Errore;
    if (giocaIn.IDSquadra == -1)
        return EsitoMemorizzazione::SenzaAppartenenza;
    const std::optional<qint32> id = TrovaOAggiungiPunteggio(db, p);
    if (!id)
        return EsitoMemorizzazione::Errore;
    giocaIn.IDPunteggio = *id;
    return AggiornaGiocaIn(db, giocaIn) ? EsitoMemorizzazione::Memorizzato : EsitoMemorizzazione::Errore;
}

} // namespace qvr
