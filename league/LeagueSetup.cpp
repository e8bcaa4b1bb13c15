/*
 * Turns the settings window's raw control values into a league record, and does the file and
 * settings work that follows. LegaDaControlli works in two phases: whatever can be refused is
 * checked and parsed first, and only then is the record written. CreaFileNuovaLega closes the open
 * league, creates the new files and goes back to the old league if that fails. The rename and the
 * season change store only the new setting and hand back the old and new file names for the caller
 * to act on.
 */
#include "league/LeagueSetup.h"

#include "common/TextHelpers.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueFileNames.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/NewLeague.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "league/LivelloComando.h"
#include "platform/dao/Variant.h"

#include <QDir>

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

// The current league's file is set with this folder in front, while the file names built and
// compared below are bare.
const QString kPrefissoData = QStringLiteral("data\\");

// An empty box counts 0; otherwise the trimmed text must be a whole number of 32 bits.
std::optional<qint32> intero32(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // Parsing into 64 bits lets the range test see values just past the 32-bit limits: 2147483648
    // parses and is then refused, while a number too long even for 64 bits clears ok.
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

QString nonIntero(const QString &casella)
{
    return QStringLiteral("Il valore di \"") + casella
        + QStringLiteral("\" deve essere un numero intero (al massimo 2147483647).");
}

} // namespace THIS_FILE
} // namespace

