// Base of the program's secondary windows: a fixed-size dialog shown modally,
// hidden (not destroyed) when closed, with a help topic for F1, an optional
// fade-out on closing and its handlers run through the guard.
#pragma once

#include "guard.h"
#include "services.h"

#include <QDialog>

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(Services& services, QWidget* parent = nullptr);

    // Shows the window modally and returns when it has been closed.
    int ShowModal();

    int helpContext() const { return m_helpContext; }
    Services& services() const { return m_services; }

    // Characters of the key handler, as the window receives them.
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;
    static constexpr int KeySpace = 32;

protected:
    void setHelpContext(int topic) { m_helpContext = topic; }
    void setCloseFade(int milliseconds) { m_closeFadeMs = milliseconds; }
    // Client size, fixed; the window can be neither resized nor maximised.
    void setClientSize(int width, int height);
    void placeAt(int left, int top);
    // Centres the whole window, frame included, on the primary screen. The
    // frame is measured on the main window, which is on screen whenever a
    // dialog opens.
    void centreOnScreen();

    void guard(const std::function<void()>& handler);
    template <typename Sender, typename Signal, typename Receiver>
    void link(Sender* sender, Signal signal, void (Receiver::*handler)()) {
        connectGuarded(sender, signal, static_cast<Receiver*>(this), handler, *m_services.messages);
    }

    // Hooks run through the guard: on every showing (the window's show and
    // activate handlers), on a typed character, and when the window closes
    // (before the fade-out).
    virtual void formShow() {}
    virtual void formKeyPress(int /*character*/) {}
    virtual void formClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Services& m_services;
    int m_helpContext = 0;
    int m_closeFadeMs = 0;
};

// The character a key press types, in the sense of the window toolkit's key
// handlers: 13 for Enter, 27 for Esc, 32 for Space, otherwise the first
// character of the text, or 0 for keys that type nothing.
int typedCharacter(const QKeyEvent* event);
