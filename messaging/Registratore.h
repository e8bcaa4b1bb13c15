#pragma once
// The recorder behind the voice-message window: one take of PCM sound at a time, played back
// from its start, saved as a 16-bit WAV file. The program's recorder works on the sound
// device (Qt Multimedia); tests script one.
#include <QByteArray>
#include <QString>

#include <functional>

namespace qvr {

class Registratore
{
public:
    virtual ~Registratore() = default;
    // Prepares an empty recording; false when there is no input device.
    virtual bool apri() = 0;
    // Discards the take and records a new one until ferma().
    virtual void registra() = 0;
    // Plays the take from its start; `fermato` is called when it ends by itself.
    virtual void riproduci() = 0;
    virtual void ferma() = 0;
    // Writes the take as a WAV file (replacing one of that name); false when it could not.
    virtual bool salva(const QString &percorso) = 0;
    virtual void chiudi() = 0;

    std::function<void()> fermato;
};

// A RIFF/WAVE file of 16-bit PCM samples.
QByteArray WavPcm16(const QByteArray &campioni, int frequenza, int canali);

} // namespace qvr
