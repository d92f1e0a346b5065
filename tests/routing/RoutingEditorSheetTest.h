#pragma once
// The routing editor's tests open it as a user does: in the host's node sheet on a node of the sample network, with
// a recording factory that tells what the sheet wrote.

#include "host/HostNodeSheet.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CLinking.h"
#include "platform/ui-driver/UiDriver.h"
#include "tests/support/RecordingDataFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

    // Opens the host's node sheet on the object and plays the script in it; setUp runs on the sheet before.
    INT_PTR Edit(CGenericObject& node, KivoraHost::HostNodeSheet::Pages pages, std::function<void(DialogView&)> script,
                 const std::function<void(KivoraHost::HostNodeSheet&)>& setUp = {})
    {
        return EditIn(factory, node, pages, std::move(script), setUp);
    }
    // The same in another project, for tables of cases that each start from the sample.
    INT_PTR EditIn(RecordingDataFactory& project, CGenericObject& node, KivoraHost::HostNodeSheet::Pages pages,
                   std::function<void(DialogView&)> script,
                   const std::function<void(KivoraHost::HostNodeSheet&)>& setUp = {})
    {
        KivoraHost::HostNodeSheet sheet(pages);
        sheet.SetTitle(node.GetDescription());
        if (setUp) setUp(sheet);
        m_sheet = &sheet;
        ui.OnDialog(std::string(node.GetDescription().GetString()), std::move(script));
        const INT_PTR result = sheet.DoModal(&project, nullptr, &node);
        m_sheet = nullptr;
        return result;
    }
    // The editor of the sheet's first page, or of its second (a modifier's final destinations).
    Route_Type_Dialog& Editor(bool second = false) const
    {
        return (second ? m_sheet->GetSecondPage() : m_sheet->GetLinksPage()).GetLinkControl();
    }
    INT_PTR Edit(CGenericObject& node, std::function<void(DialogView&)> script)
    {
        return Edit(node, KivoraHost::HostNodeSheet::Pages::Links, std::move(script));
    }

    RecordingDataFactory factory;
    UiDriver ui;

private:
    KivoraHost::HostNodeSheet* m_sheet = nullptr;
};

} // namespace KivoraTest
