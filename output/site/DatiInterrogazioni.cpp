#include "output/site/DatiInterrogazioni.h"

#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"
#include "platform/ui/Ui.h"

#include <QFile>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

enum class Tipo { Testo, Intero, Decimale, Ruolo, Tesserato, Squadre };

struct Colonna
{
    int numero;
    const char *sigla;
    Tipo tipo;
};

// In the order the result files write them.
constexpr std::array<Colonna, 33> kColonne{{
    {26, "Giocatore", Tipo::Testo},     {31, "Squadra", Tipo::Testo},  {30, "Ruolo", Tipo::Ruolo},
    {5, "Cod", Tipo::Intero},           {14, "FMld", Tipo::Intero},    {32, "Ts", Tipo::Tesserato},
    {27, "Pres", Tipo::Intero},         {1, "Aff", Tipo::Intero},      {19, "MVC", Tipo::Decimale},
    {20, "MVF", Tipo::Decimale},        {21, "MVT", Tipo::Decimale},   {22, "MVDst", Tipo::Decimale},
    {23, "MVDlt", Tipo::Decimale},      {24, "MVAnd", Tipo::Decimale}, {25, "MVRnd", Tipo::Decimale},
    {7, "FMC", Tipo::Decimale},         {8, "FMF", Tipo::Decimale},    {9, "FMT", Tipo::Decimale},
    {10, "FMDst", Tipo::Decimale},      {11, "FMDlt", Tipo::Decimale}, {12, "FMAnd", Tipo::Decimale},
    {13, "FMRnd", Tipo::Decimale},      {15, "GF", Tipo::Intero},      {16, "GFR", Tipo::Intero},
    {17, "GS", Tipo::Intero},           {18, "GSR", Tipo::Intero},     {4, "AGol", Tipo::Intero},
    {3, "Ass", Tipo::Intero},           {28, "RP", Tipo::Intero},      {29, "RS", Tipo::Intero},
    {2, "Amm", Tipo::Intero},           {6, "Esp", Tipo::Intero},      {33, "Tesserato In", Tipo::Squadre},
}};

double Decimale(const cStatistiche &s, int numero)
{
    switch (numero) {
    case 7: return s.FMC;
    case 8: return s.FMF;
    case 9: return s.FMT;
    case 10: return s.DevStFM;
    case 11: return s.DeltaFM;
    case 12: return s.AndamentoFM;
    case 13: return s.RendimFM;
    case 19: return s.MVC;
    case 20: return s.MVF;
    case 21: return s.MVT;
    case 22: return s.DevStMV;
    case 23: return s.DeltaMV;
    case 24: return s.AndamentoMV;
    case 25: return s.RendimMV;
    }
    return 0;
}

qint64 InteroStatistica(const cStatistiche &s, int numero)
{
    switch (numero) {
    case 1: return s.Affidabilita;
    case 2: return s.Amm;
    case 3: return s.Assist;
    case 4: return s.Autogol;
    case 5: return s.CodiceDudud;
    case 6: return s.Esp;
    case 14: return s.CostoDudud;
    case 15: return s.GolFatti;
    case 16: return s.GolFattiSuRigore;
    case 17: return s.GolSubiti;
    case 18: return s.GolSubitiSuRigore;
    case 27: return s.Presenze;
    case 28: return s.RigPar;
    case 29: return s.RigSba;
    }
    return 0;
}

// A stored text as one value of the row: HTML, with "%" kept from splitting it.
QString TestoValore(const QString &testo)
{
    return EscapeHtml(testo).replace(QLatin1Char('%'), QStringLiteral("&#37;"));
}

QString Valore(const cStatistiche &s, const Colonna &col)
{
    switch (col.tipo) {
    case Tipo::Testo:
        return TestoValore(col.numero == 26 ? s.Nome : s.Squadra).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    case Tipo::Intero:
        return QString::number(InteroStatistica(s, col.numero));
    case Tipo::Decimale:
        return NumeroJs(Decimale(s, col.numero)).replace(QLatin1Char('.'), QLatin1Char(','));
    case Tipo::Ruolo:
        return s.Ruolo >= 1 && s.Ruolo <= 4 ? QString(QLatin1Char("PDCA"[s.Ruolo - 1])) : QString();
    case Tipo::Tesserato:
        return s.MarkTesserato ? QStringLiteral("SI") : QStringLiteral("NO");
    case Tipo::Squadre: {
        QString squadre = s.Fantasquadre;
        squadre.replace(QStringLiteral("++"), QStringLiteral(", ")).remove(QLatin1Char('+'));
        return TestoValore(squadre);
    }
    }
    return {};
}

