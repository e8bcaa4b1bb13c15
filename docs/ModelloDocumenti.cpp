#include "docs/ModelloDocumenti.h"

#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "platform/dao/Dao.h"
#include "platform/locale/UserLocale.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace qvr::documenti {

namespace {
namespace THIS_FILE {

const char *const kIntestazioni[] = {" ",       "Categ.", "File", "Descrizione", "Dim (Kb)", "Data/Ora", "Autore",
                                     "Cartella", "Sinc",  "Compr.", "id",        "idCategoria", "Esp", "Pub"};

bool colonnaCheck(int colonna)
{
    return colonna == ModelloDocumenti::ColSinc || colonna == ModelloDocumenti::ColEsp
           || colonna == ModelloDocumenti::ColPub;
}

// Every small icon of the league, by document, read straight into memory.
QHash<qint32, QByteArray> iconePiccole(LeagueDb &db)
{
    QHash<qint32, QByteArray> icone;
    try {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID, IconaPiccola FROM Documento;"),
                                                            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            dao::Field campo = rs["IconaPiccola"];
            const qint64 dimensione = campo.FieldSize();
            if (dimensione > 0)
                icone.insert(rs["ID"].Value().toInt(), campo.GetChunk(0, dimensione));
        }
        rs.Close();
    } catch (const dao::DaoError &) {
        // A grid without icons is still a grid.
    }
    return icone;
}

QString conDecimale(const QString &testo)
{
    QString t = testo;
    return t.replace(u'.', locale::decimalSymbol());
}

} // namespace THIS_FILE
} // namespace

QString EtichettaCompressione(int codice)
{
    if (codice == 0)
        return QStringLiteral("No");
    if (codice >= 10 && codice <= 19)
        return QStringLiteral("Zlib");
    if (codice >= 20 && codice <= 29)
        return QStringLiteral("LZMA");
    if (codice >= 30 && codice <= 39)
        return QStringLiteral("Zip");
    return {};
}

QString TestoKilobyte(qint64 byte)
{
    return THIS_FILE::conDecimale(QString::number(double(byte) / 1024.0, 'f', 1));
}

QString TestoDimensioneMB(qint64 byte)
{
    const double mb = Arrotonda3Decimali(double(byte) / 1048576.0, false);
    return THIS_FILE::conDecimale(QString::number(mb, 'g', 12)) + QStringLiteral(" MB");
}

QString TestoDimensioneLega(LeagueDb &db)
{
    const QString file = db.legaCorrente().FileLega.trimmed();
    const QFileInfo info(file.isEmpty() ? QString() : db.cartellaDati().file(file));
    return TestoDimensioneMB(info.isFile() ? info.size() : 0);
}

ModelloDocumenti::ModelloDocumenti(LeagueDb &db, std::function<bool(qint32, Flag, bool)> salvaFlag, QObject *parent)
    : QAbstractTableModel(parent)
    , m_db(db)
    , m_salvaFlag(std::move(salvaFlag))
{
}

void ModelloDocumenti::Carica(qint32 idCategoria)
{
    beginResetModel();
    m_documenti.clear();
    m_categorie.clear();
    m_icone.clear();
    try {
        ListaDocumenti(m_db, m_documenti, m_categorie, idCategoria);
    } catch (const dao::DaoError &e) {
        m_documenti.clear();
        m_categorie.clear();
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaGrigliaDocumenti"));
    }
    const QHash<qint32, QByteArray> icone = THIS_FILE::iconePiccole(m_db);
    for (const cDocumento &d : m_documenti)
        m_icone.append(icone.value(d.ID));
    endResetModel();
}

QList<qint32> ModelloDocumenti::ids() const
{
    QList<qint32> ids;
    for (const cDocumento &d : m_documenti)
        ids.append(d.ID);
    return ids;
}

int ModelloDocumenti::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_documenti.size());
}

int ModelloDocumenti::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloDocumenti::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < NumeroColonne)
        return QString::fromUtf8(THIS_FILE::kIntestazioni[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant ModelloDocumenti::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_documenti.size())
        return {};
    const cDocumento &d = m_documenti.at(index.row());
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (c) {
        case ColCategoria:
            return m_categorie.value(index.row());
        case ColFile:
            return d.nomefile;
        case ColDescrizione:
            return DecodificaACapo(d.Descrizione).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
        case ColDimensione:
            return TestoKilobyte(d.Dimensione);
        case ColData:
            return QLocale(QLocale::Italian, QLocale::Italy).toString(d.UltimoAggiornamento, QLocale::ShortFormat);
        case ColAutore:
            return d.InseritoDa;
        case ColCartella:
            return d.PercorsoOriginale;
        case ColCompr:
            return EtichettaCompressione(d.Compressione);
        case ColId:
            return QString::number(d.ID);
        case ColIdCategoria:
            return QString::number(d.IDCategoria);
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (c == ColSinc)
            return d.Sincronizza ? Qt::Checked : Qt::Unchecked;
        if (c == ColEsp)
            return d.Esporta ? Qt::Checked : Qt::Unchecked;
        if (c == ColPub)
            return d.PubblicaSito ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (c == ColDimensione)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c == ColCompr || c == ColIcona || THIS_FILE::colonnaCheck(c))
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case RuoloIcona:
        return c == ColIcona ? m_icone.value(index.row()) : QByteArray();
    case RuoloBlu:
        return c == ColDescrizione || (c == ColCompr && d.Compressione != 0);
    case RuoloRigaPari:
        return (index.row() + 1) % 2 == 0;
    default:
        return {};
    }
}

Qt::ItemFlags ModelloDocumenti::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (THIS_FILE::colonnaCheck(index.column()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ModelloDocumenti::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !THIS_FILE::colonnaCheck(index.column()) || !m_salvaFlag)
        return false;
    cDocumento &d = m_documenti[index.row()];
    const bool valore = value.toInt() == Qt::Checked;
    const Flag flag = index.column() == ColSinc ? Flag::Sincronizza : index.column() == ColEsp ? Flag::Esporta
                                                                                                : Flag::PubblicaSito;
    if (!m_salvaFlag(d.ID, flag, valore))
        return false;
    (flag == Flag::Sincronizza ? d.Sincronizza : flag == Flag::Esporta ? d.Esporta : d.PubblicaSito) = valore;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

} // namespace qvr::documenti
