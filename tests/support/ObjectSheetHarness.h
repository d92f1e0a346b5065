#pragma once
// How the editors' tests run an object sheet, the same way for every editor: on the modal road (DoModal over the
// recording factory; the pages load before their windows exist) on one object or several, and on the clones road
// (the data-clones editor on the object's class; the pages exist before each object is loaded). With it the checks
// every sheet answers alike: the tabs its three constructors give, its GetPropertyPage table, and a table of
// group-edit cases. A later editor adds rows, not another harness.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace KivoraTest {

// A tab as the user sees it: its text, and " (disabled)" after a disabled one.
inline std::vector<std::string> ShownTabs(const DialogView& d)
{
    std::vector<std::string> tabs = d.Tabs();
    for (std::size_t tab = 0; tab < tabs.size(); ++tab)
        if (!d.IsTabEnabled(static_cast<int>(tab))) tabs[tab] += " (disabled)";
    return tabs;
}

// What GetPropertyPage answers for a page index: the page of that tab, or null (tab -1).
struct PropertyPageCase
{
    CKivUIDataClonePropertySheet::PageIndex index;
    int tab;
};

// One row of a sheet's group-edit table: two objects seeded to agree or differ, what the user does in the sheet, and
// what each object holds after OK.
template <class Object> struct GroupEditCase
{
    const char* name;
    std::function<void(Object&, Object&)> seed;
    std::function<void(DialogView&)> act;
    std::function<void(const Object&, const Object&)> expect;
};

enum class SheetRoad
{
    Modal,
    Clones,
};

inline const char* RoadName(SheetRoad road)
{
    return road == SheetRoad::Modal ? "Modal" : "Clones";
}

template <class Sheet> class ObjectSheetHarness : public DataClonesEditorTest<>
{
protected:
    static constexpr const char* Caption = "Object Sheet";

    // The sheet under the caption, also for a sheet that has only its default constructor.
    struct CaptionedSheet : Sheet
    {
        CaptionedSheet() { this->SetTitle(Caption); }
    };

    // The modal road on one object.
    INT_PTR Edit(CGenericObject& object, UiDriver::DialogHandler script)
    {
        CaptionedSheet sheet;
        ui.OnDialog(Caption, std::move(script));
        return sheet.DoModal(&factory, nullptr, &object);
    }
    // The modal road on objects edited together.
    INT_PTR Edit(const std::vector<CGenericObject*>& objects, UiDriver::DialogHandler script)
    {
        CaptionedSheet sheet;
        CGenericObjectArray array;
        for (CGenericObject* object : objects)
            array.Add(object);
        ui.OnDialog(Caption, std::move(script));
        const INT_PTR result = sheet.DoModal(&factory, nullptr, array);
        array.RemoveAll();
        return result;
    }
    // The clones road: the editor on the object's class, opened on the object.
    INT_PTR EditInClones(CGenericObject& object, UiDriver::DialogHandler script)
    {
        const CSmartTimeClass* smartClass = object.GetSmartTimeClass();
        Register<Sheet>(smartClass);
        ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, std::move(script));
        return Open(smartClass, 0, false, &object);
    }
    INT_PTR EditOn(SheetRoad road, CGenericObject& object, UiDriver::DialogHandler script)
    {
        return road == SheetRoad::Modal ? Edit(object, std::move(script)) : EditInClones(object, std::move(script));
    }

    // The tabs a sheet shows on the object, then cancelled.
    std::vector<std::string> TabsOf(Sheet& sheet, CGenericObject& object)
    {
        std::vector<std::string> tabs;
        sheet.SetTitle(Caption);
        ui.OnDialog(Caption, [&tabs](DialogView& d) {
            tabs = ShownTabs(d);
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &object));
        return tabs;
    }
    // The same tabs, in the same order and state, from each of the three constructors.
    void ExpectSameTabsFromEachConstructor(CGenericObject& object, const std::vector<std::string>& expected)
    {
        Sheet byText(Caption);
        Sheet byDefault;
        Sheet byId(0u);
        EXPECT_EQ(expected, TabsOf(byText, object)) << "caption text";
        EXPECT_EQ(expected, TabsOf(byDefault, object)) << "default";
        EXPECT_EQ(expected, TabsOf(byId, object)) << "caption id";
    }
    static void ExpectPropertyPages(Sheet& sheet, std::span<const PropertyPageCase> cases)
    {
        for (const PropertyPageCase& c : cases) {
            CPropertyPage* expected = c.tab < 0 ? nullptr : sheet.GetPage(c.tab);
            EXPECT_EQ(expected, sheet.GetPropertyPage(c.index)) << "page index " << c.index;
        }
    }
    // Each row on two objects edited together on the modal road.
    template <class Object> void RunGroupCases(std::span<const GroupEditCase<Object>> cases, Object& a, Object& b)
    {
        for (const GroupEditCase<Object>& c : cases) {
            SCOPED_TRACE(c.name);
            c.seed(a, b);
            EXPECT_EQ(IDOK, Edit({&a, &b}, [&c](DialogView& d) {
                          c.act(d);
                          d.Ok();
                      }));
            c.expect(a, b);
        }
    }
};

} // namespace KivoraTest
