#pragma once
// How far a store's finished flush is on disk.
namespace lh {

enum class Durability {
    PowerLoss,  // synced before the flush returns: it survives power loss
    Crash,      // survives a killed process; power loss may drop the latest flushes, and the
                // file stays consistent even then
    None,       // never synced: for a directory that is deleted after the run
};

}  // namespace lh
