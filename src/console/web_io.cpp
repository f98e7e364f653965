#include "console/web_io.h"

#include <emscripten.h>

#include "console/keys.h"

namespace tarrow {

namespace {

// The page's side: Module.tarrowPage. The game runs in a worker of the
// page; web/pre.js passes each call on to the page (web/tarrow-page.js) as
// a message, and a read's answer back.

// Terminal sequences for the page's terminal.
EM_JS(void, TarrowWrite, (const char* bytes, int length),
      { Module.tarrowPage.write(UTF8ToString(bytes, length)); });

// Waits for bytes typed at the page's terminal (up to `timeoutMs`
// milliseconds, or for ever when it is negative) and copies at most `size`
// of them to `buffer`; returns how many (0 when the time ran out).
EM_ASYNC_JS(int, TarrowRead, (char* buffer, int size, int timeoutMs), {
  const bytes = await Module.tarrowPage.read(size, timeoutMs);
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

// Plain lines for the page's region that screen readers announce.
EM_JS(void, TarrowNarrate, (const char* bytes, int length),
      { Module.tarrowPage.narrate(UTF8ToString(bytes, length)); });

EM_JS(void, TarrowDiscardTyped, (), { Module.tarrowPage.discardTyped(); });
EM_JS(void, TarrowWaitingForLine, (), { Module.tarrowPage.waitingForLine(); });
EM_JS(void, TarrowPausing, (), { Module.tarrowPage.pausing(); });
EM_JS(void, TarrowEnded, (), { Module.tarrowPage.ended(); });

constexpr int kForever = -1;

}  // namespace

WebIo::WebIo(int, int) {}

WebIo::~WebIo() {
  Flush();
  TarrowEnded();
}

void WebIo::Present(const Screen& screen) {
  model_ = &screen;
  dirty_ = true;
}

void WebIo::WaitingForLine(const Screen&) { TarrowWaitingForLine(); }

void WebIo::Narrate(std::string_view lines) {
  TarrowNarrate(lines.data(), static_cast<int>(lines.size()));
}

void WebIo::Flush() {
  if (!dirty_ || model_ == nullptr) return;
  dirty_ = false;
  const std::string bytes = encoder_.Next(*model_);
  if (!bytes.empty()) TarrowWrite(bytes.data(), static_cast<int>(bytes.size()));
}

int WebIo::ReadKey() { return NextKey(kForever); }

// A pause the page can watch, as any other, which a key typed ends.
int WebIo::ReadKeyWithin(int ms, const Screen& screen) {
  Present(screen);
  Flush();
  TarrowPausing();
  return NextKey(ms < 0 ? 0 : ms);
}

int WebIo::NextKey(int timeoutMs) {
  char buffer[4096];
  const double start = emscripten_get_now();
  for (;;) {
    int key = keys_.Next();
    if (key == KeyDecoder::kIncomplete) {
      // The rest of a sequence follows at once, or never.
      const int got = TarrowRead(buffer, sizeof buffer, KeyDecoder::kSequenceDelayMs);
      keys_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
      key = keys_.Next(got == 0);
      if (key == KeyDecoder::kIncomplete) continue;
    }
    if (key == key::kRedraw) {
      encoder_.Forget();
      dirty_ = true;
      continue;
    }
    if (key >= 0) return key;
    // Nothing typed: show the screen, then wait for the player (for the
    // time left, if there is a limit).
    Flush();
    int wait = kForever;
    if (timeoutMs != kForever) {
      wait = timeoutMs - static_cast<int>(emscripten_get_now() - start);
      if (wait <= 0) return key::kNone;
    }
    const int got = TarrowRead(buffer, sizeof buffer, wait);
    if (got == 0 && wait != kForever) return key::kNone;
    keys_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
}

void WebIo::DiscardTypeAhead() {
  keys_.Clear();
  TarrowDiscardTyped();
}

void WebIo::Bell() { TarrowWrite("\a", 1); }

void WebIo::Pause(int ms, const Screen& screen) {
  Present(screen);
  Flush();
  TarrowPausing();
  emscripten_sleep(static_cast<unsigned>(ms));
}

}  // namespace tarrow
