#pragma once
// An X server of the test's own: Xvfb on the first free display, stopped with the object.
#include <QProcess>
#include <QString>

namespace qvr::test {

class SchermoXvfb
{
public:
    ~SchermoXvfb();

    // Starts Xvfb with a screen of `geometria` ("1400x900x24"). False with `errore`.
    bool avvia(const QString &geometria, QString &errore);
    int numero() const { return m_numero; }
    // ":N", for DISPLAY.
    QString display() const { return QStringLiteral(":%1").arg(m_numero); }

private:
    QProcess m_xvfb;
    int m_numero = -1;
};

} // namespace qvr::test
