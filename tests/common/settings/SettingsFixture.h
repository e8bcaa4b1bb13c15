#pragma once
// A data folder in a temporary folder with the settings objects the program builds on it:
// the user's key file lives in the same temporary folder, and boxes go to a scripted ui.
#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qvr::test {

class SettingsFixture : public ::testing::Test
{
protected:
    static constexpr qint32 kColoreAreaLavoro = 0x9A8B7C;

    TempDir dir;
    CartellaDati cartella{dir.path()};
    secret::UserSecret segreto{dir.file(QStringLiteral("home/.config/Quorvane/user-secret.key"))};
    ui::ScriptedUi ui;
    ImpostazioniInternet internet{cartella, segreto, &ui};
    ArchivioOpzioni archivio{cartella, internet, ui, [] { return kColoreAreaLavoro; }};

    // The lines of a settings file of the data folder, as written.
    QStringList righe(const QString &file) const
    {
        return QString::fromLatin1(dir.read(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

} // namespace qvr::test
