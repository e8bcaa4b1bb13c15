// Tables of the league file: fixtures, fantasy teams and ledger, bands, line-ups, roll of
// honour, documents, cross-league caches, custom team fields and divisions.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// A fantasy team's kit, in Fantasquadra and in the cache of teams of other league files: the
// three shapes (keys of the kits database, required) and the seven colours.
QList<schema::FieldLayout> teamKit()
{
    return {
        schema::longField("TipoMaglia").def("0").req(),     schema::longField("TipoPantaloncino").def("0").req(),
        schema::longField("TipoCalzettone").def("0").req(), schema::longField("ColoreMaglia1").def("0"),
        schema::longField("ColoreMaglia2").def("0"),        schema::longField("ColoreMaglia3").def("0"),
        schema::longField("ColorePantaloncino1").def("0"),  schema::longField("ColorePantaloncino2").def("0"),
        schema::longField("ColoreCalzettone1").def("0"),    schema::longField("ColoreCalzettone2").def("0"),
    };
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaAccoppiamento(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Accoppiamento",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::longField("IDTipo"),
                                                              schema::integer("PosCasa"),
                                                              schema::integer("PosFuori"),
                                                              schema::longField("IDGirone"),
                                                              schema::longField("IDGiornata"),
                                                              schema::integer("GiornataDiA"),
                                                          },
                                                          {
                                                              schema::index("GiornataAccoppiamento", {"IDGiornata"}),
                                                              schema::index("GironeAccoppiamento", {"IDGirone"}),
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                              schema::index("TipoIncontroAccoppiamento", {"IDTipo"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

namespace {
namespace THIS_FILE {

// AlboCompetizione and AlboFantasquadra have the same shape; a new entry takes the name of
// the competition or the team of the league it comes from.
schema::TableLayout alboEntry(const char *name, const char *nameCopiedFrom)
{
    return schema::table(name,
                         {
                             schema::counter("ID"),
                             schema::longField("IDAttuale").def("0"),
                             schema::text("Nome", 254).zeroLength().copyOf(nameCopiedFrom),
                             schema::integer("IniziataNel").def("0"),
                         },
                         {
                             schema::index("ID", {"ID"}),
                             schema::index("IDAttuale", {"IDAttuale"}),
                             schema::primaryKey({"ID"}),
                         });
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaAlboCompetizione(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::alboEntry("AlboCompetizione", "Competizione.Nome");
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaAlboFantasquadra(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::alboEntry("AlboFantasquadra", "Fantasquadra.Nome");
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaAlboPosizione(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("AlboPosizione",
                      {
                          schema::longField("IDCompetizione").def("0"),
                          schema::longField("IDFantasquadra").def("0"),
                          schema::integer("Anno").def("0"),
                          schema::integer("Stagione").def("0"),
                          schema::integer("Posizione").def("0"),
                          schema::text("Presidente", 254).zeroLength(),
                          schema::dbl("Punti").def("0"),
                          schema::text("Note", 254).zeroLength(),
                      },
                      {
                          schema::index("IDCompetizione", {"IDCompetizione"}),
                          schema::index("IDFantasquadra", {"IDFantasquadra"}),
                          schema::primaryKey({"IDCompetizione", "IDFantasquadra", "Anno", "Stagione"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

const schema::TableLayout &schema::LayoutCacheFantasquadra()
{
    // The copy of a team of another league file: its name, president and e-mail, and its kit.
    static const TableLayout spec = schema::table("CacheFantasquadra",
                                                  QList<FieldLayout>{
                                                      schema::longField("IDLega").def("0"),
                                                      schema::longField("IDSquadra").def("0"),
                                                      schema::text("Nome", 250).copyOf("Fantasquadra.Nome"),
                                                      schema::text("Presidente", 250).copyOf("Fantasquadra.Presidente"),
                                                      schema::text("EMail", 250).copyOf("Fantasquadra.EMail"),
                                                  } + THIS_FILE::teamKit(),
                                                  {
                                                      schema::index("IDLega", {"IDLega"}),
                                                      schema::index("IDSquadra", {"IDSquadra"}),
                                                      schema::primaryKey({"IDLega", "IDSquadra"}),
                                                  });
    return spec;
}

bool CreaTabellaCacheFantasquadra(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutCacheFantasquadra(), errorText);
}

bool CreaTabellaCacheNomelega(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("CacheNomelega",
                                                          {
                                                              schema::longField("IDLega").def("0"),
                                                              schema::text("Nome", 40).copyOf("Lega.Nome"),
                                                              schema::text("Filename", 250).zeroLength(),
                                                          },
                                                          {
                                                              schema::index("IDLega", {"IDLega"}),
                                                              schema::primaryKey({"IDLega"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaCampo(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Campo",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::integer("Tipo").def("0"),
                                                              schema::text("Nome", 250).zeroLength(),
                                                              schema::boolean("Pubblica"),
                                                              schema::integer("Ordine").def("0"),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaCampoValore(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("CampoValore",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::longField("IDCampo").def("0"),
                                                              schema::longField("IDSquadra").def("0"),
                                                              schema::memo("Valore").zeroLength(),
                                                              schema::longField("IDDocumento").def("0"),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::index("IDCampo", {"IDCampo"}),
                                                              schema::index("IDDocumento", {"IDDocumento"}),
                                                              schema::index("IDSquadra", {"IDSquadra"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaDivComp(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("DivComp",
                                                          {
                                                              schema::longField("IDDivisione").def("0"),
                                                              schema::longField("IDCompetizione").def("0"),
                                                          },
                                                          {
                                                              schema::index("IDCompetizione", {"IDCompetizione"}),
                                                              schema::index("IDDivisione", {"IDDivisione"}),
                                                              schema::primaryKey({"IDDivisione", "IDCompetizione"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaDivisione(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Divisione",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::text("Nome", 100),
                                                          },
                                                          {
                                                              schema::uniqueIndex("ID", {"ID"}),
                                                              schema::index("Nome", {"Nome"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaDocCategoria(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("DocCategoria",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::text("Categoria", 50).zeroLength(),
                                                              schema::boolean("Default").def("False"),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

const schema::TableLayout &schema::LayoutDocumento()
{
    static const TableLayout spec = schema::table("Documento",
                                                  {
                                                      schema::counter("ID"),
                                                      schema::longField("IDCategoria").def("0"),
                                                      schema::text("Descrizione", 250).zeroLength(),
                                                      schema::longBinary("Oggetto"),
                                                      schema::longField("Dimensione").def("0"),
                                                      schema::text("Nomefile", 250).zeroLength(),
                                                      schema::text("PercorsoOriginale", 254).zeroLength(),
                                                      schema::byteField("Compressione").def("0"),
                                                      schema::text("MD5", 32),
                                                      schema::integer("Ordine").def("0"),
                                                      schema::dateTime("UltimoAggiornamento"),
                                                      schema::text("InseritoDa", 50).zeroLength(),
                                                      schema::boolean("Sincronizza").def("False"),
                                                      schema::longBinary("IconaGrande"),
                                                      schema::longBinary("IconaPiccola"),
                                                      schema::longField("Squadra_ID").def("0"),
                                                      schema::text("Squadra_Nome", 250).zeroLength(),
                                                      schema::integer("Squadra_Ordine").def("0"),
                                                      schema::boolean("Esporta"),
                                                      schema::boolean("PubblicaSito"),
                                                  },
                                                  {
                                                      schema::index("ID", {"ID"}),
                                                      schema::index("IDCategoria", {"IDCategoria"}),
                                                      schema::primaryKey({"ID"}),
                                                      schema::index("Squadra_ID", {"Squadra_ID"}),
                                                  });
    return spec;
}

bool CreaTabellaDocumento(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutDocumento(), errorText);
}

bool CreaTabellaEntryInBilancio(dao::Database &database, QString &errorText)
{
    // IDTesserato holds a registration key as the date whose day number equals the key; its
    // users treat it as a number throughout.
    static const schema::TableLayout spec =
        schema::table("EntryInBilancio",
                      {
                          schema::longField("IDSquadra").def("0").req(),
                          schema::longField("Progressivo").def("0").req(),
                          schema::text("Descrizione", 255).zeroLength(),
                          schema::longField("Crediti").def("0").req(),
                          schema::dateTime("IDTesserato"),
                          schema::dateTime("DataTransazione"),
                          schema::integer("UltimaGiornata").def("0"),
                      },
                      {
                          schema::index("FantasquadraEntryInBilancio", {"IDSquadra"}),
                          schema::index("IDGioc", {"IDTesserato"}),
                          schema::index("IDSquadra", {"IDSquadra"}),
                          schema::primaryKey({"IDSquadra", "Progressivo"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

const schema::TableLayout &schema::LayoutFantasquadra()
{
    static const TableLayout spec = schema::table("Fantasquadra",
        QList<FieldLayout>{
            schema::counter("ID"),
            schema::integer("NumeroSquadra").req(),
            schema::boolean("CMTerminato"),
            schema::text("Nome", 250).req(),
            schema::text("Presidente", 250).zeroLength(),
            schema::text("Telef1", 250).zeroLength(),
            schema::text("Telef2", 250).zeroLength(),
            schema::text("Telef3", 250).zeroLength(),
            schema::text("EMail", 250).zeroLength(),
            schema::text("Codice", 6).zeroLength(),
            schema::text("Password", 4).zeroLength(),
            schema::byteField("OperazioniP").def("0"),
            schema::byteField("OperazioniDCA").def("0"),
            schema::longField("CreditiBonus").def("0"),
            schema::boolean("PresGioc").def("No"),
        } + THIS_FILE::teamKit() + QList<FieldLayout>{
            schema::text("PasswordPersonale", 50),
            schema::longField("IDDivisione").def("0"),
        },
        {
            schema::index("FantasquadraNome", {"Nome"}),
            schema::index("IDDivisione", {"IDDivisione"}),
            schema::uniqueIndex("NumeroSquadra", {"NumeroSquadra"}),
            schema::primaryKey({"ID"}),
        });
    return spec;
}

bool CreaTabellaFantasquadra(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutFantasquadra(), errorText);
}

bool CreaTabellaFascia(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Fascia",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::dbl("Min").def("0"),
                                                              schema::dbl("Max").def("0"),
                                                              schema::dbl("Valore").def("0"),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaFormazione(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("Formazione",
                      {
                          schema::longField("IDGioc").def("0").req(),
                          schema::longField("IDIncontro").def("0").req(),
                          schema::longField("IDSquadra").def("0").req(),
                          schema::integer("Pos").def("0"),
                          schema::byteField("Rig").def("0"),
                          schema::boolean("Entrato").def("No"),
                          schema::boolean("EntratoRiserva").def("No"),
                          schema::longField("Manuale").def("0"),
                          schema::longField("IDLega").def("0").req(),
                      },
                      {
                          schema::index("IDGioc", {"IDGioc"}),
                          schema::index("IDIncontro", {"IDIncontro"}),
                          schema::index("IDLega", {"IDLega"}),
                          schema::index("IDSquadra", {"IDSquadra"}),
                          schema::index("IncontroFormazione", {"IDIncontro"}),
                          schema::primaryKey({"IDGioc", "IDIncontro", "IDSquadra", "IDLega"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiornata(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Giornata",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::text("Desc", 255),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGirone(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Girone",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::longField("IDCompetizione").def("0").req(),
                                                              schema::longField("IDGruppo").def("0"),
                                                              schema::text("Nome", 60).zeroLength(),
                                                              schema::longField("PosX"),
                                                              schema::longField("PosY"),
                                                              schema::boolean("Supplementari"),
                                                              schema::boolean("Rigori"),
                                                              schema::boolean("Sorteggia"),
                                                              schema::boolean("TotaleSquadraED"),
                                                          },
                                                          {
                                                              schema::index("CompetizioneGirone", {"IDCompetizione"}),
                                                              schema::index("ID", {"ID"}),
                                                              schema::index("IDCompetizione", {"IDCompetizione"}),
                                                              schema::index("IDGruppo", {"IDGruppo"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
