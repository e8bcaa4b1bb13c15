#include "app/gui/Automazione.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QValueAxis>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace qvr {

namespace {
namespace THIS_FILE {

// Every field of a reply is percent-encoded, so texts with tabs, bars, semicolons (which
// separate the entries of a list) or line ends pass.
QString campo(const QString &testo)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(testo, " ,:.()'-_/"));
}

QString senzaMnemonico(QString testo)
{
    return testo.remove(QLatin1Char('&'));
}

QString uno(bool vero)
{
    return vero ? QStringLiteral("1") : QStringLiteral("0");
}

// The class name without its namespace.
QString nomeClasse(const QObject *oggetto)
{
    return QString::fromLatin1(oggetto->metaObject()->className()).section(QStringLiteral("::"), -1);
}

bool corrisponde(const QObject *oggetto, const QString &nome)
{
    return oggetto->objectName() == nome || nomeClasse(oggetto) == nome;
}

// The windows a person can see: shown top-level windows and the views inside the main
// window's work area.
QList<QWidget *> finestreVisibili()
{
    QList<QWidget *> finestre;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        finestre << w;
        for (QMdiArea *area : w->findChildren<QMdiArea *>())
            for (QMdiSubWindow *cornice : area->subWindowList())
                if (cornice->isVisible() && cornice->widget())
                    finestre << cornice->widget();
    }
    return finestre;
}

QWidget *trovaFinestra(const QString &nome)
{
    if (nome == QLatin1String("*")) {
        if (QWidget *modale = QApplication::activeModalWidget())
            return modale;
        return QApplication::activeWindow();
    }
    QWidget *trovata = nullptr;
    for (QWidget *w : finestreVisibili()) {
        if (!corrisponde(w, nome))
            continue;
        // The modal one answers first: it is the one the person can reach.
        if (w == QApplication::activeModalWidget())
            return w;
        if (!trovata)
            trovata = w;
    }
    return trovata;
}

// The rectangle on the screen a window occupies, with the frame of a view in the work area.
QRect rettangoloSulloSchermo(QWidget *finestra)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget()))
        return QRect(cornice->mapToGlobal(QPoint(0, 0)), cornice->size());
    return finestra->frameGeometry();
}

bool esposta(QWidget *finestra)
{
    const QWindow *handle = finestra->window()->windowHandle();
    return finestra->isVisible() && !finestra->window()->isMinimized() && handle && handle->isExposed();
}

QString descrizioneFinestra(QWidget *finestra)
{
    const QRect r = rettangoloSulloSchermo(finestra);
    // One arg() for every field: an encoded text holds '%' followed by digits.
    return QStringLiteral("ok|%1|%2|%3|%4|%5")
        .arg(uno(finestra->isVisible()), uno(esposta(finestra)), campo(finestra->windowTitle()),
             QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()),
             uno(finestra->isActiveWindow()));
}

// A control of `finestra` by objectName, then by a button's caption, then by class name;
// shown controls first. Controls of the window's own child dialogs are not its own.
QObject *trovaControllo(QWidget *finestra, const QString &nome)
{
    if (nome.isEmpty())
        return finestra;
    QList<QWidget *> suoi;
    for (QWidget *w : finestra->findChildren<QWidget *>())
        if (w->window() == finestra->window())
            suoi << w;
    const auto primo = [&](const std::function<bool(QWidget *)> &prova) -> QWidget * {
        QWidget *nascosto = nullptr;
        for (QWidget *w : suoi) {
            if (!prova(w))
                continue;
            if (w->isVisible())
                return w;
            if (!nascosto)
                nascosto = w;
        }
        return nascosto;
    };
    if (QWidget *w = primo([&](QWidget *w) { return w->objectName() == nome; }))
        return w;
    for (QAction *azione : finestra->findChildren<QAction *>(nome))
        return azione;
    if (QWidget *w = primo([&](QWidget *w) {
            auto *b = qobject_cast<QAbstractButton *>(w);
            return b && senzaMnemonico(b->text()) == nome;
        }))
        return w;
    return primo([&](QWidget *w) { return nomeClasse(w) == nome || w->inherits(nome.toLatin1().constData()); });
}

