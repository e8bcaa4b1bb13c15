// The voice-message window on a scripted recorder: its buttons through recording, playback
// and the device's own stop, the name rules, and what it leaves for the composer.
#include "messaging/Registratore.h"
#include "messaging/gui/frmAudioMsg.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Drives the voice-message window with a recorder that needs no sound hardware. The double notes
// every command it gets, fails on request at opening or saving, and writes a small real WAV file
// when asked to save. Tests click the window's buttons, or raise fermato() for a stop that comes
// from the device, and then compare button states, the command list and the path left in
// txtFilename. The recorder is declared before the window in each test, so it outlives it.
class RegistratoreDiProva : public Registratore
{
public:
    bool haDispositivo = true;
    bool salvaRiesce = true;
    QStringList comandi;
    bool apri() override { return comandi << QStringLiteral("apri"), haDispositivo; }
    void registra() override { comandi << QStringLiteral("registra"); }
    void riproduci() override { comandi << QStringLiteral("riproduci"); }
    void ferma() override { comandi << QStringLiteral("ferma"); }
    bool salva(const QString &percorso) override
    {
        comandi << QStringLiteral("salva");
        if (!salvaRiesce)
            return false;
        QFile f(percorso);
        f.open(QIODevice::WriteOnly);
        // 800 zero bytes are 400 mono samples, a twentieth of a second of silence at 8000 per
        // second. WriteOnly empties an existing file first.
        f.write(WavPcm16(QByteArray(800, '\0'), 8000, 1));
        return true;
    }
    void chiudi() override { comandi << QStringLiteral("chiudi"); }
};

// Enabled state of Rec, Stop, Play, OK, Annulla.
QString stato(frmAudioMsg &f)
{
    QString s;
    for (QPushButton *b : {f.btnRec, f.btnStop, f.btnPlay, f.btnOk, f.btnAnnulla})
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace

TEST(frmAudioMsg, ButtonsFollowRecordingPlaybackAndTheDevicesStop)
{
    RegistratoreDiProva r;
    ui::ScriptedUi ui;
    frmAudioMsg f(r, ui, nullptr);
    // Before the first take just Rec and Annulla are on.
    EXPECT_EQ(stato(f), QStringLiteral("10001"));
    f.btnPlay->click(); // nothing without a take
    EXPECT_FALSE(r.comandi.contains(QStringLiteral("riproduci")));

    // While the device runs, in either direction, Stop is the sole button on; after it everything
    // but Stop is. "fine" has to end in the same state as a click on Stop. OK comes on although no
    // name was typed, so the window brings a usable name of its own.
    struct Passo
    {
        const char *azione;
        const char *atteso;
        bool rec, play;
    } passi[] = {
        {"rec", "01000", true, false},
        {"stop", "10111", false, false},
        {"play", "01000", false, true},
        {"fine", "10111", false, false}, // the device stopped by itself at the end
        {"rec", "01000", true, false},   // a second take
        {"stop", "10111", false, false},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.azione);
        const QString a = QString::fromLatin1(p.azione);
        if (a == QLatin1String("rec"))
            f.btnRec->click();
        else if (a == QLatin1String("stop"))
            f.btnStop->click();
        else if (a == QLatin1String("play"))
            f.btnPlay->click();
        else
            r.fermato();
        EXPECT_EQ(stato(f), QString::fromLatin1(p.atteso));
        EXPECT_EQ(f.lblRec->isVisibleTo(&f), p.rec);
        EXPECT_EQ(f.lblplay->isVisibleTo(&f), p.play);
    }
    EXPECT_EQ(r.comandi.count(QStringLiteral("registra")), 2);

    // The name rule: blanks keep OK off, and a name typed during a take turns it on.
    f.txtMsg->setText(QStringLiteral("   "));
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.btnRec->click();
    f.txtMsg->setText(QStringLiteral("Saluti"));
    // OK went off when the take began, so this is the text change turning it on, while the
    // recording still runs.
    EXPECT_TRUE(f.btnOk->isEnabled());

    // The blinking indicator.
    EXPECT_EQ(f.Timer1->interval(), 250);
    const QString prima = f.lblRec->text();
    // Waits up to 40 times 50 ms, eight ticks of the timer, and leaves at the first change.
    // qWait() runs the event loop; without it the timer would never fire.
    for (int i = 0; i < 40 && f.lblRec->text() == prima; ++i)
        QTest::qWait(50);
    EXPECT_NE(f.lblRec->text(), prima);
}

