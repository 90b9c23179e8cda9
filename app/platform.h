#pragma once

// Everything the program does differently per platform, and only that. Each platform
// answers it in one file, which CMake chooses: platform_windows.cpp on Windows,
// platform_unix.cpp on every other system.

class QCoreApplication;

namespace app {

enum class LaunchRequest;
class SettingsChangeWatcher;

// The request this process was started with (launch_request.h), read once. Windows passes
// one in every process's start-up information; other systems' launchers have none.
LaunchRequest ReadLaunchRequest();

// The decimal separator of the user's locale, resolved afresh at every call. Elsewhere than
// on Windows the locale named by the first of LC_ALL, LC_NUMERIC and LANG that is set and
// not empty, "C" when none is (Qt reads these once and caches them); on Windows the one in
// the user's regional settings.
char ReadDecimalSeparator();

// Has the announcements that the platform makes in no Qt event reach watcher's Refresh too
// (Windows' WM_SETTINGCHANGE).
void WatchNativeAnnouncements(QCoreApplication& application, SettingsChangeWatcher& watcher);

// Sets the widget style where the platform's own choice would not fit the window's layout.
// After the application object, before any window.
void UseStyleThatFitsLayout();

}  // namespace app
