// The real quick loader started on a desktop whose notification area comes late, as when a
// login starts it before the panel: it waits as long as it takes and docks its icon in the
// area as soon as one appears. The area is played here over the X protocol (the freedesktop
// system-tray protocol: the selection _NET_SYSTEM_TRAY_S0 and the icons' dock requests).
#include "tests/support/SchermoXvfb.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace qvr::test {
namespace {

// Longer than any delay after which a loader could give up on the area.
constexpr int kAttesaSenzaAreaMs = 35000;

class AreaNotifica
{
public:
    explicit AreaNotifica(const QString &display)
        : m_c(xcb_connect(display.toLocal8Bit().constData(), &m_schermo))
    {
    }
    ~AreaNotifica() { xcb_disconnect(m_c); }

    // Takes the area's selection and tells the root window, as a panel does when it starts.
    bool apri()
    {
        if (xcb_connection_has_error(m_c))
            return false;
        xcb_screen_t *schermo = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const xcb_window_t radice = schermo->root;
        m_selezione = atomo("_NET_SYSTEM_TRAY_S" + std::to_string(m_schermo));
        m_codice = atomo("_NET_SYSTEM_TRAY_OPCODE");
        const xcb_atom_t manager = atomo("MANAGER");
        m_finestra = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_finestra, radice, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, 0, nullptr);
        xcb_set_selection_owner(m_c, m_finestra, m_selezione, XCB_CURRENT_TIME);
        xcb_client_message_event_t annuncio{};
        annuncio.response_type = XCB_CLIENT_MESSAGE;
        annuncio.format = 32;
        annuncio.window = radice;
        annuncio.type = manager;
        annuncio.data.data32[0] = XCB_CURRENT_TIME;
        annuncio.data.data32[1] = m_selezione;
        annuncio.data.data32[2] = m_finestra;
        xcb_send_event(m_c, 0, radice, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&annuncio));
        xcb_flush(m_c);
        return true;
    }

    // The window of the first icon that asks to be docked within `attesaMs`; 0 when none does.
    xcb_window_t attendiIcona(int attesaMs)
    {
        const QDeadlineTimer scadenza(attesaMs);
        while (!scadenza.hasExpired()) {
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, 100);
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> evento(e, &std::free);
                if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                    continue;
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
                constexpr quint32 kRichiestaAggancio = 0; // SYSTEM_TRAY_REQUEST_DOCK
                if (m->type == m_codice && m->data.data32[1] == kRichiestaAggancio)
                    return m->data.data32[2];
            }
        }
        return 0;
    }

private:
    xcb_atom_t atomo(const std::string &nome)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(nome.size()), nome.c_str()), nullptr), &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    int m_schermo = 0;
    xcb_connection_t *m_c;
    xcb_atom_t m_selezione = XCB_ATOM_NONE;
    xcb_atom_t m_codice = XCB_ATOM_NONE;
    xcb_window_t m_finestra = 0;
};

TEST(AreaNotifica, TheLoaderWaitsForALateAreaAndDocksItsIconThere)
{
    SchermoXvfb schermo;
    QString errore;
    ASSERT_TRUE(schermo.avvia(QStringLiteral("800x600x24"), errore)) << errore.toStdString();

    // A user of its own: no other loader's lock, no leagues, no session bus (whose area the
    // loader would use instead of the X one).
    TempDir casa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char *nome : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"})
        ambiente.remove(QString::fromLatin1(nome));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("DISPLAY"), schermo.display());
    ambiente.insert(QStringLiteral("HOME"), casa.path());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
    QProcess loader;
    loader.setProcessEnvironment(ambiente);
    loader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qvrload"), {});
    ASSERT_TRUE(loader.waitForStarted(10000)) << loader.errorString().toStdString();

    const QDeadlineTimer senzaArea(kAttesaSenzaAreaMs);
    while (!senzaArea.hasExpired() && loader.state() == QProcess::Running)
        loader.waitForFinished(500);
    const QString detto = QString::fromLocal8Bit(loader.readAllStandardError());
    ASSERT_EQ(loader.state(), QProcess::Running) << "it gave up: " << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("area di notifica"))) << "it gave up: " << detto.toStdString();

    AreaNotifica area(schermo.display());
    ASSERT_TRUE(area.apri());
    EXPECT_NE(area.attendiIcona(15000), 0u) << "no icon asked to be docked";

    loader.terminate();
    if (!loader.waitForFinished(5000)) {
        loader.kill();
        loader.waitForFinished(5000);
    }
}

} // namespace
} // namespace qvr::test
