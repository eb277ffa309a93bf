// A copy of the program reduced to its record, which the two-copies test starts twice at once:
// it loads the stored record, reaches a best score in one game, says "ready", and once told
// "go" on its input writes the record as a best score reached does. Its store takes a while
// between reading the record and writing it, so that two copies told to go at once both read
// before either writes unless they take turns.
// Usage: settings_record_writer <game 1-3> <best score> <milliseconds between read and write>
#include "common/FakeBoard.h"
#include "game/Engine.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

using namespace korvala;

class SlowStore final : public SettingsStore {
public:
    SlowStore(SettingsStore &store, std::chrono::milliseconds pause) : store_(store), pause_(pause) {}
    QString read() const override
    {
        QString record = store_.read();
        std::this_thread::sleep_for(pause_);
        return record;
    }
    void write(const QString &record) override { store_.write(record); }
    QString lockPath() const override { return store_.lockPath(); }

private:
    SettingsStore &store_;
    std::chrono::milliseconds pause_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::cerr << "usage: settings_record_writer <game> <best score> <pause ms>\n";
        return 2;
    }
    const int game = args[1].toInt();
    const std::int32_t score = args[2].toInt();
    UserSettingsStore user;
    SlowStore store(user, std::chrono::milliseconds(args[3].toInt()));
    test::FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    loadSettings(engine, user);
    engine.state().best(game) = score;

    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line) || line != "go")
        return 2;
    try {
        saveSettings(engine, store);
    } catch (const SettingsWriteError &) {
        return 1;
    }
    return 0;
}
