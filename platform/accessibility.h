// What screen readers learn about the program's own widgets beyond what the
// toolkit tells them. The program's windows list their children without the
// ones hidden from screen readers (pictures that only decorate, controls that
// are never shown); a flat speed button is a button named by its caption, or
// by its hint when it has none; the scrolling panel is a text that gives the
// whole of what it shows.
#pragma once

class QWidget;

// Installs the program's accessible interfaces. The widgets that need them
// call it; calls after the first do nothing.
void installAccessibility();

// Leaves a child of one of the program's windows out of what the window shows
// to screen readers.
void hideFromScreenReaders(QWidget* widget);
bool isHiddenFromScreenReaders(const QWidget* widget);

// Makes a top-level widget of the program's own class a window for screen
// readers, which leaves out its hidden children. The dialogs derived from
// TForm are windows so already.
void exposeAsWindow(QWidget* window);
