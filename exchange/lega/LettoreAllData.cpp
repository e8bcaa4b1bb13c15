#include "exchange/lega/LettoreAllData.h"

#include "platform/codec/Cp1252.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

// Bounds of what one piece of a sound file can hold. A row is a few hundred bytes, the
// schema a few tens of kilobytes; a marker line names one table.
constexpr qsizetype kMassimoRiga = 16 * 1024 * 1024;
constexpr qsizetype kMassimoSchema = 16 * 1024 * 1024;
constexpr qsizetype kMassimoMarca = 1024;

// The device read in large pieces, a byte or a run of bytes at a time, with the position of
// the next byte and, in the first pass, the number of characters read so far (a UTF-8
// character is one lead byte; one outside the 16-bit range counts two, as the writer's text
// counts it).
class Flusso
{
public:
    Flusso(QIODevice &file, bool utf8) : m_file(file), m_utf8(utf8) {}

    bool utf8() const { return m_utf8; }
    bool posiziona(qint64 posizione)
    {
        m_pezzo.clear();
        m_i = 0;
        m_base = posizione;
        return m_file.seek(posizione);
    }
    qint64 posizione() const { return m_base + m_i; }
    qint64 caratteri() const { return m_caratteri; }

    // The next byte, or -1 at the end.
    int prossimo()
    {
        if (m_i == m_pezzo.size() && !riempi(1))
            return -1;
        const char b = m_pezzo[m_i++];
        conta(QByteArrayView(&b, 1));
        return uchar(b);
    }
    int guarda()
    {
        if (m_i == m_pezzo.size() && !riempi(1))
            return -1;
        return uchar(m_pezzo[m_i]);
    }
    // Up to `n` bytes from the next one on, without moving.
    QByteArrayView anteprima(qsizetype n)
    {
        if (m_pezzo.size() - m_i < n)
            riempi(n);
        return QByteArrayView(m_pezzo).sliced(m_i, std::min(n, m_pezzo.size() - m_i));
    }
    // The bytes from the next one up to the first that `ferma` accepts (left unread) or the
    // end of the piece held, read at once: a field is a run of plain bytes, and reading them
    // one by one cost the import more than all its conversions. Empty at the end of the
    // file or before such a byte; the view lasts until the next read.
    template <typename Ferma>
    QByteArrayView corsa(Ferma ferma)
    {
        if (m_i == m_pezzo.size() && !riempi(1))
            return {};
        const char *inizio = m_pezzo.constData() + m_i;
        const char *fine = m_pezzo.constData() + m_pezzo.size();
        const char *p = inizio;
        while (p != fine && !ferma(uchar(*p)))
            ++p;
        const QByteArrayView letti(inizio, p - inizio);
        conta(letti);
        m_i += letti.size();
        return letti;
    }

private:
    void conta(QByteArrayView letti)
    {
        if (!m_utf8) {
            m_caratteri += letti.size();
            return;
        }
        for (const char c : letti) {
            const uchar b = uchar(c);
            if ((b & 0xC0) != 0x80)
                m_caratteri += b >= 0xF0 ? 2 : 1;
        }
    }

    // Keeps the bytes not read yet and appends the next piece; false when none is left.
    bool riempi(qsizetype almeno)
    {
        m_base += m_i;
        m_pezzo.remove(0, m_i);
        m_i = 0;
        while (m_pezzo.size() < almeno) {
            const QByteArray altro = m_file.read(std::max<qint64>(kPezzo, almeno - m_pezzo.size()));
            if (altro.isEmpty())
                break;
            m_pezzo += altro;
        }
        return m_pezzo.size() > 0;
    }

    static constexpr qint64 kPezzo = 1 << 20;
    QIODevice &m_file;
    bool m_utf8;
    QByteArray m_pezzo;
    qsizetype m_i = 0;
    qint64 m_base = 0;
    qint64 m_caratteri = 0;
};

QString testo(const QByteArray &byte, bool utf8)
{
    return utf8 ? QString::fromUtf8(byte) : codec::fromCp1252(byte);
}

