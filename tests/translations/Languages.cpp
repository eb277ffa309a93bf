/*
 * Switches the running program's language for the tests. useLanguage first clears the translators
 * that belong to the application, so one language does not lie over another, then hands over to
 * language::install or, for "pseudo", puts in a translator that makes its texts on the fly from
 * the English ones.
 */
#include "Languages.h"

#include "translations/Language.h"

#include <QCoreApplication>

#include <algorithm>

namespace korvala::test {

QStringList shippedLanguages()
{
    return {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("it"),
            QStringLiteral("pt_BR"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ja"),
            QStringLiteral("zh_CN"), QStringLiteral("ar")};
}

void useLanguage(const QString &code)
{
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    if (code == QLatin1String("pseudo"))
        QCoreApplication::installTranslator(new PseudoLanguage(QCoreApplication::instance()));
    else
        language::install(code);
}

QString PseudoLanguage::translate(const char *context, const char *sourceText, const char *, int) const
{
    const QByteArray ours[] = {"Board", "Help", "Info"};
    // An empty result makes Qt look further, down to the source text, so the toolkit's own
    // contexts stay unmarked.
    if (std::find(std::begin(ours), std::end(ours), QByteArray(context)) == std::end(ours))
        return {};
    const QString source = QString::fromUtf8(sourceText);
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // 5 characters gain (20 + 9) / 10 = 2, 3 gain 2 as well, and an empty line none.
        const qsizetype extra = (line.size() * 4 + 9) / 10; // 40 %, rounded up
        line = QStringLiteral("⟦") + line + QString(extra, QLatin1Char('~')) + QStringLiteral("⟧");
    }
    return lines.join(QLatin1Char('\n'));
}

bool PseudoLanguage::marked(const QString &text)
{
    return text.contains(QStringLiteral("⟦")) && text.contains(QStringLiteral("⟧"));
}

} // namespace korvala::test
