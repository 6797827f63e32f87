// The one guard around every event handler: an error that escapes the handler
// ends it and is reported in the program's error box; the program goes on.
#pragma once

#include "services.h"

#include <QObject>
#include <functional>

void runGuarded(MessageBoxes& boxes, const std::function<void()>& handler) noexcept;

// The guard of one window's handlers: `guard([&] { ... })`.
class Guard {
public:
    explicit Guard(MessageBoxes& boxes) : m_boxes(boxes) {}
    void operator()(const std::function<void()>& handler) const { runGuarded(m_boxes, handler); }

private:
    MessageBoxes& m_boxes;
};

// Connects a signal to a member handler through the guard.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(), MessageBoxes& boxes) {
    return QObject::connect(sender, signal, receiver, [receiver, handler, &boxes] {
        runGuarded(boxes, [receiver, handler] { (receiver->*handler)(); });
    });
}