QString testoDi(QObject *o)
{
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(o))
        return s->text();
    if (auto *c = qobject_cast<QComboBox *>(o))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return senzaMnemonico(b->text());
    if (auto *t = qobject_cast<QTabWidget *>(o))
        return senzaMnemonico(t->tabText(t->currentIndex()));
    if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(o))
        return t->toPlainText();
    if (auto *a = qobject_cast<QAction *>(o))
        return senzaMnemonico(a->text());
    if (auto *grafico = qobject_cast<QChartView *>(o))
        return QString::number(grafico->chart()->series().size());
    if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
        return w->windowTitle();
    return {};
}

// The items a control offers: a combo's entries, a tab widget's pages, a list's rows.
QStringList vociDi(QObject *o)
{
    QStringList voci;
    if (auto *c = qobject_cast<QComboBox *>(o)) {
        for (int i = 0; i < c->count(); ++i)
            voci << c->itemText(i);
    } else if (auto *t = qobject_cast<QTabWidget *>(o)) {
        for (int i = 0; i < t->count(); ++i)
            voci << senzaMnemonico(t->tabText(i));
    } else if (auto *grafico = qobject_cast<QChartView *>(o)) {
        // A chart's rounds: the labels along its horizontal axis.
        for (QAbstractAxis *asse : grafico->chart()->axes(Qt::Horizontal)) {
            if (auto *categorie = qobject_cast<QCategoryAxis *>(asse))
                voci << categorie->categoriesLabels();
            else if (auto *valori = qobject_cast<QValueAxis *>(asse))
                voci << QString::number(valori->min()) << QString::number(valori->max());
        }
    } else if (auto *v = qobject_cast<QAbstractItemView *>(o); v && v->model()) {
        for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
            voci << v->model()->index(r, 0, v->rootIndex()).data().toString();
    }
    return voci;
}

// One key pressed and released on `controllo`, or on what holds the focus inside it: the
// first key typed on a grid opens the cell's editor, which takes the keys after it.
void premiTasto(QWidget *controllo, int tasto, Qt::KeyboardModifiers modificatori, const QString &testo)
{
    QWidget *destinazione = controllo;
    if (QWidget *fuoco = controllo->window()->focusWidget(); fuoco && controllo->isAncestorOf(fuoco))
        destinazione = fuoco;
    QKeyEvent premuto(QEvent::KeyPress, tasto, modificatori, testo);
    QApplication::sendEvent(destinazione, &premuto);
    QKeyEvent rilasciato(QEvent::KeyRelease, tasto, modificatori, testo);
    QApplication::sendEvent(destinazione, &rilasciato);
}

} // namespace THIS_FILE
} // namespace

Automazione::Automazione(QObject *genitore)
    : QObject(genitore)
{
}

void Automazione::AvviaSeRichiesta(QObject *genitore)
{
    if (!qEnvironmentVariableIsSet("QVR_AUTOMAZIONE"))
        return;
    auto *automazione = new Automazione(genitore);
    automazione->m_notifica = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, automazione);
    connect(automazione->m_notifica, &QSocketNotifier::activated, automazione, &Automazione::leggi);
    rispondi(QStringLiteral("ok|pronto"));
}

void Automazione::rispondi(const QString &risposta)
{
    const QByteArray riga = "QVR-AUTO|" + risposta.toUtf8() + '\n';
    std::fwrite(riga.constData(), 1, size_t(riga.size()), stdout);
    std::fflush(stdout);
}

void Automazione::inCoda(QObject *bersaglio, std::function<void(QObject *)> azione, bool rispostaPrima)
{
    QPointer<QObject> b(bersaglio);
    QTimer::singleShot(0, this, [b, azione = std::move(azione), rispostaPrima] {
        if (!b) {
            rispondi(QStringLiteral("errore|la finestra si è chiusa"));
            return;
        }
        if (rispostaPrima)
            rispondi(QStringLiteral("ok"));
        azione(b);
        if (!rispostaPrima)
            rispondi(QStringLiteral("ok"));
    });
}