QString TestoData(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QString> LegaDaControlli(const ControlliLega &c, cLega &lega)
{
    if (c.txtNomeLega.trimmed().isEmpty())
        return QStringLiteral("Il nome della lega deve essere definito.");
    if (c.cmbNomeArchivio.trimmed().isEmpty())
        return QStringLiteral("Il nome dell'archivio usato deve essere definito.");
    // Text that does not match the format, empty text included, gives an invalid date. That
    // refuses the record only when the deadline is switched on, as the date is not used otherwise.
    const QDate data = QDate::fromString(c.txtData.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (c.chkVinc && !data.isValid())
        return QStringLiteral("La data inserita nella funzione di limite operazioni non è valida.");

    // Every number box is read before anything is written, so a refusal leaves the record whole.
    const auto leggi = [](const QString &testo, const QString &casella, qint32 &dove) -> std::optional<QString> {
        // A box that cannot be read leaves its target as it was and returns the message with its
        // caption.
        const std::optional<qint32> n = THIS_FILE::intero32(testo);
        if (!n)
            return THIS_FILE::nonIntero(casella);
        dove = *n;
        return std::nullopt;
    };
    qint32 iniziali = 0, totali = 0, minimi = 0;
    std::array<qint32, 4> costo{}, prestito{}, infortunato{};
    std::optional<QString> errore = leggi(c.txtCreditiIniziali, QStringLiteral("Iniziali:"), iniziali);
    if (!errore)
        errore = leggi(c.txtCreditiTotali, QStringLiteral("Crediti totali:"), totali);
    // Under optGestecoDudud the minimum, purchase and loan boxes are not parsed, so text left in
    // them cannot block OK; fixed values are stored in their place.
    if (!errore && !c.optGestecoDudud)
        errore = leggi(c.txtCreditiMinimi, QStringLiteral("Minimi:"), minimi);
    // The loop ends at the first error, so the message names the first wrong box in role order
    // and, within a role, purchase before loan before injured list.
    for (int r = 0; r < 4 && !errore; ++r) {
        const QString ruolo = QString::fromLatin1(kRuoli[r]);
        if (!c.optGestecoDudud) {
            errore = leggi(c.txtCosto[r], QStringLiteral("Mercato Libero - ") + ruolo, costo[r]);
            if (!errore)
                errore = leggi(c.txtPrest[r], QStringLiteral("Prestito - ") + ruolo, prestito[r]);
        }
        if (!errore)
            errore = leggi(c.txtCostoInf[r], QStringLiteral("Lista Infortunati - ") + ruolo, infortunato[r]);
    }
    if (errore)
        return errore;

    lega.Nome = c.txtNomeLega.trimmed();
    lega.AnnoArchivio = c.annoArchivio;
    lega.nomearchivio = c.cmbNomeArchivio.trimmed();
    // The casts to 8 bits take the values as given, so the controls have to keep them between 0
    // and 255.
    lega.Stagione = quint8(c.txtStagione);
    lega.NumeroSquadre = quint8(c.txtNumeroSquadre);
    lega.PossibileAggiungereSquadre = c.chkAggiungere;
    lega.UtilizzaTutti6 = c.chkTutti6;
    lega.Approssima = c.optApprossima;
    lega.RoseLibere = c.optRoseLibere;
    // With free rosters the boxes per role are ignored and a fixed split of 3, 8, 7 and 5 is
    // stored, 23 players in all.
    if (c.optRoseLibere) {
        lega.GiocatoriInRosaP = 3;
        lega.GiocatoriInRosaD = 8;
        lega.GiocatoriInRosaC = 7;
        lega.GiocatoriInRosaA = 5;
    } else {
        lega.GiocatoriInRosaP = quint8(c.txtGiocatoriInRosa[0]);
        lega.GiocatoriInRosaD = quint8(c.txtGiocatoriInRosa[1]);
        lega.GiocatoriInRosaC = quint8(c.txtGiocatoriInRosa[2]);
        lega.GiocatoriInRosaA = quint8(c.txtGiocatoriInRosa[3]);
    }
    // -1 means no limit, which differs from 0: the purchase check refuses on this count only when
    // the maximum is 0 or more.
    lega.MaxExtracomunitari = c.chkLimitaExtra ? qint16(c.txtMaxExtra) : qint16(-1);
    lega.GiocatoriDuplicati = c.chkDuplicati;
    lega.ObbligaSvincolo = c.chkObbligaSvincolo;
    lega.VincoloML = c.chkVinc;
    // With the deadline off, the date already in the record is kept and not overwritten by an
    // invalid one.
    if (c.chkVinc)
        lega.VincoloData = data;

    lega.GestioneEconomicaStileGazzetta = c.optGestecoDudud;
    lega.CreditiIniziali = iniziali;
    lega.CreditiTotali = totali;
    // This branch fills the fields whose boxes were not parsed. RecuperaCreditiTutti,
    // PercentualeRecuperoTutti, ArrotondaPerEccesso and LINoPrestito are not touched by it and
    // keep what the record held.
    if (c.optGestecoDudud) {
        lega.UnitaMinimaCrediti = 1;
        lega.UnGiocatoreCosto0 = false;
        lega.CostoAcquistoP = lega.CostoAcquistoD = lega.CostoAcquistoC = lega.CostoAcquistoA = 5;
        lega.CostoPrestitoP = lega.CostoPrestitoD = lega.CostoPrestitoC = lega.CostoPrestitoA = 5;
        lega.RecuperaCrediti = false;
        lega.PercentualeRecupero = lega.PercentualeRecuperoEstero = lega.PercentualeRecuperoEliminata = 50;
    } else {
        lega.UnitaMinimaCrediti = minimi;
        lega.UnGiocatoreCosto0 = c.chkCosto0;
        lega.CostoAcquistoP = costo[0];
        lega.CostoAcquistoD = costo[1];
        lega.CostoAcquistoC = costo[2];
        lega.CostoAcquistoA = costo[3];
        lega.CostoPrestitoP = prestito[0];
        lega.CostoPrestitoD = prestito[1];
        lega.CostoPrestitoC = prestito[2];
        lega.CostoPrestitoA = prestito[3];
        lega.RecuperaCrediti = c.chkRecupera;
        // A slider counts only while its check box is on; otherwise 50 is stored, whatever
        // position the slider was left in.
        lega.PercentualeRecupero = quint8(c.chkRecupera ? c.sldRecupera[0] : 50);
        lega.PercentualeRecuperoEstero = quint8(c.chkRecupera ? c.sldRecupera[1] : 50);
        lega.PercentualeRecuperoEliminata = quint8(c.chkRecupera ? c.sldRecupera[2] : 50);
        lega.RecuperaCreditiTutti = c.chkRecuperaTutti;
        lega.PercentualeRecuperoTutti = quint8(c.chkRecuperaTutti ? c.sldRecuperaTutti : 50);
        lega.ArrotondaPerEccesso = c.chkArrotondaPerEccesso;
        lega.LINoPrestito = c.chkLINoPrestito;
    }
    // The injured-list costs are parsed and stored under both kinds of economy, unlike the
    // purchase and loan costs.
    lega.CostoInfortunatoP = infortunato[0];
    lega.CostoInfortunatoD = infortunato[1];
    lega.CostoInfortunatoC = infortunato[2];
    lega.CostoInfortunatoA = infortunato[3];
    return std::nullopt;
}

QList<cFantasquadra> SquadreDefault(int numero)
{
    QList<cFantasquadra> squadre;
    // Team numbers start at 1; a numero of 0 or less gives an empty list.
    for (int n = 1; n <= numero; ++n) {
        cFantasquadra s;
        s.NumeroSquadra = qint16(n);
        s.Nome = QStringLiteral("Squadra ") + QString::number(n);
        s.Presidente = QStringLiteral("Presidente ") + QString::number(n);
        s.TipoMaglia = s.TipoPantaloncino = s.TipoCalzettone = 1;
        squadre << s;
    }
    return squadre;
}

QString NomeArchivioValido(const QString &testo)
{
    QString nome;
    // Characters below 0x20, such as tabs and line breaks that come with a paste, are dropped
    // along with the listed ones.
    for (const QChar c : testo)
        if (!QStringView(u"?|:/\\'><\"*").contains(c) && c.unicode() >= 0x20)
            nome += c;
    // One pass can leave new pairs behind, so it repeats until none is left: "a....b" becomes
    // "a..b" and then "a.b".
    while (nome.contains(QStringLiteral("..")))
        nome.replace(QStringLiteral(".."), QStringLiteral("."));
    // Leading dots go before the cut, so the 20 characters are counted on the text that remains; a
    // text made only of dots ends up empty.
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    return nome.left(20);
}

std::optional<qint16> StagioneDaTesto(const QString &testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    // An empty box fails the conversion, so it is refused just like 0 or 100 and is not read as 0.
    if (!ok || n < 1 || n > 99)
        return std::nullopt;
    return qint16(n);
}

qint16 AnnoArchivioSuccessivo(qint16 anno)
{
    return anno == 99 ? 0 : qint16(anno + 1);
}

bool CreaFileNuovaLega(LeagueDb &db, const cLega &lega, bool sostituisci)
{
    QString fileLega = NomeFileLegaDaImpostazioni(lega.Nome.trimmed(), lega.Stagione, lega.AnnoArchivio);
    // A file replaced keeps the name it has in DATA, whatever the case typed: no second file
    // of the same league in another case.
    if (sostituisci) {
        const QDir data(db.cartellaDati().file(nomi::CartellaLeghe));
        for (const QString &presente : data.entryList(QDir::Files))
            if (presente.compare(fileLega, Qt::CaseInsensitive) == 0)
                fileLega = presente;
    }
    const QString fileArchivio = NomeFileArchivio(lega.AnnoArchivio, lega.nomearchivio);
    // The name has to be taken before the close, because the failure path reopens the league by
    // it. It stays empty when no league was open, and then nothing is reopened.
    const QString apertaPrima = db.legaAperta() ? db.FileLegaCorrente() : QString();
    db.ChiudiLegaCorrente();
    if (CreaNuovaLega(db, fileLega, fileArchivio, lega, SquadreDefault(lega.NumeroSquadre), sostituisci)) {
        db.setFileLegaCorrente(THIS_FILE::kPrefissoData + fileLega);
        return true;
    }
    if (!apertaPrima.isEmpty()) {
        db.CaricaElencoLeghe();
        ApriLegaPerNome(db, apertaPrima);
    }
    return false;
}

EsitoCambioLega RinominaLegaAperta(LeagueDb &db, const QString &testo, qint16 stagione, qint16 annoArchivio)
{
    EsitoCambioLega esito;
    // Quotes are replaced before the cut to 40, so the limit applies to the text as it will be
    // stored; the last trim removes a space the cut may have left at the end.
    const QString nome = SostituisciVirgolette(testo.trimmed()).left(40).trimmed();
    if (nome.isEmpty()) {
        esito.errore = QStringLiteral("Il nome deve essere definito.");
        return esito;
    }
    esito.fileVecchio = NomeFileNudo(db.FileLegaCorrente());
    esito.fileNuovo = NomeFileLegaDaImpostazioni(nome, stagione, annoArchivio);
    // The test comes before the write, so a refusal leaves the stored name alone and returns with
    // fatto still false.
    if (EsisteFileLegaInData(db.cartellaDati(), esito.fileNuovo)) {
        esito.errore = QStringLiteral("Una lega con questo nome, questa stagione e in questo anno esiste già. "
                                      "Impossibile rinominare.");
        return esito;
    }
    esito.nome = nome;
    esito.stagione = stagione;
    // From here on errore stays empty, so fatto is what tells the caller whether the name was
    // stored.
    esito.fatto = InLivelloProprio(db, QStringLiteral("RinominaLegaAperta"), [&] {
        SetParametroLega(db, ParametroLega::Nome, dao::Variant(nome));
        return true;
    });
    return esito;
}

EsitoCambioLega CambiaStagioneLegaAperta(LeagueDb &db, const QString &nome, const QString &testo, qint16 annoArchivio)
{
    EsitoCambioLega esito;
    const std::optional<qint16> stagione = StagioneDaTesto(testo);
    if (!stagione) {
        esito.errore = QStringLiteral("Deve essere inserito un numero tra 1 e 99.");
        return esito;
    }
    esito.fileVecchio = NomeFileNudo(db.FileLegaCorrente());
    // The file name is built from name, season and archive year together, so changing the season
    // alone still gives a new file name, which must be free as in a rename.
    esito.fileNuovo = NomeFileLegaDaImpostazioni(nome.trimmed(), *stagione, annoArchivio);
    if (EsisteFileLegaInData(db.cartellaDati(), esito.fileNuovo)) {
        esito.errore = QStringLiteral("Una lega con questo nome, questa stagione e in questo anno esiste già. "
                                      "Impossibile rinominare.");
        return esito;
    }
    esito.nome = nome.trimmed();
    esito.stagione = *stagione;
    esito.fatto = InLivelloProprio(db, QStringLiteral("CambiaStagioneLegaAperta"), [&] {
        SetParametroLega(db, ParametroLega::Stagione, dao::Variant(qint32(*stagione)));
        return true;
    });
    return esito;
}

} // namespace qvr
