// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Built into the program, and into the window test that runs on X11, only
// under AddressSanitizer.
//
// On an X11 display, libxkbcommon-x11 copies the keymap's names with strndup()
// from buffers that are not NUL-terminated; with strict_string_checks=1 the
// sanitizer takes that for an overflow, which it is not (strndup reads at most
// n bytes). The report is suppressed for that library alone, in the program
// itself, so that the sanitizer build starts on a display whatever
// ASAN_OPTIONS says; the other window tests, offscreen, keep the strict checks.

extern "C" const char* __asan_default_suppressions() {
  return "interceptor_via_lib:libxkbcommon-x11.so\n";
}

// Where no session bus runs (a bare Xvfb), libdbus, asked for the bus by Qt,
// tries to start one with dbus-launch; where that is missing, the failed
// start leaves a buffer of libdbus's own behind at the end, unless the
// program ended first, so that the report comes and goes with the machine's
// load. Only libdbus's leaks are ignored.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
