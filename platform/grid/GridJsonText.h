#pragma once
// The JSON text of the grid file, written without building a document first.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>

namespace qvr::grid {

// The compact JSON text that QJsonDocument writes, produced directly: a grid of 600 x 34
// cells built as QJsonObject trees spent most of its save time allocating them. The bytes
// are the same (keys in sorted order, numbers and strings written alike); the rare value
// whose form is not plain here goes through QJsonDocument itself.
class JsonText
{
public:
    explicit JsonText(qsizetype expected) { m_out.reserve(expected); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Keys are written by the caller in sorted order, as QJsonObject keeps them.
    void key(const char *name)
    {
        comma();
        m_out += '"';
        m_out += name;
        m_out += "\":";
        m_afterValue = false;
    }

    void integer(qint64 v)
    {
        comma();
        appendInteger(v);
        m_afterValue = true;
    }

    void number(double v)
    {
        comma();
        const double size = std::fabs(v);
        if (std::trunc(v) == v && size <= 9007199254740992.0)
            appendInteger(qint64(v));
        else if (size >= 1e-4 && size < 1e15)
            m_out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
        else
            viaQt(QJsonValue(v));
        m_afterValue = true;
    }

    void boolean(bool v)
    {
        comma();
        m_out += v ? "true" : "false";
        m_afterValue = true;
    }

    void string(const QString &s)
    {
        comma();
        bool plain = true, ascii = true;
        for (const QChar ch : s) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || u == u'"' || u == u'\\' || QChar::isSurrogate(u)) {
                plain = false;
                break;
            }
            ascii = ascii && u < 0x80;
        }
        if (!plain) {
            viaQt(QJsonValue(s));
        } else {
            m_out += '"';
            if (ascii) {
                const qsizetype at = m_out.size();
                m_out.resize(at + s.size());
                char *out = m_out.data() + at;
                for (const QChar ch : s)
                    *out++ = char(ch.unicode());
            } else {
                m_out += s.toUtf8();
            }
            m_out += '"';
        }
        m_afterValue = true;
    }

    QByteArray take() { return std::move(m_out); }

private:
    void open(char bracket)
    {
        comma();
        m_out += bracket;
        m_afterValue = false;
    }
    void close(char bracket)
    {
        m_out += bracket;
        m_afterValue = true;
    }
    // Written in place: a view's grids hold tens of thousands of cell and row numbers, and a
    // text made for each was a quarter of saving them.
    void appendInteger(qint64 v)
    {
        char digits[24];
        const char *end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        m_out.append(digits, end - digits);
    }
    void comma()
    {
        if (m_afterValue)
            m_out += ',';
    }
    // Escapes and number forms exactly as QJsonDocument writes them.
    void viaQt(const QJsonValue &v)
    {
        const QByteArray one = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        m_out.append(one.constData() + 1, one.size() - 2);
    }

    QByteArray m_out;
    bool m_afterValue = false;
};

} // namespace qvr::grid
