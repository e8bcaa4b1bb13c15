#pragma once
// The documents list of the documents window, without a display: one row per document of
// the chosen category (by Ordine, then Descrizione), the fourteen columns of the grid, the
// small icons read into memory, and the three check columns stored at once when changed.
// The window renders it: the colours and pictures are its own, taken from the roles below.
#include "db/records/cDocumento.h"
#include "docs/LibreriaDocumenti.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

namespace qvr {

class LeagueDb;

namespace documenti {

class ModelloDocumenti : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Colonna {
        ColIcona, ColCategoria, ColFile, ColDescrizione, ColDimensione, ColData, ColAutore, ColCartella,
        ColSinc, ColCompr, ColId, ColIdCategoria, ColEsp, ColPub, NumeroColonne
    };
    enum Ruolo {
        RuoloIcona = Qt::UserRole + 1, // QByteArray: the small icon's picture file bytes (empty: none)
        RuoloBlu,                      // bool: the cell is drawn navy
        RuoloRigaPari,                 // bool: an even row (1-based), drawn light grey
    };

    // `salvaFlag` stores a changed check column (the library's ImpostaFlag in the window).
    ModelloDocumenti(LeagueDb &db, std::function<bool(qint32 id, Flag flag, bool valore)> salvaFlag,
                     QObject *parent = nullptr);

    // Refills from the league: every category (-1) or one.
    void Carica(qint32 idCategoria);

    const cDocumento &documento(int riga) const { return m_documenti.at(riga); }
    // The IDs of the listed documents, in list order.
    QList<qint32> ids() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    LeagueDb &m_db;
    std::function<bool(qint32, Flag, bool)> m_salvaFlag;
    QList<cDocumento> m_documenti;
    QStringList m_categorie;
    QList<QByteArray> m_icone;
};

// The label of a compression code: "No", "Zlib", "LZMA", "Zip", or empty.
QString EtichettaCompressione(int codice);
// Bytes as kilobytes with one decimal, with the user's decimal symbol ("1,5").
QString TestoKilobyte(qint64 byte);
// The size of a file in megabytes, rounded to three decimals ("1,5 MB"); "0 MB" when missing.
QString TestoDimensioneMB(qint64 byte);
// The size label of the open league file.
QString TestoDimensioneLega(LeagueDb &db);

} // namespace documenti
} // namespace qvr
