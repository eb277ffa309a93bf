// The translations against the program's texts: lupdate reads the sources as a translator's
// update would, and each language's .ts file must hold every message it finds, finished, with
// the placeholders the program fills in, and no message the program no longer has.
#include "Languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

namespace korvala {
namespace {

struct Message
{
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one, or one a plural form
};
// By context and source text.
using Messages = std::map<std::pair<QString, QString>, Message>;

Messages read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    Messages messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages[{context, source}] = message;
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {}};
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            message.unfinished = !type.isEmpty();
            if (!message.numerus)
                message.translations.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform")) {
            message.translations.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(n|[1-9])"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The program's messages, as lupdate finds them in the sources today.
const Messages &programMessages()
{
    static const Messages messages = [] {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("program.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(KORVALA_LUPDATE),
                      QString::fromUtf8(KORVALA_TEXT_SOURCES).split(QLatin1Char('|'))
                          + QStringList{QStringLiteral("-I"), qEnvironmentVariable("KORVALA_SOURCE_DIR"),
                                        QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), ts});
        EXPECT_TRUE(lupdate.waitForFinished(60000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        return read(ts);
    }();
    return messages;
}

TEST(ProgramTexts, AreFoundInTheSources)
{
    // The board's, the help text's and the info window's texts: a change that took a file out
    // of lupdate's reach would leave every language's check below with nothing to check.
    const Messages &program = programMessages();
    EXPECT_TRUE(program.count({QStringLiteral("Board"), QStringLiteral("Red pad")}));
    EXPECT_TRUE(program.count({QStringLiteral("Help"), QStringLiteral("Enjoy the game.")}));
    EXPECT_TRUE(program.count({QStringLiteral("Info"), QStringLiteral("%n colors")}));
    EXPECT_GE(program.size(), 50u);
}

class TsFile : public ::testing::TestWithParam<QString>
{
};

TEST_P(TsFile, HoldsEveryMessageOfTheProgramFinishedWithItsPlaceholders)
{
    const QString path = QStringLiteral(KORVALA_TS_DIR "/korvala_%1.ts").arg(GetParam());
    const Messages file = read(path);
    for (const auto &[key, wanted] : programMessages()) {
        SCOPED_TRACE((key.first + QStringLiteral(": ") + key.second.left(60)).toStdString());
        const auto found = file.find(key);
        if (found == file.end()) {
            ADD_FAILURE() << "missing: run the update_translations target and translate it";
            continue;
        }
        const Message &m = found->second;
        EXPECT_FALSE(m.unfinished) << "left unfinished";
        EXPECT_EQ(m.numerus, wanted.numerus);
        ASSERT_FALSE(m.translations.isEmpty());
        for (const QString &t : m.translations) {
            EXPECT_FALSE(t.trimmed().isEmpty()) << "an empty translation";
            // A plural form may spell its number out ("لونان"), but keeps every other placeholder.
            QStringList expected = placeholders(key.second);
            QStringList got = placeholders(t);
            if (m.numerus) {
                expected.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            EXPECT_EQ(got.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString())
                << t.toStdString();
        }
    }
    for (const auto &[key, m] : file)
        EXPECT_TRUE(programMessages().count(key)) << "a message the program no longer has: "
                                                  << (key.first + QStringLiteral(": ") + key.second).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TsFile, ::testing::ValuesIn(test::shippedLanguages()),
                         [](const auto &param) { return param.param.toStdString(); });

} // namespace
} // namespace korvala
