#include "db/teams/MatchSheetFormat.h"

#include "common/Numbers.h"
#include "db/records/cTabellino.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSenzaVoto = QStringLiteral("sv/ng");

// A value of at most three decimals (nearly every grade, bonus and total), written straight
// from its thousandths: when valore * 1000 rounds to a whole number k, valore lies within
// 1e-16 of k / 1000 relative to itself, less than half the 15th significant digit, so the
// general way below writes exactly k / 1000 too. False, nothing written, when the value has
// more decimals.
bool aggiungiMillesimi(QString &testo, double valore)
{
    const double x = valore * 1000;
    if (!(std::fabs(x) < 1e12) || x != std::nearbyint(x))
        return false;
    const qint64 k = qint64(x);
    // Sign, at most nine whole digits, the comma and three decimals.
    char16_t cifre[16];
    int n = 0;
    if (k < 0)
        cifre[n++] = u'-';
    const qint64 assoluto = k < 0 ? -k : k;
    char16_t intere[10];
    int m = 0;
    for (qint64 resto = assoluto / 1000; m == 0 || resto > 0; resto /= 10)
        intere[m++] = char16_t(u'0' + resto % 10);
    while (m > 0)
        cifre[n++] = intere[--m];
    if (qint64 decimali = assoluto % 1000) {
        cifre[n++] = u',';
        int quante = 3;
        for (; decimali % 10 == 0; decimali /= 10)
            --quante;
        for (int i = quante - 1; i >= 0; --i, decimali /= 10)
            cifre[n + i] = char16_t(u'0' + decimali % 10);
        n += quante;
    }
    testo.append(reinterpret_cast<const QChar *>(cifre), n);
    return true;
}

// Appends the value as NumeroTabellino writes it.
void aggiungiNumero(QString &testo, double valore)
{
    if (!aggiungiMillesimi(testo, valore))
        testo += NumeroTabellino(valore);
}

// The five parallel lists of a sheet, each element after a "%" but the first.
struct Liste
{
    QString lista, ruolo, voto, modif, tot;

    void separa()
    {
        if (lista.isEmpty())
            return;
        for (QString *l : {&lista, &ruolo, &voto, &modif, &tot})
            *l += u'%';
    }
    void aggiungi(qint32 giocatore, int r, const QString &v, const QString &m, const QString &t)
    {
        separa();
        lista += QString::number(giocatore);
        ruolo += QString::number(r);
        voto += v;
        modif += m;
        tot += t;
    }
    // Grade and points already rounded; the total is their sum.
    void aggiungi(qint32 giocatore, int r, double voto, double modif)
    {
        separa();
        lista += QString::number(giocatore);
        ruolo += QString::number(r);
        aggiungiNumero(this->voto, voto);
        aggiungiNumero(this->modif, modif);
        aggiungiNumero(tot, voto + modif);
    }
};

QString unisci(const QStringList &elementi)
{
    QString testo = elementi.join(u'%').trimmed();
    if (testo.endsWith(u'%'))
        testo.chop(1);
    return testo;
}

} // namespace THIS_FILE
} // namespace

