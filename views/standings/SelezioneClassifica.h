#pragma once
// The four standings types of the standings window and what each selects from the window's
// filter lists: the competition, the group and, for the matchday types, the Serie A
// matchdays. The window copies its lists into ListeFiltri (a restored window's lists are the
// saved ones, so the selection is always read from the lists, never from a separate model).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {

namespace tipo_classifica {
inline constexpr int Competizioni = 0;
inline constexpr int Gironi = 1;
inline constexpr int Giornate = 2;
inline constexpr int SerieGiornate = 3;
} // namespace tipo_classifica

// "0" to "3" (blanks around allowed); nullopt for any other text, the empty one included.
std::optional<int> TipoClassificaDaTesto(const QString &testo);

struct VoceLista
{
    QString testo;
    qint32 dato = 0;
};

// The window's lists with their selected entries (−1: none).
struct ListeFiltri
{
    QList<VoceLista> cmbComp, cmbGir, cmbGiornata, cmbDa, cmbA;
    QStringList cmbIDGir;                // the only group of each competition
    QStringList cmbIdComp;               // the competition of each group
    QList<VoceLista> lstGiornateIDComp;  // competition as text, group as datum, per matchday entry
    int comp = -1, gir = -1, giornata = -1, da = -1, a = -1;
};

struct SelezioneClassifica
{
    qint32 idCompetizione = 0;
    qint32 idGirone = 0;
    // The Serie A matchdays counted; both 0 for the types that count every match.
    qint16 prima = 0;
    qint16 ultima = 0;
    bool intervallo = false;
    bool operator==(const SelezioneClassifica &) const = default;
};

// What the type selects; nullopt while the list (or one of the two lists of a series) the
// type needs has no selected entry, or for a type outside 0 to 3. In a series the group comes
// from the "from" entry; the "to" entry gives only its matchday.
std::optional<SelezioneClassifica> SelezioneDelTipo(int tipo, const ListeFiltri &liste);

// The text of the selected entry of the type's visible filter (`cmbDa` for a series),
// trimmed; nullopt when it has none.
std::optional<QString> TestoFiltroScelto(int tipo, const ListeFiltri &liste);

// The type the type button moves to.
int TipoSuccessivo(int tipo, bool competizioniAbilitate, bool gironiAbilitati);

// The type chosen when the lists have been filled: the first one whose list has entries
// among competitions, groups and matchdays; nullopt when all three are empty.
std::optional<int> TipoIniziale(qsizetype competizioni, qsizetype gironi, qsizetype giornate);

// The captions of a type's tool and of the type button.
QString DidascaliaStrumentoTipo(int tipo);
QString DidascaliaPulsanteTipo(int tipo);
// The tool ids "ID_Competizioni" ... "ID_SeriediGiornate"; the type a tool id chooses.
QString IdStrumentoTipo(int tipo);
std::optional<int> TipoDaIdStrumento(const QString &id);

} // namespace qvr
