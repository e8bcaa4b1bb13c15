#pragma once
// The answers of the import dialogs for the fuzz targets of the grade and roster files: each
// question is answered from a number the target draws from its input, so that an input
// replayed gets the same answers and the fuzzer reaches every answer.
#include "matchday/archive/DialoghiImportazione.h"

#include <QByteArray>

namespace qvr::fuzz {

class DialoghiFuzz
    : public SceltaImportazione
    , public ListaNonTrovati
    , public AvanzamentoImportazione
{
public:
    // The answers of one input.
    void perIngresso(const QByteArray &ingresso) { m_stato = quint32(qHash(ingresso)); }

    void prepara(const QList<GiocatoreRuolo> &giocatori) override
    {
        m_primo = giocatori.isEmpty() ? 0 : giocatori.first().ID;
    }
    SceltaGiocatore chiedi(const QString &, const QString &) override
    {
        // Now and then the user cancels, which undoes the whole import.
        switch (prossimo() % 16) {
        case 0:
            return {SceltaGiocatore::Annulla, 0};
        case 1:
        case 2:
        case 3:
            return {SceltaGiocatore::ImportaCome, m_primo};
        case 4:
        case 5:
        case 6:
            return {SceltaGiocatore::NonImportare, 0};
        default:
            return {SceltaGiocatore::Aggiungi, 0};
        }
    }
    void chiudi() override {}
    QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) override { return azioni(int(righe.size()), 4); }
    QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) override { return azioni(int(righe.size()), 2); }

private:
    quint32 prossimo()
    {
        m_stato = m_stato * 1664525u + 1013904223u;
        return m_stato >> 16;
    }
    QList<int> azioni(int righe, int scelte)
    {
        QList<int> a;
        for (int i = 0; i < righe; ++i)
            a << int(prossimo() % quint32(scelte));
        return a;
    }

    quint32 m_stato = 0;
    qint32 m_primo = 0;
};

} // namespace qvr::fuzz
