/*
 * Runs one site generation from start to finish and reports the outcome as an EsitoGenerazione,
 * turning exceptions into an error number and text. GeneraSito empties the folder if asked, copies
 * the skin, then calls the writers in a fixed order with one shared ContestoSito, whose cartella
 * it changes when the next writers need another folder. A counter of the next phase due ties the
 * steps together: after a stop it no longer advances, and the later steps fall through. The two
 * folder tests compare normalised paths and change nothing on disk.
 */
#include "output/site/GeneraSito.h"

#include "common/Folders.h"
#include "db/core/LivelloLettura.h"
#include "output/site/DatiCalendario.h"
#include "output/site/DatiClassifiche.h"
#include "output/site/DatiCompetizioni.h"
#include "output/site/DatiDocumenti.h"
#include "output/site/DatiFantasquadre.h"
#include "output/site/DatiFormazioni.h"
#include "output/site/DatiLega.h"
#include "output/site/DatiSerieA.h"
#include "output/site/FileDatiSito.h"
#include "output/site/Skin.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

// Sizes the text table, sets the bar's maximum and decides success, so a new phase needs a new
// text and a new step as well.
constexpr int kFasi = 15;

QString Normalizzata(const QString &cartella)
{
    const QFileInfo info(cartella);
    const QString canonica = info.canonicalFilePath();
    // canonicalFilePath resolves links but is empty for a path that does not exist; the absolute
    // path then takes its place, so a folder still to be created can be compared.
    return QDir::cleanPath(canonica.isEmpty() ? info.absoluteFilePath() : canonica);
}

// Makes `nome` inside `base` when missing; the folder's path.
QString AssicuraCartella(const QString &base, const QString &nome)
{
    const QString percorso = base + QLatin1Char('/') + nome;
    if (!QDir().mkpath(percorso))
        throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile creare la cartella '%1'.").arg(percorso));
    return percorso;
}

} // namespace THIS_FILE
} // namespace

QString TestoFase(int fase)
{
    static const char *const testi[THIS_FILE::kFasi] = {
        "Copia dei file dello skin...",       "Generazione immagini...",
        "Generazione dati Lega...",           "Generazione dati Giocatori...",
        "Generazione dati Fantasquadre...",   "Generazione dati Competizioni...",
        "Generazione dati Calendario...",     "Generazione dati Classifiche...",
        "Generazione dati Formazioni...",     "Generazione dati Tabellini...",
        "Generazione dati Registri Voti...",  "Generazione Albo d'Oro...",
        "Generazione Variabili Skin...",      "Generazione dati Interrogazioni...",
        "Esportazione documenti..."};
    return fase >= 1 && fase <= THIS_FILE::kFasi ? QString::fromUtf8(testi[fase - 1]) : QString();
}

