#pragma once
// The pieces of one game frame, in the order the frame runs them.

#include <string>

struct Game;

namespace shell {

void DrawMapLayers(Game& game);
void DrawOverlay(Game& game);
void DrawWelcomeLines(Game& game);
void HandleWeaponSelector(Game& game);
void DrawStatusBar(Game& game);
void ApplyDeath(Game& game);
void ApplyEnergy(Game& game);
void HandleLevelUpButton(Game& game);
void DrawPointerAndChatLine(Game& game);
// A confirmed chat line: a command when it starts with "/" offline, else chat.
void HandleChatLine(Game& game, const std::string& line);
void StepLevelBanner(Game& game);
void UpdateAimAngle(Game& game);

}  // namespace shell
