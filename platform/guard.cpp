#include "guard.h"

#include "verror.h"

#include <exception>

void runGuarded(MessageBoxes& boxes, const std::function<void()>& handler) noexcept {
    QString text;
    try {
        handler();
        return;
    } catch (const VError& e) {
        text = e.text();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Неизвестная ошибка");
    }
    try {
        boxes.errorBox(text);
    } catch (...) {
        // Nothing is left to report an error of the error box itself.
    }
}
