#pragma once
// One place that takes events from SDL and hands them to whoever keeps state
// from them (the input for keys and mouse, the window for close requests).

#include <SDL.h>

#include <vector>

namespace platform::sdl {

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void HandleEvent(const SDL_Event& event) = 0;
};

class EventPump {
 public:
  void AddSink(EventSink* sink) { sinks_.push_back(sink); }
  void RemoveSink(EventSink* sink);

  // Asks the system for new events and hands out every queued one (once a frame).
  void Pump();
  // Hands out queued events; asks the system for new ones only when the
  // millisecond has changed since it last did, so that polling many keys a
  // frame stays cheap.
  void PumpCheaply();

 private:
  void Drain();
  std::vector<EventSink*> sinks_;
  Uint32 lastSystemPump_ = 0;
  bool pumped_ = false;
};

}  // namespace platform::sdl
