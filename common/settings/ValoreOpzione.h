#pragma once
// The value the settings readers return and the writers take: it carries its own type
// (empty, Boolean, whole number, fractional number or text), so one reader serves options of
// every type and the caller converts the result to the type of its option.
#include <QString>

#include <optional>

namespace qvr {

class ValoreOpzione
{
public:
    enum class Tipo { Vuoto, Booleano, Intero, Decimale, Testo };

    ValoreOpzione() = default;
    static ValoreOpzione booleano(bool valore);
    static ValoreOpzione intero(qint64 valore);
    static ValoreOpzione decimale(double valore);
    static ValoreOpzione testo(const QString &valore);

    Tipo tipo() const { return m_tipo; }
    bool isVuoto() const { return m_tipo == Tipo::Vuoto; }

    // The text a settings file holds for the value: "True" or "False"; whole numbers in
    // decimal with "-" when negative; fractional numbers with the decimal comma (the program
    // runs with "," as its decimal symbol); text unchanged; nothing for an empty value.
    QString comeTesto() const;

    // Conversions to the types of the options. They fail, with the description of the error
    // in `errore`, where a stored text is no number ("Tipo non corrispondente") or the number
    // does not fit the type ("Overflow"). A Boolean counts as -1 (True) or 0 (False); a
    // number converts to True when it is not zero; fractions round to the nearest whole
    // number, halves to the even one.
    std::optional<bool> aBooleano(QString *errore = nullptr) const;
    std::optional<qint16> aInteger(QString *errore = nullptr) const;
    std::optional<qint32> aLong(QString *errore = nullptr) const;

    bool operator==(const ValoreOpzione &altro) const;

private:
    std::optional<double> numero(QString *errore) const;

    Tipo m_tipo = Tipo::Vuoto;
    bool m_booleano = false;
    qint64 m_intero = 0;
    double m_decimale = 0.0;
    QString m_testo;
};

// The read rule that every settings file of the program shares: the text read is cut at its
// first NUL and at both ends; nothing left gives `predefinito` itself, with its own type;
// "TRUE" or "VERO" in any case give True, "FALSE" or "FALSO" give False; any other text
// comes back as text.
ValoreOpzione InterpretaValoreLetto(const QString &letto, const ValoreOpzione &predefinito);

} // namespace qvr
