#pragma once
// The library's editors the demo host offers, registered by model class in the object database's editor registry,
// where the host's commands and the data-clones editor look them up.

#include <vector>

class CSmartTimeClass;

namespace KivoraHost {

// Registering again replaces the definitions.
void RegisterEditors();
// The node classes the host's own node sheet edits until the library has their sheets.
const std::vector<const CSmartTimeClass*>& NodeSheetClasses();

} // namespace KivoraHost
