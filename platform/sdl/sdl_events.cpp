/*
 * Takes every queued SDL event and hands it to each sink in the order they were added. Pump always
 * asks the system for new events, while PumpCheaply does so at most once per millisecond tick.
 * Both do nothing until SDL's event subsystem is up. Sinks are held as plain pointers.
 */
#include "platform/sdl/sdl_events.h"

#include <algorithm>

namespace platform::sdl {

// Removes every copy of the sink.
void EventPump::RemoveSink(EventSink* sink) { sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end()); }

void EventPump::Pump() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_PumpEvents();
  lastSystemPump_ = SDL_GetTicks();
  pumped_ = true;
  Drain();
}

void EventPump::PumpCheaply() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  Uint32 now = SDL_GetTicks();
  // pumped_ makes the very first call pump even when the clock still reads the initial 0.
  if (!pumped_ || now != lastSystemPump_) {
    SDL_PumpEvents();
    lastSystemPump_ = now;
    pumped_ = true;
  }
  Drain();
}

void EventPump::Drain() {
  SDL_Event event;
  // Each event reaches every sink before its text is freed, so sinks must copy that text to keep
  // it.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    for (EventSink* sink : sinks_) sink->HandleEvent(event);
    // These events carry text that SDL leaves to the reader to free.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
#if SDL_VERSION_ATLEAST(2, 0, 22)
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
#endif
  }
}

}  // namespace platform::sdl
