/*
 * Turns SIGTERM and SIGHUP into calls on the GUI thread: the handler writes one byte into a socket
 * pair, and a notifier on the other end reads it and calls the close request. The session
 * manager's commit-data request calls the save request. The destructor restores default handling
 * and closes the pair, but only if watch made it.
 */
#include "session.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the notifier reads the
// byte on the GUI thread.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

SystemSessionEnd::~SystemSessionEnd() {
    if (signalPipe[0] < 0)
        return;
    // Default handling returns before the descriptors close, so a later signal never writes to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SystemSessionEnd::watch(QObject* context, std::function<void()> closeRequest,
                             std::function<void()> saveRequest) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                     [saveRequest](QSessionManager&) { saveRequest(); });
    // A second watch, or a failed socketpair, installs no signal handlers; the save request is
    // still connected.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [closeRequest] {
        char byte;
        // Reading drains the byte; left unread, the socket stays readable and the notifier keeps
        // firing.
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        closeRequest();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
