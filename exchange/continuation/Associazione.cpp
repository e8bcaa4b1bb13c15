#include "exchange/continuation/Associazione.h"

#include <QStringList>

namespace qvr {

CandidatiAssociazione::CandidatiAssociazione(QList<CandidatoAssociazione> candidati)
    : m_candidati(std::move(candidati))
{
    m_maiuscoli.reserve(m_candidati.size());
    for (int i = 0; i < m_candidati.size(); ++i) {
        const QString maiuscolo = m_candidati[i].Nome.toUpper().trimmed();
        m_maiuscoli.append(maiuscolo);
        if (!m_esatti.contains(maiuscolo))
            m_esatti.insert(maiuscolo, i);
        if (!maiuscolo.isEmpty())
            m_perIniziale[maiuscolo.front()].append(i);
    }
}

QString CandidatiAssociazione::testoLista() const
{
    QStringList nomi;
    nomi.reserve(m_candidati.size());
    for (const CandidatoAssociazione &c : m_candidati)
        nomi << c.Nome.trimmed();
    return nomi.join(QLatin1Char('\t'));
}

namespace {
namespace THIS_FILE {

// The longest n (from `lunghezza` down to 1) at which the first n characters of the key,
// kept as they are, equal the first n characters of the candidate once trimmed; 0 when none.
// The key is trimmed at its ends, so a beginning that ends in a blank matches only one
// character shorter, where the candidate's trimmed prefix drops that blank.
int prefissoComune(const QString &chiave, int lunghezza, const QString &candidato)
{
    int comuni = 0;
    const int limite = int(std::min(chiave.size(), candidato.size()));
    while (comuni < limite && chiave[comuni] == candidato[comuni])
        ++comuni;
    for (int n = lunghezza; n >= 1; --n) {
        const int lunghezzaChiave = int(std::min<qsizetype>(n, chiave.size()));
        if (lunghezzaChiave > comuni)
            continue;
        if (chiave[lunghezzaChiave - 1].isSpace())
            continue;
        // The candidate's first n characters, trimmed, must be the key: what follows the
        // shared part within n may only be blanks.
        const int lunghezzaCandidato = int(std::min<qsizetype>(n, candidato.size()));
        bool soloSpazi = true;
        for (int i = lunghezzaChiave; i < lunghezzaCandidato && soloSpazi; ++i)
            soloSpazi = candidato[i].isSpace();
        if (soloSpazi)
            return n;
    }
    return 0;
}

} // namespace THIS_FILE
} // namespace

PropostaAssociazione PropostaAssociazione::per(const QString &vecchioNome, const CandidatiAssociazione &candidati)
{
    const QString chiave = vecchioNome.toUpper().trimmed();
    const auto esatto = candidati.m_esatti.constFind(chiave);
    if (esatto != candidati.m_esatti.cend())
        return {*esatto + 1, true};
    if (!chiave.isEmpty()) {
        // Only names that share the first letter can share any beginning.
        const QList<int> stessaIniziale = candidati.m_perIniziale.value(chiave.front());
        int migliore = -1;
        int lunghezzaMigliore = 0;
        for (const int i : stessaIniziale) {
            const int n = THIS_FILE::prefissoComune(chiave, int(vecchioNome.size()), candidati.m_maiuscoli[i]);
            if (n > lunghezzaMigliore) {
                lunghezzaMigliore = n;
                migliore = i;
            }
        }
        if (migliore >= 0)
            return {migliore + 1, false};
    }
    return {0, true};
}

} // namespace qvr
