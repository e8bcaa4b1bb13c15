#pragma once
// The match sheet of one team in one computed fantasy match (table Tabellino). The lists
// are texts of elements joined by "%" (MatchSheetFormat.h). A value whose ...Esiste flag is
// false is stored as 0. A new record holds 0, empty texts and False.
#include <QString>

namespace qvr {

struct cTabellino
{
    qint32 IDIncontro = 0;
    qint32 IDSquadra = 0;
    qint32 IDLega = 0;                 // 0 for a team of this league file
    QString Lista;                     // players, parallel to Ruolo, Voto, Modif, Tot
    QString Ruolo;
    QString Voto;
    QString Modif;
    QString Tot;
    bool Supplementari = false;
    QString ListaSupplementari;
    QString VotoSupplementari;
    double FattoreCampoSupplementari = 0;
    double ParzialeSquadraSupplementari = 0;
    qint16 GolSupplementari = 0;
    bool Rigori = false;
    QString ListaRigori;
    QString VotoRigori;
    qint16 GolRigori = 0;
    double ParzialeSquadra = 0;
    bool ParzialeSquadraEsiste = false;
    double FattoreCampo = 0;
    bool FattoreCampoEsiste = false;
    double ModPortiere = 0;
    bool ModPortiereEsiste = false;
    double ModDifesa = 0;
    bool ModDifesaEsiste = false;
    double ModCentrocampo = 0;
    bool ModCentrocampoEsiste = false;
    double ModAttacco = 0;
    bool ModAttaccoEsiste = false;
    double ModModulo = 0;
    bool ModModuloEsiste = false;
    double ModM1Pers = 0;
    bool ModM1PersEsiste = false;
    double ModM2Pers = 0;
    bool ModM2PersEsiste = false;
    double ModM3Pers = 0;
    bool ModM3PersEsiste = false;
    double TotaleSquadra = 0;
    bool TotaleSquadraEsiste = false;
    qint16 Gol = 0;
    bool GolEsiste = false;

    friend bool operator==(const cTabellino &, const cTabellino &) = default;
};

} // namespace qvr
