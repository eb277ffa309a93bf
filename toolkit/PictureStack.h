#pragma once
// Pictures laid one over another in one place, of which one shows at a time: a pad unlit, lit
// or put out, the face neutral, happy or sad. Screen readers see the stack as one control of
// the stack's role, where its pictures lie, shown while any of them shows, and named by the
// accessible name of the picture that shows (the first picture's while none does); each
// change of that name is announced once the pictures have settled. Its pictures themselves
// stay out of the screen readers' tree (see AccessibleControls).

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace korvala {

class PictureControl;

class PictureStack : public QObject {
    Q_OBJECT
public:
    // The pictures' parent owns the stack.
    PictureStack(QAccessible::Role role, const QList<PictureControl *> &pictures);

    QAccessible::Role role() const { return role_; }
    QList<PictureControl *> pictures() const;
    // The first picture that shows, if any.
    PictureControl *shownPicture() const;
    QString name() const;

    // The stack a picture belongs to, if any.
    static PictureStack *of(const QObject *picture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announceName();

    QAccessible::Role role_;
    QList<QPointer<PictureControl>> pictures_;
    QString announced_;
    bool checking_ = false;
};

} // namespace korvala
