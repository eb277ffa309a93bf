#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace korvala {

class LabelUrl;
class PictureButton;

// The info window: the program's title, the author credit, the maker's links, the donation
// button and the best score of each game. One instance lives for the whole run; closing it only
// hides it, and it never keeps the program running on its own.
class InfoWindow : public QWidget
{
public:
    // Reads the best scores of games 1 to 3 each time the window comes up.
    using BestScores = std::function<std::array<int, 3>()>;

    explicit InfoWindow(BestScores bestScores, QWidget *parent = nullptr);

    // The info icon of the main window: the title takes the main window's caption, then the
    // window is shown (refreshing the scores if it was hidden) and brought to the front.
    void openFrom(const QString &mainCaption);

    // Keeps a game's label current while the window is open; games other than 1 to 3 are ignored.
    void setBestScoreText(int game, const QString &text);

    // "<score> colors", with no singular form in English: "1 colors"; in the player's language
    // with its plural forms.
    static QString bestScoreText(int score);

    QLabel *titleLabel() const { return label1_; }
    QLabel *bestScoreLabel(int game) const; // nullptr outside 1 to 3
    LabelUrl *groupLink() const { return labelUrl2_; }
    LabelUrl *webLink() const { return labelUrl3_; }
    PictureButton *donationButton() const { return speedButton1_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void placeScores();
    void SpeedButton1Click();

    BestScores bestScores_;
    QLabel *label1_ = nullptr;
    LabelUrl *labelUrl2_ = nullptr;
    LabelUrl *labelUrl3_ = nullptr;
    PictureButton *speedButton1_ = nullptr;
    std::array<QLabel *, 3> labelBest_{};
    QLabel *scoresHeading_ = nullptr;
    std::array<QLabel *, 3> gameHeadings_{};
};

} // namespace korvala
