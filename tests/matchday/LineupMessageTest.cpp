// The line-up message written and read back, its refusals, and the line-ups read from plain
// text and by the fast insert, on the season.
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/lineups/LineupMessage.h"
#include "matchday/lineups/LineupText.h"
#include "tests/matchday/FormazioniStagione.h"

namespace qvr::test {

namespace {

// The message a president would send: the starters 3-4-3 in roster order with the penalty
// orders 11 down to 1, the second goalkeeper and the fourth defender on the bench.
struct Invio
{
    // Index k of titolari goes with penalty order 11 - k, so titolari[0] has order 11 and
    // titolari[10] has order 1. In panchina index 0 is bench place 1.
    QList<qint32> titolari, panchina;
    // The [FRMCODE] value: starters as id, R and penalty order, then reserves as the bare id,
    // joined by dashes. With ids 101 and 102 leading and 115 last it reads 101R11-102R10-...-115.
    QString codice;
};

// Answers the recogniser's questions from preset fields and keeps the lines it was asked about, so
// a test can check both the question and its effect. Both answers are -1 until a test sets them.
class DialoghiScritti : public DialoghiRiconoscimento
{
public:
    int scegliTraPiu(const QString &linea, const QStringList &candidati) override
    {
        piu << linea;
        // Overwritten at each question, while piu grows, so this holds the candidates of the last
        // ambiguous line.
        ultimiCandidati = candidati;
        return sceltaPiu;
    }
    int scegliNonRiconosciuto(const QString &linea, const QStringList &lista, bool &ferma) override
    {
        nessuno << linea;
        // Set at each call, so with fermaDopo true the first unrecognised line already ends the
        // reading.
        ferma = fermaDopo;
        // An index past the end of lista is turned into -1, so a preset answer too large for a
        // short list picks nobody.
        return sceltaNessuno < lista.size() ? sceltaNessuno : -1;
    }
    QStringList piu, nessuno, ultimiCandidati;
    int sceltaPiu = -1;
    int sceltaNessuno = -1;
    bool fermaDopo = false;
};

} // namespace

class MessaggioFormazioni : public FormazioniStagione
{
protected:
    // The roster players of a role in roster order, as the text list places them.
    QList<qint32> inRosa(int ruolo)
    {
        QList<qint32> ids;
        // The rows of players start at index 1, so the loop skips element 0.
        for (int i = 1; i < m.righe().size(); ++i)
            if (m.righe().at(i).Ruolo == ruolo)
                ids << m.righe().at(i).IDGiocatore;
        return ids;
    }

    Invio invio()
    {
        Invio i;
        // The fixed indexes below need a roster with at least two goalkeepers, four defenders,
        // four midfielders and three forwards.
        const QList<qint32> p = inRosa(1), d = inRosa(2), c = inRosa(3), a = inRosa(4);
        i.titolari = {p[0], d[0], d[1], d[2], c[0], c[1], c[2], c[3], a[0], a[1], a[2]};
        i.panchina = {p[1], d[3]};
        QStringList voci;
        for (int k = 0; k < 11; ++k)
            voci << QStringLiteral("%1R%2").arg(i.titolari[k]).arg(11 - k);
        for (qint32 id : i.panchina)
            voci << QString::number(id);
        i.codice = voci.join(u'-');
        return i;
    }

    // Builds the message for the entry now selected, which must exist because its ids are read
    // from it. A test passes a different argument to spoil one field. An empty lega means the
    // current league's name, while an empty ora leaves the date blank.
    QString messaggio(const QString &codice, const QString &ora = QStringLiteral("05/10/2008 20:15:00"),
                      const QString &lega = {}, int giornata = kGiornata)
    {
        const VoceFormazioni *v = m.voce();
        // Each value is closed by a backslash before the line break. The backslash, not the line
        // break, marks the end, which lets a code run over two lines.
        return QStringLiteral("Lega: x\r\nData e ora compilazione: %1\r\n\r\nCODICI IDENTIFICATIVI QVR [*NON "
                              "MODIFICARE*]\r\n[LEGA]=%2\\\r\n[IDSQUADRA]=%3\\\r\n[GIORNATADIA]=%4\\\r\n"
                              "[IDINCONTRO]=%5\\\r\n[FRMCODE]=%6\\\r\n\r\nComunicazioni: ")
            .arg(ora, lega.isEmpty() ? NomeFileLegaMessaggio(db().legaCorrente().FileLega) : lega)
            .arg(v->idSquadra)
            .arg(giornata)
            .arg(v->idIncontro)
            .arg(codice);
    }

