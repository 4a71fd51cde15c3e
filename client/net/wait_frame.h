#pragma once
// The frames a blocking procedure shows while it waits for the server: one status
// word on a cleared screen, presented again and again.

struct Game;

namespace net {

// Clears the screen and draws the word in white at the top left.
void DrawWaitWord(Game& game, const char* word);
// Presents the frame, then rests a moment so that waiting does not spin the processor.
// The game clock moves on by the rest, so timeouts count in game time.
void PresentWaitFrame(Game& game);

}  // namespace net
