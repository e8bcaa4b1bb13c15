#include "data/Dimostrativa/StagioneDimostrativa.h"

#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "data/stagione/ArchivioStagione.h"
#include "data/stagione/RoseStagione.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/fixtures/GroupQueries.h"
#include "db/records/cCompetizione.h"
#include "db/records/cEntryInBilancio.h"
#include "db/settings/CompetitionRules.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/settings/DefaultCompetition.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/standings/ColonneClassifica.h"
#include "league/DefaultRecords.h"
#include "league/LeagueSetup.h"
#include "league/WizardAssignment.h"
#include "league/WizardGeneration.h"
#include "matchday/lineups/LineupMessage.h"
#include "matchday/lineups/LineupModel.h"
#include "matchday/results/RisultatiGiornata.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "views/standings/GrigliaClassifica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr::dimostrativa {

namespace {

// The fantasy teams and their presidents, all invented; the names fit the standings' column.
const char *const kSquadreFantasy[kSquadre][2] = {
    {"Brontolo FC", "Mario Rossetti"},     {"Real Ciabatta", "Giulia Ferrandi"},
    {"Dinamo Pigna", "Luca Bernasconi"},   {"Cavolfiore SC", "Anna Moretto"},
    {"Virtus Pisolo", "Paolo Gualtieri"},  {"Mestolo 1908", "Chiara Santoni"},
    {"Union Polenta", "Marco Vitali"},     {"Inter Nos", "Elena Carraro"},
};

// Their kits, each unlike the others on a pitch of shirts, as the Serie A clubs' are.
const stagione::Divisa kDiviseFantasy[kSquadre] = {
    {2, stagione::Colore(120, 70, 30), stagione::Colore(255, 255, 255), stagione::Colore(255, 255, 255),
     stagione::Colore(120, 70, 30)}, // Brontolo FC
    {1, stagione::Colore(255, 255, 255), stagione::Colore(110, 40, 150), stagione::Colore(110, 40, 150),
     stagione::Colore(255, 255, 255)}, // Real Ciabatta
    {4, stagione::Colore(20, 100, 45), stagione::Colore(150, 95, 40), stagione::Colore(255, 255, 255),
     stagione::Colore(20, 100, 45)}, // Dinamo Pigna
    {3, stagione::Colore(150, 205, 90), stagione::Colore(255, 255, 255), stagione::Colore(40, 90, 30),
     stagione::Colore(40, 90, 30)}, // Cavolfiore SC
    {6, stagione::Colore(20, 30, 100), stagione::Colore(120, 175, 235), stagione::Colore(120, 175, 235),
     stagione::Colore(20, 30, 100)}, // Virtus Pisolo
    {5, stagione::Colore(240, 200, 40), stagione::Colore(190, 30, 30), stagione::Colore(190, 30, 30),
     stagione::Colore(190, 30, 30)}, // Mestolo 1908
    {2, stagione::Colore(250, 210, 60), stagione::Colore(0, 0, 0), stagione::Colore(0, 0, 0),
     stagione::Colore(0, 0, 0)}, // Union Polenta
    {1, stagione::Colore(0, 130, 140), stagione::Colore(255, 255, 255), stagione::Colore(255, 255, 255),
     stagione::Colore(0, 130, 140)}, // Inter Nos
};

// The wizard's choices: "Due gironi completi" over 28 matchdays from the first Serie A
// matchday, and the knock-out cup of 8 teams (quarter- and semi-finals on two legs, a
// one-match final).
constexpr int kSchemaDueGironi = 5;
const QList<int> kGambeCoppa{1, 1, 0};
// The Serie A matchdays the cup's five matchdays are dropped on, between the championship's.
constexpr int kGiornateCoppa[] = {2, 4, 7, 9, 12};
// The column chooser's presets.
constexpr int kScontriDiretti = 0;
constexpr int kEliminazioneDiretta = 2;
// The compile time the shipped line-up message carries.
const QDateTime kOraMessaggio(QDate(2026, 10, 3), QTime(18, 30));
// The time of day the rosters' purchases carry.
const QTime kOraAcquisti(21, 0);

// Everything the building needs of a program's context.
struct Contesto
{
    explicit Contesto(const QString &cartella)
        : cartellaDati(cartella)
        , db(engine, cartellaDati, opzioni, ui)
    {
        db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
        CollegaAggiornamentiSchema(db);
    }