QString Unisci(const QStringList &valori)
{
    QString testo;
    for (const QString &v : valori)
        testo += v + QLatin1Char('%');
    testo = testo.trimmed();
    testo.chop(1);
    return testo;
}

} // namespace THIS_FILE
} // namespace

QString SiglaColonna(int colonna)
{
    for (const THIS_FILE::Colonna &c : THIS_FILE::kColonne)
        if (c.numero == colonna)
            return QString::fromLatin1(c.sigla);
    return {};
}

QString CreaIntestazioneRisultati(const ColonneStatistiche &colonne)
{
    QStringList sigle;
    for (const THIS_FILE::Colonna &c : THIS_FILE::kColonne)
        if (colonne[size_t(c.numero)])
            sigle << QString::fromLatin1(c.sigla);
    return THIS_FILE::Unisci(sigle);
}

QString TestoRigaRisultati(const cStatistiche &s, const ColonneStatistiche &colonne)
{
    QStringList valori;
    for (const THIS_FILE::Colonna &c : THIS_FILE::kColonne)
        if (colonne[size_t(c.numero)])
            valori << Valore(s, c);
    return THIS_FILE::Unisci(valori);
}

void ScriviRisultatiQuery(const QString &file, const QList<cStatistiche> &righe, const ColonneStatistiche &colonne)
{
    TestoDati t;
    t.apriArray(QStringLiteral("arrRisQuery"));
    t.voce(QStringLiteral("RisQuery"), {StringaJs(CreaIntestazioneRisultati(colonne))});
    for (const cStatistiche &s : righe)
        t.voce(QStringLiteral("RisQuery"), {StringaJs(TestoRigaRisultati(s, colonne))});
    t.scrivi(file);
}

void ScriviDatiInterrogazioni(ContestoSito &c, const FonteInterrogazioni &fonte, bool rigenera)
{
    AvanzamentoSito &av = c.avanzamento;
    const QList<cSitoQuery> pubblicate = fonte.pubblicate();
    TestoDati elenco;
    elenco.apriArray(QStringLiteral("arrQuery"));
    for (const cSitoQuery &q : pubblicate)
        elenco.voce(QStringLiteral("Query"), {QString::number(q.ID), TestoJs(q.Nome)});
    elenco.scrivi(c.percorso(QStringLiteral("qvrQueryDati.js")));

    av.valore(0);
    const int n = int(pubblicate.size());
    if (n > 0)
        av.massimo(n);
    bool forza = rigenera && n > 0;
    QStringList escluse;
    for (int k = 1; k <= n; ++k) {
        const cSitoQuery &q = pubblicate[k - 1];
        QString testo = QStringLiteral("[%1/%2]: ").arg(k).arg(n) + q.Nome;
        av.etichetta(testo);
        av.massimo(n);
        av.valore(k - 1);
        av.lasciaEventi();
        if (forza || fonte.daRigenerare(q.Nome)) {
            av.etichetta(testo + QStringLiteral(" (Generazione dati statistici)"));
            av.lasciaEventi();
            fonte.rigenera(q.Nome);
            av.massimo(n); // the regeneration moved the bar
        }
        forza = false;
        const QString file = c.percorso(QStringLiteral("qvrQueryQ%1.js").arg(q.ID));
        if (QFile::exists(file) && !QFile::remove(file))
            throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile eliminare il file ") + file);
        const RisultatoInterrogazione r = fonte.esegui(q.Nome);
        if (!r.errore.isEmpty())
            escluse << QStringLiteral("%1: %2").arg(q.Nome, r.errore);
        else
            ScriviRisultatiQuery(file, r.righe, r.colonne);
        av.valore(k);
    }
    av.valore(0);
    // One warning for the run, after the last query, so the generation is not held up.
    if (!escluse.isEmpty())
        c.ui.exclamation(QStringLiteral("Le seguenti interrogazioni non sono state pubblicate:\n") + escluse.join(QLatin1Char('\n')));
}

} // namespace qvr::sito
