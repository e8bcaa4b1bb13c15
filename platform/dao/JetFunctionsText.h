#pragma once
// Jet's text rules, shared by the JETTEXT collation, compareJetText and the LIKE function.
//
// Order: letters compare by their base letter regardless of case and accent, so accented
// letters sort next to theirs ("a" < "à" < "b"); symbols come before digits and digits before
// letters; hyphens and apostrophes are passed over ("D'Angelo" sorts with "Dangelo"). Equal
// keys are then told apart by accent, and last by the whole text without regard to case, so
// two texts are equal only when they differ in case alone ("À" equals "à", "à" differs from "a").
#include <QString>

#include <vector>

namespace qvr::dao::jettext {

int compareUtf8(const char *a, int aBytes, const char *b, int bBytes);
int compareUtf16(const char16_t *a, int aLength, const char16_t *b, int bLength);

// A compiled Jet LIKE pattern: * any text, ? one character, # one digit, [abc], [a-z] and [!...]
// for sets, [*] for a literal special character. Letters match regardless of case, not of accent.
class LikePattern
{
public:
    // False when the pattern is malformed (an unclosed "[").
    bool compile(QStringView pattern);
    bool matches(QStringView text) const;

private:
    struct Element
    {
        enum class Kind { Literal, AnyOne, AnyText, Digit, Set } kind = Kind::Literal;
        char32_t character = 0;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges; // Set: single characters are a..a
    };
    bool matchesOne(const Element &element, char32_t c) const;

    std::vector<Element> m_elements;
};

} // namespace qvr::dao::jettext
