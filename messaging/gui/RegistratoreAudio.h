#pragma once
// The recorder on the sound device: QAudioSource keeps the take's PCM in memory (16-bit, the
// device's preferred rate and channels), QAudioSink plays it back.
#include "messaging/Registratore.h"

#include <QAudioFormat>
#include <QBuffer>

#include <memory>

class QAudioSink;
class QAudioSource;

namespace qvr {

class RegistratoreAudio : public Registratore
{
public:
    RegistratoreAudio();
    ~RegistratoreAudio() override;

    bool apri() override;
    void registra() override;
    void riproduci() override;
    void ferma() override;
    bool salva(const QString &percorso) override;
    void chiudi() override;

private:
    QAudioFormat m_formato;
    QByteArray m_campioni;
    QBuffer m_ingresso;
    QBuffer m_uscita;
    std::unique_ptr<QAudioSource> m_sorgente;
    std::unique_ptr<QAudioSink> m_riproduzione;
};

} // namespace qvr
