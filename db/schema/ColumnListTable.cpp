/*
 * Turns one row of a column list into a table field in two stages: the engine type chooses the
 * kind of field, then the row's default, position and flags are written over it. campiDellaLista
 * calls this for each row.
 */
#include "db/schema/ColumnListTable.h"

#include "platform/dao/Constants.h"

namespace qvr::schema {

namespace {
namespace THIS_FILE {

FieldLayout campoDelTipo(const char *nome, int tipo, const PostoColonna &posto)
{
    // Tested before the type, because a counter is marked by the row's flag; the switch would give
    // an ordinary field.
    if (posto.contatore)
        return counter(nome);
    // Any type not named here becomes a text field, the one case that uses lunghezza.
    switch (tipo) {
    case dao::dbBoolean:
        return boolean(nome);
    case dao::dbByte:
        return byteField(nome);
    case dao::dbInteger:
        return integer(nome);
    case dao::dbLong:
        return longField(nome);
    case dao::dbDouble:
        return dbl(nome);
    case dao::dbDate:
        return dateTime(nome);
    default:
        return text(nome, posto.lunghezza);
    }
}

} // namespace THIS_FILE
} // namespace

FieldLayout campoDellaLista(const char *nome, int tipo, const PostoColonna &posto)
{
    FieldLayout campo = THIS_FILE::campoDelTipo(nome, tipo, posto);
    campo.defaultValue = QString::fromLatin1(posto.predefinito);
    campo.ordinalPosition = posto.posizione;
    campo.required = posto.richiesto;
    campo.allowZeroLength = posto.zeroLength;
    return campo;
}

} // namespace qvr::schema
