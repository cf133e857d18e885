// The player started as its main() starts it, for the start screen benchmark: once the start
// screen's first paint has completed it prints when that paint began and ended (nanoseconds of
// the monotonic clock, which every process shares) as "painted BEGAN ENDED" and leaves.
//
// A window is painted in one synchronous pass, the window first and then its children, when
// the window system exposes it or when its pending updates are due. The paint counted is the
// first such pass of the start screen's window that painted the start screen.
#include "app/PlayerProgram.h"
#include "app/RunPlayer.h"
#include "start/StartScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

long long nanosecondsOf(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// Watches the application's events for the start screen's first paint: the passes that paint
// its window (an exposure of the window, or the window's update request) are delivered here,
// so that their end is seen; the program is left once a pass has painted the start screen.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(const vesk::PlayerProgram& program) : program_(program) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        vesk::StartScreen* start = program_.startScreen();
        if (reported_ || !start)
            return false;
        if (event->type() == QEvent::Paint && watched == start && !began_)
            began_ = Clock::now();
        const bool paintPass =
            (event->type() == QEvent::Expose && watched == start->windowHandle()) ||
            (event->type() == QEvent::UpdateRequest && watched == start);
        if (!paintPass || inPass_)
            return false;
        inPass_ = true;
        watched->event(event);
        inPass_ = false;
        if (began_) {
            const Clock::time_point completed = Clock::now();
            std::printf("painted %lld %lld\n", nanosecondsOf(*began_), nanosecondsOf(completed));
            std::fflush(stdout);
            reported_ = true;
            QCoreApplication::exit(0);
        }
        return true;
    }

private:
    const vesk::PlayerProgram& program_;
    std::optional<Clock::time_point> began_;
    bool inPass_ = false;
    bool reported_ = false;
};

} // namespace

// The player as VESK_P runs it, with the watch installed before the program starts.
int main(int argc, char* argv[]) {
    return vesk::RunPlayer(argc, argv, {}, [](const vesk::PlayerProgram& program) {
        return std::make_unique<FirstPaintWatch>(program);
    });
}
