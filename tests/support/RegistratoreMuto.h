#pragma once
// A recorder with a device that does nothing: for the tests that open the voice-message
// window only to read it.
#include "messaging/Registratore.h"

namespace qvr::test {

class RegistratoreMuto : public Registratore
{
public:
    bool apri() override { return true; }
    void registra() override {}
    void riproduci() override {}
    void ferma() override {}
    bool salva(const QString &) override { return false; }
    void chiudi() override {}
};

} // namespace qvr::test
