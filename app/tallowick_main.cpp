// tallowick: the game. With --headless it plays a script without a window.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/command_line.h"
#include "art/art_names.h"
#include "platform/data_folder_lock.h"
#include "platform/engine.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "platform/shutdown_signal.h"
#include "scenes/game.h"
#include "scenes/time_service_link.h"
#ifdef TALLOWICK_HAS_WINDOW
#include "platform/sfml/window_backend.h"
#include "platform/sfml/window_opening.h"
#endif

namespace {

constexpr const char* kProgram = "tallowick";

const char* const usage =
    "Usage: tallowick [options]\n"
    "\n"
    "Guard your dungeon: merge tiles on the board to fight the adventurers.\n"
    "\n"
    "Options:\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n"
    "  --data-dir DIR         where saves live (default: $XDG_DATA_HOME/tallowick)\n"
    "  --scene NAME           start in this scene (default: the first listed below)\n"
    "  --seed N               seed the random source (default: from the clock; 1 headless)\n"
    "  --no-ads               the rewarded video is never ready\n"
    "  --time-url URL|off     the time service, http://HOST:PORT/timer.php (default: the\n"
    "                         game runs its own; off: none). Also TALLOWICK_TIME_URL.\n"
    "  --uncounted-arrows     the arrow keys slide the tiles without counting a move\n"
    "  --headless             run without a window, reading a script\n"
    "  --script FILE|-        the script to play (headless or in the window)\n"
    "  --screen WxH           the screen size in pixels (headless; default 1080x1920)\n"
    "  --screenshot FILE      run in the window, save the screen as PNG and exit\n"
    "  --frames N             frames to run before the screenshot (default 60)\n"
    "\n"
    "Script lines: wait SECONDS, frames N, key NAME, swipe left|right|up|down,\n"
    "touch PHASE X Y, tap X Y, click OBJECT, type TEXT, load SCENE,\n"
    "pause on|off, focus on|off, clock YYYY-MM-DD/HH:MM:SS, clock +N[d|h|m|s],\n"
    "net on|off, quit, dump, # comment.\n"
    "\n";

std::string sceneList() {
  std::string list;
  for (const std::string& name : tk::sceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// What the command line said. An empty optional means the option was not given, which is how seed
// 0 differs from no seed. frames stays 0 without --frames, as that option accepts numbers from 1.
struct Args {
  bool headless = false;
  std::optional<std::string> script, screenshot, scene, dataDir;
  std::optional<std::uint64_t> seed;
  int width = 1080, height = 1920, frames = 0;
  bool noAds = false;
  std::optional<std::string> timeUrl;
  bool uncountedArrows = false;
};

int fail(const std::string& message) { return tk::cli::refuse(kProgram, message); }

// A script that cannot be played is refused before the game starts, so it
// writes nothing; a pipe or a terminal is fine ("-" is standard input).
std::optional<std::string> scriptProblem(const std::string& path) {
  if (path == "-") return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot read script " + path + ": " + std::strerror(errno);
  struct stat st {};
  // Opening a folder for reading succeeds, so the open alone does not rule one out and its type
  // has to be asked for.
  const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  ::close(fd);
  if (folder) return "script " + path + " is a folder, not a file";
  return std::nullopt;
}

}  // namespace

// Reads all options and refuses mistakes before the engine is made, then takes the data folder's
// lock, and then plays either a script without a window or the game in one. Both ways report on
// the folder before they load the first scene.
int main(int argc, char** argv) {
  // Taken before anything else so that the start time handed to the window covers argument reading
  // too. A build without a window does not use it.
  [[maybe_unused]] const auto started = std::chrono::steady_clock::now();
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i on to the option's value, so it must be called once per option. The next word is
    // taken even when it starts with a dash, which is what makes "--script -" work.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    const auto number = tk::cli::wholeNumber;
    if (arg == "--help" || arg == "-h") {
      std::cout << usage << "Scenes: " << sceneList() << ".\n";
      return 0;
    } else if (arg == "--version") {
      std::cout << "tallowick " << TALLOWICK_VERSION << "\n";
      return 0;
    } else if (arg == "--headless") {
      a.headless = true;
    } else if (arg == "--no-ads") {
      a.noAds = true;
    } else if (arg == "--uncounted-arrows") {
      a.uncountedArrows = true;
    } else if (arg == "--script" || arg == "--screenshot" || arg == "--scene" || arg == "--data-dir" || arg == "--time-url") {
      auto v = value();
      if (!v) return fail(arg + " needs a value");
      // An empty value is refused here, so code further on that finds one of these options set can
      // rely on some text being there.
      if (v->empty()) return fail(arg + " needs a value that is not empty");
      (arg == "--script" ? a.script : arg == "--screenshot" ? a.screenshot : arg == "--scene" ? a.scene : arg == "--data-dir" ? a.dataDir : a.timeUrl) = *v;
    } else if (arg == "--seed") {
      auto v = value();
      // The upper limit is that of the signed type wholeNumber returns, so the conversion to
      // unsigned below keeps the value.
      auto n = v ? number(*v, 0, INT64_MAX) : std::nullopt;
      if (!n) return fail("--seed needs a whole number");
      a.seed = static_cast<std::uint64_t>(*n);
    } else if (arg == "--frames") {
      auto v = value();
      auto n = v ? number(*v, 1, 1000000) : std::nullopt;
      if (!n) return fail("--frames needs a number from 1");
      a.frames = static_cast<int>(*n);
    } else if (arg == "--screen") {
      auto v = value();
      // A missing value counts as having no x, so both mistakes lead to the same message.
      // "800x600" splits at 3 into 800 and 600; in "800x600x2" the second part is "600x2", which
      // is not a whole number and is refused.
      const auto x = v ? v->find('x') : std::string::npos;
      auto w = x != std::string::npos ? number(v->substr(0, x), 1, 16384) : std::nullopt;
      auto h = x != std::string::npos ? number(v->substr(x + 1), 1, 16384) : std::nullopt;
      if (!w || !h) return fail("--screen needs WIDTHxHEIGHT, e.g. 1080x1920");
      a.width = static_cast<int>(*w);
      a.height = static_cast<int>(*h);
    } else {
      return fail(tk::cli::notUnderstood(arg));
    }
  }
  const std::string scene = a.scene.value_or(tk::firstScene());
  const auto scenes = tk::sceneNames();
  // Checked before the engine exists, so a misspelt scene name touches no data folder.
  if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
    return fail("no scene named '" + scene + "'; the scenes are " + sceneList());

  // The command line wins over the environment.
  tk::TimeServiceChoice timeService;
  // The variable is not even parsed when --time-url is given, so a bad value in the environment
  // cannot stop a run that overrides it. A variable set to an empty text counts as unset.
  if (const char* env = std::getenv("TALLOWICK_TIME_URL"); !a.timeUrl && env && *env) {
    std::string problem;
    auto choice = tk::parseTimeServiceChoice(env, problem);
    if (!choice) return fail("TALLOWICK_TIME_URL: " + problem + " (give http://HOST:PORT/timer.php or off)");
    timeService = *choice;
  }
  if (a.timeUrl) {
    std::string problem;
    auto choice = tk::parseTimeServiceChoice(*a.timeUrl, problem);
    if (!choice) return fail("--time-url: " + problem + " (give http://HOST:PORT/timer.php or off)");
    timeService = *choice;
  }

  if (a.script)
    if (auto problem = scriptProblem(*a.script)) return fail(*problem);

  tw::installShutdownSignals();
  // A save that would pass the file-size limit fails like any other failed
  // save (the old file stays) instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);

  tw::EngineOptions options;
  // Without --seed, a headless run gets 1 so that it repeats, and any other run gets the current
  // time in seconds.
  options.seed = a.seed.value_or(a.headless ? 1 : static_cast<std::uint64_t>(std::time(nullptr)));
  options.dataDir = a.dataDir ? std::filesystem::path(*a.dataDir) : tw::DataFolder::defaultRoot();
  options.screenWidth = a.width;
  options.screenHeight = a.height;
  options.noAds = a.noAds;
  // A replay is the same on any day: the game service's clock stands still
  // at noon, 1 January 2026 (UTC), so every zone sees the same date.
  if (a.headless && !a.screenshot) options.unixTime = [] { return std::int64_t{1'767'268'800}; };
  options.uncountedArrows = a.uncountedArrows;
  tw::Engine engine(options);
  tk::registerGame(engine);
  // Wider than the fixed clock above: a script or a screenshot in the window also takes its time
  // service from game time, not from the system clock.
  const bool repeatable = a.headless || a.screenshot || a.script;
  tk::connectTimeService(engine, timeService, repeatable ? tk::InProcessClock::gameTime : tk::InProcessClock::system);

  // One game per data folder, held until this process ends.
  const tw::DataFolderLock lock(*options.dataDir);
  // Leaves before a scene is loaded. A lock that could not be taken for another reason does not
  // stop the game; reportFolder warns about it instead.
  if (lock.outcome() == tw::DataFolderLock::Outcome::inUse) {
    std::cerr << "tallowick: the data folder " << engine.dataFolder().path()
              << " is in use by another Tallowick; close that one first\n";
    return 1;
  }

  // Said once here, where the log reaches the player; the saves that then
  // fail say nothing more.
  const auto reportFolder = [&] {
    // A problem with the folder itself comes first and hides the other two messages.
    if (const auto& problem = engine.dataFolder().problem()) {
      tw::log::error(*problem);
    } else if (lock.outcome() == tw::DataFolderLock::Outcome::held) {
      // Done just while the lock is held: without it, a temporary file could belong to a save that
      // another game is still writing.
      for (const std::string& name : engine.dataFolder().removeLeftoverTemporaries())
        tw::log::info("Removed " + name + ", left by a save that was cut short.");
    } else {
      tw::log::warning("Cannot lock the data folder " + engine.dataFolder().path() + " (" + lock.reason() +
                       "); another game using it could save over this one's progress.");
    }
  };

  // A screenshot needs the window, so --screenshot wins over --headless and takes the path further
  // down.
  if (a.headless && !a.screenshot) {
    // With the echo off, the listener below is what puts log lines on standard output, in among
    // the script's own output. It is set up before reportFolder so that those messages are printed
    // as well.
    tw::log::setConsoleEcho(false);
    tw::log::ListenerScope print([](tw::log::Level level, std::string_view text) {
      std::cout << tw::log::levelName(level) << " " << text << "\n";
    });
    std::ifstream file;
    if (a.script && *a.script != "-") {
      file.open(*a.script);
      // The earlier check closed its descriptor again, so the file may have gone since and the
      // open is tested anew.
      if (!file) return fail("cannot open script " + *a.script);
    }
    reportFolder();
    engine.loadSceneNow(scene);
    tw::ScriptRunner runner(engine, std::cout);
    // The file is open just for a named script; with no --script or with "-" the lines come from
    // standard input.
    const std::optional<tw::ScriptError> error = runner.run(file.is_open() ? static_cast<std::istream&>(file) : std::cin);
    // Flushed before the error is written, so the script's output comes before the message when
    // both streams go to the same place.
    std::cout.flush();
    if (error) {
      std::cerr << "tallowick: script line " << error->line << ": " << error->message << "\n";
      // A mistake in the script gives the same status as one on the command line.
      return 2;
    }
    return 0;
  }

#ifdef TALLOWICK_HAS_WINDOW
  tw::sfml::WindowOptions window;
  window.screenshotPath = a.screenshot;
  window.frames = a.frames;
  window.scriptPath = a.script;
  window.iconTexture = std::string(tk::art::key::appIcon);
  window.startedAt = started;
  // The window is made while the first scene is built: the graphics driver
  // takes most of the start to load, and the scene does not need it.
  tw::sfml::WindowOpening opening;
  // The options must be complete by now, as begin already receives them. When it fails it gives
  // the exit status to leave with.
  if (const auto problem = opening.begin(window, a.width, a.height)) return *problem;
  reportFolder();
  engine.loadSceneNow(scene);
  // The status is kept in a variable so that the pending saves can be finished before returning
  // it.
  const int status = tw::sfml::runWindow(engine, opening, window);
  // Whatever way the window ended, the saves it made reach the disk before the game goes.
  engine.dataFolder().finishWrites();
  return status;
#else
  // In a build without a window, all runs that are not headless end here with status 2, as does a
  // headless run that asks for a screenshot.
  return fail("this build has no window; use --headless");
#endif
}
