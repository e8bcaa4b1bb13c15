#pragma once
// Reading a player row (the columns of GiocatoreA, from the table or from a query that
// selects them all), shared by the player record and the team lists.
#include "platform/dao/Dao.h"

namespace qvr {

struct cGiocatoreA;

// Null Nome, Foto, LuogoDiNascita give "", Null Altezza and Peso 0, a Null DataDiNascita
// leaves the field; a Null elsewhere fails as a conversion error (DaoError).
void leggiRigaGiocatore(dao::Recordset &rs, cGiocatoreA &giocatore);

} // namespace qvr
