/* A keyboard and a mouse for tests on KDE's compositor, through its fake-input protocol: what it
 * types and clicks reaches the windows through the compositor, as a user's input does.
 * It reads one command a line from its standard input and answers "ok" on its standard output
 * once the compositor has taken it:
 *   move X Y    the pointer to that point of the screen
 *   click       the left button pressed and released
 *   key CODE    the key of that evdev code pressed and released
 *   type TEXT   the letters, digits and blanks of TEXT, key by key (capitals with Shift) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { kLeftButton = 0x110, kShift = 42, kPressed = 1, kReleased = 0 };

static struct wl_display* display;
static struct org_kde_kwin_fake_input* input;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
    input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

/* Each event on its own, as a hand makes them: the compositor has it before the next. */
static void settle(void) {
  wl_display_roundtrip(display);
  const struct timespec pause = {0, 15 * 1000 * 1000};
  nanosleep(&pause, NULL);
}

static void key(uint32_t code, uint32_t state) {
  org_kde_kwin_fake_input_keyboard_key(input, code, state);
  settle();
}

/* The evdev code of a character on a US keyboard; 0 for none. */
static uint32_t code_of(char c) {
  static const char letters[] = "qwertyuiopasdfghjklzxcvbnm";
  static const uint32_t letter_codes[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                          33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  if (c >= 'a' && c <= 'z') return letter_codes[strchr(letters, c) - letters];
  if (c >= '1' && c <= '9') return (uint32_t)(c - '1' + 2);
  if (c == '0') return 11;
  if (c == ' ') return 57;
  return 0;
}

static int run(char* line) {
  char* rest = strchr(line, ' ');
  if (rest) *rest++ = '\0';
  if (strcmp(line, "move") == 0 && rest) {
    int x = 0, y = 0;
    if (sscanf(rest, "%d %d", &x, &y) != 2) return 0;
    org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(x),
                                                    wl_fixed_from_int(y));
    settle();
  } else if (strcmp(line, "click") == 0) {
    org_kde_kwin_fake_input_button(input, kLeftButton, kPressed);
    settle();
    org_kde_kwin_fake_input_button(input, kLeftButton, kReleased);
    settle();
  } else if (strcmp(line, "key") == 0 && rest) {
    const uint32_t code = (uint32_t)strtoul(rest, NULL, 10);
    key(code, kPressed);
    key(code, kReleased);
  } else if (strcmp(line, "type") == 0 && rest) {
    for (const char* c = rest; *c; ++c) {
      const int capital = *c >= 'A' && *c <= 'Z';
      const uint32_t code = code_of(capital ? (char)(*c - 'A' + 'a') : *c);
      if (!code) return 0;
      if (capital) key(kShift, kPressed);
      key(code, kPressed);
      key(code, kReleased);
      if (capital) key(kShift, kReleased);
    }
  } else {
    return 0;
  }
  return 1;
}

int main(void) {
  display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "No Wayland compositor to connect to.\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!input) {
    fprintf(stderr, "The compositor offers no fake input.\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "Movira tests", "typing and clicking in tests");
  wl_display_roundtrip(display);
  char line[512];
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = '\0';
    const int done = run(line);
    printf("%s\n", done ? "ok" : "unknown command");
    fflush(stdout);
  }
  wl_display_disconnect(display);
  return 0;
}
