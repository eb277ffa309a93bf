/*
 * Keeps dialog tests from reaching the desktop or hanging: for a recorder's lifetime, URLs of its
 * schemes land in a list instead, and a repeating timer closes modal dialogs from inside their own
 * event loops.
 */
#include "UrlRecorder.h"

#include "dialogs/BuildSettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace korvala::test {

UrlRecorder::UrlRecorder(QStringList schemes, std::vector<std::string> *log)
    : schemes_(std::move(schemes))
    , log_(log)
{
    // Qt finds the slot by this name, so open must stay a slot that takes one QUrl.
    for (const QString &scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString &scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::open(const QUrl &url)
{
    opened_.append(url);
    if (log_)
        log_->push_back("open " + url.toString().toStdString());
}

QStringList interceptedSchemes()
{
    QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                           QStringLiteral("korvalatest")};
    for (const char *address : {build::GroupUrl, build::WebUrl, build::DonationUrl}) {
        // An address without a scheme yields an empty string, and a scheme already listed is not
        // added twice.
        const QString scheme = QUrl(QString::fromUtf8(address)).scheme().toLower();
        if (!scheme.isEmpty() && !schemes.contains(scheme))
            schemes.append(scheme);
    }
    return schemes;
}

ModalCloser::ModalCloser()
{
    startTimer(10);
}

void ModalCloser::timerEvent(QTimerEvent *)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    seen_ = true;
    // The text is read before closing, since a box may delete itself on close.
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        text_ = box->text();
    modal->close();
}

} // namespace korvala::test
