#pragma once
// The tests' hold on the program's language: the translations built into it, each put in place
// of the one before, and a pseudo-language of the tests' own.

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace korvala::test {

// The ten languages the program ships, by their translations' codes.
QStringList shippedLanguages();

// Removes every translator installed, then installs the language (language::install); the
// empty code and "pseudo" leave the program in English, "pseudo" with PseudoLanguage over it.
void useLanguage(const QString &code);

// Every text of the program's own contexts lengthened by 40 % and marked "⟦...⟧", its
// placeholders kept: a text shown without the marks did not go through translation, and a
// label that overflows with it would overflow in a longer language too. Not a shipped language.
class PseudoLanguage : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    static bool marked(const QString &text);
};

} // namespace korvala::test
