#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C in a terminal) into a call on the
// UI thread, so the program ends through its normal unload instead of the default action. The
// signal handler only writes the signal's number into a pipe; the event loop reads it and makes
// the call. One at a time; the previous actions come back when it goes.
class TerminationSignals
{
public:
    explicit TerminationSignals(std::function<void(int signalNumber)> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    static constexpr std::array<int, 3> kSignals = { SIGTERM, SIGINT, SIGHUP };

private:
    void readPending();

    std::function<void(int)> m_onSignal;
    int m_readFd = -1;
    int m_writeFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::array<struct sigaction, kSignals.size()> m_previous {};
};
