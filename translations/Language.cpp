#include "translations/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvala::language {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("korvala_");

// "fr_CA.UTF-8@euro" and "fr-CA" are both "fr_CA".
QString normalised(QString tag)
{
    tag = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    return tag;
}

// The one region Korvala has for a language whose own code it lacks. Chinese of the regions
// that write the traditional script has none: the simplified one is not theirs.
QString regionFallback(const QString &language, const QString &tag)
{
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (language == QLatin1String("zh")) {
        static const QStringList traditional = {QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO"),
                                                QStringLiteral("Hant")};
        const QStringList parts = tag.split(QLatin1Char('_'));
        for (const QString &part : parts.mid(1))
            if (traditional.contains(part))
                return {};
        return QStringLiteral("zh_CN");
    }
    return {};
}

} // namespace

QStringList available()
{
    QStringList codes;
    const QStringList files = QDir(kResourceFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        codes.append(file.mid(kPrefix.size()).chopped(3));
    return codes;
}

QStringList preferred()
{
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    QStringList tags = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            tags.append(value);
    }
    return tags;
#endif
}

QString choose(const QStringList &preferred, const QStringList &available)
{
    for (const QString &raw : preferred) {
        const QString tag = normalised(raw);
        const QString language = tag.section(QLatin1Char('_'), 0, 0).toLower();
        if (language.isEmpty())
            continue;
        if (language == QLatin1String("en") || tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
            return {};
        // The region as written, then the language alone, then the language's one region.
        const QString region = tag.contains(QLatin1Char('_')) ? language + QLatin1Char('_') + tag.section(QLatin1Char('_'), -1).toUpper()
                                                               : QString();
        for (const QString &candidate : {region, language, regionFallback(language, tag)}) {
            if (!candidate.isEmpty() && available.contains(candidate))
                return candidate;
        }
    }
    return {};
}

QString fromArguments(int argc, char **argv)
{
    const QString option = QStringLiteral("--language");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == option && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

bool install(const QString &code)
{
    if (code.isEmpty())
        return false;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(kPrefix + code, kResourceFolder)) {
        delete own;
        return false;
    }
    // The toolkit's own texts (the help text's context menu), where the system has them.
#ifdef Q_OS_WIN
    // Installed beside the program, as its libraries are.
    const QString toolkitFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + code, toolkitFolder))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    QCoreApplication::installTranslator(own);
    // The toolkit's translation of a language written right to left would mirror every window;
    // only the info and help windows follow it (dialogsDirection), the board keeps its places.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return true;
}

} // namespace korvala::language
