/*
 * Keeps a list of the site's files, grouped in sections by folder with a size and digest per file,
 * and works out from it what an upload has to send or delete. ScansioneCRC builds a list from the
 * disk, carica and salva read and write its file, and ConfrontaSitoCRC sets the saved list against
 * the folder. RigheUpload turns the differences into ordered text lines, which LeggiRigaUpload
 * takes apart again. After an upload, RicalcolaDopoUpload saves a new list in which undone work
 * still shows as a difference. Sections are named like ".\img\sq", with "." for the root.
 */
#include "output/site/ListaCRC.h"

#include "output/site/PercorsiUpload.h"
#include "platform/codec/Cp1252.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

const QString kSep = QStringLiteral("\\");
// A list written by this program starts with the UTF-8 mark; one without it is an older
// list, in Windows-1252.
const QByteArray kMarcaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

// In a list of ours, the characters of a name that the line layout would take for its own
// ("=" between key and value, ";" of a comment, the brackets of a section, blanks trimmed
// away, line breaks) and "%" itself are written as "%" and two hexadecimal digits.
bool DaCodificare(const QString &nome, qsizetype i)
{
    const QChar c = nome[i];
    // carica trims lines and keys, so a blank needs encoding only at either end: " a b" becomes
    // "%20a b".
    if (c == u' ')
        return i == 0 || i == nome.size() - 1;
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"%=;[]").contains(c);
}

QString CodificaNome(const QString &nome)
{
    QString out;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        // arg replaces "%1" and leaves the first "%" in place, so "=" gives "%3D". Two digits are
        // enough, as the characters encoded are all below 0x80.
        if (DaCodificare(nome, i))
            out += QStringLiteral("%%1").arg(int(nome[i].unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += nome[i];
    }
    return out;
}

// Letters outside ASCII were not encoded by CodificaNome; they pass through as UTF-8 bytes and
// come back whole.
QString DecodificaNome(const QString &nome)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(nome.toUtf8()));
}

QString CodificaSezione(const QString &sezione)
{
    QStringList parti = sezione.split(kSep);
    for (QString &p : parti)
        p = CodificaNome(p);
    return parti.join(kSep);
}

QString DecodificaSezione(const QString &sezione)
{
    QStringList parti = sezione.split(kSep);
    for (QString &p : parti)
        p = DecodificaNome(p);
    return parti.join(kSep);
}

// A passing name is a single path component: ".." and "a/b" are refused, "a..b" passes. Names read
// from a list are later joined to the site folder, and a refused one could lead outside it.
bool NomeSicuro(const QString &nome)
{
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..")
           && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\'));
}

// "." or ".\a\b" with every part a plain name.
bool SezioneSicura(const QString &sezione)
{
    const QStringList parti = sezione.split(kSep);
    if (parti.first() != QLatin1String("."))
        return false;
    for (qsizetype i = 1; i < parti.size(); ++i) {
        if (!NomeSicuro(parti[i]))
            return false;
    }
    return true;
}

// The folder a section stands for.
QString CartellaSezione(const QString &radice, const QString &sezione)
{
    // Drops the ".", so ".\img\sq" becomes "/img/sq". radice already ends in a slash, and the file
    // system reads the double one as one.
    QString rel = sezione.mid(1);
    rel.replace(kSep, QStringLiteral("/"));
    return radice + rel;
}

// The folder's entries as the list records them: no hidden ones, files and folders together,
// and none the upload could never carry (it would stay pending for ever).
QFileInfoList Elenca(const QString &cartella)
{
    QFileInfoList voci = QDir(cartella).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    voci.removeIf([](const QFileInfo &voce) { return !NomeCaricabile(voce.fileName()); });
    return voci;
}

QString ConSlash(QString radice)
{
    radice = ConvertiInSlash(radice);
    if (!radice.endsWith(QLatin1Char('/')))
        radice += QLatin1Char('/');
    return radice;
}

void ScriviCartellaCRC(ListaCRC &lista, const QString &radice, const QString &sezione)
{
    // Subfolders wait here until the folder's own entries are recorded, so its section comes
    // before theirs.
    QStringList sottocartelle;
    for (const QFileInfo &voce : Elenca(CartellaSezione(radice, sezione))) {
        if (voce.isDir()) {
            sottocartelle << voce.fileName();
            lista.scrivi(sezione, voce.fileName(), kValoreCartella);
        } else {
            lista.scrivi(sezione, voce.fileName(), ValoreFile(voce.size(), DigestFile(voce.filePath())));
        }
    }
    for (const QString &nome : sottocartelle)
        ScriviCartellaCRC(lista, radice, sezione + kSep + nome);
}

