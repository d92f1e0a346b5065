// The group editor's candidates in a large project: n focal nodes, every twentieth a member of the group, every
// tenth routed to it and every fiftieth a member of another group. Finding the candidates should grow linearly.
#include "objects/CKivUIGroupPropertySheet.h"

#include "platform/kivora/CGroup.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/ModelBuilder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using Vantel::UI::Kivora::CGroup;
using Vantel::UI::KivoraUI::CKivUIGroupDescriptionPage;

// The edited group, the other group and the nodes are built once; each Candidates call then
// searches the same unchanged project, so the iterations can be compared.
class LargeProject
{
public:
    explicit LargeProject(int count)
    {
        m_group = Build<CGroup>("Edited Group").AddTo(m_database);
        auto* other = Build<CGroup>("Other Group").AddTo(m_database);
        std::vector<CModelObject*> members;
        std::vector<CModelObject*> otherMembers;
        for (int i = 0; i < count; ++i) {
            auto* node = Build<Focal_Node>(CString(("Node " + std::to_string(i)).c_str())).AddTo(m_database);
            // No node falls under two of the three rules: members have an even i, while i % 50 ==
            // 1 and i % 10 == 5 need a last digit of 1 and of 5. 1250 nodes give 63 members, 25
            // members of the other group and 125 routed nodes.
            if (i % 20 == 0)
                members.push_back(node);
            else if (i % 50 == 1)
                otherMembers.push_back(node);
            if (i % 10 == 5) {
                CLinkInfo info;
                info.SetFromInfo(node, false, false, false);
                info.SetToInfo(m_group, false, false, false);
                node->GetLinking(true)->AddLink(info);
            }
        }
        m_group->SetObjects(members);
        other->SetObjects(otherMembers);
    }

    INT_PTR Candidates() const
    {
        CGenericObjectArray candidates;
        CKivUIGroupDescriptionPage::FindCandidates(m_database, *m_group, nullptr, candidates);
        // The size is taken before RemoveAll empties the array, which then holds none of the
        // project's nodes when it is destroyed.
        const INT_PTR found = candidates.GetSize();
        candidates.RemoveAll();
        return found;
    }

private:
    CProjectDatabase m_database;
    CGroup* m_group = nullptr;
};

void FindGroupCandidates(benchmark::State& state)
{
    const LargeProject project(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(project.Candidates());
    state.SetComplexityN(state.range(0));
}
// The sizes run are 1250, 2048, 4096, 8192 and 10000, so the last step is much shorter than a
// doubling.
BENCHMARK(FindGroupCandidates)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
