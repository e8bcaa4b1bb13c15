#pragma once
// The three editor grids of a query window without the window (views/queries), with the team
// lists the tests use.
#include "views/queries/GriglieInterrogazione.h"

namespace qvr::test {

struct GriglieInterrogazione : interrogazioni::GriglieInterrogazione
{
    explicit GriglieInterrogazione(const QStringList &squadreA = {QStringLiteral("Inter"), QStringLiteral("Milan")},
                                   const QStringList &fantasquadre = {QStringLiteral("Alfa"), QStringLiteral("Beta")})
        : interrogazioni::GriglieInterrogazione(squadreA, fantasquadre)
    {
    }
};

} // namespace qvr::test
