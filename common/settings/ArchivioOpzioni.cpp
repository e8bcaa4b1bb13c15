/*
 * Loads and saves the whole option set by walking one table whose rows tie a key to a member of
 * Opzioni, a default and a storage place. The load goes through the rows by number, reads each
 * value from the options file or through ImpostazioniInternet, and converts it to the member's
 * type. The save follows a second list of pointers into the same table, so both directions share
 * one description of each option. Single keys can also be read and written directly, and the shirt
 * size uses only that path. Each read or write opens the options file anew, so no file content is
 * held between calls.
 */
#include "common/settings/ArchivioOpzioni.h"

#include "common/Numbers.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Ui.h"

#include <variant>
#include <vector>

namespace qvr {

namespace {
namespace THIS_FILE {

// Sections of the connection settings file. "Authentication" is also the key of row 99, which lies
// inside the section of the same name.
const QString kSezioneProxy = QStringLiteral("Proxy");
const QString kSezioneAutenticazione = QStringLiteral("Authentication");

// One element of a threshold array.
struct Soglia
{
    // Pointer to the whole array member; `indice` then picks the element, since a pointer to
    // member cannot name a single array element.
    SogliaPerRuolo Opzioni::*soglie;
    int indice;
};

using Campo = std::variant<bool Opzioni::*, qint16 Opzioni::*, qint32 Opzioni::*,
                           QString Opzioni::*, Soglia>;

// Defaults that depend on the machine, worked out at each load.
enum class Origine { Fisso, CartellaDati, CartellaBackup, CartellaFoto, ColoreAreaLavoro };

// Where a key lives: the options file or a section of the connection settings file.
enum class Posto { Opzioni, Proxy, Autenticazione };

// Rows are filled by position in voce() and aggiungiSoglie(), so a member added or moved here must
// be matched in both. The type held by `campo` decides how the stored text is converted.
struct Voce
{
    int numero; // reported when the stored text does not convert
    QString chiave;
    Campo campo;
    ValoreOpzione predefinito;
    Origine origine = Origine::Fisso;
    Posto posto = Posto::Opzioni;
    bool protetto = false;
};

// Short names keep the table rows on one line. The kind chosen here is only that of the default;
// the conversion at load follows the type of the member.
ValoreOpzione b(bool v) { return ValoreOpzione::booleano(v); }
ValoreOpzione n(qint64 v) { return ValoreOpzione::intero(v); }
ValoreOpzione t(const char *v) { return ValoreOpzione::testo(QString::fromUtf8(v)); }

// The trailing defaults describe the common row: a fixed default, in the options file, not
// protected. With any other `origine` the default given in the row is replaced during the load.
Voce voce(int numero, const char *chiave, Campo campo, ValoreOpzione predefinito,
          Origine origine = Origine::Fisso, Posto posto = Posto::Opzioni, bool protetto = false)
{
    return {numero, QString::fromLatin1(chiave), campo, std::move(predefinito), origine, posto, protetto};
}

// Adds four rows, one per role, with consecutive numbers. The call with 28 and
// "AzzurroSeMaggioreDi" gives row 28 with key "AzzurroSeMaggioreDiPort" and default 6.5, up to row
// 31 with key "AzzurroSeMaggioreDiAtta" and default 8.
void aggiungiSoglie(std::vector<Voce> &voci, int primoNumero, const char *prefisso,
                    SogliaPerRuolo Opzioni::*soglie, const SogliaPerRuolo &predefiniti)
{
    // The position of a suffix is also the index into the SogliaPerRuolo array. Reordering them
    // would attach stored thresholds to other roles.
    static const char *const kRuoli[] = {"Port", "Dife", "Cent", "Atta"};
    for (int ruolo = 0; ruolo < 4; ++ruolo) {
        // `origine`, `posto` and `protetto` are left to their initialisers, so thresholds have
        // fixed defaults and live in the options file.
        voci.push_back({primoNumero + ruolo,
                        QString::fromLatin1(prefisso) + QString::fromLatin1(kRuoli[ruolo]),
                        Soglia{soglie, ruolo}, ValoreOpzione::decimale(predefiniti[ruolo])});
    }
}

// Every option of the load in the order of its numbers (64 is not used).
const std::vector<Voce> &vociInOrdineDiCaricamento()
{
    // Built once, at the first call, and constant afterwards. The save order keeps pointers to
    // these elements, so the vector must not grow or be rebuilt later.
    static const std::vector<Voce> voci = [] {
        using O = Opzioni;
        // The numbers appear in the message for a value that does not convert, so they are written
        // out and not derived from the position. A row's C++ member type must be one of the
        // alternatives of Campo.
        std::vector<Voce> v = {
            voce(1, "Autobackup", &O::Autobackup, b(true)),
            voce(2, "CompBackup", &O::CompBackup, n(21)),
            voce(3, "CompDoc", &O::CompDoc, n(25)),
            voce(4, "CompExp", &O::CompExp, n(25)),
            voce(5, "CompAllegati", &O::CompAllegati, n(0)),
            voce(6, "BkpAvvio", &O::BkpAvvio, b(false)),
            voce(7, "BkpChiusura", &O::BkpChiusura, b(false)),
            voce(8, "BkpCalcolo", &O::BkpCalcolo, b(true)),
            voce(9, "BkpCM", &O::BkpCM, b(false)),
            voce(10, "BkpNuovaLega", &O::BkpNuovaLega, b(true)),
            voce(11, "BackupCartella", &O::BackupCartella, t(""), Origine::CartellaBackup),
            voce(12, "EsportazioniFormato", &O::EsportazioniFormato, n(0)),
            voce(13, "EsportazioniCartella", &O::EsportazioniCartella, t(""), Origine::CartellaDati),
            voce(14, "InviiFormato", &O::InviiFormato, n(0)),
            voce(15, "EsportazioniLegaCartella", &O::EsportazioniLegaCartella, t(""), Origine::CartellaDati),
            voce(16, "BarraSq", &O::BarraSq, b(true)),
            voce(17, "BarraAbbre", &O::BarraAbbre, b(false)),
            voce(18, "BarraTot", &O::BarraTot, b(true)),
            voce(19, "BarraPres", &O::BarraPres, b(false)),
            voce(20, "BarraMax", &O::BarraMax, b(true)),
            voce(21, "BarraNGioc", &O::BarraNGioc, b(true)),
            voce(22, "BarraRuoli", &O::BarraRuoli, b(true)),
            voce(23, "BarraSpeed", &O::BarraSpeed, n(5)),
            voce(24, "FlatButtons", &O::FlatButtons, b(false)),
            voce(25, "BackupLivelli", &O::BackupLivelli, n(5)),
            voce(26, "RecuperaStatoFinestre", &O::RecuperaStatoFinestre, b(true)),
            voce(27, "AutoHideFormazioni", &O::AutoHideFormazioni, b(false)),
        };
        // Nine calls of four rows each: the first numbers go up by 4 from 28 to 60, so the last
        // call ends at 63. The braces list the defaults in the order of the role suffixes.
        aggiungiSoglie(v, 28, "AzzurroSeMaggioreDi", &O::AzzurroSeMaggioreDi, {6.5, 7, 7, 8});
        aggiungiSoglie(v, 32, "VerdeSeMaggioreDi", &O::VerdeSeMaggioreDi, {7, 7.5, 7.5, 9});
        aggiungiSoglie(v, 36, "RossoSeMinoreDi", &O::RossoSeMinoreDi, {3, 5, 5, 5});
        aggiungiSoglie(v, 40, "MVAzzurroSeMaggioreDi", &O::MVAzzurroSeMaggioreDi, {6.25, 6.05, 6.1, 6.05});
        aggiungiSoglie(v, 44, "MVVerdeSeMaggioreDi", &O::MVVerdeSeMaggioreDi, {6.4, 6.2, 6.25, 6.2});
        aggiungiSoglie(v, 48, "MVRossoSeMinoreDi", &O::MVRossoSeMinoreDi, {6.15, 5.95, 6, 5.9});
        aggiungiSoglie(v, 52, "FMAzzurroSeMaggioreDi", &O::FMAzzurroSeMaggioreDi, {5.7, 6.05, 6.4, 7.15});
        aggiungiSoglie(v, 56, "FMVerdeSeMaggioreDi", &O::FMVerdeSeMaggioreDi, {5.9, 6.3, 6.7, 7.5});
        aggiungiSoglie(v, 60, "FMRossoSeMinoreDi", &O::FMRossoSeMinoreDi, {5.65, 5.85, 6, 6.6});
        // A second list, because the rows made by the calls above have to stand between number 27
        // and number 65.
        const std::vector<Voce> resto = {
            voce(65, "RegistroVotiFormEff", &O::RegistroVotiFormEff, b(false)),
            voce(66, "RegistroVotiMostraParz", &O::RegistroVotiMostraParz, b(true)),
            voce(67, "RegistroVotiMostraEntrati", &O::RegistroVotiMostraEntrati, b(true)),
            voce(68, "RegistroVotiTooltip", &O::RegistroVotiTooltip, b(true)),
            voce(69, "RegistroVotiInziaCon", &O::RegistroVotiInziaCon, n(0)),
            voce(70, "AutoSempreAttivo", &O::AutoSempreAttivo, b(false)),
            voce(71, "UsaOutlook", &O::UsaOutlook, b(false)),
            voce(72, "EmailHTML", &O::EmailHTML, b(false)),
            voce(73, "SfondoTipo", &O::SfondoTipo, n(2)),
            voce(74, "SfondoImgNome", &O::SfondoImgNome, t("")),
            voce(75, "SfondoImgCentrata", &O::SfondoImgCentrata, b(true)),
            voce(76, "SfondoImgAdatta", &O::SfondoImgAdatta, b(false)),
            voce(77, "SfondoSfumaColore1", &O::SfondoSfumaColore1, n(0x800000)),
            voce(78, "SfondoSfumaColore2", &O::SfondoSfumaColore2, n(0xFFFFFF)),
            voce(79, "SfondoSfumaDirezione", &O::SfondoSfumaDirezione, n(0)),
            voce(80, "SfondoSfumaCicli", &O::SfondoSfumaCicli, n(1)),
            voce(81, "SfondoColoreColore", &O::SfondoColoreColore, n(0), Origine::ColoreAreaLavoro),
            voce(82, "SfondoImgColore", &O::SfondoImgColore, n(0), Origine::ColoreAreaLavoro),
            voce(83, "SfondoImgAdattaProporzioni", &O::SfondoImgAdattaProporzioni, b(true)),
            voce(84, "SfondoGruppoCartella", &O::SfondoGruppoCartella, t(""), Origine::CartellaFoto),
            voce(85, "SfondoGruppoCentrata", &O::SfondoGruppoCentrata, b(true)),
            voce(86, "SfondoGruppoAdatta", &O::SfondoGruppoAdatta, b(true)),
            voce(87, "SfondoGruppoColore", &O::SfondoGruppoColore, n(0), Origine::ColoreAreaLavoro),
            voce(88, "SfondoGruppoAdattaProporzioni", &O::SfondoGruppoAdattaProporzioni, b(true)),
            voce(89, "CalendarioOrizzontale", &O::CalendarioOrizzontale, b(true)),
            voce(90, "MP3Encode", &O::MP3Encode, b(true)),
            voce(91, "MP3CommandLine", &O::MP3CommandLine,
                 t("-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\"")),
            voce(92, "BassaPriorita", &O::BassaPriorita, b(true)),
            voce(93, "HTMLEditor", &O::HTMLEditor, n(1)),
            voce(94, "UseProxy", &O::UseProxy, b(false), Origine::Fisso, Posto::Proxy),
            voce(95, "ProxyAddress", &O::ProxyAddress, t("192.168.0.1"), Origine::Fisso, Posto::Proxy),
            voce(96, "ProxyPort", &O::ProxyPort, n(80), Origine::Fisso, Posto::Proxy),
            voce(97, "AutoProxy", &O::AutoProxy, b(true), Origine::Fisso, Posto::Proxy),
            voce(98, "ScaricaTutteSerie", &O::ScaricaTutteSerie, b(false)),
            voce(99, "Authentication", &O::Authentication, b(false), Origine::Fisso, Posto::Autenticazione),
            voce(100, "AuthUsernameReq", &O::AuthUsernameReq, b(true), Origine::Fisso, Posto::Autenticazione),
            voce(101, "AuthPasswordReq", &O::AuthPasswordReq, b(true), Origine::Fisso, Posto::Autenticazione),
            voce(102, "AuthUsernameVal", &O::AuthUsernameVal, t(""), Origine::Fisso, Posto::Autenticazione),
            voce(103, "AuthPasswordVal", &O::AuthPasswordVal, t(""), Origine::Fisso,
                 Posto::Autenticazione, true),
        };
        // Appending here keeps the vector in ascending order of number, which is the order in
        // which the load reads options and shows its messages.
        v.insert(v.end(), resto.begin(), resto.end());
        return v;
    }();
    return voci;
}

// The order of a save, and so of the keys of a new file.
const std::vector<const Voce *> &vociInOrdineDiSalvataggio()
{
    // Holds pointers to the rows of the load table, not copies. An option added to that table must
    // also be named here, or it is loaded but never saved; thresholds are the exception, being
    // picked up by their type.
    static const std::vector<const Voce *> ordine = [] {
        const auto &voci = vociInOrdineDiCaricamento();
        // Linear search by exact, case-sensitive key. It runs only while the list is being built,
        // so its cost is paid once.
        const auto per = [&voci](const QString &chiave) {
            for (const Voce &v : voci) {
                if (v.chiave == chiave)
                    return &v;
            }
            // Reached only by a name that has no row in the load table. Q_UNREACHABLE promises the
            // compiler that this cannot happen, so a misspelt key in the lists below is undefined
            // behaviour, not an error that can be caught.
            Q_UNREACHABLE();
        };
        // Appends in the order of the names given, which becomes the order of writing.
        const auto aggiungi = [&](std::vector<const Voce *> &o, std::initializer_list<const char *> chiavi) {
            for (const char *chiave : chiavi)
                o.push_back(per(QString::fromLatin1(chiave)));
        };
        std::vector<const Voce *> o;
        // Not quite the load order: EsportazioniCartella (13) comes before EsportazioniFormato
        // (12), and BarraSpeed (23) before BarraMax (20).
        aggiungi(o, {"Autobackup", "CompBackup", "CompDoc", "CompExp", "CompAllegati", "BkpAvvio",
                     "BkpChiusura", "BkpCalcolo", "BkpCM", "BkpNuovaLega", "BackupCartella",
                     "EsportazioniCartella", "EsportazioniFormato", "InviiFormato",
                     "EsportazioniLegaCartella", "BarraSq", "BarraAbbre", "BarraTot", "BarraPres",
                     "BarraSpeed", "BarraMax", "BarraNGioc", "BarraRuoli", "FlatButtons",
                     "BackupLivelli", "RecuperaStatoFinestre", "AutoHideFormazioni"});
        // The reference must stay a reference: the address pushed is that of the element in the
        // static table, while a copy would leave a dangling pointer after each turn.
        for (const Voce &v : voci) {
            if (std::holds_alternative<Soglia>(v.campo)) // the 36 thresholds in load order
                o.push_back(&v);
        }
        // Here too the order differs from the load in places, for example BassaPriorita (92) and
        // HTMLEditor (93) go before CalendarioOrizzontale (89).
        aggiungi(o, {"RegistroVotiFormEff", "RegistroVotiMostraParz", "RegistroVotiMostraEntrati",
                     "RegistroVotiTooltip", "RegistroVotiInziaCon", "AutoSempreAttivo", "UsaOutlook",
                     "EmailHTML", "SfondoTipo", "SfondoImgNome", "SfondoImgCentrata", "SfondoImgAdatta",
                     "SfondoImgAdattaProporzioni", "SfondoSfumaColore1", "SfondoSfumaColore2",
                     "SfondoSfumaDirezione", "SfondoSfumaCicli", "SfondoColoreColore",
                     "SfondoImgColore", "SfondoGruppoCartella", "SfondoGruppoCentrata",
                     "SfondoGruppoAdatta", "SfondoGruppoColore", "SfondoGruppoAdattaProporzioni",
                     "BassaPriorita", "HTMLEditor", "CalendarioOrizzontale", "MP3Encode",
                     "MP3CommandLine", "UseProxy", "ProxyAddress", "ProxyPort", "AutoProxy",
                     "ScaricaTutteSerie", "Authentication", "AuthUsernameReq", "AuthPasswordReq",
                     "AuthUsernameVal", "AuthPasswordVal"});
        return o;
    }();
    return ordine;
}

// A value that converted replaces the option's; one that did not leaves it as it was.
template <typename T>
bool assegna(T &opzione, const std::optional<T> &valore)
{
    // The result tells the caller whether to report the option. T is the member's type, so the
    // optional has to hold something assignable to it.
    if (valore)
        opzione = *valore;
    return valore.has_value();
}

// Meant for the two places in the connection settings file. Posto::Opzioni would fall into the
// second branch, so callers test for it first.
const QString &sezioneDi(Posto posto)
{
    return posto == Posto::Proxy ? kSezioneProxy : kSezioneAutenticazione;
}

} // namespace THIS_FILE
} // namespace

// The folder, the connection settings and the user interface are kept as references and must
// outlive this object.
ArchivioOpzioni::ArchivioOpzioni(const CartellaDati &cartella, ImpostazioniInternet &internet,
                                 ui::Ui &ui, ColoreAreaLavoro coloreAreaLavoro)
    : m_cartella(cartella)
    , m_internet(internet)
    , m_ui(ui)
    , m_coloreAreaLavoro(std::move(coloreAreaLavoro))
{
    // Calling an empty std::function throws std::bad_function_call, so a fallback is installed
    // here and CaricaOpzioni can call the member without a test.
    if (!m_coloreAreaLavoro)
        m_coloreAreaLavoro = [] { return qint32(0xABABAB); };
}

QString ArchivioOpzioni::percorsoFile() const
{
    // Resolved at each call, so nothing about the file's spelling on disk is remembered here.
    return m_cartella.file(nomi::FileOpzioni);
}

ValoreOpzione ArchivioOpzioni::LeggiOpzione(const QString &chiave, const ValoreOpzione &predefinito) const
{
    const ini::IniFile file(percorsoFile());
    // Step 10, the read, cannot be done: the message with its number, then the default, as
    // for an empty value. Once per unreadable spell, not once per key.
    if (!file.isReadable()) {
        // A full load with an unreadable file calls this method for every key in the options file,
        // and the flag reduces that to one box. It is mutable because reading is a const
        // operation.
        if (!m_letturaSegnalata)
            m_ui.message({QStringLiteral("errore Carica opzione linea: 10")});
        m_letturaSegnalata = true;
        return predefinito;
    }
    // The first successful read arms the message again, so a later failure is shown once more.
    m_letturaSegnalata = false;
    // For a missing key the reader hands back the default's text, which then passes through the
    // same interpretation as a stored value. The default itself goes along for the case of an
    // empty value.
    const QString letto = file.readString(nomi::SezioneOpzioni, chiave.trimmed(), predefinito.comeTesto());
    return InterpretaValoreLetto(letto, predefinito);
}

bool ArchivioOpzioni::ScriviOpzione(const QString &chiave, const ValoreOpzione &valore)
{
    // Goes through the list form, so trimming and error reporting are the same for one key and for
    // many.
    return ScriviOpzioni({{chiave, valore}});
}

bool ArchivioOpzioni::ScriviOpzioni(const QList<QPair<QString, ValoreOpzione>> &valori)
{
    ini::IniFile file(percorsoFile());
    // Must exist before the first writeString: it holds the changes back so that the loop ends in
    // one write of the file.
    ini::IniHold tenuto(file);
    for (const auto &[chiave, valore] : valori)
        file.writeString(nomi::SezioneOpzioni, chiave.trimmed(), valore.comeTesto().trimmed());
    // Ends the hold and tells whether the write succeeded; the writeString calls above are not
    // checked one by one.
    return tenuto.release();
}

void ArchivioOpzioni::CaricaOpzioni(Opzioni &opzioni)
{
    // Folder and colour are fetched once before the loop, so all rows that use them as default get
    // the same value within one load.
    const QString cartellaDati = m_cartella.percorso().trimmed();
    const qint32 coloreAreaLavoro = m_coloreAreaLavoro();

    for (const THIS_FILE::Voce &v : THIS_FILE::vociInOrdineDiCaricamento()) {
        // A copy, because the table is shared by all loads and a default that depends on the
        // machine must not be stored in it.
        ValoreOpzione predefinito = v.predefinito;
        switch (v.origine) {
        case THIS_FILE::Origine::Fisso: break;
        case THIS_FILE::Origine::CartellaDati: predefinito = ValoreOpzione::testo(cartellaDati); break;
        // Windows names: an existing "Autobkp" or "Foto" folder is the one meant.
        case THIS_FILE::Origine::CartellaBackup: predefinito = ValoreOpzione::testo(m_cartella.file(QStringLiteral("AUTOBKP"))); break;
        case THIS_FILE::Origine::CartellaFoto: predefinito = ValoreOpzione::testo(m_cartella.file(QStringLiteral("foto"))); break;
        case THIS_FILE::Origine::ColoreAreaLavoro: predefinito = ValoreOpzione::intero(coloreAreaLavoro); break;
        }
        // `protetto` reaches only the connection settings, where it is set for AuthPasswordVal
        // alone; the options file has no such notion. sezioneDi needs no THIS_FILE prefix because
        // its argument's type lives in that namespace and argument-dependent lookup finds it.
        const ValoreOpzione letto = v.posto == THIS_FILE::Posto::Opzioni
                                        ? LeggiOpzione(v.chiave, predefinito)
                                        : m_internet.LeggiOpzioneInternet(sezioneDi(v.posto), v.chiave,
                                                                          predefinito, v.protetto);
        // Declared inside the loop, so the description of one failed conversion cannot show up in
        // the message of another option.
        QString errore;
        // The lambda is compiled once for each alternative of Campo and each version returns bool,
        // as std::visit requires a common result type.
        const bool convertito = std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                // if constexpr is needed, not a plain if: a Soglia is not a pointer to member, so
                // `opzioni.*campo` would not compile for it even in a branch that never runs.
                if constexpr (std::is_same_v<C, bool Opzioni::*>) {
                    return THIS_FILE::assegna(opzioni.*campo, letto.aBooleano(&errore));
                } else if constexpr (std::is_same_v<C, qint16 Opzioni::*>) {
                    return THIS_FILE::assegna(opzioni.*campo, letto.aInteger(&errore));
                } else if constexpr (std::is_same_v<C, qint32 Opzioni::*>) {
                    return THIS_FILE::assegna(opzioni.*campo, letto.aLong(&errore));
                } else if constexpr (std::is_same_v<C, QString Opzioni::*>) {
                    // Text needs no conversion, so this kind of option is never reported.
                    opzioni.*campo = letto.comeTesto();
                    return true;
                } else {
                    // A threshold never fails: unknown characters are ignored.
                    (opzioni.*(campo.soglie))[campo.indice] = StrToDbl(letto.comeTesto());
                    return true;
                }
            },
            v.campo);
        // The option keeps the value it had before the load, not its default. For ProxyPort the
        // box would read "errore opt linea 96(" followed by the description and ")".
        if (!convertito) {
            m_ui.message({QStringLiteral("errore opt linea ") + QString::number(v.numero) + u'('
                          + errore + u')'});
        }
    }
}

