#pragma once

namespace qv {

class GameCommandProcess;

// The process kinds of the two result scenes of a battle.
inline constexpr int kSceneWinKind = 0x40010;
inline constexpr int kSceneLoseKind = 0x40011;

// Whether the command pool already holds a result scene (win or lose) other than `scene`. A
// battle shows one result: a second scene, from a result reported twice, must neither pay nor tell
// the tables anything.
bool isOtherResultSceneShown(const GameCommandProcess* scene);

} // namespace qv