bool spazio(int b)
{
    return b == ' ' || b == '\t' || b == '\v' || b == '\f';
}

// A line whose text, blanks aside, begins with a marker: which one, or nullptr.
const char *marcaInizio(Flusso &f)
{
    const QByteArrayView inizio = f.anteprima(kMassimoMarca);
    qsizetype i = 0;
    while (i < inizio.size() && spazio(inizio[i]))
        ++i;
    for (const char *marca : {"***TAB***", "**SCHEM**"})
        if (inizio.sliced(i).startsWith(marca))
            return marca;
    return nullptr;
}

// A whole line up to its CR LF, which is read and left out; false when the file ends first
// or the line passes `massimo` bytes.
bool leggiLinea(Flusso &f, QByteArray &linea, qsizetype massimo)
{
    linea.clear();
    for (int b = f.prossimo(); b >= 0; b = f.prossimo()) {
        if (b == '\r' && f.guarda() == '\n') {
            f.prossimo();
            return true;
        }
        if (linea.size() >= massimo)
            return false;
        linea += char(b);
    }
    return false;
}

// One row of the table part: each field's bytes handed to `campo` in turn, nullptr for an
// empty field without quotes (nothing is handed when `campo` is nullptr). A field that begins
// with a double quote runs to the closing one, doubled quotes standing for one, and may hold
// tabs and line ends. False when the row is malformed (a quote that does not close, text after
// a closing quote, no CR LF at its end) or too long.
template <class Campo>
bool leggiRiga(Flusso &f, Campo &&campo)
{
    constexpr bool campi = !std::is_same_v<std::decay_t<Campo>, std::nullptr_t>;
    const qint64 inizio = f.posizione();
    const auto troppoLunga = [&] { return f.posizione() - inizio > kMassimoRiga; };
    QByteArray valore;
    for (;;) {
        // Emptied, not freed: the next field reuses the buffer.
        valore.resize(0);
        bool vuoto = false;
        if (f.guarda() == '"') {
            f.prossimo();
            for (;;) {
                const QByteArrayView letti = f.corsa([](uchar b) { return b == '"'; });
                if (!letti.isEmpty()) {
                    if constexpr (campi)
                        valore += letti;
                    if (troppoLunga())
                        return false;
                    continue;
                }
                if (f.prossimo() < 0)
                    return false;
                if (f.guarda() != '"')
                    break;
                f.prossimo();
                if constexpr (campi)
                    valore += '"';
                if (troppoLunga())
                    return false;
            }
        } else {
            vuoto = true;
            for (;;) {
                const QByteArrayView letti = f.corsa([](uchar b) { return b == '\t' || b == '\r' || b == '\n'; });
                if (letti.isEmpty())
                    break;
                vuoto = false;
                if constexpr (campi)
                    valore += letti;
                if (troppoLunga())
                    return false;
            }
        }
        if constexpr (campi)
            campo(vuoto ? nullptr : &valore);
        const int dopo = f.prossimo();
        if (dopo == '\t')
            continue;
        return dopo == '\r' && f.prossimo() == '\n';
    }
}

// A field's value under its column's type: a whole number written in ASCII, nearly every
// field of a data file, is read from its bytes; any other field from its text.
std::optional<dao::Variant> valoreDelCampo(const QByteArray *campo, TipoTesto tipo, bool utf8)
{
    if (!campo)
        return ValoreDaTesto(std::nullopt, tipo);
    if (tipo == TipoTesto::Intero && std::all_of(campo->cbegin(), campo->cend(), [](char b) { return uchar(b) < 0x80; }))
        return InteroDaAscii(*campo);
    return ValoreDaTesto(testo(*campo, utf8), tipo);
}

