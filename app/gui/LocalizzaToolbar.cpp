#include "app/gui/LocalizzaToolbar.h"

#include "app/CatalogoComandi.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace qvr {

namespace {
namespace THIS_FILE {

// Qt's texts of a view's window, each with the number of the text it takes: the menu's entry
// (with its access letter) and the title-bar button's tip.
struct TestoVista
{
    const char *qt;
    int numero;
};
constexpr TestoVista kTestiVista[] = {
    {"&Restore", 39}, {"Restore", 39},  {"Restore Down", 39}, {"&Move", 40},     {"&Size", 41},
    {"Mi&nimize", 42}, {"Minimize", 42}, {"Ma&ximize", 43},    {"Maximize", 43}, {"&Close", 44},
    {"Close", 44},
};

// Answers before Qt's own Italian, being installed after it; every other text falls through.
class TestiFinestraVista : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *contesto, const char *testo, const char *, int) const override
    {
        if (!contesto || !testo || std::strcmp(contesto, "QMdiSubWindow") != 0)
            return {};
        for (const TestoVista &t : kTestiVista)
            if (std::strcmp(testo, t.qt) == 0)
                return TestiToolbar().at(t.numero);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace THIS_FILE
} // namespace

void LocalizzaToolbar(QObject &finestraPrincipale)
{
    // The translator goes with the window: its destruction takes it off the application.
    QCoreApplication::installTranslator(new THIS_FILE::TestiFinestraVista(&finestraPrincipale));
}

} // namespace qvr
