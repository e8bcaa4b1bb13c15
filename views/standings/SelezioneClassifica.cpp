/*
 * Turns a standings type and the entries selected in the filter lists into the competition, group
 * and matchday range to count, and maps types to captions and tool ids. A visible list must have a
 * valid selection or there is no result, while the hidden list read at the same position may fall
 * short and then yields 0. Nothing is kept between calls: results depend on the arguments and on
 * one constant table.
 */
#include "views/standings/SelezioneClassifica.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

namespace t = tipo_classifica;

struct Tipo
{
    const char *id;
    const char *strumento;
    const char *pulsante;
};

// The position in the table is the type's number, so the order must follow the tipo_classifica
// constants.
const std::array<Tipo, 4> kTipi{{
    {"ID_Competizioni", "Competizioni", "&Competizioni"},
    {"ID_Gironi", "Gironi", "&Gironi"},
    {"ID_Giornate", "Giornate", "&Giornate"},
    {"ID_SeriediGiornate", "Serie di Giornate", "Serie di &giornate"},
}};

bool valido(int indice, qsizetype n)
{
    return indice >= 0 && indice < n;
}

// A hidden list shorter than its visible twin (a damaged saved view) reads 0.
qint32 numeroAllIndice(const QStringList &lista, int indice)
{
    return valido(indice, lista.size()) ? lista[indice].trimmed().toInt() : 0;
}

// Past the end it gives an empty text and datum 0, which the callers turn into competition 0 and
// group 0.
VoceLista voceAllIndice(const QList<VoceLista> &lista, int indice)
{
    return valido(indice, lista.size()) ? lista[indice] : VoceLista{};
}

} // namespace THIS_FILE
} // namespace

std::optional<int> TipoClassificaDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    // Exactly one digit is accepted after trimming: " 2 " gives 2, while "02" and "4" give
    // nullopt.
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'3')
        return t[0].unicode() - u'0';
    return std::nullopt;
}

std::optional<SelezioneClassifica> SelezioneDelTipo(int tipo, const ListeFiltri &l)
{
    SelezioneClassifica s;
    switch (tipo) {
    case THIS_FILE::t::Competizioni:
        if (!THIS_FILE::valido(l.comp, l.cmbComp.size()))
            return std::nullopt;
        // The visible entry's datum is the competition and the hidden list supplies the group; for
        // Gironi the two roles are swapped.
        s.idCompetizione = l.cmbComp[l.comp].dato;
        s.idGirone = THIS_FILE::numeroAllIndice(l.cmbIDGir, l.comp);
        return s;
    case THIS_FILE::t::Gironi:
        if (!THIS_FILE::valido(l.gir, l.cmbGir.size()))
            return std::nullopt;
        s.idCompetizione = THIS_FILE::numeroAllIndice(l.cmbIdComp, l.gir);
        s.idGirone = l.cmbGir[l.gir].dato;
        return s;
    case THIS_FILE::t::Giornate: {
        if (!THIS_FILE::valido(l.giornata, l.cmbGiornata.size()))
            return std::nullopt;
        // One hidden entry carries both ids: text "12" with datum 5 means competition 12, group 5.
        const VoceLista gruppo = THIS_FILE::voceAllIndice(l.lstGiornateIDComp, l.giornata);
        s.idCompetizione = gruppo.testo.trimmed().toInt();
        s.idGirone = gruppo.dato;
        // A single matchday is a range with equal ends: datum 7 gives 7 to 7. The intervallo flag
        // tells it from the types that leave both ends at 0.
        s.prima = s.ultima = qint16(l.cmbGiornata[l.giornata].dato);
        s.intervallo = true;
        return s;
    }
    case THIS_FILE::t::SerieGiornate: {
        if (!THIS_FILE::valido(l.da, l.cmbDa.size()) || !THIS_FILE::valido(l.a, l.cmbA.size()))
            return std::nullopt;
        // The hidden list that serves cmbGiornata is read here at the position in cmbDa, so both
        // visible lists must hold the matchdays in the same order.
        const VoceLista gruppo = THIS_FILE::voceAllIndice(l.lstGiornateIDComp, l.da);
        s.idCompetizione = gruppo.testo.trimmed().toInt();
        s.idGirone = gruppo.dato;
        s.prima = qint16(l.cmbDa[l.da].dato);
        s.ultima = qint16(l.cmbA[l.a].dato);
        s.intervallo = true;
        return s;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> TestoFiltroScelto(int tipo, const ListeFiltri &l)
{
    // Points into the caller's lists to avoid a copy. For a series only cmbDa is looked at, so a
    // text can be returned while SelezioneDelTipo still gives nullopt for want of a "to" entry.
    const QList<VoceLista> *lista = nullptr;
    int indice = -1;
    switch (tipo) {
    case THIS_FILE::t::Competizioni: lista = &l.cmbComp; indice = l.comp; break;
    case THIS_FILE::t::Gironi: lista = &l.cmbGir; indice = l.gir; break;
    case THIS_FILE::t::Giornate: lista = &l.cmbGiornata; indice = l.giornata; break;
    case THIS_FILE::t::SerieGiornate: lista = &l.cmbDa; indice = l.da; break;
    default: return std::nullopt;
    }
    if (!THIS_FILE::valido(indice, lista->size()))
        return std::nullopt;
    return (*lista)[indice].testo.trimmed();
}

// With both flags set the cycle is 0, 1, 2, 3, 0; with neither it alternates between 2 and 3. A
// type outside the range moves on as SerieGiornate does.
int TipoSuccessivo(int tipo, bool competizioniAbilitate, bool gironiAbilitati)
{
    switch (tipo) {
    case THIS_FILE::t::Competizioni: return gironiAbilitati ? THIS_FILE::t::Gironi : THIS_FILE::t::Giornate;
    case THIS_FILE::t::Gironi: return THIS_FILE::t::Giornate;
    case THIS_FILE::t::Giornate: return THIS_FILE::t::SerieGiornate;
    default:
        if (competizioniAbilitate)
            return THIS_FILE::t::Competizioni;
        return gironiAbilitati ? THIS_FILE::t::Gironi : THIS_FILE::t::Giornate;
    }
}

std::optional<int> TipoIniziale(qsizetype competizioni, qsizetype gironi, qsizetype giornate)
{
    if (competizioni > 0)
        return THIS_FILE::t::Competizioni;
    if (gironi > 0)
        return THIS_FILE::t::Gironi;
    if (giornate > 0)
        return THIS_FILE::t::Giornate;
    return std::nullopt;
}

QString DidascaliaStrumentoTipo(int tipo)
{
    // The range is tested before the cast, as -1 turned into size_t would index far beyond the
    // table. Other types give a null string.
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(THIS_FILE::kTipi[size_t(tipo)].strumento) : QString();
}

QString DidascaliaPulsanteTipo(int tipo)
{
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(THIS_FILE::kTipi[size_t(tipo)].pulsante) : QString();
}

QString IdStrumentoTipo(int tipo)
{
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(THIS_FILE::kTipi[size_t(tipo)].id) : QString();
}

std::optional<int> TipoDaIdStrumento(const QString &id)
{
    // The id must match exactly, letter case included.
    for (int i = 0; i < 4; ++i)
        if (id == QLatin1String(THIS_FILE::kTipi[size_t(i)].id))
            return i;
    return std::nullopt;
}

} // namespace qvr