    // Writes to the table directly, past the model, so callers select the entry again before they
    // rely on the new name.
    void rinomina(qint32 idGiocatore, const QString &nome)
    {
        db().archiveHandle().Execute(
            QStringLiteral("UPDATE GiocatoreA SET Nome='%1' WHERE ID=%2;").arg(nome).arg(idGiocatore));
    }
};

TEST_F(MessaggioFormazioni, AMessageDecodedThenWrittenGivesBackTheSameLineUp)
{
    scegli(2);
    tipoIncontro(6);
    const Invio i = invio();
    const int voce = m.voceScelta();
    // Success returns the index of the entry that received the line-up, here the selected one; the
    // refusals tested below give 0, -1 or -3.
    EXPECT_EQ(DecodificaMessaggioFormazione(m, messaggio(i.codice)), voce);
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
    for (int k = 0; k < 11; ++k) {
        // pos is 0 for a starter, the bench place from 1 up for a reserve, and -1 for a player
        // left out.
        EXPECT_EQ(memorizzata(i.titolari[k]).pos, 0);
        EXPECT_EQ(memorizzata(i.titolari[k]).Rig, 11 - k);
    }
    EXPECT_EQ(memorizzata(i.panchina[0]).pos, 1);
    EXPECT_EQ(memorizzata(i.panchina[1]).pos, 2);
    EXPECT_EQ(memorizzata(i.panchina[1]).Rig, 0);
    // The fourth forward is not named in the code, so he must be out of the line-up.
    EXPECT_EQ(memorizzata(inRosa(4)[3]).pos, -1);

    m.SelezionaVoce(voce);
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 3 - 4 - 3"));
    // The time is the same as in the message decoded above, which matters when this text is read
    // back further down.
    const MessaggioFormazione scritto =
        ScriviMessaggioFormazione(m, QDateTime(QDate(2008, 10, 5), QTime(20, 15)));
    const QString lega = GetParametroLega(db(), 0).toString().trimmed();
    EXPECT_EQ(scritto.oggetto,
              QStringLiteral("Formazione %1, Campionato, %2 [MessaggioFrmQVR:5]").arg(m.voce()->testo, lega));
    const QStringList righe = scritto.testo.split(QStringLiteral("\r\n"));
    // Stops the test here if the text is too short, because the checks below use fixed indexes.
    ASSERT_GE(righe.size(), 29);
    EXPECT_EQ(righe[0], QStringLiteral("Lega: ") + lega);
    EXPECT_EQ(righe[1], QStringLiteral("Squadra: ") + m.voce()->testo);
    EXPECT_EQ(righe[3], QStringLiteral("Data e ora compilazione: 05/10/2008 20:15:00"));
    EXPECT_EQ(righe[5], QStringLiteral("--- Titolari ---"));
    EXPECT_TRUE(righe[6].startsWith(QStringLiteral("P "))) << righe[6].toStdString();
    EXPECT_TRUE(righe[6].endsWith(QStringLiteral(" [R: 11]"))) << righe[6].toStdString();
    // Rows 6 to 16 hold the eleven starters, so the reserves' heading falls on 17 and row 19 is
    // the second reserve, who shows no penalty order.
    EXPECT_EQ(righe[17], QStringLiteral("--- Riserve ---"));
    EXPECT_FALSE(righe[19].contains(QStringLiteral("[R:")));
    EXPECT_TRUE(righe.contains(QStringLiteral("[FRMCODE]=") + i.codice + u'\\'));
    EXPECT_EQ(righe.last(), QStringLiteral("Comunicazioni: "));
    EXPECT_TRUE(FormaAppuntiMessaggio(scritto).startsWith(QStringLiteral("Oggetto: ") + scritto.oggetto +
                                                           QStringLiteral("\r\nATTENZIONE: ")));

    // The message read back into an emptied line-up stores it again, once it is newer.
    m.SvuotaFormazione();
    // Still dated 20:15, like the line-up already taken, so the message is not newer: the result
    // is 0 and the line-up stays empty.
    EXPECT_EQ(DecodificaMessaggioFormazione(m, scritto.testo), 0);
    EXPECT_EQ(memorizzata(i.titolari[0]).pos, -1);
    const QString piuTardi = scritto.testo;
    // One minute later is enough for the same code to be stored. The replacement works on a copy,
    // because it changes the string in place.
    EXPECT_EQ(DecodificaMessaggioFormazione(
                  m, QString(piuTardi).replace(QStringLiteral("20:15:00"), QStringLiteral("20:16:00"))),
              voce);
    EXPECT_EQ(memorizzata(i.titolari[0]).Rig, 11);
}

TEST_F(MessaggioFormazioni, MessagesOfAnotherLeagueMatchdayOrEntryAndMalformedOnesChangeNothing)
{
    scegli(3);
    const Invio i = invio();
    // The whole table is compared after each case, so a decoder that wrote some players before
    // refusing would be caught.
    const QStringList prima = tabellaFormazione();
    const QString lega = NomeFileLegaMessaggio(db().legaCorrente().FileLega);
    struct Caso
    {
        const char *nome;
        QString testo;
        // The code returned: -3 for another league, -1 for another matchday, 0 for the other
        // refusals.
        qint16 atteso;
        // The exact texts shown to the user; an empty list means that the refusal is silent.
        QStringList messaggi;
    };
    const QString buono = messaggio(i.codice);
    // The cases spoil a good message by text replacement. For the last one a 9 is put before the
    // match id, so 12 would become 912, which belongs to no entry. The first two also carry an
    // empty date and must still get their own code.
    const Caso casi[] = {
        {"another league", messaggio(i.codice, {}, QStringLiteral("Altra-08-2008")), -3, {}},
        {"another matchday", messaggio(i.codice, {}, lega, 6), -1, {}},
        {"a key missing", QString(buono).remove(QStringLiteral("[IDINCONTRO]=")), 0, {}},
        {"a value not a number", QString(buono).replace(QStringLiteral("[IDSQUADRA]="), QStringLiteral("[IDSQUADRA]=x")),
         0, {kErroreDecodifica}},
        {"no closing backslash", QString(buono).replace(i.codice + u'\\', i.codice + u' '), 0, {kErroreDecodifica}},
        {"a taker of 300", QString(buono).replace(QStringLiteral("R11-"), QStringLiteral("R300-")), 0,
         {kErroreDecodifica}},
        {"a player number missing before R", QString(buono).replace(QString::number(i.titolari[1]) + u'R', QStringLiteral("R")),
         0, {kErroreDecodifica}},
        {"a match of no entry", QString(buono).replace(QStringLiteral("[IDINCONTRO]="), QStringLiteral("[IDINCONTRO]=9")),
         0, {kMessaggioFuoriElenco}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Without this the messages of earlier cases would be counted in the next comparison.
        s.f.ui.clear();
        EXPECT_EQ(DecodificaMessaggioFormazione(m, caso.testo), caso.atteso);
        EXPECT_EQ(s.f.ui.texts(), caso.messaggi);
        EXPECT_EQ(tabellaFormazione(), prima);
    }
}

TEST_F(MessaggioFormazioni, KeysInAnyCaseBlanksAndACodeBrokenOverTwoLinesAreRead)
{
    scegli(4);
    const Invio i = invio();
    QString codice = i.codice;
    // Breaks the code after the first dash at position 20 or later, so between two players and not
    // inside an id. In 101R11-102R10-103R9-104R8- that dash is at 25 and the break goes in at 26.
    codice.insert(codice.indexOf(u'-', 20) + 1, QStringLiteral("\r\n"));
    QString testo = messaggio(codice).replace(QStringLiteral("[IDSQUADRA]="), QStringLiteral("[idsquadra]= "));
    testo.replace(QStringLiteral("[FRMCODE]="), QStringLiteral("[frmcode]="));
    EXPECT_EQ(DecodificaMessaggioFormazione(m, testo), m.voceScelta());
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
    // The last starter and the last reserve both stand after the break, so these two checks show
    // that the code was read to its end.
    EXPECT_EQ(memorizzata(i.titolari[10]).Rig, 1);
    EXPECT_EQ(memorizzata(i.panchina[1]).pos, 2);
}

TEST_F(MessaggioFormazioni, APlainTextLineUpIsRecognisedLineByLine)
{
    scegli(5);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), a = delRuolo(4);
    rinomina(p[0], QStringLiteral("GALLO"));
    rinomina(d[0], QStringLiteral("NERI"));
    // NERINI begins with NERI, which makes the pasted line "Neri" ambiguous.
    rinomina(d[1], QStringLiteral("NERINI"));
    rinomina(a[0], QStringLiteral("ROSSI"));
    m.SelezionaVoce(m.voceScelta());
    DialoghiScritti dialoghi;
    // Lines of a paste: the role markers, brackets and digits go; "NERI" fits two names.
    dialoghi.sceltaPiu = 0;
    RiconosciFormazioneDaTesto(m, dialoghi, TestoIncollato(QStringLiteral("P: Gallo (XYZ)\nD: Neri\nA: Rossi\n")));
    EXPECT_EQ(memorizzata(p[0]).pos, 0);
    EXPECT_EQ(memorizzata(p[0]).Rig, 11);
    EXPECT_EQ(dialoghi.piu, QStringList{QStringLiteral("NERI")});
    ASSERT_EQ(dialoghi.ultimiCandidati.size(), 2);
    // The order of the candidates is not taken for granted: the label offered first tells which of
    // the two defenders answer 0 has picked.
    const qint32 scelto = dialoghi.ultimiCandidati[0].startsWith(QStringLiteral("NERI (")) ? d[0] : d[1];
    EXPECT_EQ(memorizzata(scelto).Rig, 10);
    // Penalty orders go down with the recognised lines: 11 for Gallo, 10 for the chosen defender,
    // 9 for Rossi.
    EXPECT_EQ(memorizzata(a[0]).Rig, 9);
    EXPECT_TRUE(dialoghi.nessuno.isEmpty());

    // A mail's headers are passed over; a line fitting nobody is asked about, Stop ends it.
    DialoghiScritti altri;
    altri.fermaDopo = true;
    RiconosciFormazioneDaTesto(m, altri,
                               QStringLiteral("Received: da qualcuno\r\nSubject: formazione\r\n\r\nRossi\r\nNessuno "
                                              "Qui\r\nGallo\r\n"));
    // The header lines are not in this list, and neither is Gallo, whose line comes after the
    // stop.
    EXPECT_EQ(altri.nessuno, QStringList{QStringLiteral("NESSUNO QUI")});
    EXPECT_EQ(memorizzata(a[0]).pos, 0);
    // Rossi had 9 after the first reading and Gallo was a starter. Now Rossi has 11 and Gallo is
    // out, so a new reading replaces the old line-up.
    EXPECT_EQ(memorizzata(a[0]).Rig, 11);
    EXPECT_EQ(memorizzata(p[0]).pos, -1);
}

TEST_F(MessaggioFormazioni, TheTwelfthRecognisedPlayerIsTheFirstReserve)
{
    scegli(6);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    // The first eleven make a 4-4-2; index 11 is a second goalkeeper and index 12 a fifth
    // defender, who must end up on bench places 1 and 2.
    const QList<qint32> ids = {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1], p[1], d[4]};
    QStringList righe;
    for (int k = 0; k < ids.size(); ++k) {
        // The names differ by a letter, A to M, because digits are dropped from pasted lines and
        // numbered names would all become alike.
        rinomina(ids[k], QStringLiteral("GIOCATORE %1").arg(QChar(u'A' + k)));
        righe << QStringLiteral("Giocatore %1").arg(QChar(u'A' + k));
    }
    m.SelezionaVoce(m.voceScelta());
    DialoghiScritti dialoghi;
    RiconosciFormazioneDaTesto(m, dialoghi, TestoIncollato(righe.join(u'\n')));
    EXPECT_EQ(memorizzata(ids[11]).pos, 1);
    EXPECT_EQ(memorizzata(ids[11]).Rig, 0);
    EXPECT_EQ(memorizzata(ids[12]).pos, 2);
    EXPECT_EQ(memorizzata(ids[10]).Rig, 1);
}

