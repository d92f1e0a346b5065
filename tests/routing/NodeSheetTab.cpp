/*
 * Both overloads end in one helper that queues the script under the sheet's title and then runs
 * the sheet modally, so the script plays while DoModal is still waiting. The result is DoModal's
 * own return value.
 */
#include "tests/routing/NodeSheetTab.h"

#include "platform/pellix/CGenericObjectArray.h"
#include "tests/routing/NodeTestSheet.h"
#include "tests/support/RecordingDataFactory.h"

#include <string>

namespace KivoraTest {

namespace {

INT_PTR Run(RecordingDataFactory& factory, UiDriver& ui, const std::vector<CGenericObject*>& nodes, const char* tab,
            const std::function<void(DialogView&)>& script)
{
    NodeTestSheet sheet(NodeTestSheet::Pages::Links, true);
    const std::string title = nodes.size() == 1 ? nodes.front()->GetDescription().GetString() : "Multiple Nodes";
    sheet.SetTitle(title.c_str());
    // Registered before DoModal, which returns only once the sheet is closed. The title is the
    // key, so it has to be the one just set on the sheet.
    ui.OnDialog(title, [&](DialogView& d) {
        d.SelectTab(tab);
        script(d);
    });
    // One node goes through TransObjectData; several go through TransObjectArrayData.
    if (nodes.size() == 1) return sheet.DoModal(&factory, nullptr, nodes.front());
    CGenericObjectArray array;
    for (CGenericObject* node : nodes)
        array.Add(node);
    return sheet.DoModal(&factory, nullptr, array);
}

} // namespace

INT_PTR EditOnTab(RecordingDataFactory& factory, UiDriver& ui, CGenericObject& node, const char* tab,
                  const std::function<void(DialogView&)>& script)
{
    return Run(factory, ui, {&node}, tab, script);
}

INT_PTR EditOnTab(RecordingDataFactory& factory, UiDriver& ui, const std::vector<CGenericObject*>& nodes,
                  const char* tab, const std::function<void(DialogView&)>& script)
{
    return Run(factory, ui, nodes, tab, script);
}

} // namespace KivoraTest
