/*
 * Gives screen readers their view of the program's own controls, through one factory that the
 * toolkit asks for an object's interface. The factory chooses by the object's type, and for other
 * widgets by a dynamic property that showAsPanel or showAsFrame has set. A panel works out its
 * list of children afresh at each call and gets each child's interface by a query that leads back
 * to the factory. Stacks and announcements are no widgets, so their interfaces work out parent,
 * window, place and state themselves. The toolkit keeps the interface it first makes for an
 * object, so a window has to be marked before it is first asked about.
 */
#include "toolkit/AccessibleControls.h"

#include "toolkit/Announcement.h"
#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PictureStack.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

namespace korvala {

namespace {

constexpr char kPanel[] = "korvalaAccessiblePanel";
constexpr char kFrame[] = "korvalaAccessibleFrame";

// Adds to the toolkit's widget view what a toggle needs: a checked state read from the button's
// down state, and actions that end in the same click as the user's.
class AccessibleToggleButton : public QAccessibleWidget {
public:
    explicit AccessibleToggleButton(GroupedToggleButton *button)
        : QAccessibleWidget(button)
    {
        // Makes the button count as the controller of the objects connected to this signal, when a
        // screen reader asks for relations.
        addControllingSignal(QStringLiteral("clicked()"));
    }
    GroupedToggleButton *button() const { return static_cast<GroupedToggleButton *>(widget()); }

    // Read each time: the interface may be made before the owner gives the role.
    QAccessible::Role role() const override { return button()->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        // A name the toolkit already finds wins, such as an accessible name set on the button. The
        // caption only fills in for an empty one.
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = button()->caption();
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read from the button at each call, so the event announceChecked() sends need only say
        // that the state changed, not to what.
        s.checked = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both actions flip the button, so either one also raises a button that is down.
        // clickByUser() ignores a disabled or hidden button.
        if (action == pressAction() || action == toggleAction())
            button()->clickByUser();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The role is asked of the picture at each call, so one set after this interface was made still
// counts.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl *picture)
        : QAccessibleWidget(picture)
    {
    }
    QAccessible::Role role() const override { return static_cast<PictureControl *>(widget())->accessibleRole(); }
};

// A picture stack: one control where its pictures lie, shown while one of them is.
class AccessibleStack : public QAccessibleObject {
public:
    explicit AccessibleStack(PictureStack *stack)
        : QAccessibleObject(stack)
    {
    }
    PictureStack *stack() const { return static_cast<PictureStack *>(object()); }
    // The first picture stands for the whole stack's place, window and description, even while
    // another is shown. An empty stack gives null, which window(), text() and rect() each check
    // for.
    QWidget *place() const
    {
        const QList<PictureControl *> pictures = stack()->pictures();
        return pictures.isEmpty() ? nullptr : pictures.front();
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(stack()->parent());
    }
    QWindow *window() const override
    {
        const QWidget *p = place();
        return p ? p->window()->windowHandle() : nullptr;
    }
    // The stack is a leaf: its pictures are not offered as children here, and the panel lists the
    // stack in their stead.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return stack()->role(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return stack()->name();
        if (t == QAccessible::Description) {
            const QWidget *p = place();
            if (!p)
                return {};
            return p->accessibleDescription().isEmpty() ? p->toolTip() : p->accessibleDescription();
        }
        return {};
    }
    QRect rect() const override
    {
        const QWidget *p = place();
        if (!p)
            return {};
        // Accessible rectangles are in screen coordinates: a 40 by 30 picture whose corner lies at
        // (100, 200) on the screen gives (100, 200, 40, 30).
        return QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const PictureControl *shown = stack()->shownPicture();
        // A shown picture can still be out of sight, as when its window is hidden, so both are
        // checked.
        if (!shown || !shown->isVisible())
            s.invisible = true;
        return s;
    }
};

// An announcement: a notification of its window, named by its line, hidden until it has one.
class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : QAccessibleObject(announcement)
    {
    }
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement()->window());
    }
    QWindow *window() const override { return announcement()->window()->windowHandle(); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? announcement()->line() : QString(); }
    // Empty, so that AccessiblePanel::childAt() can't hit an announcement, which is not marked
    // invisible while it shows a line.
    QRect rect() const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !announcement()->shown();
        return s;
    }
};

// Lists a window's controls for screen readers. The count, the child at an index, the index of a
// child and the hit test all go by controls(), so their indices agree as long as the window's
// children stay the same between calls.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(QWidget *window)
        : QAccessibleWidget(window, window->isWindow() ? QAccessible::Window : QAccessible::Pane)
    {
    }

    // The controls as screen readers see them, in stacking order.
    QList<QObject *> controls() const
    {
        QList<QObject *> out;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Dialogs and other top-level windows can be children of this widget too, but they are
            // windows of their own and not controls on it.
            if (!w || w->isWindow())
                continue;
            // Tested before the role, so a picture without a role still brings in its stack. The
            // stack takes the place of its lowest picture: children A, S1, S2, B, with S1 and S2
            // in stack S, give A, S, B.
            if (PictureStack *stack = PictureStack::of(w)) {
                if (!out.contains(stack))
                    out.append(stack);
                continue;
            }
            if (auto *picture = qobject_cast<PictureControl *>(w); picture && picture->accessibleRole() == QAccessible::NoRole)
                continue;
            out.append(w);
        }
        // A second pass, so that announcements come after the widgets wherever they stand among
        // the children. Their indices then don't shift those of the controls.
        for (QObject *o : widget()->children())
            if (auto *announcement = qobject_cast<Announcement *>(o))
                out.append(announcement);
        return out;
    }

    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> list = controls();
        // An index out of range gives null, as can happen when a child went away after the count
        // was read.
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(controls().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The one on top where the point lies.
        const QList<QObject *> list = controls();
        // Walks from the end because later widgets are stacked above earlier ones. Invisible
        // controls are passed over, so they don't hide what lies beneath them.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            QAccessibleInterface *c = QAccessible::queryAccessibleInterface(list[i]);
            if (c && !c->state().invisible && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
};

// Goes by the object's own type and ignores the class name passed in. Null means the object is
// none of ours, and the toolkit goes on to its other factories.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *stack = qobject_cast<PictureStack *>(object))
        return new AccessibleStack(stack);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    // Stacks and announcements had to be matched above, since this turns away whatever is no
    // widget. The static casts below rely on it.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *button = qobject_cast<GroupedToggleButton *>(object))
        return new AccessibleToggleButton(button);
    if (auto *picture = qobject_cast<PictureControl *>(object))
        return new AccessiblePicture(picture);

    // The marks come after the types, so a marked toggle button or picture keeps its own
    // interface. A window with both marks is a panel.
    if (object->property(kPanel).toBool())
        return new AccessiblePanel(static_cast<QWidget *>(object));
    if (object->property(kFrame).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

bool g_installed = false;

} // namespace

void AccessibleControls::install()
{
    if (g_installed)
        return;
    g_installed = true;
    QAccessible::installFactory(factory);
}

void AccessibleControls::showAsPanel(QWidget *window) { window->setProperty(kPanel, true); }

void AccessibleControls::showAsFrame(QWidget *window) { window->setProperty(kFrame, true); }

} // namespace korvala
