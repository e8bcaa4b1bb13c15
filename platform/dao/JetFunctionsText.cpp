#include "platform/dao/JetFunctionsText.h"

#include "platform/dao/JetTextKeyTable.h"

#include <algorithm>
#include <array>

namespace qvr::dao::jettext {

namespace {
namespace THIS_FILE {

// Latin-1 and the Latin extensions, the characters of nearly every name, are looked up
// directly; the others in the runs of the key table.
constexpr char32_t kTableSize = 0x250;

CharKey keyInTable(char32_t c)
{
    const KeyRun *const end = kKeyRuns + kKeyRunCount;
    const KeyRun *run = std::upper_bound(kKeyRuns, end, c, [](char32_t value, const KeyRun &r) { return value < r.first; });
    return keyInRun(*(run - 1), c);
}

const std::array<CharKey, kTableSize> &directKeys()
{
    static const std::array<CharKey, kTableSize> table = [] {
        std::array<CharKey, kTableSize> keys;
        for (char32_t c = 0; c < kTableSize; ++c)
            keys[c] = keyInTable(c);
        return keys;
    }();
    return table;
}

inline CharKey keyOf(char32_t c)
{
    return c < kTableSize ? directKeys()[c] : keyInTable(c);
}

inline char32_t fold(char32_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    return keyOf(c).folded;
}

struct Utf8Reader
{
    const unsigned char *p;
    const unsigned char *end;

    bool next(char32_t &c)
    {
        if (p >= end)
            return false;
        const unsigned char lead = *p++;
        if (lead < 0x80) {
            c = lead;
            return true;
        }
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        c = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : 0xFFFD;
        while (extra-- > 0 && p < end && (*p & 0xC0) == 0x80)
            c = (c << 6) | (*p++ & 0x3F);
        return true;
    }
};

struct Utf16Reader
{
    const char16_t *p;
    const char16_t *end;