    CartellaDati cartellaDati;
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db;
    CompetizionePredefinita competizioni{db};
};

class Costruzione
{
public:
    Costruzione(const QString &cartellaDati, const QString &cartellaProgramma, const QDate &oggi)
        : m_c(cartellaDati)
        , m_calendario(cartellaProgramma)
        , m_oggi(oggi)
    {
    }

    EsitoDimostrativa esegui()
    {
        try {
            if (creaLega() && archivio() && competizioni() && rose() && risultati() && colonne() && messaggio())
                m_esito.ok = m_errori.isEmpty() && m_c.ui.boxes().isEmpty();
        } catch (const dao::DaoError &e) {
            m_errori << QString::fromUtf8(e.what());
        }
        m_c.db.ChiudiLegaCorrente();
        QStringList tutto = m_errori;
        tutto << m_c.ui.texts();
        m_esito.errore = tutto.join(u'\n');
        if (!m_esito.ok && m_esito.errore.isEmpty())
            m_esito.errore = QStringLiteral("the demonstration season was not built");
        return m_esito;
    }

private:
    // Told of every store; a failure is kept and stops the step.
    bool verifica(bool riuscito, const char *cosa)
    {
        if (!riuscito)
            m_errori << QStringLiteral("failed: ") + QString::fromLatin1(cosa);
        return riuscito;
    }
    stagione::Verifica verificatore()
    {
        return [this](bool riuscito, const char *cosa) { return verifica(riuscito, cosa); };
    }

    // The league as the league settings window creates it, with the teams renamed.
    bool creaLega()
    {
        QDir().mkpath(m_c.cartellaDati.file(nomi::CartellaLeghe));
        cLega lega;
        CreaLegaDefault(lega, m_oggi);
        lega.Nome = kNomeLega;
        lega.NumeroSquadre = kSquadre;
        if (!CreaFileNuovaLega(m_c.db, lega, true))
            return verifica(false, "league files");
        m_esito.fileLega = NomeFileNudo(m_c.db.FileLegaCorrente());
        m_esito.fileArchivio = NomeFileArchivio(lega.AnnoArchivio, lega.nomearchivio);
        // A new file holds no identity (0) and its first opening draws one at random: the
        // league's own goes in before, as a league brought from elsewhere keeps its own.
        {
            FileSeparato file(m_c.cartellaDati.file(nomi::CartellaLeghe + u'/' + m_esito.fileLega));
            file.db().Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(kIDLega), dao::dbFailOnError);
        }
        m_crediti = lega.CreditiIniziali;
        m_c.db.CaricaElencoLeghe();
        ApriLegaPerNome(m_c.db, m_c.db.FileLegaCorrente());
        if (!m_c.db.legaAperta())
            return verifica(false, "league opening");

        dao::Recordset rs = m_c.db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
        QList<qint32> id;
        for (; !rs.Eof(); rs.MoveNext())
            id << rs[0].Value().toInt();
        rs.Close();
        if (id.size() != kSquadre)
            return verifica(false, "teams of the new league");
        m_c.db.IniziaTransazione();
        for (int k = 0; k < kSquadre; ++k) {
            cFantasquadra s;
            s.ID = id[k];
            if (!verifica(LeggiFantasquadra(m_c.db, s), "team"))
                break;
            s.Nome = QString::fromUtf8(kSquadreFantasy[k][0]);
            s.Presidente = QString::fromUtf8(kSquadreFantasy[k][1]);
            stagione::Vesti(s, kDiviseFantasy[k]);
            verifica(AggiornaFantasquadra(m_c.db, s), "team name");
        }
        m_c.db.ConfermaTransazione();
        return m_errori.isEmpty();
    }

