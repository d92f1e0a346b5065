#pragma once
// Opens the node test sheet (with its target parameters page) on one node or several and plays a script on one of
// its tabs, as the tests of the node pages do.

#include "platform/ui-driver/UiDriver.h"

#include <functional>
#include <vector>

class CGenericObject;

namespace KivoraTest {

class RecordingDataFactory;

INT_PTR EditOnTab(RecordingDataFactory& factory, UiDriver& ui, CGenericObject& node, const char* tab,
                  const std::function<void(DialogView&)>& script);
// The nodes are edited together under the title "Multiple Nodes".
INT_PTR EditOnTab(RecordingDataFactory& factory, UiDriver& ui, const std::vector<CGenericObject*>& nodes,
                  const char* tab, const std::function<void(DialogView&)>& script);

} // namespace KivoraTest
