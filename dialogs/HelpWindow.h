#pragma once

#include <QWidget>

class QTextEdit;

namespace korvala {

// The help window: the rules of the three games in one read-only text box that can still be
// scrolled, selected and copied. One instance lives for the whole run; closing it only hides it.
class HelpWindow : public QWidget
{
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help icon of the main window: shows the window, or brings it to the front.
    void open();

    QTextEdit *textBox() const { return richEditAide_; }

private:
    QTextEdit *richEditAide_ = nullptr;
};

} // namespace korvala
