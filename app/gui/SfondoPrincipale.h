#pragma once
// The main window's background behind the view windows: nothing, a plain colour, a
// gradient, one picture, or pictures drawn at random from a folder, as the options say.
//
// A picture is read from disk only when none is loaded (at start, after AggiornaSfondo, or
// after a failed load); paints and resizes reuse it. In the folder mode every picture is
// shown once before any is shown again. Failures are silent: a step that fails is skipped.
#include "common/gui/cLogo.h"

#include <QImage>
#include <QList>
#include <QMdiArea>
#include <QStringList>

#include <functional>

class QPainter;

namespace qvr {

struct Opzioni;

class SfondoPrincipale
{
public:
    explicit SfondoPrincipale(const Opzioni &opzioni);

    // Modes 1, 3 and 4 over the whole area, loading the picture first when none is
    // loaded; any other mode paints nothing.
    void DisegnaSfondo(QPainter &p, const QSize &area);
    // The area in the desktop's workspace colour.
    static void CancellaSfondo(QPainter &p, const QSize &area);
    // The next paint loads the picture anew (mode 4: the next one of the bag).
    void AggiornaSfondo() { m_caricato = false; }
    // Rebuilds the list of the folder's pictures (mode 4) and starts a new pass.
    void CaricaImmaginiSfondo();

    // The list of the folder's pictures, from 1; element 0 stays empty.
    const QStringList &elencoImmagini() const { return m_elenco; }
    // The file of the picture loaded last (empty when none).
    const QString &fileCaricato() const { return m_fileCaricato; }
    // The random draw in [0, 1); tests give their own.
    std::function<double()> casuale;

private:
    void carica();
    void caricaFile(const QString &file);

    const Opzioni &m_opzioni;
    QImage m_immagine;
    bool m_metafile = false;
    bool m_caricato = false;
    QString m_fileCaricato;
    QStringList m_elenco{QString()};
    QList<int> m_sacco;
    bool m_saccoPieno = false;
};

// The MDI client area that paints the background: the gradient through the window's
// gradient painter, the other modes through SfondoPrincipale. A double click in the folder
// mode shows the next picture.
class AreaSfondo : public QMdiArea
{
    Q_OBJECT
public:
    AreaSfondo(const Opzioni &opzioni, QWidget *parent = nullptr);

    SfondoPrincipale &sfondo() { return m_sfondo; }
    // Binds the gradient painter anew to the current gradient options.
    void InizializzaSfumatura();
    // AggiornaSfondo and a repaint.
    void aggiorna();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const Opzioni &m_opzioni;
    SfondoPrincipale m_sfondo;
    cLogo m_sfumatura;
};

} // namespace qvr
