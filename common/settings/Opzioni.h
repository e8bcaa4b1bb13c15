#pragma once
// The program-wide option set: one value per key of the options file, named by its key, as
// the rest of the program reads them (`opzioni.BkpCalcolo`). The application context owns one
// set and hands it down by reference; ArchivioOpzioni loads and saves it. Before the first
// load every value is the zero of its type, not its default: the defaults live with the
// loader, which applies them to keys the file lacks.
#include <QString>

#include <array>

namespace qvr {

// Colour thresholds: one value per role, indexed by the role code minus 1
// (0 goalkeeper "Port", 1 defender "Dife", 2 midfielder "Cent", 3 forward "Atta").
using SogliaPerRuolo = std::array<double, 4>;

struct Opzioni
{
    // Backups, compression and exports (compression codes: 10-19 zlib, 20-29 7z, 30-39 zip).
    bool Autobackup = false;
    qint16 CompBackup = 0;
    qint16 CompDoc = 0;
    qint16 CompExp = 0;
    qint16 CompAllegati = 0;
    bool BkpAvvio = false;
    bool BkpChiusura = false;
    bool BkpCalcolo = false;
    bool BkpCM = false;
    bool BkpNuovaLega = false;
    QString BackupCartella;
    qint16 EsportazioniFormato = 0; // 0 HTML, 1 Excel, 2 tab-separated text
    QString EsportazioniCartella;
    qint16 InviiFormato = 0;
    QString EsportazioniLegaCartella;
    qint16 BackupLivelli = 0;

    // The scrolling bar of the transfer-market window.
    bool BarraSq = false;
    bool BarraAbbre = false;
    bool BarraTot = false;
    bool BarraPres = false;
    bool BarraMax = false;
    bool BarraNGioc = false;
    bool BarraRuoli = false;
    qint16 BarraSpeed = 0; // 1-10: one step every 550 - 50 x speed ms

    // Windows and views.
    bool FlatButtons = false;
    bool RecuperaStatoFinestre = false;
    bool AutoHideFormazioni = false;
    bool RegistroVotiFormEff = false;
    bool RegistroVotiMostraParz = false;
    bool RegistroVotiMostraEntrati = false;
    bool RegistroVotiTooltip = false;
    qint16 RegistroVotiInziaCon = 0;
    bool AutoSempreAttivo = false;
    bool CalendarioOrizzontale = false;

    // Grade colour thresholds: plain ones for a matchday's grade, "MV" for the average
    // grade, "FM" for the average fantasy score.
    SogliaPerRuolo AzzurroSeMaggioreDi{};
    SogliaPerRuolo VerdeSeMaggioreDi{};
    SogliaPerRuolo RossoSeMinoreDi{};
    SogliaPerRuolo MVAzzurroSeMaggioreDi{};
    SogliaPerRuolo MVVerdeSeMaggioreDi{};
    SogliaPerRuolo MVRossoSeMinoreDi{};
    SogliaPerRuolo FMAzzurroSeMaggioreDi{};
    SogliaPerRuolo FMVerdeSeMaggioreDi{};
    SogliaPerRuolo FMRossoSeMinoreDi{};

    // E-mail, voice messages, HTML editor and process priority.
    bool UsaOutlook = false;
    bool EmailHTML = false;
    bool MP3Encode = false;
    QString MP3CommandLine;
    bool BassaPriorita = false;
    qint16 HTMLEditor = 0;

    // Main-window background; colours are Windows colour values (red in the low byte).
    qint16 SfondoTipo = 0;
    QString SfondoImgNome;
    bool SfondoImgCentrata = false;
    bool SfondoImgAdatta = false;
    qint32 SfondoSfumaColore1 = 0;
    qint32 SfondoSfumaColore2 = 0;
    qint16 SfondoSfumaDirezione = 0;
    qint16 SfondoSfumaCicli = 0;
    qint32 SfondoColoreColore = 0;
    qint32 SfondoImgColore = 0;
    bool SfondoImgAdattaProporzioni = false;
    QString SfondoGruppoCartella;
    bool SfondoGruppoCentrata = false;
    bool SfondoGruppoAdatta = false;
    qint32 SfondoGruppoColore = 0;
    bool SfondoGruppoAdattaProporzioni = false;

    // Connection: all but ScaricaTutteSerie live in the connection settings file. The
    // password is held here in plain text only in memory; on disk it is always protected.
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;
    bool AutoProxy = false;
    bool ScaricaTutteSerie = false;
    bool Authentication = false;
    bool AuthUsernameReq = false;
    bool AuthPasswordReq = false;
    QString AuthUsernameVal;
    QString AuthPasswordVal;

    // Size in points of the names beside the shirts (Top & Flop and team windows); it has
    // its own load and save routines.
    qint16 DimensioneMagliette = 0;

    // Transfer-market window list preferences (their own load and save routines).
    QString CMInLista;
    qint16 CMSquadra = 0;
    QString CMOrdine;

    bool operator==(const Opzioni &) const = default;
};

} // namespace qvr
