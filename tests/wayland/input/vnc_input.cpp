// A keyboard and a mouse for tests on sway, through a VNC server of the session's (wayvnc, on
// the local socket named in MOVIRA_WAYLAND_VNC), which hands them to the compositor as a virtual
// pointer and keyboard: what it types and clicks reaches the windows through the compositor, as
// a user's input does. It reads the fake-input client's commands from its standard input and
// answers "ok" on its standard output once each is sent:
//   move X Y    the pointer to that point of the screen
//   click       the left button pressed and released
//   key CODE    the key of that evdev code pressed and released
//   type TEXT   the letters, digits and blanks of TEXT, key by key (capitals with Shift)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kShift = 0xffe1;

int server = -1;
int pointerX = 0, pointerY = 0;

bool Send(const std::vector<uint8_t>& bytes) {
  return write(server, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}
bool Receive(void* into, size_t size) {
  auto* at = static_cast<uint8_t*>(into);
  while (size > 0) {
    const ssize_t got = read(server, at, size);
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// The server's greeting, no security, a shared session, and the server's description read.
bool Connect(const char* path) {
  server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  if (server < 0 || connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    return false;
  char version[12];
  uint8_t count = 0;
  if (!Receive(version, sizeof version) ||
      !Send({'R', 'F', 'B', ' ', '0', '0', '3', '.', '0', '0', '8', '\n'}) || !Receive(&count, 1) ||
      count == 0)
    return false;
  std::vector<uint8_t> kinds(count);
  uint8_t result[4];
  uint8_t description[24];
  if (!Receive(kinds.data(), count) || !Send({1}) || !Receive(result, 4) || result[3] != 0 ||
      !Send({1}) || !Receive(description, sizeof description))
    return false;
  const uint32_t nameLength = uint32_t(description[20]) << 24 | uint32_t(description[21]) << 16 |
                              uint32_t(description[22]) << 8 | description[23];
  std::vector<uint8_t> name(nameLength);
  return Receive(name.data(), nameLength);
}

// Each event on its own, as a hand makes them.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

bool Pointer(int x, int y, uint8_t buttons) {
  pointerX = x;
  pointerY = y;
  const bool sent = Send({5, buttons, uint8_t(x >> 8), uint8_t(x), uint8_t(y >> 8), uint8_t(y)});
  Settle();
  return sent;
}

bool Key(uint32_t keysym, bool pressed) {
  const bool sent = Send({4, uint8_t(pressed), 0, 0, uint8_t(keysym >> 24), uint8_t(keysym >> 16),
                          uint8_t(keysym >> 8), uint8_t(keysym)});
  Settle();
  return sent;
}
bool Tap(uint32_t keysym) { return Key(keysym, true) && Key(keysym, false); }

// The key name (X keysym) of an evdev code on a US keyboard; 0 for none.
uint32_t KeysymOf(unsigned code) {
  static const std::map<unsigned, uint32_t> named = {{1, 0xff1b},  {14, 0xff08}, {15, 0xff09},
                                                     {28, 0xff0d}, {57, ' '},    {11, '0'}};
  static const char letters[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  if (named.count(code)) return named.at(code);
  if (code >= 2 && code <= 10) return '1' + (code - 2);
  if (code >= 16 && code < 16 + sizeof letters - 1 && letters[code - 16])
    return static_cast<unsigned char>(letters[code - 16]);
  return 0;
}

bool Run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "move") {
    int x = 0, y = 0;
    return bool(words >> x >> y) && Pointer(x, y, 0);
  }
  if (command == "click") return Pointer(pointerX, pointerY, 1) && Pointer(pointerX, pointerY, 0);
  if (command == "key") {
    unsigned code = 0;
    const uint32_t keysym = words >> code ? KeysymOf(code) : 0;
    return keysym && Tap(keysym);
  }
  if (command == "type") {
    std::string text;
    std::getline(words >> std::ws, text);
    for (const char c : text) {
      const bool shift = c >= 'A' && c <= 'Z';
      const bool known = (c >= 'a' && c <= 'z') || shift || (c >= '0' && c <= '9') || c == ' ';
      if (!known || (shift && !Key(kShift, true)) || !Tap(static_cast<unsigned char>(c)) ||
          (shift && !Key(kShift, false)))
        return false;
    }
    return true;
  }
  return false;
}

}  // namespace

int main() {
  const char* path = std::getenv("MOVIRA_WAYLAND_VNC");
  if (!path || !Connect(path)) {
    std::fprintf(stderr, "no VNC server at MOVIRA_WAYLAND_VNC\n");
    return 1;
  }
  // The first key of a new keyboard only tells the X server of its keymap: a Shift, which
  // types nothing, is that key.
  if (!Tap(kShift)) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::printf("%s\n", Run(line) ? "ok" : "failed");
    std::fflush(stdout);
  }
  return 0;
}