    bool archivio()
    {
        stagione::OpzioniArchivio o;
        o.giornate = kGiornateSerieA;
        o.giornateGiocate = kProssimaGiornata;
        o.seme = 2026;
        o.costoMassimo = 30;
        o.presenzeSu27 = 21;
        o.nomeGiocatore = NomeGiocatoreInventato;
        stagione::RiempiArchivio(m_c.db, o, verificatore());
        return m_errori.isEmpty();
    }

    // The wizard's OK with the plan placed as a user drags it: the championship from the first
    // Serie A matchday, each cup matchday on its own row.
    bool competizioni()
    {
        ScelteGenerazione s;
        s.piano.squadre = kSquadre;
        s.piano.campionato = true;
        s.piano.coppa = true;
        s.piano.schemaCampionato = kSchemaDueGironi;
        s.piano.formatoCoppa = kSquadre;
        s.piano.gambeCoppa = kGambeCoppa;
        s.primaGiornataA = 1;
        const QList<RigaPiano> piano = RiempiGiornate(s.piano);
        AssegnazioneGiornate assegnazione;
        assegnazione.Riempi(piano, 1, kGiornateSerieA);
        int campionato = 0;
        for (const RigaPiano &r : piano)
            if (r.tipo == TipoGiornata::Campionato)
                ++campionato;
        assegnazione.Posiziona(1, campionato, 1);
        int riga = 0;
        for (int i = campionato + 1; i <= piano.size(); ++i)
            assegnazione.Posiziona(i, i, kGiornateCoppa[std::min(riga++, int(std::size(kGiornateCoppa)) - 1)]);
        if (!assegnazione.VerificaAssegnazione())
            return verifica(false, "wizard's matchday assignment");
        GenerazioneWizard wizard(m_c.db, m_calendario, s, assegnazione);
        if (!wizard.Genera())
            return verifica(false, "wizard's competitions");
        // As the main window does after the wizard.
        m_c.competizioni.CaricaCompetizionePredefinita();
        return true;
    }

    bool rose()
    {
        stagione::OpzioniRose o;
        o.distribuisci = true;
        o.crediti = m_crediti;
        m_rose = stagione::CompraRose(m_c.db, o, verificatore());
        if (!dataAcquisti())
            return false;
        stagione::SchieraFormazioni(m_c.db, m_rose, qint16(kProssimaGiornata), verificatore());
        return m_errori.isEmpty();
    }

    // The ledger stamps a purchase with the clock's moment: the season's are dated on the day
    // it is built for, so that two builds of one day give the same file.
    bool dataAcquisti()
    {
        m_c.db.IniziaTransazione();
        for (const qint32 squadra : std::as_const(m_rose.squadre)) {
            const qint32 ultimo = UltimoProgressivoBilancio(m_c.db, squadra);
            for (qint32 progressivo = 1; progressivo <= ultimo; ++progressivo) {
                cEntryInBilancio voce;
                voce.IDSquadra = squadra;
                voce.Progressivo = progressivo;
                if (!verifica(LeggiEntryInBilancio(m_c.db, voce), "ledger entry read"))
                    break;
                voce.DataTransazione = QDateTime(m_oggi, kOraAcquisti);
                verifica(AggiornaEntryInBilancio(m_c.db, voce), "ledger entry date");
            }
        }
        m_c.db.ConfermaTransazione();
        return m_errori.isEmpty();
    }

    // Each played matchday as the results window computes, stores and confirms it.
    bool risultati()
    {
        const ContestoVoti contesto = ContestoDaLega(m_c.db, m_c.competizioni, false);
        for (qint16 giornata = 1; giornata <= kGiornateCalcolate; ++giornata) {
            RisultatiGiornata r(m_c.db, contesto);
            if (!r.Inizia())
                return verifica(false, "results level");
            r.CaricaGiornata(giornata, {});
            if (!r.Conferma(nullptr)) {
                m_errori << QStringLiteral("matchday %1: %2").arg(giornata).arg(r.Errore().value_or(QString()));
                return false;
            }
        }
        return true;
    }

