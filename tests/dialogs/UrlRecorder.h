#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

namespace korvala::test {

// Stands in for the desktop's default handler while it lives: addresses of the given schemes
// are recorded instead of being opened, so nothing leaves the test.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit UrlRecorder(QStringList schemes, std::vector<std::string> *log = nullptr);
    ~UrlRecorder() override;

    const QList<QUrl> &opened() const { return opened_; }

public slots:
    void open(const QUrl &url);

private:
    QStringList schemes_;
    std::vector<std::string> *log_;
    QList<QUrl> opened_;
};

// Schemes a test intercepts: the web ones, the test scheme, and those of the built-in addresses.
QStringList interceptedSchemes();

// While it lives, closes any modal dialog as soon as it is up and keeps its text (for the error
// box that a failed click shows), so a test never hangs on a dialog.
class ModalCloser : public QObject
{
public:
    ModalCloser();

    bool seen() const { return seen_; }
    const QString &text() const { return text_; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    bool seen_ = false;
    QString text_;
};

} // namespace korvala::test
