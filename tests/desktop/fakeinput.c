// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
/* The desktop check's keyboard and pointer under KWin, through KWin's
 * org_kde_kwin_fake_input:
 *   fakeinput key CODE...        press and release evdev key codes in turn;
 *                                CODE+CODE presses them together
 *   fakeinput move X Y           pointer to X,Y (logical pixels)
 *   fakeinput click [X Y]        left button (at X,Y)
 * KWin gives the interface only to programs a desktop file names, unless it
 * runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>
#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *fake;

static void global(void *data, struct wl_registry *r, uint32_t name, const char *iface, uint32_t v) {
  (void)data;
  if (strcmp(iface, org_kde_kwin_fake_input_interface.name) == 0)
    fake = wl_registry_bind(r, name, &org_kde_kwin_fake_input_interface, v < 4 ? v : 4);
}
static void global_remove(void *data, struct wl_registry *r, uint32_t name) { (void)data; (void)r; (void)name; }
static const struct wl_registry_listener listener = {global, global_remove};

int main(int argc, char **argv) {
  if (argc < 2) { fprintf(stderr, "usage: fakeinput key CODE...|move X Y|click [X Y]\n"); return 2; }
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) { fprintf(stderr, "fakeinput: no Wayland display\n"); return 1; }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, NULL);
  wl_display_roundtrip(display);
  if (!fake) { fprintf(stderr, "fakeinput: no org_kde_kwin_fake_input\n"); return 1; }
  org_kde_kwin_fake_input_authenticate(fake, "moxula-check", "checks of Moxula");
  if (strcmp(argv[1], "key") == 0) {
    for (int i = 2; i < argc; ++i) {
      unsigned codes[8]; int n = 0;
      char *copy = strdup(argv[i]);
      for (char *t = strtok(copy, "+"); t && n < 8; t = strtok(NULL, "+")) codes[n++] = strtoul(t, NULL, 0);
      free(copy);
      for (int k = 0; k < n; ++k) { org_kde_kwin_fake_input_keyboard_key(fake, codes[k], 1); wl_display_roundtrip(display); }
      for (int k = n - 1; k >= 0; --k) { org_kde_kwin_fake_input_keyboard_key(fake, codes[k], 0); wl_display_roundtrip(display); }
      usleep(40000);
    }
  } else if (strcmp(argv[1], "move") == 0 || strcmp(argv[1], "click") == 0) {
    if (argc >= 4) {
      org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(atof(argv[2])),
                                                      wl_fixed_from_double(atof(argv[3])));
      wl_display_roundtrip(display);
      usleep(50000);
    }
    if (strcmp(argv[1], "click") == 0) {
      org_kde_kwin_fake_input_button(fake, 0x110, 1); wl_display_roundtrip(display);
      usleep(30000);
      org_kde_kwin_fake_input_button(fake, 0x110, 0);
    }
  }
  wl_display_roundtrip(display);
  usleep(50000);
  wl_display_disconnect(display);
  return 0;
}
