// The queue of received texts: one at a time, in order, only while its gate is open.
#include "ipc/ReceivedTexts.h"

#include "IpcTest.h"

#include <QCoreApplication>

namespace vesk::test {
namespace {

// push only queues the text; the handler runs later, from the event loop.
TEST(ReceivedTextsTest, TextsAreHandledLaterInTheOrderTheyCame) {
    QStringList handled;
    ReceivedTexts queue([] { return true; }, [&](const QString& text) { handled << text; });
    queue.push("one");
    queue.push("two");
    EXPECT_TRUE(handled.isEmpty()) << "never inside the push";
    EXPECT_TRUE(WaitUntil([&] { return handled.size() == 2; }));
    EXPECT_EQ(handled, (QStringList{"one", "two"}));
    EXPECT_EQ(queue.waiting(), 0u);
}

// While the gate answers false, the text stays queued and the gate is asked again every retryMs,
// so at least twice within three periods.
TEST(ReceivedTextsTest, TextsWaitWhileTheGateIsClosed) {
    bool open = false;
    int asked = 0;
    QStringList handled;
    ReceivedTexts queue(
        [&] {
            ++asked;
            return open;
        },
        [&](const QString& text) { handled << text; });
    queue.push("one");
    // A condition that never holds turns WaitUntil into a pause with the event loop running.
    WaitUntil([] { return false; }, 3 * ReceivedTexts::retryMs);
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_GE(asked, 2) << "the gate is asked again";
    EXPECT_EQ(queue.waiting(), 1u);

    open = true;
    EXPECT_TRUE(WaitUntil([&] { return handled == QStringList{"one"}; }));
}

// While a handler runs, even one that processes events, the next text must not start: "two" begins
// only after "one" ends.
TEST(ReceivedTextsTest, EventsLetRunByTheHandlerNeverStartAnotherText) {
    QStringList log;
    ReceivedTexts* queue = nullptr;
    ReceivedTexts texts([] { return true; },
                        [&](const QString& text) {
                            log << "begin " + text;
                            if (text == "one") {
                                queue->push("two");
                                // The handler lets waiting events run, as the player's does.
                                for (int i = 0; i < 5; ++i)
                                    QCoreApplication::processEvents();
                                EXPECT_TRUE(queue->handling());
                            }
                            log << "end " + text;
                        });
    // The handler needs the queue it belongs to, which only exists once constructed, so the
    // pointer is set afterwards and before the first push.
    queue = &texts;
    texts.push("one");
    EXPECT_TRUE(WaitUntil([&] { return log.size() == 4; }));
    EXPECT_EQ(log, (QStringList{"begin one", "end one", "begin two", "end two"}));
}

} // namespace
} // namespace vesk::test
