#pragma once

namespace qv {

// How a scene change shows: at once, or through a transition of half a second.
enum eGameScene_TransType : int {
    eGameScene_TransNone = 241,
    eGameScene_TransFlipY = 242,  // turns like a card about the vertical axis
    eGameScene_TransFlipX = 243,  // turns like a card about the horizontal axis
    eGameScene_TransFade = 244,   // through black
};

} // namespace qv
