/*
 * Builds one data file from five blocks in a fixed order: teams, teams of other leagues, custom
 * fields, rosters and ledgers. The first loop over the teams loads the ledgers to work out the
 * credits and keeps them for the last block. The ledger records are collected in a text of their
 * own, because their dates are factored out at the end and the resulting variables must stand
 * ahead of the records that use them. Lookups by name are remembered for the length of the run.
 */
#include "output/site/DatiFantasquadre.h"

#include "common/TextHelpers.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/CacheRecords.h"
#include "db/records/cCampo.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/site/CustomFields.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

#include <QHash>
#include <QRegularExpression>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

// "[NOEX]" anywhere (any case) keeps a contact off the site.
QString Contatto(const QString &testo)
{
    // The whole contact is dropped, not just the mark: "555 [noex]" gives an empty text.
    const QString t = testo.trimmed();
    return t.contains(QStringLiteral("[NOEX]"), Qt::CaseInsensitive) ? QString() : t;
}

// The lists passed here carry their records from index 1, so element 0 must not be published. A
// list of one element, like an empty one, gives an empty list.
template <class T>
QList<T> DaUno(const QList<T> &lista)
{
    return lista.size() > 1 ? lista.mid(1) : QList<T>();
}

} // namespace THIS_FILE
} // namespace

