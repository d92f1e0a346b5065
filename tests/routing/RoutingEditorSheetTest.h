#pragma once
// The routing editor's tests open it as a user does: in the node test sheet (or the direction-modifier sheet) on a
// node of the sample network, with a recording factory that tells what the sheet wrote.

#include "objects/CDirectionModifierPropertySheet.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CLinking.h"
#include "platform/ui-driver/UiDriver.h"
#include "tests/routing/NodeTestSheet.h"
#include "tests/support/RecordingDataFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace KivoraTest {

class RoutingEditorSheetTest : public testing::Test
{
protected:
    template <class T> T& Node(const char* name) { return *factory.Find<T>(name); }
    CGenericObject& Named(const char* name)
    {
        const std::unique_ptr<CGenericObjectArray> all(
            factory.Database().CreateArray(&CDatabaseObject::classCDatabaseObject));
        return *all->Find(CString(name));
    }
    static std::unique_ptr<CLinking> Snapshot(const CLinking& routing) { return std::make_unique<CLinking>(routing); }

    using Pages = NodeTestSheet::Pages;
    // Run on the sheet's links editor before it opens.
    using SetUp = std::function<void(Route_Type_Dialog&)>;
    // Instead of the node sheet's pages: the direction-modifier sheet, whose second editor is its final
    // destinations'.
    static constexpr std::optional<Pages> ModifierSheet = std::nullopt;

    // Opens the node test sheet with the pages (or the direction-modifier sheet) on the object and plays the script
    // in it.
    INT_PTR Edit(CGenericObject& node, std::optional<Pages> pages, std::function<void(DialogView&)> script,
                 const SetUp& setUp = {})
    {
        return EditIn(factory, node, pages, std::move(script), setUp);
    }
    // The same in another project, for tables of cases that each start from the sample.
    INT_PTR EditIn(RecordingDataFactory& project, CGenericObject& node, std::optional<Pages> pages,
                   std::function<void(DialogView&)> script, const SetUp& setUp = {})
    {
        if (pages.has_value()) {
            NodeTestSheet sheet(*pages);
            return Run(project, node, sheet, sheet.GetLinksPage(), sheet.GetLinksPage(), std::move(script), setUp);
        }
        CDirectionModifierPropertySheet sheet;
        return Run(project, node, sheet, sheet.GetLinksPage(), sheet.GetFinalDestinationsPage(), std::move(script),
                   setUp);
    }
    // The editor of the sheet's links page, or of its second (a modifier's final destinations).
    Route_Type_Dialog& Editor(bool second = false) const { return (second ? m_second : m_first)->GetLinkControl(); }
    INT_PTR Edit(CGenericObject& node, std::function<void(DialogView&)> script)
    {
        return Edit(node, Pages::Links, std::move(script));
    }

    RecordingDataFactory factory;
    UiDriver ui;

private:
    INT_PTR Run(RecordingDataFactory& project, CGenericObject& node, CKivUIDataClonePropertySheet& sheet,
                CLinkingPropertyPage& first, CLinkingPropertyPage& second, std::function<void(DialogView&)> script,
                const SetUp& setUp)
    {
        sheet.SetTitle(node.GetDescription());
        if (setUp) setUp(first.GetLinkControl());
        m_first = &first;
        m_second = &second;
        ui.OnDialog(std::string(node.GetDescription().GetString()), std::move(script));
        const INT_PTR result = sheet.DoModal(&project, nullptr, &node);
        m_first = m_second = nullptr;
        return result;
    }

    CLinkingPropertyPage* m_first = nullptr;
    CLinkingPropertyPage* m_second = nullptr;
};

} // namespace KivoraTest
