#pragma once
// How screen readers (AT-SPI on Linux, UI Automation on Windows, through the toolkit's one
// accessibility layer) see the program's own controls:
//  - a grouped toggle button is of the role its owner gives it (a button by default), can
//    be checked, is checked while it is down, and its press action clicks it as the user does;
//  - a picture control is of the role its owner gives it (setAccessibleRole);
//  - a window shown as a panel (showAsPanel) lists its controls in their stacking order,
//    each picture stack once in its pictures' place, and leaves out the pictures that are no
//    control (no role) and the pictures of stacks, then its announcements;
//  - a window shown as a frame (showAsFrame) is a window, named by its title, as the main
//    window is, not a bare pane;
//  - an announcement (toolkit/Announcement) is a notification.
// A picture stack's description is its pictures' accessible description, or their tool tip
// without one. Names, descriptions and the other controls' views are the toolkit's own.

#include <QAccessible>

class QWidget;

namespace korvala {

class AccessibleControls {
public:
    // Installs the interfaces' factory once; later calls do nothing.
    static void install();

    static void showAsPanel(QWidget *window);
    static void showAsFrame(QWidget *window);
};

} // namespace korvala
