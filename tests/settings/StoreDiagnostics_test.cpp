#include "UserStoreTest.h"

#include "settings/SettingsStore.h"

#include <QLoggingCategory>

#include <ostream>
#include <string>
#include <vector>

namespace korvala::test {
namespace {

// What reaches the message handler: the category of each message.
std::vector<std::string> g_categories;

void recordCategory(QtMsgType, const QMessageLogContext &context, const QString &)
{
    g_categories.emplace_back(context.category != nullptr ? context.category : "");
}

struct Rules {
    const char *rules; // QT_LOGGING_RULES as a user would set it; empty: the default
    std::vector<std::string> expected;
};

void PrintTo(const Rules &r, std::ostream *os) { *os << '"' << r.rules << '"'; }

class StoreDiagnosticsTest : public UserStoreTest, public ::testing::WithParamInterface<Rules> {};

// A refused write is the store's one diagnostic: silent by default, under korvala.settings
// when the rules ask for the program's categories.
TEST_P(StoreDiagnosticsTest, RefusedWriteIsLoggedOnlyWhenAskedFor)
{
    QLoggingCategory::setFilterRules(QString::fromLatin1(GetParam().rules));
    refuseWrites();
    g_categories.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordCategory);
    UserSettingsStore store;
    EXPECT_THROW(store.write(QStringLiteral("1,1,0,0,0")), SettingsWriteError);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(g_categories, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, StoreDiagnosticsTest,
                         ::testing::Values(Rules{"", {}}, Rules{"korvala.*=true", {"korvala.settings"}},
                                           Rules{"korvala.audio=true", {}}));

} // namespace
} // namespace korvala::test
