#include "views/standings/SelezioneClassifica.h"

#include <array>

namespace qvr {

namespace {

namespace t = tipo_classifica;

struct Tipo
{
    const char *id;
    const char *strumento;
    const char *pulsante;
};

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

VoceLista voceAllIndice(const QList<VoceLista> &lista, int indice)
{
    return valido(indice, lista.size()) ? lista[indice] : VoceLista{};
}

} // namespace

std::optional<int> TipoClassificaDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'3')
        return t[0].unicode() - u'0';
    return std::nullopt;
}

std::optional<SelezioneClassifica> SelezioneDelTipo(int tipo, const ListeFiltri &l)
{
    SelezioneClassifica s;
    switch (tipo) {
    case t::Competizioni:
        if (!valido(l.comp, l.cmbComp.size()))
            return std::nullopt;
        s.idCompetizione = l.cmbComp[l.comp].dato;
        s.idGirone = numeroAllIndice(l.cmbIDGir, l.comp);
        return s;
    case t::Gironi:
        if (!valido(l.gir, l.cmbGir.size()))
            return std::nullopt;
        s.idCompetizione = numeroAllIndice(l.cmbIdComp, l.gir);
        s.idGirone = l.cmbGir[l.gir].dato;
        return s;
    case t::Giornate: {
        if (!valido(l.giornata, l.cmbGiornata.size()))
            return std::nullopt;
        const VoceLista gruppo = voceAllIndice(l.lstGiornateIDComp, l.giornata);
        s.idCompetizione = gruppo.testo.trimmed().toInt();
        s.idGirone = gruppo.dato;
        s.prima = s.ultima = qint16(l.cmbGiornata[l.giornata].dato);
        s.intervallo = true;
        return s;
    }
    case t::SerieGiornate: {
        if (!valido(l.da, l.cmbDa.size()) || !valido(l.a, l.cmbA.size()))
            return std::nullopt;
        const VoceLista gruppo = voceAllIndice(l.lstGiornateIDComp, l.da);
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
    const QList<VoceLista> *lista = nullptr;
    int indice = -1;
    switch (tipo) {
    case t::Competizioni: lista = &l.cmbComp; indice = l.comp; break;
    case t::Gironi: lista = &l.cmbGir; indice = l.gir; break;
    case t::Giornate: lista = &l.cmbGiornata; indice = l.giornata; break;
    case t::SerieGiornate: lista = &l.cmbDa; indice = l.da; break;
    default: return std::nullopt;
    }
    if (!valido(indice, lista->size()))
        return std::nullopt;
    return (*lista)[indice].testo.trimmed();
}

int TipoSuccessivo(int tipo, bool competizioniAbilitate, bool gironiAbilitati)
{
    switch (tipo) {
    case t::Competizioni: return gironiAbilitati ? t::Gironi : t::Giornate;
    case t::Gironi: return t::Giornate;
    case t::Giornate: return t::SerieGiornate;
    default:
        if (competizioniAbilitate)
            return t::Competizioni;
        return gironiAbilitati ? t::Gironi : t::Giornate;
    }
}

std::optional<int> TipoIniziale(qsizetype competizioni, qsizetype gironi, qsizetype giornate)
{
    if (competizioni > 0)
        return t::Competizioni;
    if (gironi > 0)
        return t::Gironi;
    if (giornate > 0)
        return t::Giornate;
    return std::nullopt;
}

QString DidascaliaStrumentoTipo(int tipo)
{
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(kTipi[size_t(tipo)].strumento) : QString();
}

QString DidascaliaPulsanteTipo(int tipo)
{
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(kTipi[size_t(tipo)].pulsante) : QString();
}

QString IdStrumentoTipo(int tipo)
{
    return tipo >= 0 && tipo < 4 ? QString::fromLatin1(kTipi[size_t(tipo)].id) : QString();
}

std::optional<int> TipoDaIdStrumento(const QString &id)
{
    for (int i = 0; i < 4; ++i)
        if (id == QLatin1String(kTipi[size_t(i)].id))
            return i;
    return std::nullopt;
}

} // namespace qvr
