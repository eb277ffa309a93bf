#pragma once

#include <QLabel>
#include <QString>

#include <functional>

namespace korvala {

// A text label that works as a web link: blue, underlined, with the hand cursor; a left click
// inside it runs its own OnClick callback (if any) and then opens Url with the desktop's
// default handler. Everything else is plain QLabel behaviour.
class LabelUrl : public QLabel
{
public:
    using ClickHandler = std::function<void(LabelUrl *sender)>;

    explicit LabelUrl(QWidget *parent = nullptr);

    const QString &Url() const { return url_; }
    // Stores the address and shows it as the caption. Setting the caption later changes only
    // what is shown, never the address.
    void setUrl(const QString &url);

    const ClickHandler &OnClick() const { return onClick_; }
    // Kept apart from the link behaviour: assigning a callback never stops the address opening.
    void setOnClick(ClickHandler handler) { onClick_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void click();

    QString url_;
    ClickHandler onClick_;
    bool leftPressed_ = false;
};

} // namespace korvala
