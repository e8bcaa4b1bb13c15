#include "exchange/testo/TestoIncollato.h"

#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <limits>

namespace qvr::testo {

namespace {
namespace THIS_FILE {

constexpr int kRuolo = 0;
// Kinds 1 to 3 by window: roster Nome, Crediti, Contratto; prices Codice, Nome, Fantamiliardi.
constexpr int kRosaNome = 1, kRosaCrediti = 2, kRosaContratto = 3;
constexpr int kCredCodice = 1, kCredNome = 2, kCredFmld = 3;

QStringList campiCompatti(const QString &riga, const QString &separatore)
{
    QStringList campi = riga.split(separatore);
    campi.erase(std::remove_if(campi.begin(), campi.end(), [](const QString &c) { return c.trimmed().isEmpty(); }),
                campi.end());
    return campi;
}

QString erroreValore(int linea)
{
    return QStringLiteral("Errore alla linea %1: valore non valido.").arg(linea);
}

// A number field of a row: nullopt when absent or not a number; `fuori` when it is a number
// outside [minimo, massimo].
std::optional<qint64> numero(const LetturaTesto &l, const RigaTesto &r, int tipo, qint64 minimo, qint64 massimo, bool &fuori)
{
    const std::optional<QString> campo = l.campo(r, tipo);
    if (!campo)
        return std::nullopt;
    const std::optional<qint64> v = NumeroDaCampo(*campo);
    if (v && (*v < minimo || *v > massimo))
        fuori = true;
    return v;
}

int ruoloDaArchivio(int ruolo)
{
    return ruolo >= 1 && ruolo <= 3 ? ruolo - 1 : 3;
}

} // namespace THIS_FILE
} // namespace

ListaGiocatori ListaGiocatori::carica(LeagueDb &db)
{
    ListaGiocatori l;
    const QString voci = ListaGiocatoriGiornataConSquadra(db, l.ids, l.nomi);
    if (!voci.isEmpty())
        l.voci = voci.split(u'\t');
    for (qsizetype i = 1; i < l.nomi.size(); ++i)
        l.maiuscoli << l.nomi[i].toUpper().trimmed();
    return l;
}

ListaGiocatori ListaGiocatori::daNomi(const QList<qint32> &ids, const QStringList &nomi, const QStringList &squadre)
{
    ListaGiocatori l;
    l.ids = QList<qint32>{0} + ids;
    l.nomi = QStringList{QString()} + nomi;
    for (qsizetype i = 0; i < nomi.size(); ++i) {
        l.voci << nomi[i].trimmed() + QStringLiteral(" (") + squadre.value(i).trimmed() + u')';
        l.maiuscoli << nomi[i].toUpper().trimmed();
    }
    return l;
}

EsitoNome AbbinaNomeGiocatore(const QString &campo, const QString &collegatore, const QString &sostituto,
                              const ListaGiocatori &lista)
{
    EsitoNome esito;
    QString cella = campo.trimmed();
    QString daCercare = campo;
    if (!collegatore.isEmpty()) {
        cella.replace(collegatore, sostituto);
        daCercare.replace(collegatore, sostituto);
    }
    esito.testoCella = cella;
    const QString chiave = daCercare.trimmed().toUpper();
    const int n = lista.numero();
    for (int j = 0; j < n; ++j)
        if (lista.maiuscoli[j] == chiave) {
            esito.giocatore = j + 1;
            esito.tipo = Abbinamento::Esatto;
            return esito;
        }
    if (n == 0)
        return esito;
    // The longest beginning L that a name shares with the text, where the text's first L
    // characters do not end in a blank (a name cut there would lose it when trimmed).
    int migliore = -1;
    int lunghezza = 0;
    for (int j = 0; j < n; ++j) {
        const QString &nome = lista.maiuscoli[j];
        const int massimo = int(std::min(nome.size(), chiave.size()));
        int comune = 0;
        while (comune < massimo && nome.at(comune) == chiave.at(comune))
            ++comune;
        while (comune > 0 && chiave.at(comune - 1) == u' ')
            --comune;
        if (comune > lunghezza || (migliore < 0 && comune == lunghezza && (comune > 0 || chiave.isEmpty()))) {
            migliore = j;
            lunghezza = comune;
        }
    }
    if (migliore >= 0 && (lunghezza > 0 || chiave.isEmpty())) {
        esito.giocatore = migliore + 1;
        esito.tipo = Abbinamento::Approssimato;
    }
    return esito;
}

std::optional<qint64> NumeroDaCampo(const QString &campo)
{
    static const QRegularExpression forma(QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    const auto m = forma.match(campo.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString testo = m.captured(1) + m.captured(2).remove(u'.');
    if (!m.captured(3).isEmpty())
        testo += u'.' + m.captured(3);
    bool ok = false;
    const double v = testo.toDouble(&ok);
    if (!ok || std::fabs(v) > 9.0e18)
        return std::nullopt;
    // The default rounding of the floating-point unit takes halves to the even neighbour.
    std::fesetround(FE_TONEAREST);
    return qint64(std::nearbyint(v));
}

std::optional<QString> LetturaTesto::campo(const RigaTesto &riga, int tipo) const
{
    const int p = posizioni[size_t(tipo)];
    if (p < 0 || p >= riga.campi.size())
        return std::nullopt;
    return riga.campi[p];
}

LetturaTesto LeggiTesto(const QString &testo, const SceltaCampi &scelta, Finestra finestra)
{
    LetturaTesto l;
    for (int i = 0; i < 4; ++i)
        if (scelta.voci[size_t(i)] >= 0 && scelta.voci[size_t(i)] < 4)
            l.posizioni[size_t(scelta.voci[size_t(i)])] = i;
    const auto ferma = [&l](const QString &messaggio, ui::Icon icona) {
        l.messaggio = messaggio;
        l.icona = icona;
        l.righe.clear();
        return l;
    };
    if (finestra == Finestra::Rosa && l.posizioni[THIS_FILE::kRosaNome] < 0)
        return ferma(QStringLiteral("Almeno la colonna del nome del giocatore deve essere scelta."), ui::Icon::Information);
    if (finestra == Finestra::Crediti && l.posizioni[THIS_FILE::kCredCodice] < 0 && l.posizioni[THIS_FILE::kCredNome] < 0)
        return ferma(QStringLiteral("Almeno codice o nome del giocatore deve essere scelto."), ui::Icon::Information);
    for (int k = 0; k < 4; ++k)
        if (std::count(scelta.voci.begin(), scelta.voci.end(), k) > 1)
            return ferma(QStringLiteral("Uno o più campi sono stati selezionati più di una volta."), ui::Icon::Information);
    if (scelta.altro && scelta.separatore.isEmpty())
        return ferma(QStringLiteral("Inserire almeno un carattere separatore."), ui::Icon::Exclamation);
    const int attesi = int(std::count_if(scelta.voci.begin(), scelta.voci.end(), [](int v) { return v >= 0 && v < 4; }));
    if (testo.trimmed().isEmpty())
        return ferma(QStringLiteral("Nessun testo da importare!"), ui::Icon::Exclamation);

    const QStringList linee = testo.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < linee.size(); ++i) {
        if (linee[i].trimmed().isEmpty())
            continue;
        const QStringList campi = THIS_FILE::campiCompatti(linee[i], scelta.separatore);
        // A line of separators only is blank.
        if (campi.isEmpty())
            continue;
        if (campi.size() != attesi)
            return ferma(QStringLiteral("Errore alla linea %1: il numero dei campi nel testo è diverso dal numero dei campi "
                                        "definito.")
                             .arg(i + 1),
                         ui::Icon::Exclamation);
        l.righe.append({int(i + 1), campi});
    }
    return l;
}

std::optional<QList<RigaRosa>> RigheRosa(LeagueDb &db, const LetturaTesto &l, const SceltaCampi &scelta,
                                         const ListaGiocatori &lista, QString &errore)
{
    QList<RigaRosa> righe;
    for (const RigaTesto &r : l.righe) {
        bool fuori = false;
        const auto crediti = THIS_FILE::numero(l, r, THIS_FILE::kRosaCrediti, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), fuori);
        const auto contratto = THIS_FILE::numero(l, r, THIS_FILE::kRosaContratto, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), fuori);
        if (fuori) {
            errore = THIS_FILE::erroreValore(r.linea);
            return std::nullopt;
        }
        RigaRosa riga;
        riga.crediti = crediti ? qint32(*crediti) : 1;
        riga.contratto = contratto ? qint16(*contratto) : 1;
        std::optional<int> ruolo;
        if (const auto campo = l.campo(r, THIS_FILE::kRuolo)) {
            const QString t = campo->toUpper().trimmed();
            const qsizetype k = t.isEmpty() ? -1 : QStringLiteral("PDCA").indexOf(t.at(0));
            if (k >= 0)
                ruolo = int(k);
        }
        const EsitoNome nome = AbbinaNomeGiocatore(*l.campo(r, THIS_FILE::kRosaNome), scelta.collegatore, scelta.sostituto, lista);
        riga.testo = nome.testoCella;
        riga.tipo = nome.tipo;
        riga.voce = nome.giocatore - 1;
        if (!ruolo && nome.giocatore > 0) {
            cGiocatoreA g;
            g.ID = lista.ids.value(nome.giocatore);
            LeggiGiocatoreA(db, g);
            ruolo = THIS_FILE::ruoloDaArchivio(g.Ruolo);
        }
        riga.ruolo = ruolo.value_or(0);
        righe.append(riga);
    }
    return righe;
}

