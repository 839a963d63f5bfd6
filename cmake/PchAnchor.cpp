// Compiles nothing: its target only carries the precompiled headers of its kind.