TEST(frmAudioMsg, OkSavesABareNamedWavInTheTemporaryFolderAndTheOtherEndsLeaveNothing)
{
    test::TempDir tmp;
    ui::ScriptedUi ui;
    {
        RegistratoreDiProva r;
        frmAudioMsg f(r, ui, nullptr);
        f.cartellaTemporanea = tmp.path();
        // Typed as a path out of the folder: the outer blanks and the leading dots go and each
        // slash becomes an underscore, giving _A_B.
        f.txtMsg->setText(QStringLiteral(" ../A/B "));
        tmp.write(QStringLiteral("_A_B.wav"), "vecchio"); // replaced
        f.btnRec->click();
        f.btnStop->click();
        f.btnOk->click();
        EXPECT_EQ(f.txtFilename->text(), QDir(tmp.path()).filePath(QStringLiteral("_A_B.wav")));
        EXPECT_TRUE(QFile::exists(f.txtFilename->text()));
        // The old file began with "vecchio", so this also proves that the new take replaced it.
        EXPECT_TRUE(tmp.read(QFileInfo(f.txtFilename->text()).fileName()).startsWith("RIFF"));
    }
    {
        RegistratoreDiProva r;
        r.salvaRiesce = false;
        frmAudioMsg f(r, ui, nullptr);
        f.cartellaTemporanea = tmp.path();
        f.btnRec->click();
        f.btnStop->click();
        f.btnOk->click();
        EXPECT_TRUE(f.txtFilename->text().isEmpty());
        // The scripted UI is shared by the blocks: a count of one means that the successful save
        // before showed nothing and the failed one told the user once.
        ASSERT_EQ(ui.boxes().size(), 1);
    }
    {
        RegistratoreDiProva r;
        frmAudioMsg f(r, ui, nullptr);
        f.btnRec->click();
        f.btnStop->click();
        // Nothing was confirmed, so no path may be left for the composer even though a take
        // exists, and the device has to be released.
        f.close(); // the title bar: as Annulla
        EXPECT_TRUE(f.txtFilename->text().isEmpty());
        EXPECT_TRUE(r.comandi.contains(QStringLiteral("chiudi")));
    }
}

TEST(frmAudioMsg, WithoutAnInputDeviceTheUserIsToldAndNothingCanBeRecorded)
{
    RegistratoreDiProva r;
    // Set before the window is built, because its constructor already opens the device.
    r.haDispositivo = false;
    ui::ScriptedUi ui;
    frmAudioMsg f(r, ui, nullptr);
    EXPECT_FALSE(f.dispositivoAperto());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(ui.boxes()[0].text.endsWith(
        QStringLiteral(" non è stato in grado di aprire la periferica multimediale per la registrazione. ")));
    EXPECT_FALSE(f.btnRec->isEnabled());
    EXPECT_TRUE(f.txtFilename->text().isEmpty());
}

TEST(frmAudioMsg, TheWavHeaderDescribesWholeSixteenBitFrames)
{
    // A stereo 16-bit frame has 4 bytes, so 1001 bytes hold 250 whole frames; the odd last byte is
    // dropped and 1000 remain after the 44-byte header.
    const QByteArray wav = WavPcm16(QByteArray(1001, '\1'), 22050, 2);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.size(), 44 + 1000);
    const auto le32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 + 1000 = 1036. The checks below read
    // the sample rate, the bytes per second (22050 frames of 4 bytes, 88200) and the data size.
    EXPECT_EQ(le32(4), 36u + 1000u);
    EXPECT_EQ(le32(24), 22050u);
    EXPECT_EQ(le32(28), 22050u * 4u);
    EXPECT_EQ(le32(40), 1000u);
}