// Writes key by key, each through its own call, and does not look at the results: a key that
// cannot be written does not stop those after it, and the caller learns nothing of it.
void ArchivioOpzioni::SalvaOpzioni(const Opzioni &opzioni)
{
    for (const THIS_FILE::Voce *v : THIS_FILE::vociInOrdineDiSalvataggio()) {
        const ValoreOpzione valore = std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                // The last branch serves both integer widths, qint16 and qint32. A new alternative
                // in Campo that is not an integer member needs a branch of its own before it.
                if constexpr (std::is_same_v<C, bool Opzioni::*>)
                    return ValoreOpzione::booleano(opzioni.*campo);
                else if constexpr (std::is_same_v<C, QString Opzioni::*>)
                    return ValoreOpzione::testo(opzioni.*campo);
                else if constexpr (std::is_same_v<C, THIS_FILE::Soglia>)
                    return ValoreOpzione::decimale((opzioni.*(campo.soglie))[campo.indice]);
                else
                    return ValoreOpzione::intero(opzioni.*campo);
            },
            v->campo);
        // The same split as in the load, so each key goes back to the file and section it is read
        // from.
        if (v->posto == THIS_FILE::Posto::Opzioni)
            ScriviOpzione(v->chiave, valore);
        else
            m_internet.ScriviOpzioneInternet(sezioneDi(v->posto), v->chiave, valore, v->protetto);
    }
}

// This option has no row in the table, so CaricaOpzioni and SalvaOpzioni do not touch it and it
// has to be loaded and saved through this pair of methods.
qint16 ArchivioOpzioni::CaricaDimensioneMagliette(Opzioni &opzioni) const
{
    // Used twice: as the default for a missing or empty key, and again when the stored text does
    // not convert to qint16. In the second case 8 is taken without a message, unlike in
    // CaricaOpzioni.
    constexpr qint16 kPredefinita = 8;
    opzioni.DimensioneMagliette = LeggiOpzione(QStringLiteral("DimensioneMagliette"),
                                               ValoreOpzione::intero(kPredefinita))
                                      .aInteger()
                                      .value_or(kPredefinita);
    return opzioni.DimensioneMagliette;
}

void ArchivioOpzioni::SalvaDimensioneMagliette(qint16 dimensione)
{
    // Stores the number given without a range check and leaves any Opzioni object in memory as it
    // is.
    ScriviOpzione(QStringLiteral("DimensioneMagliette"), ValoreOpzione::intero(dimensione));
}

} // namespace qvr
