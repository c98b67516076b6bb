// Filled by the engine windows.
