#pragma once
// The documents kept in a league file (table Documento) and their categories (DocCategoria).
// A record never carries the content or the icons: they move only between files and the
// table's long-binary columns. A new record holds 0, empty texts and False.
#include <QDateTime>
#include <QString>

namespace qvr {

struct cDocumento
{
    qint32 ID = 0;              // given by the table when the row is added
    qint32 IDCategoria = 0;
    QString Descrizione;        // line breaks as the text markers
    qint32 Dimensione = 0;      // size of the original file
    QString nomefile;           // the original file's name, without folder
    QString PercorsoOriginale;  // its folder, without a closing separator
    quint8 Compressione = 0;    // 0 none, 10-19 zlib, 20-29 7z
    QString MD5;                // 32 hexadecimal characters, never empty
    qint16 Ordine = 0;
    QDateTime UltimoAggiornamento;
    QString InseritoDa;
    bool Sincronizza = false;
    qint32 Squadra_ID = 0;      // the fantasy team it belongs to, 0 for none
    QString Squadra_Nome;
    qint16 Squadra_Ordine = 0;
    bool Esporta = false;
    bool PubblicaSito = false;
};

struct cDocCategoria
{
    qint32 ID = 0;
    QString Categoria;
    bool Default = false;       // predefined
};

} // namespace qvr
