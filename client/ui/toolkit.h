#pragma once
// What the shell asks of the window toolkit, the skins and the suit sheets.

#include <string>

struct Game;

namespace ui {

// Loads the skin folder "gfx/skins/NAME/". A folder that lacks one of its eight
// files, or whose files cannot be read, is refused with a message and the skin in
// use stays; the result says whether the new skin was taken.
bool LoadSkin(Game& game, const std::string& name);
// At start-up: the named skin, else the first skin folder that loads. False when none does.
bool LoadStartSkin(Game& game, const std::string& name);

// Creates a window centred on the screen in an empty slot; an occupied slot is left as it is.
void OpenWindow(Game& game, int x, int y, int width, int height, const std::string& title, int slot);
// Fills the open request; the window opens at the end of the frame.
void RequestWindow(Game& game, int width, int height, const std::string& title, int slot);
// Carries out the open request, then re-renders every title bar after a skin change.
void ProcessOpenRequest(Game& game);
// Updates and draws one slot: frame, content, focus, dragging, title-bar buttons, closing.
void UpdateWindow(Game& game, int slot);
// Every slot, the focused window last so that it lies on top.
void UpdateAllWindows(Game& game);

// The drawing operations of the toolkit. Positions are screen pixels.
void DrawButton(Game& game, const std::string& label, int x, int y, int w, int h, int state);
void DrawTextBox(Game& game, int x, int y, int w, int h);
void DrawPanel(Game& game, int x, int y, int w, int h, int filled);
void DrawOutline(Game& game, int x, int y, int w, int h, int thickness);

// The function keys of the in-game windows, Escape and the screenshot key.
void WindowKeys(Game& game);
// Saves the screen as the first free "snaps/snapNNN.png"; a failure goes to the message log.
void TakeScreenshot(Game& game);

// Loads the sheet of a suit colour and sets the player's name tag colour.
void LoadSuitSheet(Game& game, const std::string& suitName, int colour, int slot);
// Lets go of the sheet of a suit colour no player wears any more.
void ReleaseSuitSheet(Game& game, int colour);

}  // namespace ui
