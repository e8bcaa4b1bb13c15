#pragma once
// The custom team fields of a league file: a field's definition (table Campo) and one
// fantasy team's value of it (table CampoValore). A new record holds 0, empty texts and
// False.
#include <QString>

namespace qvr {

struct cCampo
{
    qint32 ID = 0;       // given by the table when the row is added
    qint16 Tipo = 0;     // 0 a text field; any other value a document field
    QString Nome;        // stored trimmed, Null when blank
    bool Pubblica = false;
    qint16 Ordine = 0;   // position in every list, from 1
};

struct cCampoValore
{
    qint32 ID = 0;          // given by the table; 0 in a list: the team has no value yet
    qint32 IDCampo = 0;
    qint32 IDSquadra = 0;
    QString Valore;         // a text field's value, line breaks as escapes
    qint32 IDDocumento = 0; // a document field's document, 0 for none
};

} // namespace qvr
