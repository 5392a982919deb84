// Starts a program and measures how long it takes until its window is on the
// screen: mapped under the window manager, large enough to hold a given point
// of its client area, and painted there in an expected colour. The program is
// then ended, and its peak resident memory is read from the kernel.
//
// Usage: startup_probe CAPTION X Y RRGGBB PROGRAM [ARGS...]
// Prints "SECONDS PEAK_KIB" on success; exits 1 after a time-out.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the probe waits for: a window with exactly this caption, a point in its client area in
// pixels from its top-left corner, and the colour packed as red << 16 | green << 8 | blue.
struct Target {
    std::string caption;
    int x = 0;
    int y = 0;
    unsigned long rgb = 0;
};

// Lists the windows the window manager reports as managed; the list is empty when the property is
// missing or not 32-bit. The atom is interned on the first call only, with that call's display;
// main opens just one.
std::vector<Window> ClientWindows(Display* display) {
    static const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    // At most 4096 32-bit items are requested, so windows past that many are not seen.
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
        data) {
        if (format == 32) {
            // Xlib returns 32-bit property items as an array of C longs, one per item, so the ids
            // are read as unsigned long.
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            windows.assign(ids, ids + count);
        }
        XFree(data);
    }
    return windows;
}

// Gives -1 when the window has no usable _NET_WM_PID, a value that never equals the child's pid,
// so Shown() skips such windows.
long WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data) {
        if (format == 32 && count == 1) pid = static_cast<long>(*reinterpret_cast<long*>(data));
        XFree(data);
    }
    return pid;
}

// Compares the window's WM_NAME with the caption exactly; a window without a name never matches.
bool HasCaption(Display* display, Window window, const std::string& caption) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool same = caption == name;
    XFree(name);
    return same;
}

// One 8-bit colour channel of a true-colour pixel.
unsigned long Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    // Shifts both down to the mask's lowest bit: a 16-bit red mask 0xF800 becomes 0x1F after 11
    // shifts.
    while (!(mask & 1)) {
        mask >>= 1;
        pixel >>= 1;
    }
    // Scales the channel to 0..255: with mask 0x1F, a value of 16 gives 16 * 255 / 31 = 131.
    return (pixel & mask) * 255 / mask;
}

// Each of the three low bytes may differ by at most 3: 0x808080 is close to 0x838080 but not to
// 0x848080.
bool Close(unsigned long a, unsigned long b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 3 || d < -3) return false;
    }
    return true;
}

// Whether the program's window shows the target colour at the target point.
bool Shown(Display* display, pid_t pid, const Target& target) {
    const Window root = DefaultRootWindow(display);
    for (Window window : ClientWindows(display)) {
        if (WindowPid(display, window) != pid || !HasCaption(display, window, target.caption))
            continue;
        XWindowAttributes attributes;
        // The window must be viewable and the point inside its width and height, so a window still
        // being mapped or resized is tried again on a later poll.
        if (!XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable || target.x >= attributes.width ||
            target.y >= attributes.height)
            continue;
        int x = 0;
        int y = 0;
        Window child = None;
        if (!XTranslateCoordinates(display, window, root, target.x, target.y, &x, &y, &child))
            continue;
        // The pixel is read from the root window at the translated place, that is from the screen
        // rather than from the window's own contents.
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) continue;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        // Packed like target.rgb so that Close() compares channel by channel.
        const unsigned long rgb = Channel(pixel, image->red_mask) << 16 |
                                  Channel(pixel, image->green_mask) << 8 |
                                  Channel(pixel, image->blue_mask);
        XDestroyImage(image);
        if (Close(rgb, target.rgb)) return true;
    }
    return false;
}

// Replaces Xlib's default handler, which ends the process; errors are dropped and the checked
// results of the calls above decide instead.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}  // windows may vanish while probed

}  // namespace

// Exit status 2 is for bad usage, no display or a failed fork, 1 for a time-out, 0 for success; a
// child that cannot exec ends with 127.
int main(int argc, char* argv[]) {
    if (argc < 6) {
        std::fputs("usage: startup_probe CAPTION X Y RRGGBB PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    // The numbers are not checked: text that is not a number reads as 0.
    const Target target{argv[1], std::atoi(argv[2]), std::atoi(argv[3]),
                        std::strtoul(argv[4], nullptr, 16)};
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_probe: no X display\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    // The clock starts before the fork, so fork and exec time are counted.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        // argv + 5 is PROGRAM followed by its arguments, ending with argv's own null pointer.
        execvp(argv[5], argv + 5);
        std::perror("startup_probe: exec");
        // _exit skips the parent's atexit handlers and stdio buffers copied into the child.
        _exit(127);
    }

    // Polls about every 2 ms for at most 30 seconds from the start.
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    bool shown = false;
    while (!shown && Clock::now() < deadline) {
        shown = Shown(display, pid, target);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    // The program is killed and reaped in both outcomes, so it never outlives the probe.
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // Reaping the child also fills usage; on Linux ru_maxrss is given in kibibytes, printed as
    // PEAK_KIB.
    wait4(pid, &status, 0, &usage);
    XCloseDisplay(display);
    if (!shown) {
        std::fprintf(stderr, "startup_probe: \"%s\" did not show its picture\n",
                     target.caption.c_str());
        return 1;
    }
    std::printf("%.4f %ld\n", seconds, usage.ru_maxrss);
    return 0;
}
