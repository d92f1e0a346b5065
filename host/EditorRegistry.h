#pragma once
// The library's editors the demo host offers, registered by model class in the object database's editor registry,
// where the host's commands and the data-clones editor look them up.

namespace KivoraHost {

// Registering again replaces the definitions.
void RegisterEditors();

} // namespace KivoraHost
