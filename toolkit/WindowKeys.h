#pragma once
// Keys a window answers wherever its focus is: taken as the focused control leaves them to
// the window, as any other key goes, and not as shortcuts, which the toolkit runs before the
// key goes anywhere, so that a screen reader, which is handed each key first, may keep one
// for itself. A key is taken with no modifier but the keypad's; its auto-repeat does nothing.

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

namespace korvala {

class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget *window);

    // `key`: Qt::Key_Return, Qt::Key_F1...
    void add(int key, std::function<void()> command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        int key;
        std::function<void()> command;
    };
    QList<Binding> bindings_;
};

} // namespace korvala