bool CartellaDaNonSvuotare(const QString &cartella, const QStringList &protette)
{
    const QString c = THIS_FILE::Normalizzata(cartella);
    if (c.isEmpty() || c == QLatin1String("/"))
        return true;
    QStringList tutte = protette;
    tutte << QDir::homePath() << QDir::rootPath();
    for (const QString &p : tutte) {
        if (p.trimmed().isEmpty())
            continue;
        const QString q = THIS_FILE::Normalizzata(p);
        // The added slash keeps the test to whole folder names: "/u/sito" holds "/u/sito/dati" but
        // not "/u/sito2". A folder inside a protected one passes, as a site under the data
        // folder's "siti" must.
        if (q == c || q.startsWith(c + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool CartellaSitoNeiDati(const QString &cartella, const QString &cartellaDati)
{
    if (cartella.trimmed().isEmpty() || cartellaDati.trimmed().isEmpty())
        return false;
    const auto conBarra = [](QString p) { return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/'); };
    // Both paths end in a slash, so startsWith compares whole folder names and also covers
    // equality.
    const QString sito = conBarra(THIS_FILE::Normalizzata(QDir::fromNativeSeparators(cartella.trimmed())));
    const QString dati = conBarra(THIS_FILE::Normalizzata(cartellaDati));
    if (dati.startsWith(sito))
        return true; // the data folder itself, or a folder that holds it
    if (!sito.startsWith(dati))
        return false;
    const QString siti = dati + QStringLiteral("siti/");
    // With the data in "/u/dati", a site in "/u/dati/siti/a" is accepted, while "/u/dati/siti"
    // itself is not, because the lengths are then equal.
    return !(sito.startsWith(siti) && sito.size() > siti.size());
}

GeneratoreSito::GeneratoreSito(LeagueDb &db, ui::Ui &ui, const Compressione *compressione)
    : m_db(db), m_ui(ui), m_compressione(compressione)
{
}

void GeneratoreSito::svuota(const ParametriGenerazione &p)
{
    const QString cartellaSkin = QDir(CartellaSkin(p.cartellaProgramma)).filePath(p.skin);
    if (!m_ui.askYesNo(QStringLiteral("Attenzione: stai per cancellare l'intero contenuto della cartella \"")
                       + p.cartellaSito + QStringLiteral("\". Confermi?")))
        return;
    // The skin folder is on the list because the copy that follows reads from it. A refusal here,
    // like a "no" above, ends only the emptying; the generation goes on.
    if (CartellaDaNonSvuotare(p.cartellaSito, {p.cartellaDati, p.cartellaProgramma, cartellaSkin})) {
        m_ui.exclamation(QStringLiteral("La cartella \"") + p.cartellaSito
                         + QStringLiteral("\" non può essere svuotata: è, o contiene, una cartella del sistema, "
                                          "dei dati o del programma. Il suo contenuto non è stato eliminato."));
        return;
    }
    Cartelle cartelle(m_ui);
    // The folder itself stays because it is the current folder while its content goes.
    const QString corrente = QDir::currentPath();
    QDir::setCurrent(p.cartellaSito);
    if (!cartelle.EliminaCartella(p.cartellaSito)) {
        m_ui.exclamation(QStringLiteral("Non è stato possibile eliminare l'intero contenuto della cartella, "
                                        "probabilmente perchè uno o più file o cartelle contenute in essa sono "
                                        "aperte.\n[Errore N.")
                         + QString::number(cartelle.UltimoErroreNumero()) + QStringLiteral(": ")
                         + cartelle.UltimoErroreDescrizione() + QLatin1Char(']'));
    }
    // Restored after a failed emptying too, which only warns the user and lets the run continue.
    QDir::setCurrent(corrente);
}

EsitoGenerazione GeneratoreSito::GeneraSito(const ParametriGenerazione &p, AvanzamentoSito &fase,
                                            AvanzamentoSito &avanzamento)
{
    // A stop left over from an earlier run would otherwise end this one at once.
    m_interrotta = false;
    EsitoGenerazione esito;
    ContestoSito c{m_db, m_ui, p.cartellaSito, avanzamento, m_interrotta, p.fontiVoto, m_compressione};
    fase.etichetta(TestoFase(1));
    fase.massimo(THIS_FILE::kFasi);
    try {
        if (p.elimina)
            svuota(p);
        // An empty name makes the site folder itself.
        THIS_FILE::AssicuraCartella(p.cartellaSito, QString());
        const auto prossima = [&](int n) {
            if (m_interrotta)
                return false;
            // The bar counts finished phases: phase 3 starts with it at 2.
            fase.valore(n - 1);
            fase.etichetta(TestoFase(n));
            return true;
        };
        // Number of the next phase due. Esc during phase 5 lets that phase finish and n becomes 6;
        // phase 6 is then refused, n stays 6, and steps 7 to 15 do not match it.
        int n = 1;
        if (!m_interrotta) {
            fase.lasciaEventi();
            Cartelle cartelle(m_ui);
            cartelle.CopiaCartella(QDir(CartellaSkin(p.cartellaProgramma)).filePath(p.skin), p.cartellaSito,
                                   !p.sovrascrivi);
            n = 2;
        }
        // The data phases read the league thousands of times: one level shares one lock.
        LivelloLettura livello(m_db);
        const auto passo = [&](int numero, const std::function<void()> &lavoro) {
            if (n != numero || !prossima(numero))
                return;
            lavoro();
            n = numero + 1;
        };
        QString js;
        passo(2, [&] {
            c.cartella = THIS_FILE::AssicuraCartella(THIS_FILE::AssicuraCartella(p.cartellaSito, QStringLiteral("img")), QStringLiteral("sq"));
            // Calling an empty std::function would throw. Without a writer nothing is drawn, yet
            // the phase counts as done and n advances.
            if (ScriviMaglie)
                ScriviMaglie(c);
        });
        passo(3, [&] {
            js = THIS_FILE::AssicuraCartella(p.cartellaSito, QStringLiteral("js"));
            // Set once for the data phases; GeneraSito does not change it again until phase 15.
            c.cartella = js;
            ScriviDatiLega(c);
        });
        passo(4, [&] { ScriviDatiSerieA(c); });
        passo(5, [&] { ScriviDatiFantasquadre(c); });
        passo(6, [&] { ScriviDatiCompetizioni(c); });
        passo(7, [&] { ScriviDatiCalendario(c); });
        passo(8, [&] { ScriviDatiClassifiche(c); });
        passo(9, [&] { ScriviDatiFormazioni(c); });
        passo(10, [&] { ScriviDatiTabellini(c); });
        passo(11, [&] {
            if (ScriviDatiRegistri)
                ScriviDatiRegistri(c);
        });
        passo(12, [&] { ScriviDatiAlboDOro(c); });
        passo(13, [&] {
            avanzamento.etichetta(QStringLiteral("Variabili..."));
            ScriviVariabiliSkin(c, p.skin);
        });
        passo(14, [&] {
            if (ScriviDatiInterrogazioni)
                ScriviDatiInterrogazioni(c, p.rigeneraStatistiche);
        });
        passo(15, [&] {
            c.cartella = p.cartellaSito;
            ScriviDatiDocumenti(c, p.cartellaSito);
        });
        // Reached after a stop as well; an exception skips it and destroys livello before the
        // handlers run.
        livello.Conferma();
        // Esc during phase 15 still leaves n at 16, so the flag is tested too.
        esito.ok = n == THIS_FILE::kFasi + 1 && !m_interrotta;
        if (esito.ok)
            fase.valore(THIS_FILE::kFasi);
    } catch (const ErroreSito &e) {
        // This handler comes before the std::exception one, which would otherwise catch ErroreSito
        // and lose its number.
        esito.numeroErrore = e.numero();
        esito.descrizioneErrore = e.descrizione();
    } catch (const dao::DaoError &e) {
        esito.numeroErrore = e.number();
        esito.descrizioneErrore = e.description();
    } catch (const std::exception &e) {
        esito.numeroErrore = kErroreDatiSito;
        esito.descrizioneErrore = QString::fromUtf8(e.what());
    }
    // An error wins over a stop: with both, only the error is reported.
    esito.interrotta = m_interrotta && esito.numeroErrore == 0;
    fase.valore(0);
    avanzamento.valore(0);
    fase.etichetta(QStringLiteral("Fase..."));
    avanzamento.etichetta(QStringLiteral("Avanzamento Fase..."));
    return esito;
}

} // namespace qvr::sito
