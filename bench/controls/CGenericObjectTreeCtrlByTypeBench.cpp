// An object tree filled with many objects and then thinned out: every model class of the project twice over, once
// per application branch, so twenty branches share the objects. Finding an object's item and its branch goes through
// the tree's caches, so the cost should grow as n log n at most (the stand-in tree view keeps siblings in a list,
// which it walks for a sorted insertion).
#include "controls/CBranchOverrideNonConditionalObject.h"
#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/mfc/CDialog.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Applications = 2;

void FillAndThin(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    CProjectDatabase database;
    std::list<const CSmartTimeClass*> classes;
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i)
        classes.push_back(database.GetClassAt(i)->GetSmartTimeClass());

    std::vector<std::unique_ptr<CDatabaseObject>> objects;
    std::size_t index = 0;
    while (objects.size() < count)
        for (const CSmartTimeClass* smartClass : classes) {
            if (objects.size() == count) break;
            auto* object = dynamic_cast<CDatabaseObject*>(smartClass->CreateObject());
            object->SetDescription(CString(("Object " + std::to_string(index * 7919 % count)).c_str()));
            object->SetModelBuilderObject(index % Applications == 1);
            objects.emplace_back(object);
            ++index;
        }
    CGenericObjectArray all;
    for (const auto& object : objects)
        all.Add(object.get());

    CWnd parent;
    parent.CreateEx(0, nullptr, "", WS_POPUP, RECT{0, 0, 400, 400}, nullptr, 0);
    for (auto _ : state) {
        CGenericObjectTreeCtrlByType tree;
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, RECT{0, 0, 300, 300}, &parent, 100);
        tree.Initialise(true);
        tree.SetDatabase(&database);
        // Checks are read back over all of a branch's children at every addition; a long list shows no checks.
        tree.EnableAutoCheck(false);
        tree.AddBranchOverride(classes, boost::make_shared<CBranchOverrideNonConditionalObject>(&database, true));
        tree.AddObjects(&all);
        for (std::size_t i = 0; i < count; i += 10)
            tree.RemoveObject(objects[i].get());
        benchmark::DoNotOptimize(tree.GetCount());
    }
    parent.DestroyWindow();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(FillAndThin)->Arg(10000)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
