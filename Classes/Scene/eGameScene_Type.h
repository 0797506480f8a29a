#pragma once

namespace qv {

// The game's scenes. Entity messages name the scene they are meant for; eGameScene_Current means
// whatever scene is current when they arrive.
enum eGameScene_Type : int {
    eGameScene_None = 0,
    eGameScene_Logo = 1,
    eGameScene_MainMenu = 2,
    eGameScene_CharacterSelect = 3,
    eGameScene_Stage = 4,
    eGameScene_Campaign = 5,
    eGameScene_Current = 6,
};

} // namespace qv
