#pragma once

namespace qv {

class BuilderUIEntity;

// What the battle's menus (the pause menu and the result screen) share when they close or leave.
namespace BattleMenuExit {

// Gameplay stops under the menu now shown.
void pauseUnderMenu(int owner);
// Gameplay resumes and the menu's `entity` leaves the stage's exclusive UI layer after a few
// frames (its button's press is seen first).
void closeMenu(BuilderUIEntity* entity, int owner);
// The whole battle goes (every battle process, in order), the main menu comes with a fade a few
// frames later, and the quests pay what they owe.
void leaveToMainMenu(int owner);

} // namespace BattleMenuExit

} // namespace qv
