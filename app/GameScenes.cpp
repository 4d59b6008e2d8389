// Registers the game's scenes with the engine.
