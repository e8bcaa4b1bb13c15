#include "output/site/DatiSerieA.h"

#include "db/archive/ArchiveHeader.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

namespace qvr::sito {

QList<FonteVoto> FontiVoto(bool usa1, bool usa2, bool usa3, const QString &nome1, const QString &nome2,
                           const QString &nome3)
{
    if (!usa1 && !usa2 && !usa3)
        usa1 = true;
    QList<FonteVoto> fonti;
    QString cifre;
    const bool usa[] = {usa1, usa2, usa3};
    const QString nomi[] = {nome1, nome2, nome3};
    for (int i = 0; i < 3; ++i) {
        if (!usa[i])
            continue;
        fonti.append({i + 1, nomi[i]});
        cifre += QString::number(i + 1);
    }
    if (fonti.size() == 2)
        fonti.append({cifre.toInt(), QStringLiteral("Media dei due")});
    else if (fonti.size() == 3)
        fonti.append({cifre.toInt(), QStringLiteral("Media dei tre")});
    return fonti;
}

void ScriviDatiSerieA(ContestoSito &c)
{
    AvanzamentoSito &av = c.avanzamento;
    av.etichetta(QStringLiteral("Giocatori..."));
    QList<GiocatoreRuolo> giocatori;
    ListaGiocatoriRuoli(c.db, giocatori);
    // The archive's lists keep an empty element 0; the rows follow it.
    const auto daUno = [](const auto &lista) { return lista.size() > 1 ? lista.mid(1) : std::decay_t<decltype(lista)>(); };
    giocatori = daUno(giocatori);
    TestoDati t;
    if (!giocatori.isEmpty())
        av.massimo(int(giocatori.size()));
    int n = 0;
    for (const GiocatoreRuolo &g : giocatori) {
        t.riga(QStringLiteral("xg") + QString::number(g.ID) + QLatin1Char('=') + TestoJs(g.Nome));
        av.valore(++n);
    }
    av.lasciaEventi();

    av.valore(0);
    av.etichetta(QStringLiteral("Squadre..."));
    QList<qint32> squadre;
    ListaIDSquadreDiA(c.db, squadre);
    squadre = daUno(squadre);
    if (!squadre.isEmpty())
        av.massimo(int(squadre.size()));
    n = 0;
    for (qint32 id : squadre) {
        cSquadraDiA sq;
        sq.ID = id;
        LeggiSquadraDiA(c.db, sq);
        t.riga(QStringLiteral("xa") + QString::number(id) + QLatin1Char('=') + TestoJs(sq.Nome));
        av.valore(++n);
    }
    const int ultima = UltimaGiornataDiA(c.db);
    t.riga(QStringLiteral("MaxA=") + QString::number(ultima));
    t.vuota();

    cArchivioA archivio;
    LeggiArchivio(c.db, archivio);
    t.vuota();
    t.vuota();
    t.apriArray(QStringLiteral("arrQuotidiani"), false);
    for (const FonteVoto &f :
         FontiVoto(c.fontiVoto.UsaQuot1, c.fontiVoto.UsaQuot2, c.fontiVoto.UsaQuot3, archivio.NomeQuot1,
                   archivio.NomeQuot2, archivio.NomeQuot3))
        t.voce(QStringLiteral("Quotidiano"), {QString::number(f.numero), TestoJs(f.nome)});
    t.vuota();
    t.vuota();
    t.apriArray(QStringLiteral("arrIncontriA"));
    QList<QPair<qint32, qint32>> coppie;
    QList<QPair<QString, QString>> nomi;
    QList<QPair<QString, QString>> gol;
    for (int g = 1; g <= ultima; ++g) {
        ListaRisultatiSerieA(c.db, coppie, nomi, gol, qint16(g));
        for (qsizetype i = 1; i < coppie.size(); ++i)
            t.voce(QStringLiteral("IncontroA"),
                   {QString::number(g), QStringLiteral("xa") + QString::number(coppie[i].first),
                    QStringLiteral("xa") + QString::number(coppie[i].second), TestoJs(gol[i].first),
                    TestoJs(gol[i].second)});
    }
    t.scrivi(c.percorso(QStringLiteral("qvrSerieADati.js")));
    av.valore(0);

    av.etichetta(QStringLiteral("Dettaglio giocatori..."));
    if (!squadre.isEmpty())
        av.massimo(int(squadre.size()));
    TestoDati d;
    d.apriArray(QStringLiteral("arrGiocatoriA"));
    const qint16 giocata = UltimaGiornataGiocata(c.db);
    const qint16 giornata = giocata == 0 ? 1 : giocata;
    QList<cGiocatoreA> rosa;
    n = 0;
    for (qint32 id : squadre) {
        ListaGiocatoriSquadraCompleta(c.db, rosa, id, giornata);
        for (const cGiocatoreA &g : daUno(rosa)) {
            d.voce(QStringLiteral("GiocatoreA"),
                   {QString::number(g.ID), QString::number(id), RuoloJs(g.Ruolo),
                    QString::number(g.CodiceDudud), QString::number(g.CostoDudud), BoolJs(g.Extracom)});
        }
        av.valore(++n);
    }
    d.scrivi(c.percorso(QStringLiteral("qvrSerieADatiDettaglio.js")));
    av.valore(0);
}

} // namespace qvr::sito
