/*
 * Registers the help commands with the dispatcher and gives the main window its problem-solving
 * guide. Pages and links go out through the main window's ApriIndirizzo, which is tested at each
 * use because it may be unset. The about box is a slot on the ComandiAiuto object, which
 * CollegaPosta fills later after finding the object with di.
 */
#include "app/gui/ComandiAiuto.h"

#include "app/ContestoApplicazione.h"
#include "app/Dispatcher.h"
#include "app/IndirizziSupporto.h"
#include "app/PagineStatistiche.h"
#include "app/PassiAvvio.h"
#include "app/gui/frmAiuto.h"
#include "app/gui/frmQVR2000.h"
#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QLabel>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kRegolamento{"Regolamento.doc", "the rules document, which the user may put beside the "
                                                          "program (ID_Regolamento, app/gui/ComandiAiuto.cpp)"};

} // namespace THIS_FILE
} // namespace

ComandiAiuto::ComandiAiuto(frmQVR2000 &finestra)
    : QObject(&finestra)
{
    // This name is the key that di searches for, so the two strings must stay equal.
    setObjectName(QStringLiteral("ComandiAiuto"));
}

ComandiAiuto *ComandiAiuto::di(frmQVR2000 &finestra)
{
    // Searches only the main window's direct children and returns null if registraComandiAiuto has
    // not run yet.
    return finestra.findChild<ComandiAiuto *>(QStringLiteral("ComandiAiuto"), Qt::FindDirectChildrenOnly);
}

void registraComandiAiuto(Dispatcher &d, frmQVR2000 &finestra, ContestoApplicazione &contesto)
{
    // Owned by the main window through its QObject parent, which is why the lambdas below can keep
    // the raw pointer.
    auto *aiuto = new ComandiAiuto(finestra);
    // Nothing the desktop answers is examined: a link that cannot be opened fails silently.
    const auto apri = [&finestra](const QString &indirizzo) {
        if (finestra.ApriIndirizzo)
            finestra.ApriIndirizzo(indirizzo);
    };
    // Copied into the lambdas by value, so they do not depend on this local after the function
    // returns.
    const QString cartellaProgramma = contesto.cartellaProgramma;

    for (const auto &[id, comando] : {std::pair{"id_GuidainlineadiQVR", ComandoGuida::Indice},
                                      std::pair{"id_Usodellaguida", ComandoGuida::UsoDellaGuida}}) {
        // The init-capture gives the lambda its own copy of comando; C++17 does not allow a
        // structured binding to be captured directly.
        d.registra(QString::fromLatin1(id), [&finestra, &contesto, cartellaProgramma, comando = comando] {
            ApriPaginaGuida(PaginaGuida(cartellaProgramma, comando), contesto.ui, [&finestra](const QString &pagina) {
                // Reports false when no opener is set, so ApriPaginaGuida can tell that the page
                // was not opened.
                return finestra.ApriIndirizzo && finestra.ApriIndirizzo(pagina);
            });
            finestra.areaMdi()->aggiorna();
        });
    }

    for (const char *id : {"id_HomePage", "id_ScaricamentoVoti", "id_ScaricamentoAggiornamenti", "id_Knowledgebase",
                           "id_Segnalazioneerrori", "id_FederazioneZembolaOnline", "id_ScaricamentoRose"}) {
        // Each lambda owns a copy of its command name, which also selects the address.
        const QString strumento = QString::fromLatin1(id);
        d.registra(strumento, [&contesto, apri, strumento] {
            // The addresses are loaded at every use, so a change in the internet settings applies
            // without registering again.
            apri(IndirizzoCollegamento(strumento, CaricaIndirizziSupporto(contesto.internet)));
        });
    }

    d.registra(QStringLiteral("ID_Regolamento"),
               [apri, cartellaProgramma] { apri(THIS_FILE::kRegolamento.in(cartellaProgramma)); });

    // "Aiuto!!!" and the crash recovery: a freshly loaded guided help each time, modal.
    finestra.GuidaRisoluzioneProblemi = [&finestra, &contesto](bool erroreRuntime) {
        // Declared outside the inner block, so the help window is destroyed before the wait cursor
        // object is.
        MouseInAttesa attesa(contesto.ui);
        {
            frmAiuto aiuto(
                contesto,
                [&finestra](const QString &indirizzo) {
                    return finestra.ApriIndirizzo && finestra.ApriIndirizzo(indirizzo);
                },
                &finestra);
            // Chosen before exec, so after a runtime error the window opens with that reason
            // already selected.
            if (erroreRuntime)
                aiuto.SelezionaMotivo(MotivoAiuto::ErroreRuntime);
            aiuto.exec();
        }
    };

    // The about box may have written over the version in the status bar.
    d.registra(QStringLiteral("id_Informazionisu..."), [aiuto, &finestra, &contesto] {
        MouseInAttesa attesa(contesto.ui);
        // Calling an empty std::function would throw, so this relies on the condition registered
        // below for the same command.
        aiuto->MostraInformazioni();
        // The label is looked up by name and skipped if absent. Version numbers 1, 2 and 3 would
        // give the text "Ver. 1.2.3 ", with the trailing space.
        if (auto *versione = finestra.findChild<QLabel *>(QStringLiteral("Panel4")))
            versione->setText(QStringLiteral("Ver. %1.%2.%3 ").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione));
        finestra.areaMdi()->aggiorna();
    });
    // Evaluated when availability is worked out, so the command can become available once the slot
    // is filled; CollegaPosta asks for that update after filling it.
    d.richiede(QStringLiteral("id_Informazionisu..."), [aiuto] { return bool(aiuto->MostraInformazioni); });

    // Passes an opener that returns false when ApriIndirizzo is unset or fails, leaving
    // ApriPagineStatistiche to deal with the outcome.
    d.registra(QStringLiteral("ID_StatistichesuCD"), [&finestra, &contesto, cartellaProgramma] {
        ApriPagineStatistiche(cartellaProgramma, contesto.ui, [&finestra](const QString &pagina) {
            return finestra.ApriIndirizzo && finestra.ApriIndirizzo(pagina);
        });
    });
}

} // namespace qvr