    // The standings columns of each group as the column chooser's presets set them: the
    // head-to-head one for the championship, the knock-out one for the cup's rounds.
    bool colonne()
    {
        QList<cGirone> gironi;
        ListaGironi(m_c.db, gironi);
        for (const cGirone &girone : std::as_const(gironi)) {
            cCompetizione competizione;
            competizione.ID = girone.IDCompetizione;
            LeggiCompetizione(m_c.db, competizione);
            const bool campionato = competizione.Nome == QStringLiteral("Campionato");
            const auto flag = PreimpostazioneColonne(campionato ? kScontriDiretti : kEliminazioneDiretta);
            if (!flag || !SalvaColonneClassifica(m_c.db, girone.ID, *flag))
                return verifica(false, "standings columns");
        }
        m_esito.fileColonne = FileColonneClassifica(m_c.cartellaDati);
        return true;
    }

    // The line-up message of the first team of the next matchday, as the line-up window
    // writes it into the data folder.
    bool messaggio()
    {
        const ContestoVoti contesto = ContestoDaLega(m_c.db, m_c.competizioni, false);
        ModelloFormazioni modello(m_c.db, m_c.ui, contesto);
        modello.Apri();
        modello.CaricaElencoSquadre(qint16(kProssimaGiornata));
        if (!modello.voce()) {
            modello.Annulla();
            return verifica(false, "line-up entries");
        }
        const MessaggioFormazione m = ScriviMessaggioFormazione(modello, kOraMessaggio);
        modello.Annulla();
        m_esito.fileMessaggio = SalvaFileMessaggio(m_c.cartellaDati.percorso(), FormaAppuntiMessaggio(m));
        return verifica(!m_esito.fileMessaggio.isEmpty(), "line-up message");
    }

    Contesto m_c;
    CalendarioStandard m_calendario;
    QDate m_oggi;
    EsitoDimostrativa m_esito;
    QStringList m_errori;
    int m_crediti = 0;
    stagione::RoseStagione m_rose;
};

} // namespace

QString CartellaDiLavoro()
{
    const QFileInfo memoria(QStringLiteral("/dev/shm"));
    return memoria.isDir() && memoria.isWritable() ? memoria.absoluteFilePath() : QDir::tempPath();
}

QString NomeGiocatoreInventato(int squadra, int numero)
{
    static const char *const kInizi[] = {"Bar", "Cor", "Fal", "Gal", "Mar", "Pel", "Ros", "San", "Tor", "Ver",
                                         "Lan", "Mon", "Nar", "Ser", "Bru", "Cal", "Del", "Fer", "Gra", "Pic"};
    static const char *const kFini[] = {"etti", "ini", "oni", "ucci", "ato", "elli", "oli", "ani", "isi", "ardi"};
    static const char kIniziali[] = "ABCDEFGILMNOPRSTVZ";
    // A fixed shuffle of the 600 players (119 is prime to 600), so that a team's players do
    // not all share a surname's start.
    const int p = ((squadra * 30 + numero) * 119) % 600;
    const int cognome = p % 200;
    const QString nome = QString::fromLatin1(kInizi[cognome % 20]) + QString::fromLatin1(kFini[cognome / 20]);
    // Players of one surname differ by p / 200, so by their initial.
    return nome + u' ' + QChar::fromLatin1(kIniziali[3 * (cognome % 6) + p / 200]) + u'.';
}

EsitoDimostrativa CostruisciStagioneDimostrativa(const QString &cartellaDati, const QString &cartellaProgramma,
                                                 const QDate &oggi)
{
    return Costruzione(cartellaDati, cartellaProgramma, oggi).esegui();
}

} // namespace qvr::dimostrativa