// The schema part: one section per table, its columns in order.
bool leggiSchema(const QList<QByteArray> &linee, bool utf8, QHash<QString, QList<ColonnaEsportata>> &sezioni,
                 QString &difetto)
{
    static const QRegularExpression intestazione(QStringLiteral("^\\[(.+)\\.txt\\]$"));
    static const QRegularExpression colonna(QStringLiteral("^Col(\\d+)=(.+) (\\S+)$"));
    QList<ColonnaEsportata> *corrente = nullptr;
    for (const QByteArray &linea : linee) {
        const QString t = testo(linea, utf8).trimmed();
        if (t.isEmpty())
            continue;
        if (const auto m = intestazione.match(t); m.hasMatch()) {
            const QString chiave = m.captured(1).toUpper();
            if (sezioni.contains(chiave)) {
                difetto = QStringLiteral("sezione ripetuta: ") + m.captured(1);
                return false;
            }
            corrente = &sezioni[chiave];
            continue;
        }
        if (const auto m = colonna.match(t); m.hasMatch()) {
            if (!corrente || m.captured(1).toInt() != corrente->size() + 1) {
                difetto = QStringLiteral("colonna fuori posto: ") + t;
                return false;
            }
            corrente->append({m.captured(2).trimmed(), m.captured(3)});
            continue;
        }
        if (!corrente || !t.contains(u'=')) {
            difetto = QStringLiteral("riga di schema sconosciuta: ") + t;
            return false;
        }
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

std::optional<LettoreAllData> LettoreAllData::apri(QIODevice &file, QString *difetto, qint64 massimo)
{
    QString scarto;
    QString &perche = difetto ? *difetto : scarto;
    const auto guasto = [&perche](const QString &descrizione) {
        perche = descrizione;
        return std::optional<LettoreAllData>();
    };
    if (file.size() > massimo)
        return guasto(QStringLiteral("file troppo grande"));
    if (!file.seek(0))
        return guasto(QStringLiteral("file illeggibile"));
    const bool utf8 = file.peek(kMarcaUtf8.size()) == kMarcaUtf8;
    LettoreAllData lettore(file, utf8);
    THIS_FILE::Flusso f(file, utf8);
    f.posiziona(utf8 ? kMarcaUtf8.size() : 0);

    // The table part: markers and rows up to "**SCHEM**".
    QByteArray linea;
    for (;;) {
        if (f.guarda() < 0)
            return guasto(QStringLiteral("manca lo schema"));
        const char *marca = THIS_FILE::marcaInizio(f);
        if (!marca) {
            if (lettore.m_blocchi.isEmpty())
                return guasto(QStringLiteral("il file non inizia con una tabella"));
            if (!THIS_FILE::leggiRiga(f, nullptr))
                return guasto(QStringLiteral("riga malformata nella tabella ") + lettore.m_blocchi.last().nome);
            lettore.m_blocchi.last().fine = f.posizione();
            ++lettore.m_blocchi.last().righe;
            continue;
        }
        if (!THIS_FILE::leggiLinea(f, linea, THIS_FILE::kMassimoMarca))
            return guasto(QStringLiteral("riga di tabella malformata"));
        if (qstrcmp(marca, "**SCHEM**") == 0)
            break;
        const QString nome = THIS_FILE::testo(linea, utf8).trimmed().mid(kMarcaTabella.size()).trimmed();
        if (nome.isEmpty())
            return guasto(QStringLiteral("tabella senza nome"));
        if (lettore.blocco(nome))
            return guasto(QStringLiteral("tabella ripetuta: ") + nome);
        lettore.m_blocchi.append({nome, {}, f.posizione(), f.posizione(), 0});
    }

    // The schema part, then the length line: the last line, blanks and the number of
    // characters before it.
    QList<QByteArray> schema;
    qsizetype dimensioneSchema = 0;
    qint64 caratteriPrima = 0;
    while (f.guarda() >= 0) {
        caratteriPrima = f.caratteri();
        if (!THIS_FILE::leggiLinea(f, linea, THIS_FILE::kMassimoSchema - dimensioneSchema))
            return guasto(QStringLiteral("schema malformato o senza fine"));
        dimensioneSchema += linea.size() + 2;
        schema.append(linea);
    }
    if (schema.isEmpty())
        return guasto(QStringLiteral("manca la riga della lunghezza"));
    static const QRegularExpression rigaLunghezza(QStringLiteral("^ +(\\d{1,18}) *$"));
    const auto m = rigaLunghezza.match(QString::fromLatin1(schema.takeLast()));
    if (!m.hasMatch() || m.captured(1).toLongLong() != caratteriPrima)
        return guasto(QStringLiteral("riga della lunghezza errata"));

    QHash<QString, QList<ColonnaEsportata>> sezioni;
    if (!THIS_FILE::leggiSchema(schema, utf8, sezioni, perche))
        return std::nullopt;
    for (BloccoAllData &b : lettore.m_blocchi) {
        b.colonne = sezioni.value(b.nome.toUpper());
        if (b.righe > 0 && b.colonne.isEmpty())
            return guasto(QStringLiteral("manca lo schema della tabella ") + b.nome);
    }
    return lettore;
}

const BloccoAllData *LettoreAllData::blocco(const QString &nome) const
{
    for (const BloccoAllData &b : m_blocchi)
        if (b.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const QList<ColonnaEsportata> *LettoreAllData::colonne(const QString &tabella) const
{
    const BloccoAllData *b = blocco(tabella);
    return b ? &b->colonne : nullptr;
}

qint64 LettoreAllData::numeroRighe(const QString &tabella) const
{
    const BloccoAllData *b = blocco(tabella);
    return b ? b->righe : 0;
}

bool LettoreAllData::leggiRighe(const QString &tabella, const RigaLetta &riga, QString *difetto) const
{
    QString scarto;
    QString &perche = difetto ? *difetto : scarto;
    const BloccoAllData *b = blocco(tabella);
    if (!b)
        return true;
    THIS_FILE::Flusso f(*m_file, m_utf8);
    if (!f.posiziona(b->inizio)) {
        perche = QStringLiteral("file illeggibile");
        return false;
    }
    QList<TipoTesto> tipi;
    for (const ColonnaEsportata &c : b->colonne)
        tipi.append(TipoDaParola(c.tipo));
    QList<dao::Variant> valori;
    for (qint64 r = 1; f.posizione() < b->fine; ++r) {
        // Each field is converted as it is read; a malformed row or a wrong number of fields
        // is told before a value that does not read.
        valori.clear();
        qsizetype campi = 0;
        qsizetype nonValido = -1;
        const bool letta = THIS_FILE::leggiRiga(f, [&](const QByteArray *campo) {
            const qsizetype c = campi++;
            if (c >= tipi.size() || nonValido >= 0)
                return;
            std::optional<dao::Variant> v = THIS_FILE::valoreDelCampo(campo, tipi[c], f.utf8());
            if (v)
                valori.append(std::move(*v));
            else
                nonValido = c;
        });
        if (!letta) {
            perche = QStringLiteral("%1, riga %2: riga malformata").arg(b->nome).arg(r);
            return false;
        }
        if (campi != b->colonne.size()) {
            perche = QStringLiteral("%1, riga %2: numero di campi errato").arg(b->nome).arg(r);
            return false;
        }
        if (nonValido >= 0) {
            perche = QStringLiteral("%1, riga %2: valore non valido in %3").arg(b->nome).arg(r).arg(b->colonne[nonValido].nome);
            return false;
        }
        riga(valori);
    }
    return true;
}

std::optional<AllDataLetto> LeggiAllData(const QByteArray &file, QString *difetto)
{
    QByteArray copia = file;
    QBuffer dispositivo(&copia);
    dispositivo.open(QIODevice::ReadOnly);
    const std::optional<LettoreAllData> lettore = LettoreAllData::apri(dispositivo, difetto);
    if (!lettore)
        return std::nullopt;
    AllDataLetto letto;
    for (const BloccoAllData &b : lettore->blocchi()) {
        TabellaLetta t{b.nome, b.colonne, {}};
        t.righe.reserve(b.righe);
        if (!lettore->leggiRighe(b.nome, [&t](const QList<dao::Variant> &valori) { t.righe.append(valori); }, difetto))
            return std::nullopt;
        letto.tabelle.append(std::move(t));
    }
    return letto;
}

} // namespace qvr::esportazione
