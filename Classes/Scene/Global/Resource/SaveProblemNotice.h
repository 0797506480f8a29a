#pragma once

namespace qv {

class InternalDataPool;

// Tells the player, once a run, that the game plays on without saving (no writable folder, or
// a save that cannot be read and is left untouched): a notice with the data pool's localized text
// for the problem. Shown by the main menu when it enters. False when there was nothing to tell.
bool showSaveProblemNotice(InternalDataPool& data);

} // namespace qv
