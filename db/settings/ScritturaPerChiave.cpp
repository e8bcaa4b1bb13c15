#include "db/settings/ScritturaPerChiave.h"

#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

// The rows one statement writes: unused places repeat the last row with its values.
constexpr int kRighePerScrittura = 25;

QString nomeChiave(int riga)
{
    return QStringLiteral("k%1").arg(riga);
}

QString nomeValore(int riga, qsizetype colonna)
{
    return QStringLiteral("v%1_%2").arg(riga).arg(colonna);
}

} // namespace THIS_FILE
} // namespace

ScritturaPerChiave::ScritturaPerChiave(dao::Database &database, QString tabella, QString chiave, QStringList colonne,
                                       QString condizione)
    : m_database(database)
    , m_tabella(std::move(tabella))
    , m_chiave(std::move(chiave))
    , m_colonne(std::move(colonne))
    , m_condizione(std::move(condizione))
{
    for (int r = 1; r <= THIS_FILE::kRighePerScrittura; ++r) {
        m_nomiChiavi << THIS_FILE::nomeChiave(r);
        QStringList valori;
        for (qsizetype c = 0; c < m_colonne.size(); ++c)
            valori << THIS_FILE::nomeValore(r, c);
        m_nomiValori << valori;
    }
}

void ScritturaPerChiave::Imposta(qint32 chiave, const QList<dao::Variant> &valori)
{
    m_righe.insert(chiave, valori);
}

// Each column takes the value paired with the row's key, or keeps its own.
QString ScritturaPerChiave::testo() const
{
    QStringList dichiarate, chiavi, assegnate;
    for (int r = 1; r <= THIS_FILE::kRighePerScrittura; ++r) {
        dichiarate << THIS_FILE::nomeChiave(r) + QStringLiteral(" Long");
        chiavi << u'[' + THIS_FILE::nomeChiave(r) + u']';
    }
    for (qsizetype c = 0; c < m_colonne.size(); ++c) {
        QString espressione = m_colonne[c];
        for (int r = THIS_FILE::kRighePerScrittura; r >= 1; --r)
            espressione = QStringLiteral("IIf(%1=[%2],[%3],%4)").arg(m_chiave, THIS_FILE::nomeChiave(r), THIS_FILE::nomeValore(r, c), espressione);
        assegnate << m_colonne[c] + u'=' + espressione;
    }
    QString dove = m_chiave + QStringLiteral(" IN (") + chiavi.join(QStringLiteral(", ")) + u')';
    if (!m_condizione.isEmpty())
        dove = u'(' + m_condizione + QStringLiteral(") AND ") + dove;
    return QStringLiteral("PARAMETERS %1; UPDATE %2 SET %3 WHERE %4;")
        .arg(dichiarate.join(QStringLiteral(", ")), m_tabella, assegnate.join(QStringLiteral(", ")), dove);
}

void ScritturaPerChiave::Scrivi()
{
    const QMap<qint32, QList<dao::Variant>> righe = std::exchange(m_righe, {});
    if (righe.isEmpty())
        return;
    if (m_istruzione.isNothing())
        m_istruzione = m_database.CreateQueryDef(QString(), testo());
    auto riga = righe.constBegin();
    while (riga != righe.constEnd()) {
        auto ultima = riga;
        for (int r = 0; r < THIS_FILE::kRighePerScrittura; ++r) {
            if (riga != righe.constEnd())
                ultima = riga++;
            m_istruzione.SetParameter(m_nomiChiavi[r], ultima.key());
            for (qsizetype c = 0; c < m_colonne.size(); ++c)
                m_istruzione.SetParameter(m_nomiValori[r][c], ultima.value().value(c));
        }
        m_istruzione.Execute();
    }
}

} // namespace qvr
