// The five pages of the archive editor, as they are laid out.
#include "db/core/LeagueDb.h"
#include "common/KeyFilters.h"
#include "matchday/gui/frmEdSqA.h"
#include "platform/grid/gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *spiegazione(QWidget *padre, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setWordWrap(true);
    return l;
}

QPushButton *pulsantePagina(QWidget *padre, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *b = named(new QPushButton(testo, padre), nome);
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

} // namespace THIS_FILE
} // namespace

QWidget *frmEdSqA::paginaModifica()
{
    auto *pagina = new QWidget;
    auto *dati = named(new QGroupBox(QStringLiteral("Dati giocator&e"), pagina), "fraDati");
    txtNome = named(new QLineEdit(dati), "txtNome");
    txtNome->setMaxLength(60);
    FiltraTasti(txtNome, FiltraTastoTesto);
    cmbRuolo = named(new QComboBox(dati), "cmbRuolo");
    txtCodice = named(new QLineEdit(dati), "txtCodice");
    txtCodice->setMaxLength(9);
    FiltraTasti(txtCodice, FiltraTastoCifre);
    txtFMld = named(new QLineEdit(dati), "txtFMld");
    txtFMld->setInputMask(QStringLiteral("99"));
    txtFMld->setFixedWidth(40);
    chkExtra = named(new QCheckBox(QStringLiteral("Extracomunitario"), dati), "chkExtra");
    txtLuogo = named(new QLineEdit(dati), "txtLuogo");
    txtLuogo->setMaxLength(60);
    FiltraTasti(txtLuogo, FiltraTastoTesto);
    txtData = named(new QLineEdit(dati), "txtData");
    txtData->setInputMask(QStringLiteral("99/99/9999"));
    // The whole date in view (its frame and margins take about 12 pixels more): the column
    // shares its room with the birth place's.
    txtData->setMinimumWidth(txtData->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 14);
    txtAltezza = named(new QLineEdit(dati), "txtAltezza");
    txtAltezza->setMaxLength(4);
    FiltraTasti(txtAltezza, FiltraTastoCifre);
    txtPeso = named(new QLineEdit(dati), "txtPeso");
    txtPeso->setMaxLength(4);
    FiltraTasti(txtPeso, FiltraTastoCifre);

    picContainerFoto = named(new QLabel(dati), "picContainerFoto");
    picContainerFoto->setFrameShadow(QFrame::Sunken);
    picContainerFoto->setFrameShape(QFrame::StyledPanel);
    picContainerFoto->setFixedSize(128, 112);
    picFoto = named(new QLabel(picContainerFoto), "picFoto");
    picFoto->setAlignment(Qt::AlignCenter);
    btnFoto = THIS_FILE::pulsantePagina(dati, "btnFoto", QStringLiteral("Foto"),
                             QStringLiteral("Seleziona una foto per il giocatore"));

    auto *g = new QGridLayout(dati);
    g->addWidget(new QLabel(QStringLiteral("Nome:"), dati), 0, 0);
    g->addWidget(txtNome, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ruolo:"), dati), 1, 0);
    g->addWidget(cmbRuolo, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Codice:"), dati), 2, 0);
    g->addWidget(txtCodice, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Fantamiliardi:"), dati), 2, 2);
    g->addWidget(txtFMld, 2, 3);
    g->addWidget(chkExtra, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Luogo di nascita:"), dati), 4, 0);
    g->addWidget(txtLuogo, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Data:"), dati), 4, 2);
    g->addWidget(txtData, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Altezza:"), dati), 5, 0);
    g->addWidget(txtAltezza, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Peso:"), dati), 5, 2);
    g->addWidget(txtPeso, 5, 3);
    auto *foto = new QVBoxLayout;
    foto->addWidget(picContainerFoto);
    foto->addWidget(btnFoto);
    foto->addStretch();
    g->addLayout(foto, 0, 4, 6, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // The birth place's column as wide as the date's: the two share the row.
    g->setColumnMinimumWidth(1, txtData->minimumWidth());

    btnPrec = THIS_FILE::pulsantePagina(pagina, "btnPrec", QStringLiteral("&Precedente"),
                             QStringLiteral("Passa al giocatore precedente"));
    btnCerca = THIS_FILE::pulsantePagina(pagina, "btnCerca", QStringLiteral("&Cerca"), QStringLiteral("Cerca un giocatore"));
    btnSucc = THIS_FILE::pulsantePagina(pagina, "btnSucc", QStringLiteral("&Successivo"),
                             QStringLiteral("Passa al giocatore successivo"));
    btnAgg = THIS_FILE::pulsantePagina(pagina, "btnAgg", QStringLiteral("Agg&iungi"), QStringLiteral("Aggiunge un giocatore"));
    btnRim = THIS_FILE::pulsantePagina(pagina, "btnRim", QStringLiteral("Rimuo&vi"), QStringLiteral("Rimuove il giocatore"));
    btnTras = THIS_FILE::pulsantePagina(pagina, "btnTras", QStringLiteral("Tras&ferisci"),
                       QStringLiteral("Trasferisce il giocatore ad un'altra squadra"));
    auto *comandi = new QGridLayout;
    comandi->addWidget(btnPrec, 0, 0);
    comandi->addWidget(btnCerca, 0, 1);
    comandi->addWidget(btnSucc, 0, 2);
    comandi->addWidget(btnAgg, 1, 0);
    comandi->addWidget(btnRim, 1, 1);
    comandi->addWidget(btnTras, 1, 2);

    // The drop area of price lists, shown once the price import dialog is part of the program.
    lblDrop = named(new QLabel(QStringLiteral("DD:"), pagina), "lblDrop");
    grdDrop = named(new grid::GridView(pagina), "grdDrop");
    grdDrop->grid().setMaxCols(1);
    grdDrop->grid().setMaxRows(1);
    grdDrop->grid().setDisplayColHeaders(false);
    grdDrop->grid().setDisplayRowHeaders(false);
    grdDrop->setFixedSize(60, 24);
    grdDrop->setAcceptDrops(true);
    grdDrop->viewport()->setAcceptDrops(true);
    grdDrop->setContextMenuPolicy(Qt::CustomContextMenu);
    grdDrop->setToolTip(QStringLiteral("Trascina qui un elenco di prezzi, o fai clic con il tasto destro per "
                                       "incollarlo dagli appunti"));
    const bool prezzi = bool(m_servizi.importaCrediti);
    lblDrop->setVisible(prezzi);
    grdDrop->setVisible(prezzi);
    auto *drop = new QHBoxLayout;
    drop->addStretch();
    drop->addWidget(lblDrop);
    drop->addWidget(grdDrop);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(dati);
    layout->addLayout(drop);
    layout->addLayout(comandi);
    layout->addStretch();

    for (QLineEdit *campo : {txtNome, txtCodice, txtFMld, txtLuogo, txtData, txtAltezza, txtPeso})
        connect(campo, &QLineEdit::textChanged, this, [this] { campoModificato(); });
    connect(cmbRuolo, &QComboBox::currentIndexChanged, this, [this] { campoModificato(); });
    connect(chkExtra, &QCheckBox::clicked, this, [this] { campoModificato(); });
    connect(txtFoto, &QLineEdit::textChanged, this, [this] { mostraFoto(); });
    connect(btnFoto, &QPushButton::clicked, this, &frmEdSqA::scegliFoto);
    connect(btnPrec, &QPushButton::clicked, this, [this] {
        if (m_posizione >= 2) {
            SalvaDati();
            --m_posizione;
            MostraGiocatore();
        }
        abilitaSpostamenti();
    });
    connect(btnSucc, &QPushButton::clicked, this, [this] {
        if (m_posizione < numeroGiocatori()) {
            SalvaDati();
            ++m_posizione;
            MostraGiocatore();
        }
        abilitaSpostamenti();
    });
    connect(btnAgg, &QPushButton::clicked, this, &frmEdSqA::aggiungiGiocatore);
    connect(btnRim, &QPushButton::clicked, this, &frmEdSqA::rimuoviGiocatore);
    connect(btnCerca, &QPushButton::clicked, this, &frmEdSqA::cercaGiocatore);
    connect(btnTras, &QPushButton::clicked, this, &frmEdSqA::trasferisci);
    connect(grdDrop, &QWidget::customContextMenuRequested, this, [this] { incollaAppunti(); });
    return pagina;
}

QWidget *frmEdSqA::paginaLista()
{
    auto *pagina = new QWidget;
    grdSq = named(new grid::GridView(pagina), "grdSq");
    grid::Grid &g = grdSq->grid();
    g.setMaxCols(6);
    g.setMaxRows(0);
    const char *titoli[] = {"", "Cod", "FMld", "Extra", "Nome", "Ruolo"};
    const double larghezze[] = {0, 4.2, 4.0, 4.58, 16.37, 11.4};
    g.setColWidth(0, 3.1);
    for (int c = 1; c <= 6; ++c) {
        g.SetText(c, 0, QString::fromLatin1(titoli[c - 1]));
        g.setColWidth(c, larghezze[c - 1]);
        grdSq->widenColumnToFit(c, 0, 0);
    }
    g.setCol(1);
    g.setColHidden(true);
    g.setCol(-1);
    g.setRow(-1);
    g.setCellType(grid::CellType::StaticText);
    grdSq->setOperationMode(grid::GridView::RowMode);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(grdSq, 1);
    layout->addWidget(named(new QLabel(QStringLiteral("Doppio click su di una riga per modificare."), pagina), "lblHint"));
    connect(grdSq, &grid::GridView::DblClick, this, [this](int c, int r) {
        if (c > 0 && r > 0)
            MoveToIndex(r);
    });
    return pagina;
}

QWidget *frmEdSqA::paginaDivisa()
{
    auto *pagina = new QWidget;
    lstM = named(new QListWidget(pagina), "lstM");
    lstP = named(new QListWidget(pagina), "lstP");
    lstC = named(new QListWidget(pagina), "lstC");
    for (QListWidget *l : {lstM, lstP, lstC})
        l->hide();
    const auto riga = [&](const char *nome, QLabel *&anteprima, QPushButton *&prec, QPushButton *&succ,
                          const QString &titolo, std::initializer_list<int> colori) {
        auto *gruppo = new QGroupBox(titolo, pagina);
        auto *contenitore = new QLabel(gruppo);
        contenitore->setObjectName(QStringLiteral("picContainer") + QString::fromLatin1(nome));
        contenitore->setFixedSize(56, 56);
        contenitore->setFrameShape(QFrame::StyledPanel);
        anteprima = new QLabel(contenitore);
        anteprima->setObjectName(QStringLiteral("pic") + QString::fromLatin1(nome));
        anteprima->setAlignment(Qt::AlignCenter);
        anteprima->setGeometry(0, 0, 56, 56);
        prec = new QPushButton(QStringLiteral("<"), gruppo);
        prec->setObjectName(QStringLiteral("btnPrev") + QString::fromLatin1(nome));
        succ = new QPushButton(QStringLiteral(">"), gruppo);
        succ->setObjectName(QStringLiteral("btnSucc") + QString::fromLatin1(nome));
        for (QPushButton *b : {prec, succ})
            b->setFixedWidth(28);
        auto *l = new QHBoxLayout(gruppo);
        l->addWidget(prec);
        l->addWidget(contenitore);
        l->addWidget(succ);
        l->addSpacing(12);
        for (int i : colori) {
            auto *picker = new QPushButton(gruppo);
            picker->setObjectName(QStringLiteral("EclipseColor%1").arg(i));
            picker->setFixedSize(36, 24);
            picker->setToolTip(QStringLiteral("Scegli il colore"));
            EclipseColor[size_t(i - 1)] = picker;
            l->addWidget(picker);
        }
        l->addStretch();
        return gruppo;
    };
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(riga("Maglietta", picMaglietta, btnPrevMaglietta, btnSuccMaglietta, QStringLiteral("Maglia"), {1, 2, 3}));
    layout->addWidget(riga("Pantaloncini", picPantaloncini, btnPrevPantaloncini, btnSuccPantaloncini,
                           QStringLiteral("Pantaloncini"), {4, 5}));
    layout->addWidget(riga("Calzettoni", picCalzettoni, btnPrevCalzettoni, btnSuccCalzettoni,
                           QStringLiteral("Calzettoni"), {6, 7}));
    layout->addStretch();
    connect(btnPrevMaglietta, &QPushButton::clicked, this, [this] { passo(lstM, -1); });
    connect(btnSuccMaglietta, &QPushButton::clicked, this, [this] { passo(lstM, 1); });
    connect(btnPrevPantaloncini, &QPushButton::clicked, this, [this] { passo(lstP, -1); });
    connect(btnSuccPantaloncini, &QPushButton::clicked, this, [this] { passo(lstP, 1); });
    connect(btnPrevCalzettoni, &QPushButton::clicked, this, [this] { passo(lstC, -1); });
    connect(btnSuccCalzettoni, &QPushButton::clicked, this, [this] { passo(lstC, 1); });
    for (int i = 1; i <= 7; ++i)
        connect(EclipseColor[size_t(i - 1)], &QPushButton::clicked, this, [this, i] { scegliColore(i, -1); });
    return pagina;
}

QWidget *frmEdSqA::paginaUtilita()
{
    auto *pagina = new QWidget;
    auto *manutenzione = named(new QGroupBox(QStringLiteral("Manutenzione"), pagina), "fraManutenzione");
    btnCompatta = THIS_FILE::pulsantePagina(manutenzione, "btnCompatta", QStringLiteral("Compatta D&B"));
    btnDuplicati = THIS_FILE::pulsantePagina(manutenzione, "btnDuplicati", QStringLiteral("Du&plicati"));
    lblDupe = named(new QLabel(QStringLiteral("Lista giocatori duplicati:"), manutenzione), "lblDupe");
    grdDupe = named(new grid::GridView(manutenzione), "grdDupe");
    grid::Grid &g = grdDupe->grid();
    g.setMaxCols(2);
    g.setMaxRows(0);
    g.SetText(1, 0, QStringLiteral("Cod"));
    g.SetText(2, 0, QStringLiteral("Nome"));
    g.setColWidth(2, 24);
    lblDupe->hide();
    grdDupe->hide();
    auto *m = new QGridLayout(manutenzione);
    m->addWidget(btnCompatta, 0, 0);
    m->addWidget(THIS_FILE::spiegazione(manutenzione, QStringLiteral("Analizza e riduce le dimensioni del database, "
                                                          "migliorandone le prestazioni.")),
                 0, 1);
    m->addWidget(btnDuplicati, 1, 0);
    m->addWidget(THIS_FILE::spiegazione(manutenzione, QStringLiteral("Permette di ricercare eventuali giocatori con Codice identico.")),
                 1, 1);
    m->addWidget(lblDupe, 2, 0, 1, 2);
    m->addWidget(grdDupe, 3, 0, 1, 2);
    m->setColumnStretch(1, 1);

    auto *squadre = named(new QGroupBox(QStringLiteral("Gestione squadre"), pagina), "fraSquadre");
    btnAddSquadra = THIS_FILE::pulsantePagina(squadre, "btnAddSquadra", QStringLiteral("Agg&iungi"));
    btnRimSq = THIS_FILE::pulsantePagina(squadre, "btnRimSq", QStringLiteral("Rimuo&vi"));
    btnNomeSq = THIS_FILE::pulsantePagina(squadre, "btnNomeSq", QStringLiteral("Nom&e"));
    auto *s = new QHBoxLayout(squadre);
    s->addWidget(btnAddSquadra);
    s->addWidget(btnRimSq);
    s->addWidget(btnNomeSq);
    s->addStretch();

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(manutenzione, 1);
    layout->addWidget(squadre);
    connect(btnDuplicati, &QPushButton::clicked, this, &frmEdSqA::duplicati);
    connect(btnAddSquadra, &QPushButton::clicked, this, &frmEdSqA::aggiungiSquadra);
    connect(btnNomeSq, &QPushButton::clicked, this, &frmEdSqA::rinominaSquadra);
    connect(btnRimSq, &QPushButton::clicked, this, &frmEdSqA::eliminaSquadra);
    return pagina;
}

QWidget *frmEdSqA::paginaImportazione()
{
    auto *pagina = new QWidget;
    btnImporta = THIS_FILE::pulsantePagina(pagina, "btnImporta", QStringLiteral("Im&porta Rose"));
    btnImportaArchivio = THIS_FILE::pulsantePagina(pagina, "btnImportaArchivio", QStringLiteral("Im&porta Archivio"));
    lblFase = named(new QLabel(QStringLiteral("Importazione..."), pagina), "lblFase");
    prcImport = named(new QProgressBar(pagina), "prcImport");
    prcImport->setTextVisible(false);
    prcImport->hide();
    EclipseBar2 = named(new QProgressBar(pagina), "EclipseBar2");
    EclipseBar2->setRange(0, 100);
    lblFase->hide();
    EclipseBar2->hide();
    auto *g = new QGridLayout(pagina);
    g->addWidget(btnImporta, 0, 0, Qt::AlignTop);
    g->addWidget(THIS_FILE::spiegazione(pagina, QStringLiteral("L'importazione delle rose legge il file ROSEnn.KRV nella "
                                                    "sottocartella ROSE e aggiorna tutte le rose delle squadre, "
                                                    "compresi i trasferimenti e i valori (dove \"nn\" è il numero "
                                                    "della giornata).")),
                 0, 1);
    g->addWidget(btnImportaArchivio, 1, 0, Qt::AlignTop);
    auto *testi = new QVBoxLayout;
    testi->addWidget(THIS_FILE::spiegazione(pagina, QStringLiteral("Questa funzione avanzata permette di importare i dati di un "
                                                        "altro Archivio Giocatori nel presente, unendo in questo modo i "
                                                        "due (ad esempio per importare i dati dell'Archivio di Serie B in "
                                                        "questo). N.B.: l'Archivio importato non viene modificato.")));
    testi->addWidget(THIS_FILE::spiegazione(pagina, QStringLiteral("Utilizzare questa funzione solamente nel caso in cui le "
                                                        "fantasquadre posseggano giocatori di diverse serie "
                                                        "contemporaneamente. Se si hanno diverse divisioni ma non vi sono "
                                                        "tesseramente misti utilizzare due Leghe diverse, dato che unire "
                                                        "gli archivi con questa funzione porta ad una riduzione dei dati "
                                                        "statistici trattati dal programma e la perdita delle "
                                                        "informazioni di Calendario e Classifica di A.")));
    g->addLayout(testi, 1, 1);
    g->addWidget(lblFase, 2, 0, 1, 2);
    g->addWidget(prcImport, 3, 0, 1, 2);
    g->addWidget(EclipseBar2, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    connect(btnImporta, &QPushButton::clicked, this, &frmEdSqA::importaRose);
    connect(btnImportaArchivio, &QPushButton::clicked, this, &frmEdSqA::importaArchivio);
    return pagina;
}

} // namespace qvr
