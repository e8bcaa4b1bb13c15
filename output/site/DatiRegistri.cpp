#include "output/site/DatiRegistri.h"

#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

#include <QDir>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

constexpr qint32 Rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

constexpr int kColonneStatistiche = 26;

} // namespace THIS_FILE
} // namespace

int CodiceStileRegistro(const CellaRegistroSito &c)
{
    int codice = (c.grassetto ? 1 : 0) + (c.corsivo ? 2 : 0) + (c.sottolineato ? 4 : 0);
    switch (c.sfondo) {
    case THIS_FILE::Rgb(128, 0, 0): codice += 10; break;
    case THIS_FILE::Rgb(0, 128, 128): codice += 20; break;
    case THIS_FILE::Rgb(0, 128, 0): codice += 30; break;
    case THIS_FILE::Rgb(128, 128, 0): codice += 40; break;
    default: break;
    }
    const bool biancoONessuno = c.sfondo == THIS_FILE::Rgb(255, 255, 255) || c.sfondo == 0;
    if ((c.colore == THIS_FILE::Rgb(128, 128, 128) && biancoONessuno) || (c.colore == THIS_FILE::Rgb(192, 192, 192) && !biancoONessuno))
        codice += 50;
    return codice;
}

QString UnisciTestiRegistro(const QList<CellaRegistroSito> &celle)
{
    QString testo;
    for (const CellaRegistroSito &c : celle)
        testo += EscapeHtml(c.testo).replace(QLatin1Char('%'), QStringLiteral("&#37;")) + QLatin1Char('%');
    testo.chop(1);
    // Blanks at both ends of the joined text go (a leading one of the first cell, a trailing
    // one of the last); an empty cell keeps its place between two separators.
    testo = testo.trimmed();
    return testo.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

QString UnisciStiliRegistro(const QList<CellaRegistroSito> &celle)
{
    QStringList codici;
    for (const CellaRegistroSito &c : celle)
        codici << QString::number(CodiceStileRegistro(c));
    return codici.join(QLatin1Char('%'));
}

void ScriviDatiRegistri(ContestoSito &c, const FonteRegistri &fonte)
{
    AvanzamentoSito &av = c.avanzamento;
    QDir cartella(c.cartella);
    for (const QString &vecchio : cartella.entryList({QStringLiteral("qvrRegistriDati*.js")}, QDir::Files)) {
        if (!cartella.remove(vecchio))
            throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile eliminare il file '%1'.").arg(vecchio));
    }
    const QList<QPair<qint32, QString>> squadre = fonte.squadre();
    const QList<int> scelte = fonte.scelte();
    if (!squadre.isEmpty())
        av.massimo(int(squadre.size()));
    int n = 0;
    for (const auto &[id, didascalia] : squadre) {
        av.etichetta(didascalia);
        TestoDati t;
        t.apriArray(QStringLiteral("arrRegistri"));
        for (qsizetype k = 0; k < scelte.size(); ++k) {
            av.lasciaEventi();
            av.etichetta(didascalia + QStringLiteral(" (Quotidiano %1 di %2)...").arg(k + 1).arg(scelte.size()));
            const TabellaRegistroSito tab = fonte.tabella(id, scelte[k]);
            const int righe = int(tab.celle.size());
            for (int r = 0; r < righe; ++r) {
                const QList<CellaRegistroSito> &riga = tab.celle[r];
                qint64 tipo = 0;
                QString ruolo = QStringLiteral("0");
                if (r == 0)
                    tipo = 0;
                else if (r >= righe - 5)
                    tipo = -(5 - (righe - 1 - r));
                else {
                    tipo = tab.lstID.value(r - 1).toLongLong();
                    ruolo = QString::number(tab.lstRuoli.value(r - 1).toInt());
                }
                QList<CellaRegistroSito> partite;
                QList<CellaRegistroSito> statistiche;
                const int ultima = int(riga.size()) - 1;
                if (ultima > 1) {
                    const int primaStatistica = std::max(2, ultima - THIS_FILE::kColonneStatistiche + 1);
                    partite = riga.mid(2, primaStatistica - 2);
                    statistiche = riga.mid(primaStatistica);
                }
                t.voce(QStringLiteral("RV"), {QString::number(id), QString::number(tipo), ruolo, QString::number(scelte[k]),
                                              StringaJs(UnisciTestiRegistro(partite)),
                                              StringaJs(UnisciStiliRegistro(partite)),
                                              StringaJs(UnisciTestiRegistro(statistiche)),
                                              StringaJs(UnisciStiliRegistro(statistiche))});
            }
        }
        t.vuota();
        t.scrivi(c.percorso(QStringLiteral("qvrRegistriDati%1.js").arg(id)));
        av.valore(++n);
        av.lasciaEventi();
        if (c.interrotta)
            break;
    }
    av.valore(0);
}

} // namespace qvr::sito
