// On Windows a link opens through the desktop's default handler, ShellExecute: the browser
// registered for the address's scheme. A stand-in browser (stand_in_browser.cpp), registered
// for https while the test runs, writes down each address it is asked to open; one click on a
// link label opens it once, as given.
#include "dialogs/LabelUrl.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <windows.h>

namespace korvala {
namespace {

const QString kAddress = QStringLiteral("https://example.org/korvala/group?from=korvala&x=1");

// The scheme's handler, set while it lives and put back after. It is set in the classes the
// system reads, HKEY_CLASSES_ROOT: under Wine those are the machine's, which the user's own do
// not override.
class SchemeHandler
{
public:
    SchemeHandler(const QString &scheme, const QString &command)
        : path_((scheme + QStringLiteral("\\shell\\open\\command")).toStdWString())
    {
        wchar_t before[1024] = {};
        DWORD size = sizeof before;
        had_ = RegGetValueW(HKEY_CLASSES_ROOT, path_.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, before, &size)
            == ERROR_SUCCESS;
        before_ = before;
        ok_ = set(command.toStdWString());
    }
    ~SchemeHandler()
    {
        if (had_)
            set(before_);
        else
            RegDeleteKeyValueW(HKEY_CLASSES_ROOT, path_.c_str(), nullptr);
    }
    bool ok() const { return ok_; }

private:
    bool set(const std::wstring &text)
    {
        return RegSetKeyValueW(HKEY_CLASSES_ROOT, path_.c_str(), nullptr, REG_SZ, text.c_str(),
                               static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)))
            == ERROR_SUCCESS;
    }

    const std::wstring path_;
    std::wstring before_;
    bool had_ = false;
    bool ok_ = false;
};

QStringList opened(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

TEST(ShellOpen, OneClickOnALinkOpensItsAddressOnceInTheRegisteredBrowser)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = QDir::toNativeSeparators(folder.filePath(QStringLiteral("opened.txt")));
    const QString browser = QDir::toNativeSeparators(QStringLiteral(KORVALA_STAND_IN_BROWSER));
    const SchemeHandler https(QStringLiteral("https"), QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(browser, log, QStringLiteral("%1")));
    ASSERT_TRUE(https.ok());

    QWidget host;
    host.resize(300, 100);
    auto *label = new LabelUrl(&host);
    label->setGeometry(40, 30, 200, 20);
    label->setUrl(kAddress);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, label->mapTo(&host, QPoint(10, 10)));

    QDeadlineTimer deadline(20000);
    while (opened(log).isEmpty() && !deadline.hasExpired())
        QTest::qWait(50);
    // A second opening, were there one, would follow at once.
    QTest::qWait(1000);
    EXPECT_EQ(opened(log), QStringList{kAddress});
}

} // namespace
} // namespace korvala
