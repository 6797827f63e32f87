// Base of the program's secondary windows: a fixed-size dialog shown modally,
// hidden (not destroyed) when closed, with a help topic for F1, an optional
// fade-out on closing and its handlers run through the guard.
#pragma once

#include "guard.h"
#include "look.h"
#include "services.h"

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <optional>

class QLabel;

// What a window's layout fixes about the window itself.
struct FormDesign {
    // The window's design name, also its object name.
    const char* name = "";
    QString caption;
    QSize clientSize;
    // The designed screen position of the client area; none: centred on the
    // screen, frame included, at every showing.
    std::optional<QPoint> place;
    // The help topic F1 opens.
    int helpTopic = 0;
    // The fade-out when the window closes; 0: it closes without an effect.
    int closeFadeMs = 0;
    QColor colour;
    FontSpec font{"MS Sans Serif", 11};
    // A picture over the whole client area, drawn from the top left corner at
    // its own size: the control's design name and the picture of the art.
    const char* backgroundName = nullptr;
    const char* backgroundArt = nullptr;
};

class TForm : public QDialog {
    Q_OBJECT
public:
    TForm(Services& services, const FormDesign& design, QWidget* parent = nullptr);

    // Shows the window modally and returns when it has been closed.
    int ShowModal();

    int helpContext() const { return m_helpContext; }

    // Characters of the key handler, as the window receives them.
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;
    static constexpr int KeySpace = 32;

protected:
    Services& services() const { return m_services; }
    // The background picture of the design, or null.
    QLabel* background() const { return m_background; }

    // Runs a handler through the guard.
    const Guard guard;
    template <typename Sender, typename Signal, typename Receiver>
    void link(Sender* sender, Signal signal, void (Receiver::*handler)()) {
        connectGuarded(sender, signal, static_cast<Receiver*>(this), handler, *m_services.messages);
    }

    // Hooks run through the guard: on every showing (the window's show and
    // activate handlers), on a typed character, and when the window closes
    // (before the fade-out).
    virtual void onShown() {}
    virtual void onKeyTyped(int /*character*/) {}
    virtual void onClosing() {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Centres the whole window, frame included, on the primary screen. The
    // frame is the one measured on this window when it was last on screen;
    // before its first showing, the one of the window it belongs to, which is
    // on screen whenever a dialog opens.
    void centreOnScreen();
    // Measures the frame while the window is on screen; a centred window whose
    // frame turns out other than the one it was placed with is centred anew.
    void learnFrame(bool recentre);

    Services& m_services;
    QLabel* m_background = nullptr;
    bool m_centred = false;
    std::optional<QMargins> m_frame;
    QMargins m_placedWith;
    int m_helpContext = 0;
    int m_closeFadeMs = 0;
};

// The character a key press types, in the sense of the window toolkit's key
// handlers: 13 for Enter, 27 for Esc, 32 for Space, otherwise the first
// character of the text, or 0 for keys that type nothing.
int typedCharacter(const QKeyEvent* event);

// The frame the window manager draws around a top-level window, measured
// while the window is on screen and framed; none before that, and none under
// a window manager that draws no frames.
std::optional<QMargins> windowFrame(const QWidget* window);

// F1 anywhere in the window opens the help topic, through the guard.
void addHelpKey(QWidget* window, Services& services, int topic);

// A label of the layouts: its design name, font and text colour, at its place
// and sized to its text.
QLabel* makeLabel(QWidget* parent, const char* name, const FontSpec& font, const QColor& colour,
                  const QString& text = QString(), QPoint place = QPoint());