    bool next(char32_t &c)
    {
        if (p >= end)
            return false;
        c = *p++;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
        return true;
    }
};

template <class Reader>
bool nextSignificant(Reader &reader, CharKey &key)
{
    char32_t c;
    while (reader.next(c)) {
        key = keyOf(c);
        if (!key.ignorable)
            return true;
    }
    return false;
}

template <class Reader>
int compareText(Reader a, Reader b)
{
    const Reader aStart = a, bStart = b;
    int accentOrder = 0;
    for (;;) {
        CharKey ka, kb;
        const bool hasA = nextSignificant(a, ka);
        const bool hasB = nextSignificant(b, kb);
        if (!hasA || !hasB) {
            if (hasA != hasB)
                return hasA ? 1 : -1;
            break;
        }
        if (ka.primary != kb.primary)
            return ka.primary < kb.primary ? -1 : 1;
        if (accentOrder == 0 && ka.secondary != kb.secondary)
            accentOrder = ka.secondary < kb.secondary ? -1 : 1;
    }
    if (accentOrder != 0)
        return accentOrder;
    a = aStart;
    b = bStart;
    for (;;) {
        char32_t ca, cb;
        const bool hasA = a.next(ca);
        const bool hasB = b.next(cb);
        if (!hasA || !hasB)
            return hasA == hasB ? 0 : (hasA ? 1 : -1);
        const char32_t fa = fold(ca), fb = fold(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
}

int compareCharacters(char32_t a, char32_t b)
{
    const CharKey ka = keyOf(a), kb = keyOf(b);
    if (ka.primary != kb.primary)
        return ka.primary < kb.primary ? -1 : 1;
    if (ka.secondary != kb.secondary)
        return ka.secondary < kb.secondary ? -1 : 1;
    const char32_t fa = fold(a), fb = fold(b);
    return fa == fb ? 0 : (fa < fb ? -1 : 1);
}

std::u32string toUcs4(QStringView text)
{
    std::u32string result;
    result.reserve(size_t(text.size()));
    Utf16Reader reader{text.utf16(), text.utf16() + text.size()};
    char32_t c;
    while (reader.next(c))
        result.push_back(c);
    return result;
}

} // namespace THIS_FILE
} // namespace

// Characters both texts share at the start weigh the same at every level, so only what
// follows them is compared: index searches compare keys that mostly share a long start.
int compareUtf8(const char *a, int aBytes, const char *b, int bBytes)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    int same = 0;
    const int shorter = std::min(aBytes, bBytes);
    while (same < shorter && pa[same] == pb[same])
        ++same;
    if (same == aBytes && same == bBytes)
        return 0;
    const auto continues = [&](int i) {
        return (i < aBytes && (pa[i] & 0xC0) == 0x80) || (i < bBytes && (pb[i] & 0xC0) == 0x80);
    };
    while (same > 0 && continues(same)) // back to the start of a character
        --same;
    return THIS_FILE::compareText(THIS_FILE::Utf8Reader{pa + same, pa + aBytes}, THIS_FILE::Utf8Reader{pb + same, pb + bBytes});
}

int compareUtf16(const char16_t *a, int aLength, const char16_t *b, int bLength)
{
    int same = 0;
    const int shorter = std::min(aLength, bLength);
    while (same < shorter && a[same] == b[same])
        ++same;
    if (same == aLength && same == bLength)
        return 0;
    if (same > 0 && ((same < aLength && QChar::isLowSurrogate(a[same])) || (same < bLength && QChar::isLowSurrogate(b[same]))))
        --same; // keep a surrogate pair whole
    return THIS_FILE::compareText(THIS_FILE::Utf16Reader{a + same, a + aLength}, THIS_FILE::Utf16Reader{b + same, b + bLength});
}

bool LikePattern::compile(QStringView pattern)
{
    m_elements.clear();
    const std::u32string p = THIS_FILE::toUcs4(pattern);
    for (size_t i = 0; i < p.size(); ++i) {
        Element element;
        switch (p[i]) {
        case U'*':
            if (!m_elements.empty() && m_elements.back().kind == Element::Kind::AnyText)
                continue;
            element.kind = Element::Kind::AnyText;
            break;
        case U'?':
            element.kind = Element::Kind::AnyOne;
            break;
        case U'#':
            element.kind = Element::Kind::Digit;
            break;
        case U'[': {
            const size_t close = p.find(U']', i + 1);
            if (close == std::u32string::npos)
                return false;
            size_t j = i + 1;
            if (close == j) { // "[]" matches the empty text: nothing to add
                i = close;
                continue;
            }
            element.kind = Element::Kind::Set;
            if (p[j] == U'!' && j + 1 < close) {
                element.negated = true;
                ++j;
            }
            while (j < close) {
                if (j + 2 < close && p[j + 1] == U'-') {
                    element.ranges.emplace_back(p[j], p[j + 2]);
                    j += 3;
                } else {
                    element.ranges.emplace_back(p[j], p[j]);
                    ++j;
                }
            }
            i = close;
            break;
        }
        default:
            element.kind = Element::Kind::Literal;
            element.character = THIS_FILE::fold(p[i]);
            break;
        }
        m_elements.push_back(std::move(element));
    }
    return true;
}

bool LikePattern::matchesOne(const Element &element, char32_t c) const
{
    switch (element.kind) {
    case Element::Kind::Literal:
        return THIS_FILE::fold(c) == element.character;
    case Element::Kind::AnyOne:
        return true;
    case Element::Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Element::Kind::Set: {
        bool inSet = false;
        for (const auto &[low, high] : element.ranges) {
            if (low == high ? THIS_FILE::fold(low) == THIS_FILE::fold(c)
                            : THIS_FILE::compareCharacters(low, c) <= 0 && THIS_FILE::compareCharacters(c, high) <= 0) {
                inSet = true;
                break;
            }
        }
        return inSet != element.negated;
    }
    case Element::Kind::AnyText:
        return false;
    }
    return false;
}

// Greedy matching with one backtracking point: the last "*" seen.
bool LikePattern::matches(QStringView text) const
{
    const std::u32string t = THIS_FILE::toUcs4(text);
    const size_t m = m_elements.size();
    size_t ti = 0, pi = 0;
    size_t starElement = std::u32string::npos, starText = 0;
    while (ti < t.size()) {
        if (pi < m && m_elements[pi].kind == Element::Kind::AnyText) {
            starElement = pi++;
            starText = ti;
        } else if (pi < m && matchesOne(m_elements[pi], t[ti])) {
            ++pi;
            ++ti;
        } else if (starElement != std::u32string::npos) {
            pi = starElement + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < m && m_elements[pi].kind == Element::Kind::AnyText)
        ++pi;
    return pi == m;
}

} // namespace qvr::dao::jettext
