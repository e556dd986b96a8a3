// The test programs' precompiled header belongs to this target; it has no code of its own.
