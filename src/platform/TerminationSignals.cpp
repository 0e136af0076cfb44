#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may touch nothing but this: a signal can come at any point of the program.
volatile sig_atomic_t g_writeFd = -1;

void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    if (g_writeFd >= 0) {
        // A full pipe drops the byte; enough are waiting then to end the program.
        [[maybe_unused]] const ssize_t written = write(g_writeFd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal)
    : m_onSignal(std::move(onSignal))
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readFd = fds[0];
    m_writeFd = fds[1];
    g_writeFd = m_writeFd;

    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    QObject::connect(
        m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readPending(); });

    struct sigaction action
    {
    };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Slow system calls go on after the handler, so no call elsewhere fails with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &action, &m_previous[index]);
}

TerminationSignals::~TerminationSignals()
{
    if (m_writeFd < 0)
        return;
    for (size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &m_previous[index], nullptr);
    g_writeFd = -1;
    m_notifier.reset();
    close(m_readFd);
    close(m_writeFd);
}

void TerminationSignals::readPending()
{
    unsigned char numbers[16];
    for (;;) {
        const ssize_t count = read(m_readFd, numbers, sizeof numbers);
        if (count <= 0)
            return;
        for (ssize_t index = 0; index < count; ++index)
            m_onSignal(numbers[index]);
    }
}