void ConfrontaCartellaCRC(const ListaCRC &lista, const QString &radice, const QString &sezione, ConfrontoSito &esito)
{
    QStringList sottocartelle;
    for (const QFileInfo &voce : Elenca(CartellaSezione(radice, sezione))) {
        const QString nome = voce.fileName();
        // The list file is no part of the comparison: its content changes when the list is
        // rewritten.
        if (nome == kFileCRC)
            continue;
        const QString registrato = lista.valore(sezione, nome);
        if (voce.isDir()) {
            // Known folders are walked too, since their contents may differ; the folder itself is
            // reported only when new.
            sottocartelle << nome;
            if (registrato.isEmpty())
                esito.voci.append({sezione, nome, VoceDifferenza::Nuovo, true});
            continue;
        }
        const qint64 byte = voce.size();
        esito.DimSito += byte;
        bool cambiato = registrato.isEmpty();
        const VoceDifferenza::Tipo tipo = cambiato ? VoceDifferenza::Nuovo : VoceDifferenza::Modificato;
        if (!cambiato) {
            QString resto = registrato;
            const QString dimensione = EstraiToken(resto, QStringLiteral(";"));
            const QString digest = EstraiToken(resto, QStringLiteral(";"));
            bool ok = false;
            // A size that is no number reads as 0 and would match an empty file, hence the test of
            // ok, which || evaluates after the conversion.
            cambiato = dimensione.toLongLong(&ok) != byte || !ok;
            // The digest reads the whole file: only a file of the recorded size needs it.
            if (!cambiato) {
                const QString attuale = DigestFile(voce.filePath());
                cambiato = attuale.isEmpty() || attuale != digest;
            }
        }
        if (cambiato) {
            esito.voci.append({sezione, nome, qint16(tipo), false});
            esito.DimUpload += byte;
        }
    }
    for (const QString &nome : sottocartelle)
        ConfrontaCartellaCRC(lista, radice, sezione + kSep + nome, esito);
}

// Section and key of a list line's path ("img/sq/a.gif" -> ".\img\sq", "a.gif").
QPair<QString, QString> SezioneEChiave(const QString &percorso)
{
    // The trailing slash of a folder goes first: "img/sq/" gives ".\img" and "sq", while
    // "index.htm" gives "." and "index.htm".
    QString p = percorso;
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype ultimo = p.lastIndexOf(QLatin1Char('/'));
    const QString chiave = p.mid(ultimo + 1);
    const QString cartella = ultimo < 0 ? QString() : p.left(ultimo);
    return {cartella.isEmpty() ? QStringLiteral(".") : QStringLiteral(".\\") + ConvertiInBackslash(cartella), chiave};
}

} // namespace THIS_FILE
} // namespace

ListaCRC ListaCRC::carica(const QString &percorso)
{
    ListaCRC lista;
    QFile file(percorso);
    // A list that cannot be opened counts as empty, so ConfrontaSitoCRC reports everything it
    // finds as new.
    if (!file.open(QIODevice::ReadOnly))
        return lista;
    // Points into m_sezioni, where an append may move the items. It is taken again after the
    // append below, and the later scrivi finds this section already there and adds none.
    Sezione *corrente = nullptr;
    bool sezioneValida = false;
    QByteArray testo = file.readAll();
    const bool nostra = testo.startsWith(THIS_FILE::kMarcaUtf8);
    if (nostra)
        testo.remove(0, THIS_FILE::kMarcaUtf8.size());
    for (const QByteArray &rigaByte : testo.split('\n')) {
        const QString riga = nostra ? QString::fromUtf8(rigaByte).trimmed() : codec::fromCp1252(rigaByte).trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char(';')))
            continue;
        if (riga.startsWith(QLatin1Char('[')) && riga.endsWith(QLatin1Char(']'))) {
            QString nome = riga.mid(1, riga.size() - 2).trimmed();
            if (nostra)
                nome = THIS_FILE::DecodificaSezione(nome);
            // Checked after decoding, so an encoded separator or ".." is judged in its real form.
            // The keys under a refused section are skipped until the next valid one.
            sezioneValida = THIS_FILE::SezioneSicura(nome);
            corrente = nullptr;
            if (sezioneValida) {
                corrente = lista.trova(nome);
                if (!corrente) {
                    lista.m_sezioni.append({nome, {}});
                    corrente = &lista.m_sezioni.last();
                }
            }
            continue;
        }
        // The first "=" is the separator, as one inside a name is stored as "%3D" in our lists.
        const qsizetype uguale = riga.indexOf(QLatin1Char('='));
        if (!corrente || !sezioneValida || uguale <= 0)
            continue;
        // Trimmed before decoding: encoded blanks at the ends belong to the name.
        QString chiave = riga.left(uguale).trimmed();
        if (nostra)
            chiave = THIS_FILE::DecodificaNome(chiave);
        if (THIS_FILE::NomeSicuro(chiave))
            lista.scrivi(corrente->nome, chiave, riga.mid(uguale + 1).trimmed());
    }
    return lista;
}