TEST_F(MessaggioFormazioni, TheFastInsertAddsTheOnlyAvailablePlayerWhoseNameBegins)
{
    scegli(7);
    const QList<qint32> c = delRuolo(3);
    rinomina(c[0], QStringLiteral("MARINI"));
    rinomina(c[1], QStringLiteral("MARTELLI"));
    m.SelezionaVoce(m.voceScelta());
    InserimentoVeloce veloce;
    QString nome;
    qint32 id = 0;
    // "m", "ma" and "mar" each fit both MARINI and MARTELLI, so nobody is inserted until the "t"
    // below settles it.
    for (QChar t : QStringLiteral("mar"))
        EXPECT_EQ(veloce.tasto(m, t, nome, id), InserimentoVeloce::Esito::Ambiguo);
    EXPECT_EQ(veloce.tasto(m, u't', nome, id), InserimentoVeloce::Esito::Inserito);
    EXPECT_EQ(nome, QStringLiteral("MARTELLI"));
    EXPECT_TRUE(m.inFormazione(c[1]));
    // The typed letters are kept between calls and cleared by an insertion, so the next key begins
    // a new name.
    EXPECT_TRUE(veloce.prefisso().isEmpty());
    // MARTELLI is in the line-up now: "mar" fits MARINI alone, at the latest.
    InserimentoVeloce::Esito esito = InserimentoVeloce::Esito::Ambiguo;
    // The insertion may come before the third letter if no other available name begins that way.
    // The loop must then stop, or the letters left over would begin a new prefix and change the
    // result.
    for (QChar t : QStringLiteral("mar"))
        if ((esito = veloce.tasto(m, t, nome, id)) != InserimentoVeloce::Esito::Ambiguo)
            break;
    EXPECT_EQ(esito, InserimentoVeloce::Esito::Inserito);
    EXPECT_EQ(id, c[0]);
    // Enter ends up in the letters: nothing fits.
    EXPECT_EQ(veloce.tasto(m, u'\r', nome, id), InserimentoVeloce::Esito::NonTrovato);
}

} // namespace qvr::test