void Automazione::leggi()
{
    char blocco[4096];
    const ssize_t letti = ::read(STDIN_FILENO, blocco, sizeof blocco);
    if (letti <= 0) {
        // The test is gone: nobody is left to drive or close the program.
        m_notifica->setEnabled(false);
        QCoreApplication::exit(3);
        return;
    }
    m_buffer.append(blocco, letti);
    qsizetype fine;
    while ((fine = m_buffer.indexOf('\n')) >= 0) {
        const QString riga = QString::fromUtf8(m_buffer.left(fine)).trimmed();
        m_buffer.remove(0, fine + 1);
        if (riga.isEmpty())
            continue;
        const QString risposta = esegui(riga);
        if (!risposta.isEmpty())
            rispondi(risposta);
    }
}

QString Automazione::esegui(const QString &riga)
{
    const QStringList parti = riga.split(QLatin1Char('\t'));
    const QString comando = parti.value(0);
    const QString bersaglio = parti.value(1);
    const QString valore = parti.value(2);
    const QString nomeFinestra = bersaglio.section(QLatin1Char('/'), 0, 0);
    const QString nomeControllo = bersaglio.section(QLatin1Char('/'), 1);

    if (comando == QLatin1String("finestre")) {
        QStringList elenco;
        for (QWidget *w : THIS_FILE::finestreVisibili())
            elenco << THIS_FILE::campo(QStringLiteral("%1:%2:%3:%4")
                                .arg(THIS_FILE::nomeClasse(w), w->objectName(), w->windowTitle(),
                                     THIS_FILE::uno(w == QApplication::activeModalWidget())));
        return QStringLiteral("ok|") + elenco.join(QLatin1Char(';'));
    }
    if (comando == QLatin1String("file")) {
        // The open or save dialog on screen takes the file named, as if typed and confirmed.
        QFileDialog *dialogo = nullptr;
        for (QWidget *w : THIS_FILE::finestreVisibili())
            if (auto *d = qobject_cast<QFileDialog *>(w))
                dialogo = d;
        if (!dialogo)
            return QStringLiteral("errore|nessuna finestra di scelta del file");
        // Typed whole into the name box, then confirmed: a name with brackets is not taken
        // for a pattern, and a folder dialog takes the folder typed.
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nome)
            return QStringLiteral("errore|la finestra di scelta del file non ha la casella del nome");
        QPointer<QLineEdit> n(nome);
        inCoda(dialogo, [n, bersaglio](QObject *d) {
            n->setText(bersaglio);
            QMetaObject::invokeMethod(d, "accept");
        });
        return {};
    }

    QWidget *finestra = THIS_FILE::trovaFinestra(nomeFinestra);
    if (!finestra)
        return QStringLiteral("errore|finestra non trovata: ") + THIS_FILE::campo(nomeFinestra);
    if (comando == QLatin1String("info"))
        return THIS_FILE::descrizioneFinestra(finestra);
    if (comando == QLatin1String("schermata")) {
        // What the X server shows in the window's place, once what is queued has painted. The
        // timer is the automation's own, so a window closed meanwhile is answered too: every
        // command has its one reply, which the script waits for.
        QPointer<QWidget> f(finestra);
        QTimer::singleShot(300, this, [f, valore] {
            if (!f) {
                rispondi(QStringLiteral("errore|la finestra si è chiusa"));
                return;
            }
            // Painted now, on the same connection to the X server the picture is read from,
            // so the server has drawn it before it answers.
            f->window()->repaint();
            const QRect r = THIS_FILE::rettangoloSulloSchermo(f);
            QScreen *schermo = f->window()->screen();
            const QPixmap immagine = schermo->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            if (!immagine.save(valore, "PNG")) {
                rispondi(QStringLiteral("errore|schermata non salvata: ") + THIS_FILE::campo(valore));
                return;
            }
            rispondi(THIS_FILE::descrizioneFinestra(f));
        });
        return {};
    }
    if (comando == QLatin1String("chiudi")) {
        inCoda(finestra, [](QObject *o) {
            auto *f = static_cast<QWidget *>(o);
            if (auto *cornice = qobject_cast<QMdiSubWindow *>(f->parentWidget()))
                cornice->close();
            else
                f->close();
        });
        return {};
    }

    QObject *oggetto = THIS_FILE::trovaControllo(finestra, nomeControllo);
    if (!oggetto)
        return QStringLiteral("errore|controllo non trovato: ") + THIS_FILE::campo(bersaglio);
    auto *controllo = qobject_cast<QWidget *>(oggetto);

    if (comando == QLatin1String("leggi")) {
        bool abilitato = controllo ? controllo->isEnabled() : qobject_cast<QAction *>(oggetto)->isEnabled();
        bool visibile = controllo ? controllo->isVisible() : true;
        bool spuntato = false;
        if (auto *b = qobject_cast<QAbstractButton *>(oggetto))
            spuntato = b->isChecked();
        else if (auto *a = qobject_cast<QAction *>(oggetto))
            spuntato = a->isChecked();
        QStringList voci;
        for (const QString &v : THIS_FILE::vociDi(oggetto))
            voci << THIS_FILE::campo(v);
        return QStringLiteral("ok|%1|%2|%3|%4|%5")
            .arg(THIS_FILE::campo(THIS_FILE::testoDi(oggetto)), THIS_FILE::uno(abilitato), THIS_FILE::uno(visibile), THIS_FILE::uno(spuntato), voci.join(QLatin1Char(';')));
    }
    if (comando == QLatin1String("celle")) {
        auto *vista = qobject_cast<QAbstractItemView *>(oggetto);
        if (!vista || !vista->model())
            return QStringLiteral("errore|non è una griglia: ") + THIS_FILE::campo(bersaglio);
        const QAbstractItemModel *m = vista->model();
        const int righe = m->rowCount(vista->rootIndex());
        const int colonne = m->columnCount(vista->rootIndex());
        QStringList intestazioni;
        for (int c = 0; c < colonne; ++c)
            intestazioni << m->headerData(c, Qt::Horizontal).toString();
        QStringList testo;
        for (int r = 0; r < qMin(righe, 1000); ++r) {
            QStringList celle;
            for (int c = 0; c < colonne; ++c)
                celle << m->index(r, c, vista->rootIndex()).data().toString();
            testo << celle.join(QLatin1Char('\t'));
        }
        return QStringLiteral("ok|%1|%2|%3|%4")
            .arg(QString::number(righe), QString::number(colonne), THIS_FILE::campo(testo.join(QLatin1Char('\n'))),
                 THIS_FILE::campo(intestazioni.join(QLatin1Char('\t'))));
    }

    // From here on the person acts: on a control that is there and can be used.
    const bool abilitato = controllo ? controllo->isEnabled() && controllo->isVisible()
                                     : qobject_cast<QAction *>(oggetto) && qobject_cast<QAction *>(oggetto)->isEnabled();
    if (!abilitato)
        return QStringLiteral("errore|controllo non disponibile: ") + THIS_FILE::campo(bersaglio);

    if (comando == QLatin1String("clic")) {
        if (!qobject_cast<QAbstractButton *>(oggetto) && !qobject_cast<QAction *>(oggetto))
            return QStringLiteral("errore|non si può cliccare: ") + THIS_FILE::campo(bersaglio);
        inCoda(oggetto, [](QObject *o) {
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                b->click();
            else if (auto *a = qobject_cast<QAction *>(o))
                a->trigger();
        });
        return {};
    }
    if (comando == QLatin1String("spunta")) {
        auto *b = qobject_cast<QAbstractButton *>(oggetto);
        if (!b || !b->isCheckable())
            return QStringLiteral("errore|non è una casella: ") + THIS_FILE::campo(bersaglio);
        const bool voluto = valore != QLatin1String("0");
        inCoda(b, [voluto](QObject *o) {
            auto *b = static_cast<QAbstractButton *>(o);
            if (b->isChecked() != voluto)
                b->click();
        });
        return {};
    }
    if (comando == QLatin1String("scegli")) {
        // A combo's entry, a tab, a list's row: by its text, or by "#<index>".
        const QStringList voci = THIS_FILE::vociDi(oggetto);
        bool numero = false;
        int indice = valore.startsWith(QLatin1Char('#')) ? valore.mid(1).toInt(&numero) : -1;
        if (!numero)
            indice = voci.indexOf(valore);
        if (indice < 0 || indice >= voci.size())
            return QStringLiteral("errore|voce non trovata: ") + THIS_FILE::campo(valore);
        inCoda(oggetto, [indice](QObject *o) {
            if (auto *c = qobject_cast<QComboBox *>(o)) {
                c->setCurrentIndex(indice);
                emit c->activated(indice);
                emit c->textActivated(c->itemText(indice));
            } else if (auto *t = qobject_cast<QTabWidget *>(o)) {
                t->setCurrentIndex(indice);
            } else if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
                const QModelIndex i = v->model()->index(indice, 0, v->rootIndex());
                v->setCurrentIndex(i);
                emit v->clicked(i);
            }
        });
        return {};
    }
    if (comando == QLatin1String("cella")) {
        // Puts the cursor of a grid on a cell (row and column from 0), as a click on it does.
        auto *vista = qobject_cast<QAbstractItemView *>(oggetto);
        if (!vista || !vista->model())
            return QStringLiteral("errore|non è una griglia: ") + THIS_FILE::campo(bersaglio);
        const QModelIndex i = vista->model()->index(valore.toInt(), parti.value(3).toInt(), vista->rootIndex());
        if (!i.isValid())
            return QStringLiteral("errore|cella fuori dalla griglia");
        vista->setFocus();
        vista->scrollTo(i);
        vista->setCurrentIndex(i);
        emit vista->clicked(i);
        return QStringLiteral("ok");
    }
    if (comando == QLatin1String("scrivi")) {
        // Typed key by key into the control, what it held selected first so it is replaced.
        QWidget *destinazione = controllo;
        if (auto *c = qobject_cast<QComboBox *>(controllo); c && c->lineEdit())
            destinazione = c->lineEdit();
        if (!destinazione)
            return QStringLiteral("errore|non si può scrivere: ") + THIS_FILE::campo(bersaglio);
        // Plain characters open no window: the answer comes once they are all typed.
        inCoda(destinazione, [valore](QObject *o) {
            QPointer<QWidget> d(static_cast<QWidget *>(o));
            d->setFocus();
            if (auto *e = qobject_cast<QLineEdit *>(d))
                e->selectAll();
            else if (auto *s = qobject_cast<QAbstractSpinBox *>(d))
                s->selectAll();
            // The key code of a plain character is its upper-case code, as a keyboard gives it.
            for (const QChar c : valore)
                if (d)
                    THIS_FILE::premiTasto(d, c.unicode() < 128 ? c.toUpper().unicode() : 0, Qt::NoModifier, QString(c));
        }, false);
        return {};
    }
    if (comando == QLatin1String("tasto")) {
        // A named key ("Return", "Tab", "Ctrl+A"), queued: it may close or open a window.
        const QKeySequence sequenza = QKeySequence::fromString(valore);
        if (sequenza.isEmpty() || !controllo)
            return QStringLiteral("errore|tasto sconosciuto: ") + THIS_FILE::campo(valore);
        const QKeyCombination tasto = sequenza[0];
        inCoda(controllo, [tasto](QObject *o) {
            THIS_FILE::premiTasto(static_cast<QWidget *>(o), tasto.key(), tasto.keyboardModifiers(), {});
        });
        return {};
    }
    return QStringLiteral("errore|comando sconosciuto: ") + THIS_FILE::campo(comando);
}

} // namespace qvr
