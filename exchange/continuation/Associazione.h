#pragma once
// The pairing of an old archive's players with a new archive's, by name: the same name (case
// and outer blanks aside) is sure; otherwise the new player whose name shares the longest
// beginning with the old one is proposed for the user to check (the earliest in name order
// among equals); a name whose first letter no new player shares is absent, and sure.
#include <QHash>
#include <QList>
#include <QString>

namespace qvr {

// One player of the new archive, in name order; the name trimmed.
struct CandidatoAssociazione
{
    qint32 ID = 0;
    QString Nome;
};

// The new archive's players as the association offers them, with what every proposal needs
// prepared once.
class CandidatiAssociazione
{
public:
    CandidatiAssociazione() = default;
    explicit CandidatiAssociazione(QList<CandidatoAssociazione> candidati);

    const QList<CandidatoAssociazione> &elenco() const { return m_candidati; }
    int size() const { return int(m_candidati.size()); }
    // The trimmed names joined by a tab character, no tab at the end.
    QString testoLista() const;

private:
    friend struct PropostaAssociazione;
    QList<CandidatoAssociazione> m_candidati;
    QList<QString> m_maiuscoli;                 // the names upper-cased
    QHash<QString, int> m_esatti;               // upper-cased name -> first position
    QHash<QChar, QList<int>> m_perIniziale;     // first letter -> positions, in list order
};

// The proposal for one old player: the position in the list (1 to n; 0 for "-- ASSENTE --")
// and whether it is sure.
struct PropostaAssociazione
{
    int posizione = 0;
    bool sicura = true;

    static PropostaAssociazione per(const QString &vecchioNome, const CandidatiAssociazione &candidati);
};

// One pair the user confirmed: the old identifier and the new one (-1 for absent).
struct CoppiaAssociata
{
    qint32 vecchio = 0;
    qint32 nuovo = -1;
};

} // namespace qvr
