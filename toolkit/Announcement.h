#pragma once
// A line screen readers say at once, wherever the keyboard focus is: a notification of its
// window (Orca speaks one as it shows), shown with the line as its name, and hidden again
// just before the next line, so that each line is its own showing. It is no widget: nothing of
// it is on the board, and screen readers find it hidden until its first line.

#include <QObject>
#include <QString>

class QWidget;

namespace korvala {

class Announcement : public QObject {
    Q_OBJECT
public:
    // `window` is a panel (AccessibleControls::showAsPanel), which lists it last.
    explicit Announcement(QWidget *window);

    QWidget *window() const;
    QString line() const { return line_; }
    bool shown() const { return shown_; }

    void say(const QString &line);

private:
    QString line_;
    bool shown_ = false;
};

} // namespace korvala
