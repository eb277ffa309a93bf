// korvala_desktop_texts: the desktop entry's and the metadata's texts in every language, from the
// program's translations (translations/*.ts, context "Desktop"), so that they are kept once.
//   korvala_desktop_texts sources <out.cpp> <file>...   writes the files' English texts as
//                                                       messages for lupdate to find
//   korvala_desktop_texts translate <in> <out> <qm>...  copies <in>, each text followed by its
//                                                       translations: Comment[fr]=...,
//                                                       <summary xml:lang="fr">...</summary>
// The texts are a desktop entry's GenericName, Comment and Keywords, and the metadata's
// summary, paragraphs and list items written on one line each.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char *const kContext = "Desktop";

// One translatable text of a line: what stands before it, the text, what stands after it.
struct Text
{
    QString before, text, after, key, tag;
};

std::optional<Text> textOf(const QString &line)
{
    static const QRegularExpression entry(QStringLiteral("^(GenericName|Comment|Keywords)=(.+)$"));
    static const QRegularExpression element(QStringLiteral("^(\\s*)<(summary|p|li)>([^<@]+)</\\2>\\s*$"));
    if (const auto m = entry.match(line); m.hasMatch())
        return Text{m.captured(1) + QLatin1Char('='), m.captured(2), {}, m.captured(1), {}};
    if (const auto m = element.match(line); m.hasMatch())
        return Text{m.captured(1) + QLatin1Char('<') + m.captured(2) + QLatin1Char('>'), m.captured(3),
                    QStringLiteral("</") + m.captured(2) + QLatin1Char('>'), {}, m.captured(2)};
    return std::nullopt;
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "korvala_desktop_texts: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool write(const QString &path, const QString &text)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "korvala_desktop_texts: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString cString(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString xmlText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("sources")) {
        QString out = QStringLiteral("// Written by the build from the desktop entry and the metadata: their texts, for lupdate.\n"
                                     "#include <QCoreApplication>\n\nconst char *const kDesktopTexts[] = {\n");
        for (const QString &path : args.mid(2))
            for (const QString &line : linesOf(path))
                if (const auto t = textOf(line))
                    out += QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),\n").arg(QLatin1String(kContext), cString(t->text));
        out += QStringLiteral("};\n");
        return write(args[1], out) ? 0 : 1;
    }
    if (args.size() >= 3 && args[0] == QLatin1String("translate")) {
        std::vector<std::pair<QString, std::unique_ptr<QTranslator>>> languages;
        for (const QString &qm : args.mid(3)) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(qm)) {
                std::fprintf(stderr, "korvala_desktop_texts: cannot load %s\n", qPrintable(qm));
                return 1;
            }
            // korvala_pt_BR.qm: pt_BR, the code desktop entries and the metadata also use.
            languages.emplace_back(QFileInfo(qm).completeBaseName().section(QLatin1Char('_'), 1), std::move(translator));
        }
        QString out;
        for (const QString &line : linesOf(args[1])) {
            out += line + QLatin1Char('\n');
            const auto t = textOf(line);
            if (!t)
                continue;
            for (const auto &[code, translator] : languages) {
                const QString translated = translator->translate(kContext, t->text.toUtf8().constData());
                if (translated.isEmpty())
                    continue;
                if (t->tag.isEmpty())
                    out += t->key + QLatin1Char('[') + code + QStringLiteral("]=") + translated + QLatin1Char('\n');
                else
                    out += t->before.chopped(1) + QStringLiteral(" xml:lang=\"") + code + QStringLiteral("\">")
                        + xmlText(translated) + t->after + QLatin1Char('\n');
            }
        }
        return write(args[2], out) ? 0 : 1;
    }
    std::fputs("usage: korvala_desktop_texts sources <out.cpp> <file>...\n"
               "       korvala_desktop_texts translate <in> <out> <qm>...\n",
               stderr);
    return 2;
}