std::optional<QList<RigaCrediti>> RigheCrediti(LeagueDb &db, const LetturaTesto &l, const SceltaCampi &scelta,
                                               const ListaGiocatori &lista, QString &errore)
{
    QList<RigaCrediti> righe;
    for (const RigaTesto &r : l.righe) {
        bool fuori = false;
        const auto fmld = THIS_FILE::numero(l, r, THIS_FILE::kCredFmld, 0, 255, fuori);
        const auto codice = THIS_FILE::numero(l, r, THIS_FILE::kCredCodice, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), fuori);
        if (fuori) {
            errore = THIS_FILE::erroreValore(r.linea);
            return std::nullopt;
        }
        RigaCrediti riga;
        int lettera = 0; // 1 to 4 for P, D, C, A
        if (const auto campo = l.campo(r, THIS_FILE::kRuolo)) {
            const QString t = campo->trimmed();
            lettera = t.isEmpty() ? 0 : int(QStringLiteral("PDCA").indexOf(t.at(0))) + 1;
        }
        const auto segna = [&riga, lettera](int ruoloArchivio) {
            riga.ruolo = lettera > 0 ? lettera - 1 : THIS_FILE::ruoloDaArchivio(ruoloArchivio);
            riga.ruoloSegnato = lettera != ruoloArchivio;
        };
        cGiocatoreA g;
        bool trovato = false;
        if (codice) {
            g.CodiceDudud = qint32(*codice);
            trovato = CercaGiocatorePerCodice(db, g);
        }
        const std::optional<QString> campoNome = l.campo(r, THIS_FILE::kCredNome);
        if (trovato) {
            segna(g.Ruolo);
            riga.testo = g.Nome;
            riga.voce = int(lista.ids.indexOf(g.ID));
            if (riga.voce < 0)
                riga.voce = 0; // a player without an appearance on the list's matchday
            riga.tipo = riga.voce > 0 ? Abbinamento::Esatto : Abbinamento::Nessuno;
            riga.codice = QString::number(g.CodiceDudud);
            riga.fantamiliardi = fmld ? int(*fmld) : g.CostoDudud;
        } else if (!campoNome) {
            riga.ruolo = 0;
            riga.codice = l.campo(r, THIS_FILE::kCredCodice).value_or(QString());
            riga.fantamiliardi = fmld ? int(*fmld) : 0;
        } else {
            const EsitoNome nome = AbbinaNomeGiocatore(*campoNome, scelta.collegatore, scelta.sostituto, lista);
            riga.testo = nome.testoCella;
            riga.voce = nome.giocatore;
            riga.tipo = nome.tipo;
            cGiocatoreA p;
            if (nome.giocatore > 0) {
                p.ID = lista.ids.value(nome.giocatore);
                LeggiGiocatoreA(db, p);
            }
            segna(p.Ruolo);
            riga.codice = QString::number(p.CodiceDudud);
            riga.fantamiliardi = fmld ? int(*fmld) : p.CostoDudud;
        }
        righe.append(riga);
    }
    return righe;
}

} // namespace qvr::testo
