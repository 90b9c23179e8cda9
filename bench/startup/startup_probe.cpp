// Starts a program and reports, for its first top-level window that gets mapped, the
// time from just before exec to the map, and the program's resident memory and the CPU
// time its threads have used by then. The CPU time shows the program's own work apart
// from waiting for the X server, the window manager and other load on the machine.
//
//   startup_probe PROGRAM   ->   "<milliseconds> <VmRSS kB> <VmHWM kB> <CPU milliseconds>"
//
// Mapping is seen from the root window's substructure: with a window manager that is the
// frame going up, the moment the window becomes visible. A window counts as the program's
// when it or a child of it carries the program's _NET_WM_PID. The program is then ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool HasPid(Display* display, Window window, Atom pid_atom, pid_t pid) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  bool match = false;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr) {
    match = format == 32 && count == 1 &&
            *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    XFree(data);
  }
  return match;
}

// The window itself (no window manager, or an override-redirect window) or a client
// inside a window manager's frame.
bool BelongsTo(Display* display, Window window, Atom pid_atom, pid_t pid) {
  if (HasPid(display, window, pid_atom, pid)) return true;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  bool match = false;
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && !match; ++i)
      match = HasPid(display, children[i], pid_atom, pid);
    if (children != nullptr) XFree(children);
  }
  return match;
}

long StatusKb(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

// The first field of each thread's schedstat is its time on a CPU in nanoseconds.
double CpuMs(pid_t pid) {
  double total = 0;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double nanoseconds = 0;
    if (schedstat >> nanoseconds) total += nanoseconds / 1e6;
  }
  return total;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows may vanish under us

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  alarm(60);  // a program that never shows a window ends the probe, not the benchmark run
  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && BelongsTo(display, event.xmap.window, pid_atom, pid)) break;
  }
  const double elapsed = NowMs() - start;
  const long rss = StatusKb(pid, "VmRSS"), hwm = StatusKb(pid, "VmHWM");
  const double cpu = CpuMs(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %ld %ld %.1f\n", elapsed, rss, hwm, cpu);
  return 0;
}
