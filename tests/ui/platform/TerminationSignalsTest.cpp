/*
 * Raises real signals in the test process and checks that a live TerminationSignals object turns
 * each one into a single callback run by the event loop, and that destroying the object puts the
 * earlier signal action back.
 */
#include "TerminationSignals.h"

#include "ProcessEventsUntil.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

// Set inside a signal handler, where a volatile sig_atomic_t is what the language lets a handler
// store to.
volatile sig_atomic_t g_previousHandlerRan = 0;

void previousHandler(int)
{
    g_previousHandlerRan = 1;
}

} // namespace

TEST(TerminationSignals, EachEndingSignalBecomesOneCallFromTheEventLoop)
{
    for (const int number : TerminationSignals::kSignals) {
        SCOPED_TRACE(strsignal(number));
        std::vector<int> received;
        TerminationSignals handled([&received](int signal) { received.push_back(signal); });

        // The process goes on where the default action would have ended it, and the call
        // waits for the event loop instead of running inside the handler.
        ASSERT_EQ(raise(number), 0);
        EXPECT_TRUE(received.empty());
        EXPECT_TRUE(processEventsUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received, std::vector<int> { number });
    }
}

TEST(TerminationSignals, ThePreviousActionComesBackWhenItGoes)
{
    struct sigaction mine
    {
    };
    mine.sa_handler = previousHandler;
    sigemptyset(&mine.sa_mask);
    struct sigaction saved
    {
    };
    ASSERT_EQ(sigaction(SIGHUP, &mine, &saved), 0);

    int calls = 0;
    {
        TerminationSignals handled([&calls](int) { ++calls; });
    }
    g_previousHandlerRan = 0;
    // previousHandler has to be back by now: with the default action in place this raise would end
    // the test process.
    ASSERT_EQ(raise(SIGHUP), 0);
    EXPECT_EQ(g_previousHandlerRan, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    sigaction(SIGHUP, &saved, nullptr);
}
