#pragma once
// The geometry of the team pictures strip, in twips: where each slot lies, how wide the
// strip is, which arrows a slot enables, how a picture is fitted into its frame and the
// scroll bar's range; and the checks that decide whether a picture's source file can be
// shown instead of its stored copy.
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace qvr {

inline constexpr int kLarghezzaCornice = 3072; // the picture frame of a slot
inline constexpr int kPassoSlot = 3102;        // a frame plus the 30-twip gap
inline constexpr int kMargineStriscia = 20;

// The left of a control in slot i (from 1), given its left in the template.
int SinistraSlot(int slot, int sinistraModello);
// The strip's width with n slots: 20 when empty, (n - 1) * 3102 + 3092 otherwise.
int LarghezzaStriscia(int slot);

struct FrecceSlot
{
    bool indietro = false;
    bool avanti = false;
};
FrecceSlot StatoFrecce(int slot, int totale);

// Where a picture of size `immagine` is painted in a frame of size `cornice`: as large as
// the frame allows with its proportions kept, centred. An empty picture gives an empty
// rectangle (the frame stays blank).
QRectF RettangoloAdattato(QSizeF immagine, QSizeF cornice);

struct BarraStriscia
{
    bool visibile = false;
    int massimo = 0; // the range is 0 to massimo; 32-bit, so long strips scroll to their end
};
BarraStriscia CalcolaBarra(int larghezzaStriscia, int larghezzaVisibile);

// Stored and computed digests match when equal trimmed and regardless of letter case.
bool StessoMD5(const QString &memorizzato, const QString &calcolato);

// True when the source file can be shown instead of the stored copy: a regular file of the
// stored size whose MD5 is the stored one.
bool FileOriginaleUtilizzabile(const QString &percorso, qint64 dimensione, const QString &md5);

// The stored description of a team picture: "<team>: <caption>".
QString DescrizioneImmagine(const QString &nomeSquadra, const QString &didascalia);

} // namespace qvr
