#pragma once
// What the shell asks of the window toolkit, the skins and the suit sheets.

#include <string>

struct Game;

namespace ui {

void LoadSkin(Game& game, const std::string& name);
void OpenWindow(Game& game, int x, int y, int width, int height, const std::string& title, int slot);
void UpdateAllWindows(Game& game);
void ProcessOpenRequest(Game& game);
void DrawButton(Game& game, const std::string& label, int x, int y, int w, int h, int state);
// The function keys of the in-game windows and the screenshot key.
void WindowKeys(Game& game);
// Loads the sheet of a suit colour and sets the player's name tag colour.
void LoadSuitSheet(Game& game, const std::string& suitName, int colour, int slot);
// Lets go of the sheet of a suit colour no player wears any more.
void ReleaseSuitSheet(Game& game, int colour);

// Fills the open request; the window opens at the end of the frame.
void RequestWindow(Game& game, int width, int height, const std::string& title, int slot);

}  // namespace ui