QString NumeroTabellino(double valore)
{
    QString testo;
    if (THIS_FILE::aggiungiMillesimi(testo, valore))
        return testo;
    // 15 significant digits first, so sums such as 6.4 + 0.5 come out as 6,9.
    const double r = QString::number(valore, 'g', 15).toDouble();
    if (r == 0)
        return QStringLiteral("0");
    const int cifreIntere = std::max(1, int(std::floor(std::log10(std::fabs(r)))) + 1);
    testo = QString::number(r, 'f', std::max(0, 15 - cifreIntere));
    if (testo.contains(u'.')) {
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    if (testo == QLatin1String("-0"))
        testo = QStringLiteral("0");
    return testo.replace(u'.', u',');
}

QStringList ElementiLista(const QString &lista)
{
    return lista.isEmpty() ? QStringList() : lista.split(u'%');
}

ListeTabellino ComponiListePrincipali(const QList<SlotTabellino> &undici, const QList<GiocatoreFuoriTabellino> &altri,
                                      bool approssima)
{
    const auto a3 = [approssima](double v) { return Arrotonda3Decimali(v, approssima); };
    THIS_FILE::Liste l;
    for (const SlotTabellino &s : undici) {
        switch (s.tipo) {
        case SlotTabellino::Tipo::Titolare:
        case SlotTabellino::Tipo::Subentrato: {
            const int ruolo = s.tipo == SlotTabellino::Tipo::Subentrato ? s.Ruolo + 4 : s.Ruolo;
            l.aggiungi(s.IDGiocatore, ruolo, a3(s.Voto), a3(s.Modif));
            break;
        }
        case SlotTabellino::Tipo::RiservaUfficio:
            l.aggiungi(-1, s.Ruolo, QStringLiteral("0"), QStringLiteral("0"), NumeroTabellino(s.VotoUfficio));
            break;
        case SlotTabellino::Tipo::Vuoto:
            l.aggiungi(0, 0, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
            break;
        }
    }

    QList<GiocatoreFuoriTabellino> titolari, panchina, tribuna;
    for (const GiocatoreFuoriTabellino &g : altri)
        (g.Pos == 0 ? titolari : g.Pos > 0 ? panchina : tribuna) << g;
    std::stable_sort(panchina.begin(), panchina.end(), [](const auto &a, const auto &b) { return a.Pos < b.Pos; });
    // Names compare by character code, as the rest of the program sorts line-ups.
    std::stable_sort(tribuna.begin(), tribuna.end(), [](const auto &a, const auto &b) {
        return a.Ruolo != b.Ruolo ? a.Ruolo < b.Ruolo : QString::compare(a.Nome, b.Nome, Qt::CaseSensitive) < 0;
    });
    const auto fuori = [&](const GiocatoreFuoriTabellino &g, int ruolo) {
        if (g.Voto == -1) {
            l.aggiungi(g.IDGiocatore, ruolo, THIS_FILE::kSenzaVoto, QStringLiteral("0"), THIS_FILE::kSenzaVoto);
            return;
        }
        l.aggiungi(g.IDGiocatore, ruolo, a3(g.Voto), a3(g.Modif));
    };
    for (const auto &g : titolari)
        fuori(g, -int(g.Ruolo));
    for (const auto &g : panchina)
        fuori(g, g.Ruolo + 4);
    for (const auto &g : tribuna)
        fuori(g, -(g.Ruolo + 4));

    return {l.lista, l.ruolo, l.voto, l.modif, l.tot};
}

namespace {
namespace THIS_FILE {

void componiCoppia(const QList<SlotSupplementari> &elementi, QString &lista, QString &voti)
{
    QStringList l, v;
    for (const SlotSupplementari &e : elementi) {
        l << QString::number(e.IDGiocatore);
        v << NumeroTabellino(e.Voto);
    }
    lista = unisci(l);
    voti = unisci(v);
}

} // namespace THIS_FILE
} // namespace

void ComponiListeSupplementari(const QList<SlotSupplementari> &slot, QString &lista, QString &voti)
{
    THIS_FILE::componiCoppia(slot, lista, voti);
}

void ComponiListeRigori(const QList<RigoreTabellino> &rigori, QString &lista, QString &voti)
{
    THIS_FILE::componiCoppia(rigori, lista, voti);
}

cTabellino TabellinoSegnaposto(qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    cTabellino t;
    t.IDIncontro = idIncontro;
    t.IDSquadra = idSquadra;
    t.IDLega = idLega;
    return t;
}

cTabellino TabellinoSoloPunteggio(qint32 idIncontro, qint32 idSquadra, qint32 idLega, qint32 tipoIncontro,
                                  double parziale, double totale, double totaleCasa, qint16 gol)
{
    cTabellino t = TabellinoSegnaposto(idIncontro, idSquadra, idLega);
    // A team at rest (2) or a Grand Prix matchday (3) has no partial and no goals.
    const bool senzaAvversario = tipoIncontro == 2 || tipoIncontro == 3;
    t.ParzialeSquadra = senzaAvversario ? totaleCasa : parziale;
    t.ParzialeSquadraEsiste = !senzaAvversario;
    t.TotaleSquadra = totale;
    t.TotaleSquadraEsiste = true;
    t.Gol = senzaAvversario ? 0 : gol;
    t.GolEsiste = !senzaAvversario;
    return t;
}

} // namespace qvr
