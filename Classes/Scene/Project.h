#pragma once

namespace qv {

// Start and stop of the game's pools, and the two ways out of the application.

// Makes the pools in the order of their per-frame updates: the registry, the message pool (and
// its recycled stores), the job pool, the data pool, the resource pool, the scene pool and the
// command pool; then sets gIsStart. A second call after uninstallProject starts the pools afresh
// (the test host and the benches run the game more than once in one process).
void installProject();
// Stops the job and registry workers, ends the pools (job, data, resource, scene, command), hands
// the message pool to the registry, ends the registry with everything still registered, and ends
// the audio. Afterwards every pool's getPointer() answers null and gIsStart is false.
void uninstallProject();
// Ends the application on the scene pool's next pass (an SI_GfxExit).
void exitProject();
// Asks the director to end.
void exitGfx();

} // namespace qv
