#include "platform/grid/HeaderFooter.h"

namespace qvr::grid {

HeaderLine parseHeaderFooter(const QString &codes, int page, int pages, const QString &fontName, double size)
{
    HeaderLine line;
    HeaderRun style{QString(), fontName, size, false, false};
    std::vector<HeaderRun> *section = &line.left;

    auto add = [&](const QString &text) {
        if (text.isEmpty())
            return;
        if (!section->empty()) {
            HeaderRun &last = section->back();
            if (last.fontName == style.fontName && last.size == style.size && last.bold == style.bold
                && last.italic == style.italic) {
                last.text += text;
                return;
            }
        }
        HeaderRun run = style;
        run.text = text;
        section->push_back(run);
    };
    // The quoted argument of /fz and /fn; -1 when the quote is not closed.
    auto quoted = [&](int from, QString &value) {
        if (from >= codes.size() || codes[from] != u'"')
            return -1;
        const int end = codes.indexOf(u'"', from + 1);
        if (end < 0)
            return -1;
        value = codes.mid(from + 1, end - from - 1);
        return end + 1;
    };

    int i = 0;
    while (i < codes.size()) {
        const QChar ch = codes[i];
        if (ch != u'/') {
            add(QString(ch));
            ++i;
            continue;
        }
        const QStringView rest = QStringView(codes).mid(i + 1);
        QString value;
        int next = -1;
        if (rest.startsWith(u'/')) {
            add(QStringLiteral("/")); // "//": a slash of the text itself, never a code
            next = i + 2;
        } else if (rest.startsWith(u"fz")) {
            next = quoted(i + 3, value);
            if (next > 0) {
                bool ok = false;
                const double points = value.trimmed().replace(u',', u'.').toDouble(&ok);
                if (ok && points > 0)
                    style.size = points;
            }
        } else if (rest.startsWith(u"fn")) {
            next = quoted(i + 3, value);
            if (next > 0 && !value.trimmed().isEmpty())
                style.fontName = value.trimmed();
        } else if (rest.startsWith(u"fb1") || rest.startsWith(u"fb0")) {
            style.bold = rest[2] == u'1';
            next = i + 4;
        } else if (rest.startsWith(u"fi1") || rest.startsWith(u"fi0")) {
            style.italic = rest[2] == u'1';
            next = i + 4;
        } else if (rest.startsWith(u"pc")) {
            add(QString::number(pages));
            next = i + 3;
        } else if (rest.startsWith(u"p")) {
            add(QString::number(page));
            next = i + 2;
        } else if (rest.startsWith(u"c")) {
            section = &line.center;
            next = i + 2;
        } else if (rest.startsWith(u"r")) {
            section = &line.right;
            next = i + 2;
        }
        if (next < 0) {
            add(QStringLiteral("/")); // not a code: the slash is text
            ++i;
        } else {
            i = next;
        }
    }
    return line;
}

} // namespace qvr::grid
