// The end of the desktop session as the system announces it: SIGTERM or SIGHUP
// when the session ends or the system shuts down, and the session manager's
// request to save before it may end the session.
#pragma once

#include "services.h"

class SystemSessionEnd final : public SessionEnd {
public:
    SystemSessionEnd() = default;
    ~SystemSessionEnd() override;
    SystemSessionEnd(const SystemSessionEnd&) = delete;
    SystemSessionEnd& operator=(const SystemSessionEnd&) = delete;

    void watch(QObject* context, std::function<void()> closeRequest,
               std::function<void()> saveRequest) override;
};
