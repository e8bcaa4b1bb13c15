/*
 * Supplies the texts, input checks and database steps for editing the roll of honour by hand.
 * Typed fields pass a check that returns a warning or nullopt, and a placing is then stored by
 * deleting before adding. IDAttuale ties the rest together: the copy functions fill it with the ID
 * of the league's item, the list texts show it as {Attuale}, and the association tests look for
 * league items that no roll entry points to. Nothing is kept between calls, so each test reads its
 * lists afresh.
 */
#include "views/honours/ModificaAlbo.h"

#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/TeamLists.h"

#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kFineRiga = QStringLiteral("\r\n");

// Gives nullopt for empty text, for mixed text such as "2004/2005" and for numbers outside -32768
// to 32767, such as "40000". "0" is a valid number here, so callers that refuse zero test for it
// themselves.
std::optional<qint16> numero16(const QString &testo)
{
    bool ok = false;
    const short n = testo.trimmed().toShort(&ok);
    return ok ? std::optional<qint16>(n) : std::nullopt;
}

// Collects the linked IDs once, then stops at the first league item missing from them. With league
// IDs 1, 2, 3 and roll links 1, 3, 0 the answer is true because of 2. The 0 of an unlinked entry
// enters the set too, which is harmless while no league item has ID 0. An empty league list gives
// false.
template <typename Attuale, typename Albo>
bool nonAssociate(const QList<Attuale> &attuali, const QList<Albo> &albo)
{
    QSet<qint32> collegati;
    for (const Albo &a : albo)
        collegati.insert(a.IDAttuale);
    for (const Attuale &x : attuali)
        if (!collegati.contains(x.ID))
            return true;
    return false;
}

} // namespace THIS_FILE
} // namespace

QString TestoVoceCompetizioneAlbo(const cAlboCompetizione &c)
{
    QString t = c.Nome.trimmed().isEmpty() ? QStringLiteral("Senza Nome") : c.Nome.trimmed();
    t += QStringLiteral(" [") + QString::number(c.IniziataNel) + QLatin1Char(']');
    // 0 means that the entry is not linked to anything in the open league.
    if (c.IDAttuale != 0)
        t += QStringLiteral(" {Attuale}");
    return t;
}

QString TestoVoceFantasquadraAlbo(const cAlboFantasquadra &s)
{
    // The ID keeps unnamed teams apart, since two of the same first year would otherwise read
    // alike.
    QString t = s.Nome.trimmed().isEmpty()
                    ? QStringLiteral("Senza Nome [") + QString::number(s.ID) + QLatin1Char(']')
                    : s.Nome.trimmed();
    t += QStringLiteral(" [") + QString::number(s.IniziataNel) + QLatin1Char(']');
    if (s.IDAttuale != 0)
        t += QStringLiteral(" {Attuale}");
    return t;
}

QString TestoVocePiazzamentoAlbo(const QString &squadra, const QString &competizione, const cAlboPosizione &p)
{
    return squadra.trimmed() + QLatin1Char(':') + competizione.trimmed() + QStringLiteral(" [") +
           QString::number(p.Stagione) + QLatin1Char(':') + QString::number(p.Anno) + QStringLiteral("] -> ") +
           QString::number(p.Posizione);
}

std::optional<QString> ControllaNomeAlbo(const QString &nome, const QString &anno)
{
    if (nome.trimmed().isEmpty())
        return QStringLiteral("Inserire il nome.");
    // Only the form of the year is checked: "0" and negative numbers pass, and an empty year is
    // accepted without being rewritten.
    if (!anno.trimmed().isEmpty() && !THIS_FILE::numero16(anno))
        return QStringLiteral("Inserire un valore numerico nell'anno (es: '2004', non '2004/2005').");
    return std::nullopt;
}

// The order of the checks decides which warning appears: both year and season must be numbers
// before either is tested for zero. With an empty year and "x" as season, the year becomes "0" and
// the season's warning comes first. An empty season gets no default and is refused as not numeric.
// The defaults written into `c` remain even when a later check refuses the input.
std::optional<QString> ControllaPiazzamento(CampiPiazzamento &c)
{
    if (c.anno.trimmed().isEmpty())
        c.anno = QStringLiteral("0");
    const std::optional<qint16> anno = THIS_FILE::numero16(c.anno);
    if (!anno)
        return QStringLiteral("Inserire un valore numerico nell'anno (es: '2004', non '2004/2005').");
    const std::optional<qint16> stagione = THIS_FILE::numero16(c.stagione);
    if (!stagione)
        return QStringLiteral("Inserire un valore numerico nella stagione.");
    if (*anno == 0)
        return QStringLiteral("Inserire l'anno.");
    if (*stagione == 0)
        return QStringLiteral("Inserire la stagione.");
    if (c.piazzamento.trimmed().isEmpty())
        c.piazzamento = QStringLiteral("0");
    const std::optional<qint16> piazzamento = THIS_FILE::numero16(c.piazzamento);
    if (!piazzamento)
        return QStringLiteral("Inserire un valore numerico nel piazzamento.");
    if (*piazzamento == 0)
        return QStringLiteral("Inserire il piazzamento.");
    return std::nullopt;
}

