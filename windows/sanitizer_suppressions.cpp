// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Built into the program only under AddressSanitizer.
//
// On an X11 display, libxkbcommon-x11 copies the keymap's names with strndup()
// from buffers that are not NUL-terminated; with strict_string_checks=1 the
// sanitizer takes that for an overflow, which it is not (strndup reads at most
// n bytes). The report is suppressed for that library alone, in the program
// itself, so that the sanitizer build starts on a display whatever
// ASAN_OPTIONS says; the window tests, offscreen, keep the strict checks.

extern "C" const char* __asan_default_suppressions() {
  return "interceptor_via_lib:libxkbcommon-x11.so\n";
}

// With no session bus, as under Xvfb, libdbus tries to start one (dbus-launch)
// when Qt asks it for the bus, and never frees a buffer of that attempt. The
// leak is libdbus's own, so it is left out of the report for that library
// alone.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