QString TestoHtmlSuUnaRiga(const QString &testo)
{
    // The order matters: escaping after the replacements would turn the "<br>" tags into visible
    // text, and replacing a lone CR before CR LF would give two breaks for one line end.
    QString s = EscapeHtml(testo);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

// Removes the known phrases from the text and takes what is left as a player's name. With
// "Acquisto di P: NOME al Calciomercato" the first mark puts "xbA1+" in `prima`, the last puts
// "+xbC" in `dopo`, and "NOME" is looked up: ID 512 gives xbA1+xg512+xbC.
QString EspressioneDescrizione(const QString &descrizione, const std::function<qint32(const QString &)> &idGiocatore)
{
    QString testo = DecodificaACapo(descrizione);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The marks with a role must precede the general one, which is part of them: if "Acquisto di "
    // were tried first, "P: NOME" would remain and the player would not be recognised.
    static const struct
    {
        const char *marca;
        const char *termine;
    } marche[] = {{"Acquisto di P: ", "xbA1+"}, {"Acquisto di D: ", "xbA2+"}, {"Acquisto di C: ", "xbA3+"},
                  {"Acquisto di A: ", "xbA4+"}, {"Acquisto di ", "xbA+"},     {"Conferma di P: ", "xbN1+"},
                  {"Conferma di D: ", "xbN2+"}, {"Conferma di C: ", "xbN3+"}, {"Conferma di A: ", "xbN4+"},
                  {"Conferma di ", "xbN+"},     {" al Calciomercato", "+xbC"}, {" al Mercato Libero", "+xbM"}};
    QString prima;
    // The "+" of a term tells its side: a leading one sends it after the name, otherwise it goes
    // before. The joined expression thus has no "+" left over when a side is empty.
    QString dopo;
    for (const auto &m : marche) {
        const QString marca = QString::fromLatin1(m.marca);
        if (!testo.contains(marca))
            continue;
        testo.remove(marca);
        (m.termine[0] == '+' ? dopo : prima) += QString::fromLatin1(m.termine);
    }
    // An empty function or an ID of 0 leaves the name as a quoted text.
    const qint32 id = idGiocatore ? idGiocatore(testo) : 0;
    return prima + (id != 0 ? QStringLiteral("xg") + QString::number(id) : TestoJs(testo)) + dopo;
}

// Decides on the whole text, not date by date. A quoted "dd/mm/yyyy" takes 12 characters and xf1
// takes 3, so each use saves 9, while the declaration line costs 22: a date used twice loses 4
// characters, one used three times gains 5.
QString OttimizzaDate(const QString &testo, QString &dichiarazioni)
{
    dichiarazioni.clear();
    // One pass over the text: each distinct quoted date (digits, "/" and ":" only) closing a
    // record, numbered in order of first appearance.
    static const QRegularExpression data(QStringLiteral("\"[\\d/:]+\"\\)"));
    QHash<QString, QString> nomi;
    QString risultato;
    risultato.reserve(testo.size());
    QString dich;
    qsizetype da = 0;
    auto it = data.globalMatch(testo);
    while (it.hasNext()) {
        const auto m = it.next();
        // The match includes the closing parenthesis, which is not part of the literal: it is cut
        // here and added again after the variable's name.
        const QString letterale = m.captured().chopped(1);
        // The lookup inserts an empty entry for a new date, so the size read below already counts
        // it and the first variable is xf1.
        QString &nome = nomi[letterale];
        if (nome.isEmpty()) {
            nome = QStringLiteral("xf") + QString::number(nomi.size());
            dich += QStringLiteral("var ") + nome + QLatin1Char('=') + letterale + QStringLiteral("\r\n");
        }
        risultato += QStringView(testo).mid(da, m.capturedStart() - da);
        risultato += nome;
        risultato += QLatin1Char(')');
        // `da` is the first character not yet copied; the tail after the last match is added when
        // the loop is over.
        da = m.capturedEnd();
    }
    if (nomi.isEmpty())
        return testo;
    risultato += QStringView(testo).mid(da);
    // Equal length also keeps the original. `dichiarazioni` is filled only past this point, so on
    // both early returns it stays empty.
    if (risultato.size() + dich.size() >= testo.size())
        return testo;
    dichiarazioni = dich;
    return risultato;
}

void ScriviDatiFantasquadre(ContestoSito &c)
{
    AvanzamentoSito &av = c.avanzamento;
    av.etichetta(QStringLiteral("Fantasquadre..."));
    QList<cCacheFantasquadra> esterne;
    ListaFantasquadreCache(c.db, esterne);
    esterne = THIS_FILE::DaUno(esterne);
    QList<cFantasquadra> squadre;
    ListaFantasquadre(c.db, squadre);
    squadre = THIS_FILE::DaUno(squadre);
    const qint32 creditiTotali = GetParametroLega(c.db, ParametroLega::CreditiTotali).toInt();

    TestoDati t;
    t.apriArray(QStringLiteral("arrFantasquadre"));
    if (!squadre.isEmpty())
        av.massimo(int(squadre.size()));
    QHash<qint32, QList<cEntryInBilancio>> bilanci;
    int n = 0;
    for (const cFantasquadra &s : squadre) {
        QList<cEntryInBilancio> voci;
        ListaMovimentiBilancio(c.db, s.ID, voci);
        voci = THIS_FILE::DaUno(voci);
        // The movements are added with their own sign: 500 total credits, a bonus of 20 and
        // movements of -30 and 10 give 500. The conversion comes before the first addition, so the
        // sum is done in 64 bits.
        qint64 crediti = qint64(creditiTotali) + s.CreditiBonus;
        for (const cEntryInBilancio &v : voci)
            crediti += v.Crediti;
        bilanci.insert(s.ID, voci);
        t.voce(QStringLiteral("F"), {QString::number(s.ID), TestoJs(s.Nome.trimmed()), TestoJs(THIS_FILE::Contatto(s.Presidente)),
                                     TestoJs(THIS_FILE::Contatto(s.Telef1)), TestoJs(THIS_FILE::Contatto(s.Telef2)),
                                     TestoJs(THIS_FILE::Contatto(s.Telef3)), TestoJs(THIS_FILE::Contatto(s.Email)),
                                     QString::number(s.IDDIvisione), QString::number(crediti)});
        av.valore(++n);
        av.lasciaEventi();
    }

    t.vuota();
    t.apriArray(QStringLiteral("arrFantasquadreExtra"));
    for (const cCacheFantasquadra &e : esterne)
        t.voce(QStringLiteral("FE"), {QString::number(e.IDSquadra), QString::number(e.IDLega), TestoJs(e.Nome)});

    t.vuota();
    t.apriArray(QStringLiteral("arrCampiPersonali"));
    QList<cCampo> campi;
    QList<cCampoValore> valori;
    ListaCampiValori(c.db, campi, valori);
    // The two lists run in parallel, a field and its value at the same index. Unlike the lists
    // above they are read from element 0, and the shorter one ends the loop.
    for (qsizetype i = 0; i < campi.size() && i < valori.size(); ++i) {
        if (!campi[i].Pubblica)
            continue;
        t.voce(QStringLiteral("CP"), {QString::number(valori[i].IDSquadra), QString::number(campi[i].Tipo),
                                      TestoJs(campi[i].Nome),
                                      StringaJs(TestoHtmlSuUnaRiga(DecodificaACapo(valori[i].Valore))),
                                      QString::number(valori[i].IDDocumento)});
    }

    t.vuota();
    t.apriArray(QStringLiteral("arrRose"));
    av.etichetta(QStringLiteral("Rose..."));
    av.valore(0);
    QHash<QString, qint32> squadreDiA; // by name, looked up once
    // The key is in lower case, so spellings that differ only in case share one lookup. A result
    // of 0 is remembered too, and an unknown name is not searched again.
    const auto idSquadraDiA = [&](const QString &nome) {
        auto it = squadreDiA.constFind(nome.toLower());
        if (it == squadreDiA.cend())
            it = squadreDiA.insert(nome.toLower(), CercaIDSquadraDiAPerNome(c.db, nome));
        return *it;
    };
    n = 0;
    QList<RigaRosa> rosa;
    for (const cFantasquadra &s : squadre) {
        // Reads `rosa` by reference as it stands at the call, so each load below must come right
        // before its own call. `tipo` tells the three lists apart: 0 the roster, 1 the players
        // sold, 2 the injured, the only ones written with the start of the injury.
        const auto lista = [&](int tipo) {
            for (const RigaRosa &r : THIS_FILE::DaUno(rosa)) {
                const qint32 idA = idSquadraDiA(r.NomeSquadra);
                t.voce(QStringLiteral("R"),
                       {QString::number(s.ID), RuoloJs(r.Ruolo), QStringLiteral("xg") + QString::number(r.IDGiocatore),
                        idA != 0 ? QStringLiteral("xa") + QString::number(idA) : TestoJs(r.NomeSquadra),
                        BoolJs(r.Extracom), QString::number(tipo), QString::number(r.AnnoDiContratto),
                        QString::number(r.CostoAcq), QString::number(r.CostoCess),
                        QString::number(tipo == 2 ? r.InizioInfortunio : 0)});
            }
        };
        CaricaRosa(c.db, s.ID, rosa);
        lista(0);
        CaricaRosaVenduti(c.db, s.ID, rosa);
        lista(1);
        CaricaRosaInfortunati(c.db, s.ID, rosa);
        lista(2);
        av.valore(++n);
        av.lasciaEventi();
    }
    t.vuota();
    t.vuota();

    // These names must match the terms used by EspressioneDescrizione, and the blanks inside the
    // quotes belong to the text, since the marks are removed together with theirs. They are
    // declared ahead of the ledger because its records use them.
    for (const char *riga :
         {"var xbA='Acquisto di '", "var xbA1='Acquisto di P: '", "var xbA2='Acquisto di D: '",
          "var xbA3='Acquisto di C: '", "var xbA4='Acquisto di A: '", "var xbC=' al Calciomercato'",
          "var xbN='Conferma di '", "var xbN1='Conferma di P: '", "var xbN2='Conferma di D: '",
          "var xbN3='Conferma di C: '", "var xbN4='Conferma di A: '", "var xbM=' al Mercato Libero'"})
        t.riga(QString::fromLatin1(riga));
    t.apriArray(QStringLiteral("arrBilanci"));

    av.etichetta(QStringLiteral("Bilanci..."));
    av.valore(0);
    QHash<QString, qint32> giocatori;
    const auto idGiocatore = [&](const QString &nome) {
        auto it = giocatori.constFind(nome.toLower());
        if (it == giocatori.cend())
            it = giocatori.insert(nome.toLower(), CercaIDGiocatorePerNome(c.db, nome));
        return *it;
    };
    TestoDati b;
    n = 0;
    // The index runs on across the teams and starts from 1; restarting it for a team would
    // overwrite the records of the one before.
    int riga = 0;
    for (const cFantasquadra &s : squadre) {
        for (const cEntryInBilancio &v : bilanci.value(s.ID)) {
            ++riga;
            // The date has to stay the last argument, because OttimizzaDate recognises it by the
            // parenthesis after it. The row number is filled in before the description is joined,
            // so a "%1" inside a description is left alone.
            b.riga(QStringLiteral("a[%1]=new B(").arg(riga) + QString::number(s.ID) + QLatin1Char(',')
                   + EspressioneDescrizione(v.Descrizione, idGiocatore) + QLatin1Char(',') + QString::number(v.Crediti)
                   + QLatin1Char(',') + TestoJs(DataOraJs(v.DataTransazione)) + QLatin1Char(')'));
        }
        av.valore(++n);
        av.lasciaEventi();
    }
    av.valore(0);
    av.etichetta(QStringLiteral("Ottimizzazione file..."));
    QString dichiarazioni;
    const QString bilancio = OttimizzaDate(b.testo(), dichiarazioni);
    QString testo = t.testo();
    // The date variables land between the opening of arrBilanci, already in `testo`, and the first
    // record that uses them.
    if (!dichiarazioni.isEmpty())
        testo += dichiarazioni + QStringLiteral("\r\n");
    testo += bilancio + QStringLiteral("\r\n");
    ScriviFileDati(c.percorso(QStringLiteral("qvrFantasquadreDati.js")), testo);
    av.valore(0);
}

} // namespace qvr::sito
