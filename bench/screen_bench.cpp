// What a user waits for, handlers and painting together, on a phone-sized screen and at the finest accuracy level.
// Besides the mean, each benchmark reports its median and its slowest step.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "driver/user.h"
#include "platform/window.h"
#include "support/served.h"

namespace qx {
namespace {

const Options kPhone{.size = QSize(1080, 1920)};

struct Graph {
    const char* name;
    GraphMode mode;
    const char* text;
};

constexpr Graph kWave{"wave", GraphMode::Function, "sin(9X)"};
constexpr Graph kGraphs[] = {
    kWave,
    {"circle", GraphMode::Plane, "X^2+Y^2=8"},
    {"heart", GraphMode::Plane, "(Y-|2X/3|)^2+(|X|-2)^2=20"},
    {"region", GraphMode::Plane, "X^2+Y^2<=9"},
    {"plane", GraphMode::Space, "Y=X"},
    {"sphere", GraphMode::Space, "X^2+Y^2+Z^2=8"},
    {"ripple", GraphMode::Space, "X=cos((Y^2+Z^2)^.5)"},
};

/// The first is small enough to be uploaded.
constexpr Graph kDenseGraphs[] = {
    {"gyroid", GraphMode::Space, "sinXcosY+sinYcosZ+sinZcosX=0"},
    {"lattice", GraphMode::Space, "sin(9XYZ)=0"},
    {"everywhere_2D", GraphMode::Plane, "X-X=0"},
    {"everywhere_3D", GraphMode::Space, "X-X=0"},
};

void show(User& user, const Graph& graph) {
    user.switchMode(graph.mode);
    user.setLevel(kFinestAccuracy);
    user.enter(graph.text);
}

/// Times `step`, with an untimed `prepare` before each. Both are told the number of the step.
template <class Prepare, class Step>
void measure(benchmark::State& state, Prepare prepare, Step step) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        // The number of steps already timed, so the first step is 0.
        const int number = static_cast<int>(times.size());
        prepare(number);
        QElapsedTimer timer;
        timer.start();
        step(number);
        // Nanoseconds become milliseconds for the counters, and then seconds, which
        // SetIterationTime expects: 16,700,000 ns are 16.7 ms and 0.0167 s.
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        state.SetIterationTime(times.back() / 1e3);
    }
    std::ranges::sort(times);
    // Needs at least one step. For an even count this is the upper of the two middle values: of 20
    // sorted times, the eleventh.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

template <class Step>
void measure(benchmark::State& state, Step step) {
    measure(
        state, [](int) {}, step);
}

/// There and back again every forty steps.
double swing(int step) {
    // Steps 0 to 19 give 1 and steps 20 to 39 give -1. In drag the finger thus goes out by (60,
    // 80) and returns to its start. In pinch the factors 1.01 and 0.99 multiply to about 0.998 per
    // round, so the zoom hardly drifts.
    return step % 40 < 20 ? 1 : -1;
}

void startup(benchmark::State& state) {
    std::optional<Driver> driver;
    // Each preparation replaces the driver with a new one and runs all splash frames but the last.
    // The timed step is that last frame; construction and the earlier frames are not timed.
    measure(
        state, [&](int) { driver.emplace(kPhone).frames(Driver::kSplashFrames - 1); }, [&](int) { driver->frames(1); });
}

void runEventLoop(int milliseconds) {
    // A nested event loop that the timer ends, so that real timers and window events are handled
    // meanwhile.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// A window in real time, left alone after its splash.
void idle(benchmark::State& state) {
    // Declared first, so the directory outlives the window and the app. The app in turn is
    // destroyed before the window whose stage and clock it was given.
    const QTemporaryDir data;
    Window window(*kPhone.size);
    MainApp app(window.stage(), window.clock(), Device::thisMachine(), {.dataDir = data.path()});
    window.show();
    while (!app.screens() || window.clock().wantsFrame()) runEventLoop(100);

    constexpr int kSeconds = 2;
    const std::clock_t before = std::clock();
    measure(state, [](int) { runEventLoop(1000 * kSeconds); });
    // std::clock counts processor time, not elapsed time: 0.1 s of it within the 2 s make 5
    // percent. The division covers a single wait, so the benchmark has to be registered with one
    // step.
    state.counters["core_percent"] = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kSeconds;
}

void enter(benchmark::State& state, const Graph& graph) {
    User user(kPhone);
    show(user, graph);
    // Opening the keypad is not timed. The step is the press of enter and the frame after it, with
    // the text that show has entered.
    measure(
        state, [&](int) { user.openKeypad(); },
        [&](int) {
            user.pressEnter();
            user.frames(1);
        });
}

/// Pans the plot, or turns the 3D view.
void drag(benchmark::State& state, const Graph& graph) {
    User user(kPhone);
    show(user, graph);
    QPointF finger = user.inWindow(at::kPlotCentre);
    // The finger stays down for the whole run, so all steps are moves of one gesture.
    user.press(finger);
    measure(state, [&](int step) {
        user.move(finger += QPointF(3, 4) * swing(step));
        user.frames(1);
    });
}

void pinch(benchmark::State& state, const Graph& graph) {
    User user(kPhone);
    show(user, graph);
    measure(state, [&](int step) {
        user.pinch(user.inWindow(at::kPlotCentre), QPointF(1, 1) * (1 + 0.01 * swing(step)));
        user.frames(1);
    });
}

void calculusOrder(benchmark::State& state) {
    User user(kPhone);
    show(user, kWave);
    user.useTool(CalculusTool::DerivativeOfY);
    const QPointF button(189, 1053);
    // The tool is already on, so steps 0 to 2 tap on to orders 2, 3 and 4. At step 3 the extra
    // press switches it off, and the tap begins again with the first order. Five frames after the
    // tap pass untimed; the sixth is the one measured.
    measure(
        state,
        [&](int step) {
            // The press after the fourth order switches the tool off.
            if (step % 4 == 3) user.use(button);
            user.tapAt(button);
            user.frames(5);
        },
        [&](int) { user.frames(1); });
}

void headerTap(benchmark::State& state) {
    User user(kPhone);
    show(user, kWave);
    user.use(at::kData);
    measure(state, [&](int step) {
        // Alternates between two places in the header, so the same one is not tapped twice
        // running.
        user.tapAt({step % 2 == 0 ? 695.0 : 510.0, 175});
        user.frames(1);
    });
}

/// The frames in which a panel comes in and goes out.
void measureSlides(benchmark::State& state, User& user, QPointF open, QPointF close) {
    // One slide takes eight steps. Step 0 lets things settle, taps, and skips four frames; steps 0
    // to 7 then time frames 5 to 12 after the tap. Step 8 does the same with the other button. The
    // 64 steps registered make four openings and four closings.
    constexpr int kMovingFrames = 8;
    measure(
        state,
        [&](int step) {
            if (step % kMovingFrames != 0) return;
            user.frames(User::kSettleFrames);
            user.tapAt(step / kMovingFrames % 2 == 0 ? open : close);
            user.frames(4);
        },
        [&](int) { user.frames(1); });
}

void measureScroll(benchmark::State& state, User& user, double pixels) {
    const QPointF start(2, 1000);
    user.press(start);
    measure(state, [&](int step) {
        user.move(start - QPointF(0, pixels * swing(step)));
        user.frames(1);
    });
}

void slide(benchmark::State& state, QPointF open, QPointF close) {
    User user(kPhone);
    show(user, kWave);
    measureSlides(state, user, open, close);
}

void scroll(benchmark::State& state, std::optional<QPointF> panel) {
    User user(kPhone);
    show(user, kWave);
    // Without a panel it is the page itself that gets dragged.
    if (panel) user.use(*panel);
    measureScroll(state, user, panel ? 40 : 100);
}

void longList(benchmark::State& state, bool scrolls) {
    const QTemporaryDir data;
    {
        // The store lives only in this block, so it is gone before the User opens the same
        // directory.
        SettingsStore store(data.path(), "Android1");
        SavedGraphList list(store, SavedGraphList::Kind::Device);
        store.update([](QJsonObject& values) {
            // The array must already hold an entry, since its first one is repeated until there
            // are 1000. toArray returns a copy, so the longer array has to be put back.
            QJsonArray entries = values["xmlArray"].toArray();
            while (entries.size() < 1000) entries.append(entries.first());
            values["xmlArray"] = entries;
        });
    }
    User user({.size = kPhone.size, .dataDir = data.path()});
    // measureSlides opens and closes the list itself, so this case leaves before the list is
    // opened for scrolling.
    if (!scrolls) return measureSlides(state, user, at::kDeviceList, at::kListBack);
    user.use(at::kDeviceList);
    measureScroll(state, user, 300);
}

void save(benchmark::State& state) {
    // Declared before the user, so the server is still running when the user is destroyed.
    const RunningServer server;
    User user(servedBy(server, kPhone));
    show(user, kWave);
    user.use(at::kPrivacyPolicy);
    // The network gets its turn in the untimed preparation. The step is the tap alone, without a
    // frame after it.
    measure(
        state, [&](int) { user.network(); }, [&](int) { user.tapAt(at::kSave); });
}

void confirmLanguage(benchmark::State& state) {
    User user(kPhone);
    measure(
        state,
        [&](int step) {
            // Frames pass before and after the choice, so that earlier movement does not fall into
            // the timed frame. The remainder wraps around the table, so any number of steps works.
            user.frames(User::kSettleFrames);
            user.pickLanguage(languageTable()[step % languageTable().size()].name);
            user.frames(User::kSettleFrames);
        },
        [&](int) {
            user.tapAt(at::kLanguageTick);
            user.frames(1);
        });
}

void memory(benchmark::State& state, const Graph& graph) {
    User user(kPhone);
    // The user is kept between steps. With the two steps registered, the second show replaces a
    // graph that is already there, and the peak includes that change.
    measure(state, [&](int) { show(user, graph); });
}

/// Tap after tap, while the uploads that fit the server's limit are still waiting.
void denseSave(benchmark::State& state, const Graph& graph) {
    const RunningServer server;
    User user(servedBy(server, kPhone));
    show(user, graph);
    user.use(at::kPrivacyPolicy);
    // Unlike save, this gives the network no turn between the taps.
    measure(state, [&](int) { user.tapAt(at::kSave); });
}

template <class Function, class... Arguments>
void add(const std::string& name, int steps, Function function, Arguments... arguments) {
    // Without manual time the library would ignore SetIterationTime and count the preparations
    // too. The fixed number of steps keeps the library from choosing its own, which matters where
    // steps form rounds.
    benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
        ->UseManualTime()
        ->Iterations(steps)
        ->Unit(benchmark::kMillisecond);
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // VmHWM is the peak resident size that Linux reports in kB, so 204800 gives 200. The
        // number is read only after the label matches. Where the file or the entry does not exist,
        // the result is 0.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// Also reports the most memory that the benchmark holds. That is a figure of the whole process, so it gets its own.
void addAlone(const std::string& name, int steps, void (*function)(benchmark::State&, const Graph&),
              const Graph& graph) {
    constexpr const char* kAlone = "QUORBITANIX_BENCH_ALONE";
    // Captures by copy, because the lambda runs long after addAlone has returned.
    add(name, steps, [=](benchmark::State& state) {
        // Set only in the child process, which does the actual work here. Without this mark the
        // child would take the path below and start a child of its own.
        if (qEnvironmentVariableIsSet(kAlone)) {
            function(state, graph);
            state.counters["peak_MB"] = peakMegabytes();
            return;
        }
        QProcess alone;
        alone.setEnvironment(QProcess::systemEnvironment() << QString(kAlone) + "=1");
        // The same program, limited to this benchmark. The library appends the step count to the
        // name after a slash, so ending the filter with one keeps out longer names that begin
        // alike.
        alone.start(QCoreApplication::applicationFilePath(),
                    {QString::fromStdString("--benchmark_filter=^" + name + "/"), "--benchmark_format=json"});
        // No time limit; the default of 30 seconds could cut off a slow benchmark.
        alone.waitForFinished(-1);
        // If the output is empty or is not the expected JSON, this is not an object, and the
        // benchmark is reported as failed.
        const QJsonValue run = QJsonDocument::fromJson(alone.readAll())["benchmarks"][0];
        if (!run.isObject()) return state.SkipWithError("Its process failed.");
        // The child reports its mean per step in milliseconds. Giving that to each of this
        // process's iterations makes the mean come out the same.
        for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(run["real_time"].toDouble() / 1e3);
        // The counters are copied by name, so a new one in measure needs an entry here to show up.
        for (const char* counter : {"median_ms", "worst_ms", "peak_MB"})
            state.counters[counter] = run[counter].toDouble();
    });
}

[[maybe_unused]] const bool kRegistered = [] {
    add("screen/startup", 5, startup);
    add("idle", 1, idle);
    for (const Graph& graph : kGraphs) {
        // A 3D graph is turned by the drag and a flat one is panned; only flat ones are pinched.
        const bool spatial = graph.mode == GraphMode::Space;
        add(std::string("screen/enter/") + graph.name, 20, enter, graph);
        add(std::string(spatial ? "screen/rotate/" : "screen/pan/") + graph.name, 120, drag, graph);
        if (!spatial) add(std::string("screen/pinch/") + graph.name, 120, pinch, graph);
    }
    add("screen/calculus_order", 20, calculusOrder);
    add("screen/header_tap", 20, headerTap);
    add("screen/slide/table", 64, slide, at::kData, at::kDataClose);
    add("screen/slide/about", 64, slide, at::kAbout, at::kHelpClose);
    add("screen/slide/long_list", 64, longList, false);
    add("screen/scroll/page", 120, scroll, std::nullopt);
    add("screen/scroll/about", 120, scroll, at::kAbout);
    add("screen/scroll/long_list", 120, longList, true);
    add("screen/save", 5, save);
    add("screen/confirm_language", 45, confirmLanguage);
    // Index 6 is the ripple, so the benchmark's name depends on the order of kGraphs.
    addAlone("memory/ripple", 2, memory, kGraphs[6]);
    for (const Graph& graph : kDenseGraphs) {
        addAlone(std::string("memory/") + graph.name, 2, memory, graph);
        addAlone(std::string("screen/save/") + graph.name, 20, denseSave, graph);
    }
    return true;
}();

}  // namespace
}  // namespace qx
