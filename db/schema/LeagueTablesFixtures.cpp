// Tables of the league file: fixtures, fantasy teams and ledger, bands, line-ups, roll of
// honour, documents, cross-league caches, custom team fields and divisions.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

using namespace schema;

namespace {
namespace THIS_FILE {

// A fantasy team's kit, in Fantasquadra and in the cache of teams of other league files: the
// three shapes (keys of the kits database, required) and the seven colours.
QList<FieldLayout> teamKit()
{
    return {
        longField("TipoMaglia").def("0").req(),
        longField("TipoPantaloncino").def("0").req(),
        longField("TipoCalzettone").def("0").req(),
        longField("ColoreMaglia1").def("0"),
        longField("ColoreMaglia2").def("0"),
        longField("ColoreMaglia3").def("0"),
        longField("ColorePantaloncino1").def("0"),
        longField("ColorePantaloncino2").def("0"),
        longField("ColoreCalzettone1").def("0"),
        longField("ColoreCalzettone2").def("0"),
    };
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaAccoppiamento(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Accoppiamento",
        {
            counter("ID"),
            longField("IDTipo"),
            integer("PosCasa"),
            integer("PosFuori"),
            longField("IDGirone"),
            longField("IDGiornata"),
            integer("GiornataDiA"),
        },
        {
            index("GiornataAccoppiamento", {"IDGiornata"}),
            index("GironeAccoppiamento", {"IDGirone"}),
            index("ID", {"ID"}),
            primaryKey({"ID"}),
            index("TipoIncontroAccoppiamento", {"IDTipo"}),
        });
    return CreaTabella(database, spec, errorText);
}

namespace {
namespace THIS_FILE {

// AlboCompetizione and AlboFantasquadra have the same shape.
TableLayout alboEntry(const char *name)
{
    return table(name,
        {
            counter("ID"),
            longField("IDAttuale").def("0"),
            text("Nome", 254).zeroLength(),
            integer("IniziataNel").def("0"),
        },
        {
            index("ID", {"ID"}),
            index("IDAttuale", {"IDAttuale"}),
            primaryKey({"ID"}),
        });
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaAlboCompetizione(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = THIS_FILE::alboEntry("AlboCompetizione");
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaAlboFantasquadra(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = THIS_FILE::alboEntry("AlboFantasquadra");
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaAlboPosizione(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("AlboPosizione",
        {
            longField("IDCompetizione").def("0"),
            longField("IDFantasquadra").def("0"),
            integer("Anno").def("0"),
            integer("Stagione").def("0"),
            integer("Posizione").def("0"),
            text("Presidente", 254).zeroLength(),
            dbl("Punti").def("0"),
            text("Note", 254).zeroLength(),
        },
        {
            index("IDCompetizione", {"IDCompetizione"}),
            index("IDFantasquadra", {"IDFantasquadra"}),
            primaryKey({"IDCompetizione", "IDFantasquadra", "Anno", "Stagione"}),
        });
    return CreaTabella(database, spec, errorText);
}

const TableLayout &schema::LayoutCacheFantasquadra()
{
    // The copy of a team of another league file: its name, president and e-mail, and its kit.
    static const TableLayout spec = table("CacheFantasquadra",
        QList<FieldLayout>{
            longField("IDLega").def("0"),
            longField("IDSquadra").def("0"),
            text("Nome", 250),
            text("Presidente", 250),
            text("EMail", 250),
        } + THIS_FILE::teamKit(),
        {
            index("IDLega", {"IDLega"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDLega", "IDSquadra"}),
        });
    return spec;
}

bool CreaTabellaCacheFantasquadra(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutCacheFantasquadra(), errorText);
}

bool CreaTabellaCacheNomelega(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("CacheNomelega",
        {
            longField("IDLega").def("0"),
            text("Nome", 40),
            text("Filename", 250).zeroLength(),
        },
        {
            index("IDLega", {"IDLega"}),
            primaryKey({"IDLega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaCampo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Campo",
        {
            counter("ID"),
            integer("Tipo").def("0"),
            text("Nome", 250).zeroLength(),
            boolean("Pubblica"),
            integer("Ordine").def("0"),
        },
        {
            index("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaCampoValore(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("CampoValore",
        {
            counter("ID"),
            longField("IDCampo").def("0"),
            longField("IDSquadra").def("0"),
            memo("Valore").zeroLength(),
            longField("IDDocumento").def("0"),
        },
        {
            index("ID", {"ID"}),
            index("IDCampo", {"IDCampo"}),
            index("IDDocumento", {"IDDocumento"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaDivComp(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("DivComp",
        {
            longField("IDDivisione").def("0"),
            longField("IDCompetizione").def("0"),
        },
        {
            index("IDCompetizione", {"IDCompetizione"}),
            index("IDDivisione", {"IDDivisione"}),
            primaryKey({"IDDivisione", "IDCompetizione"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaDivisione(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Divisione",
        {
            counter("ID"),
            text("Nome", 100),
        },
        {
            uniqueIndex("ID", {"ID"}),
            index("Nome", {"Nome"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaDocCategoria(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("DocCategoria",
        {
            counter("ID"),
            text("Categoria", 50).zeroLength(),
            boolean("Default").def("False"),
        },
        {
            index("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

const TableLayout &schema::LayoutDocumento()
{
    static const TableLayout spec = table("Documento",
        {
            counter("ID"),
            longField("IDCategoria").def("0"),
            text("Descrizione", 250).zeroLength(),
            longBinary("Oggetto"),
            longField("Dimensione").def("0"),
            text("Nomefile", 250).zeroLength(),
            text("PercorsoOriginale", 254).zeroLength(),
            byteField("Compressione").def("0"),
            text("MD5", 32),
            integer("Ordine").def("0"),
            dateTime("UltimoAggiornamento"),
            text("InseritoDa", 50).zeroLength(),
            boolean("Sincronizza").def("False"),
            longBinary("IconaGrande"),
            longBinary("IconaPiccola"),
            longField("Squadra_ID").def("0"),
            text("Squadra_Nome", 250).zeroLength(),
            integer("Squadra_Ordine").def("0"),
            boolean("Esporta"),
            boolean("PubblicaSito"),
        },
        {
            index("ID", {"ID"}),
            index("IDCategoria", {"IDCategoria"}),
            primaryKey({"ID"}),
            index("Squadra_ID", {"Squadra_ID"}),
        });
    return spec;
}

bool CreaTabellaDocumento(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutDocumento(), errorText);
}

bool CreaTabellaEntryInBilancio(dao::Database &database, QString &errorText)
{
    // IDTesserato holds a registration key as the date whose day number equals the key; its
    // users treat it as a number throughout.
    static const TableLayout spec = table("EntryInBilancio",
        {
            longField("IDSquadra").def("0").req(),
            longField("Progressivo").def("0").req(),
            text("Descrizione", 255).zeroLength(),
            longField("Crediti").def("0").req(),
            dateTime("IDTesserato"),
            dateTime("DataTransazione"),
            integer("UltimaGiornata").def("0"),
        },
        {
            index("FantasquadraEntryInBilancio", {"IDSquadra"}),
            index("IDGioc", {"IDTesserato"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDSquadra", "Progressivo"}),
        });
    return CreaTabella(database, spec, errorText);
}

const TableLayout &schema::LayoutFantasquadra()
{
    static const TableLayout spec = table("Fantasquadra",
        QList<FieldLayout>{
            counter("ID"),
            integer("NumeroSquadra").req(),
            boolean("CMTerminato"),
            text("Nome", 250).req(),
            text("Presidente", 250).zeroLength(),
            text("Telef1", 250).zeroLength(),
            text("Telef2", 250).zeroLength(),
            text("Telef3", 250).zeroLength(),
            text("EMail", 250).zeroLength(),
            text("Codice", 6).zeroLength(),
            text("Password", 4).zeroLength(),
            byteField("OperazioniP").def("0"),
            byteField("OperazioniDCA").def("0"),
            longField("CreditiBonus").def("0"),
            boolean("PresGioc").def("No"),
        } + THIS_FILE::teamKit() + QList<FieldLayout>{
            text("PasswordPersonale", 50),
            longField("IDDivisione").def("0"),
        },
        {
            index("FantasquadraNome", {"Nome"}),
            index("IDDivisione", {"IDDivisione"}),
            uniqueIndex("NumeroSquadra", {"NumeroSquadra"}),
            primaryKey({"ID"}),
        });
    return spec;
}

bool CreaTabellaFantasquadra(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutFantasquadra(), errorText);
}

bool CreaTabellaFascia(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Fascia",
        {
            counter("ID"),
            dbl("Min").def("0"),
            dbl("Max").def("0"),
            dbl("Valore").def("0"),
        },
        {
            index("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaFormazione(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Formazione",
        {
            longField("IDGioc").def("0").req(),
            longField("IDIncontro").def("0").req(),
            longField("IDSquadra").def("0").req(),
            integer("Pos").def("0"),
            byteField("Rig").def("0"),
            boolean("Entrato").def("No"),
            boolean("EntratoRiserva").def("No"),
            longField("Manuale").def("0"),
            longField("IDLega").def("0").req(),
        },
        {
            index("IDGioc", {"IDGioc"}),
            index("IDIncontro", {"IDIncontro"}),
            index("IDLega", {"IDLega"}),
            index("IDSquadra", {"IDSquadra"}),
            index("IncontroFormazione", {"IDIncontro"}),
            primaryKey({"IDGioc", "IDIncontro", "IDSquadra", "IDLega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiornata(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Giornata",
        {
            counter("ID"),
            text("Desc", 255),
        },
        {
            index("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGirone(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Girone",
        {
            counter("ID"),
            longField("IDCompetizione").def("0").req(),
            longField("IDGruppo").def("0"),
            text("Nome", 60).zeroLength(),
            longField("PosX"),
            longField("PosY"),
            boolean("Supplementari"),
            boolean("Rigori"),
            boolean("Sorteggia"),
            boolean("TotaleSquadraED"),
        },
        {
            index("CompetizioneGirone", {"IDCompetizione"}),
            index("ID", {"ID"}),
            index("IDCompetizione", {"IDCompetizione"}),
            index("IDGruppo", {"IDGruppo"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