bool ListaCRC::salva(const QString &percorso) const
{
    QString testo;
    for (const Sezione &s : m_sezioni) {
        testo += QLatin1Char('[') + THIS_FILE::CodificaSezione(s.nome) + QStringLiteral("]\r\n");
        for (const auto &[chiave, valore] : s.chiavi)
            testo += THIS_FILE::CodificaNome(chiave) + QLatin1Char('=') + valore + QStringLiteral("\r\n");
    }
    // QSaveFile writes to a temporary file, so the old list stays as it is until the commit.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Every name survives, whatever its letters: a shirt named after a Greek team included.
    file.write(THIS_FILE::kMarcaUtf8 + testo.toUtf8());
    return fs::commitSaved(file);
}

// Matches without regard to case. The returned pointer holds until another section is added.
ListaCRC::Sezione *ListaCRC::trova(const QString &sezione)
{
    for (Sezione &s : m_sezioni) {
        if (s.nome.compare(sezione, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const ListaCRC::Sezione *ListaCRC::trova(const QString &sezione) const
{
    return const_cast<ListaCRC *>(this)->trova(sezione);
}

// Returns an empty text for a missing section as for a missing key; callers take it as "not
// recorded".
QString ListaCRC::valore(const QString &sezione, const QString &chiave) const
{
    if (const Sezione *s = trova(sezione)) {
        for (const auto &[k, v] : s->chiavi) {
            if (k.compare(chiave, Qt::CaseInsensitive) == 0)
                return v;
        }
    }
    return {};
}

void ListaCRC::scrivi(const QString &sezione, const QString &chiave, const QString &valore)
{
    Sezione *s = trova(sezione);
    if (!s) {
        m_sezioni.append({sezione, {}});
        s = &m_sezioni.last();
    }
    for (auto &[k, v] : s->chiavi) {
        // A key that differs only in case is the same entry: after "Logo.gif", writing "logo.gif"
        // changes the value and keeps the first spelling.
        if (k.compare(chiave, Qt::CaseInsensitive) == 0) {
            v = valore;
            return;
        }
    }
    s->chiavi.append({chiave, valore});
}

void ListaCRC::rimuovi(const QString &sezione, const QString &chiave)
{
    if (Sezione *s = trova(sezione)) {
        s->chiavi.removeIf([&chiave](const QPair<QString, QString> &kv) {
            return kv.first.compare(chiave, Qt::CaseInsensitive) == 0;
        });
    }
}

QString ValoreFile(qint64 byte, const QString &digest)
{
    return QString::number(byte) + QLatin1Char(';') + digest;
}

ListaCRC ScansioneCRC(const QString &radice)
{
    ListaCRC lista;
    THIS_FILE::ScriviCartellaCRC(lista, THIS_FILE::ConSlash(radice), QStringLiteral("."));
    return lista;
}

bool RicalcolaListaCRC(const QString &radice)
{
    return ScansioneCRC(radice).salva(THIS_FILE::ConSlash(radice) + kFileCRC);
}

ConfrontoSito ConfrontaSitoCRC(const QString &radiceData)
{
    const QString radice = THIS_FILE::ConSlash(radiceData);
    const ListaCRC lista = ListaCRC::carica(radice + kFileCRC);
    ConfrontoSito esito;
    // First the disk against the list, for new and changed entries; the loop below then takes the
    // list against the disk, for deleted ones.
    THIS_FILE::ConfrontaCartellaCRC(lista, radice, QStringLiteral("."), esito);
    for (const ListaCRC::Sezione &s : lista.sezioni()) {
        const QString cartella = THIS_FILE::CartellaSezione(radice, s.nome);
        for (const auto &[chiave, valore] : s.chiavi) {
            const QFileInfo voce(cartella + QLatin1Char('/') + chiave);
            // The scan leaves hidden entries out, so one hidden since the list was saved counts as
            // deleted.
            if (!voce.exists() || voce.isHidden())
                esito.voci.append({s.nome, chiave, VoceDifferenza::Eliminato, valore.startsWith(kValoreCartella)});
        }
    }
    return esito;
}

QStringList RigheUpload(const ConfrontoSito &confronto)
{
    QStringList righe;
    for (const VoceDifferenza &v : confronto.voci) {
        if (v.NomeVoce.trimmed().toUpper() == QLatin1String("CRCFILES.DAT"))
            continue;
        // mid(2) drops the leading ".\": section ".\img" with "a.gif" gives "img\a.gif", which
        // ends up as "  Nuovo  :img/a.gif".
        QString percorso = v.SezioneVoce == QLatin1String(".") ? v.NomeVoce
                                                              : v.SezioneVoce.mid(2) + THIS_FILE::kSep + v.NomeVoce;
        if (v.IsCartella)
            percorso += THIS_FILE::kSep;
        // Each type is padded to seven characters. RiordinaLista compares them with the padding,
        // so the texts must stay the same in both places.
        const QString tipo = v.TipoVoce == VoceDifferenza::Nuovo        ? QStringLiteral("Nuovo  ")
                             : v.TipoVoce == VoceDifferenza::Modificato ? QStringLiteral("Modif. ")
                                                                        : QStringLiteral("Elimin.");
        righe << QStringLiteral("  ") + tipo + QLatin1Char(':') + ConvertiInSlash(percorso);
    }
    return RiordinaLista(righe);
}

RigaUpload LeggiRigaUpload(const QString &riga)
{
    QString resto = riga;
    const QString prima = EstraiToken(resto, QStringLiteral(":"));
    return {prima.mid(2), resto.trimmed()};
}

QStringList RiordinaLista(const QStringList &righe)
{
    QStringList pulite;
    for (QString r : righe) {
        if (r.startsWith(QLatin1Char('>')) || r.startsWith(QLatin1Char('*')))
            r[0] = QLatin1Char(' ');
        pulite << r;
    }
    QList<bool> presa(pulite.size(), false);
    QStringList ordinate;
    const auto passo = [&](auto scegli) {
        // Each pass takes the matching lines not yet taken, in their present order, so no line is
        // repeated.
        for (qsizetype i = 0; i < pulite.size(); ++i) {
            if (presa[i] || !scegli(LeggiRigaUpload(pulite[i])))
                continue;
            presa[i] = true;
            ordinate << pulite[i];
        }
    };
    const QString eliminato = QStringLiteral("Elimin.");
    // Deleted files go before deleted folders, since a folder normally has to be empty to be
    // removed.
    passo([&](const RigaUpload &r) { return r.tipo == eliminato && !r.cartella(); });
    passo([&](const RigaUpload &r) { return r.tipo == eliminato && r.cartella(); });
    // New folders come before the files to be put in them.
    passo([](const RigaUpload &r) { return r.tipo == QLatin1String("Nuovo  ") && r.cartella(); });
    // Takes what is left, the new and modified files among them, so no line is lost.
    passo([](const RigaUpload &) { return true; });
    return ordinate;
}

QString TestoKb(const QString &etichetta, qint64 byte)
{
    // Whole kilobytes, rounded down: 2047 bytes give 1, 1023 give 0.
    return etichetta + QString::number(byte / 1024);
}

bool RicalcolaDopoUpload(const QString &radiceData, const QList<RigaUpload> &nonFatte,
                         const QHash<QString, QString> &inviati)
{
    const QString radice = THIS_FILE::ConSlash(radiceData);
    const ListaCRC vecchia = ListaCRC::carica(radice + kFileCRC);
    ListaCRC nuova = ScansioneCRC(radice);
    for (auto it = inviati.cbegin(); it != inviati.cend(); ++it) {
        const auto [sezione, chiave] = THIS_FILE::SezioneEChiave(it.key());
        // The entry in inviati replaces the scanned one, so a file whose content no longer matches
        // it shows up as modified at the next comparison.
        nuova.scrivi(sezione, chiave, it.value());
    }
    for (const RigaUpload &r : nonFatte) {
        const auto [sezione, chiave] = THIS_FILE::SezioneEChiave(r.percorso);
        const QString prima = vecchia.valore(sezione, chiave);
        // Work not done must come up again: without an old entry the file counts as new next time,
        // with one it counts as modified or deleted. This loop runs last, so it also overrides
        // inviati.
        if (prima.isEmpty())
            nuova.rimuovi(sezione, chiave);
        else
            nuova.scrivi(sezione, chiave, prima);
    }
    return nuova.salva(radice + kFileCRC);
}

} // namespace qvr::sito