// The old key goes first, because an edit may change the key and would otherwise leave the placing
// stored twice. The new key is then cleared even when it equals the old one or was never used, so
// EliminaAlboPosizione has to count "nothing to delete" as success.
bool ScriviPiazzamento(LeagueDb &db, const std::optional<cAlboPosizione> &vecchio, const cAlboPosizione &nuovo)
{
    if (vecchio && !EliminaAlboPosizione(db, *vecchio))
        return false;
    return EliminaAlboPosizione(db, nuovo) && AggiungiAlboPosizione(db, nuovo);
}

// Each entry is created already linked, so CompetizioniNonAssociate finds these competitions
// covered afterwards. A failed write ends the copy; the entries added before it are not removed
// here, and the caller gets no result.
void CopiaCompetizioniDallaLega(LeagueDb &db, qint16 anno)
{
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    for (const cCompetizione &c : competizioni) {
        cAlboCompetizione a;
        a.IDAttuale = c.ID;
        a.Nome = c.Nome.trimmed();
        a.IniziataNel = anno;
        if (!AggiungiAlboCompetizione(db, a))
            return;
    }
}

QList<cFantasquadra> FantasquadreDellaLega(LeagueDb &db)
{
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    // Drops element 0; on an empty list mid(1) simply gives an empty list.
    return squadre.mid(1);
}

void CopiaFantasquadreDallaLega(LeagueDb &db, qint16 anno)
{
    // The loop runs over the list without the empty element, so IDAttuale gets the ID of a real
    // team each time.
    for (const cFantasquadra &s : FantasquadreDellaLega(db)) {
        cAlboFantasquadra a;
        a.IDAttuale = s.ID;
        a.Nome = s.Nome.trimmed();
        a.IniziataNel = anno;
        if (!AggiungiAlboFantasquadra(db, a))
            return;
    }
}

qint16 AnnoPredefinitoAlbo(LeagueDb &db)
{
    // Text that is not a number gives 0, which ControllaPiazzamento would refuse as a placing's
    // year.
    return qint16(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt());
}

// The comparison goes by ID and not by name, so renaming a competition on either side does not
// bring the warning back.
bool CompetizioniNonAssociate(LeagueDb &db)
{
    QList<cCompetizione> attuali;
    ListaCompetizioni(db, attuali);
    QList<cAlboCompetizione> albo;
    ListaAlboCompetizioni(db, albo);
    return THIS_FILE::nonAssociate(attuali, albo);
}

bool FantasquadreNonAssociate(LeagueDb &db)
{
    QList<cAlboFantasquadra> albo;
    ListaAlboFantasquadre(db, albo);
    // The raw team list would not do here: its empty element 0 would be tested as one more team in
    // need of a link.
    return THIS_FILE::nonAssociate(FantasquadreDellaLega(db), albo);
}

QString AvvisoCompetizioniNonAssociate(bool storicheEsistenti)
{
    // "Associa" is greyed while there is nothing to link: the way in is then "Copia".
    return QStringLiteral("Una o più competizioni della Lega non sono 'associate' alle competizioni storiche. E' "
                          "necessario associarle prima della fine della Lega perché il programma aggiorni "
                          "automaticamente l'Albo.") +
           THIS_FILE::kFineRiga
           + (storicheEsistenti
                  ? QStringLiteral("Utilizzare il pulsante Associa del riquadro Competizioni per effettuare l'associazione.")
                  : QStringLiteral("Non esiste ancora alcuna competizione storica: utilizzare il pulsante Copia del "
                                   "riquadro Competizioni, nella scheda <Modifica>, per crearle già associate da quelle "
                                   "della Lega, oppure Aggiungi e poi Associa."));
}

// Both cases share the first paragraph; the flag changes only the advice after the line break, so
// that it names a button that can be used at that moment.
QString AvvisoFantasquadreNonAssociate(bool storicheEsistenti)
{
    return QStringLiteral("Una o più fantasquadre della Lega non sono 'associate' alle fantasquadre storiche. E' "
                          "necessario associarle prima della fine della Lega perché il programma aggiorni "
                          "automaticamente l'Albo.") +
           THIS_FILE::kFineRiga
           + (storicheEsistenti
                  ? QStringLiteral("Utilizzare il pulsante Associa del riquadro Fantasquadre per effettuare l'associazione.")
                  : QStringLiteral("Non esiste ancora alcuna fantasquadra storica: utilizzare il pulsante Copia del "
                                   "riquadro Fantasquadre, nella scheda <Modifica>, per crearle già associate da quelle "
                                   "della Lega, oppure Aggiungi e poi Associa."));
}

} // namespace qvr
