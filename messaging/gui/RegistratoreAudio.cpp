#include "messaging/gui/RegistratoreAudio.h"

#include "platform/fs/SaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QSaveFile>

namespace qvr {

RegistratoreAudio::RegistratoreAudio() = default;

RegistratoreAudio::~RegistratoreAudio()
{
    chiudi();
}

bool RegistratoreAudio::apri()
{
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioInput();
    if (dispositivo.isNull())
        return false;
    m_formato = dispositivo.preferredFormat();
    m_formato.setSampleFormat(QAudioFormat::Int16);
    if (!dispositivo.isFormatSupported(m_formato)) {
        m_formato.setSampleRate(22050);
        m_formato.setChannelCount(1);
        if (!dispositivo.isFormatSupported(m_formato))
            return false;
    }
    m_campioni.clear();
    return true;
}

void RegistratoreAudio::registra()
{
    ferma();
    m_campioni.clear();
    m_ingresso.close();
    m_ingresso.setBuffer(&m_campioni);
    m_ingresso.open(QIODevice::WriteOnly);
    m_sorgente = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), m_formato);
    m_sorgente->start(&m_ingresso);
}

void RegistratoreAudio::riproduci()
{
    ferma();
    m_uscita.close();
    m_uscita.setData(m_campioni);
    m_uscita.open(QIODevice::ReadOnly);
    m_riproduzione = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), m_formato);
    QObject::connect(m_riproduzione.get(), &QAudioSink::stateChanged, m_riproduzione.get(), [this](QAudio::State s) {
        if (s == QAudio::IdleState && fermato)
            fermato();
    });
    m_riproduzione->start(&m_uscita);
}

void RegistratoreAudio::ferma()
{
    if (m_sorgente) {
        m_sorgente->stop();
        m_sorgente.reset();
        m_ingresso.close();
    }
    if (m_riproduzione) {
        m_riproduzione->stop();
        m_riproduzione.reset();
    }
}

bool RegistratoreAudio::salva(const QString &percorso)
{
    ferma();
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(WavPcm16(m_campioni, m_formato.sampleRate(), m_formato.channelCount()));
    return fs::commitSaved(file);
}

void RegistratoreAudio::chiudi()
{
    ferma();
}

} // namespace qvr
