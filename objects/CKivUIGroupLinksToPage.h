#pragma once
// The object-group editor's "Links In" page.

#include "routing/CLinkingPropertyPage.h"

#include <unordered_set>
#include <vector>

class CGenericObject;
class CModelObject;
class CVantelUlvoLinkArray;

namespace Vantel::UI::Kivora {
class CGroup;
} // namespace Vantel::UI::Kivora

namespace Vantel::UI::KivoraUI {

class CKivUIGroupDescriptionPage;
class CKivUIGroupPropertySheet;

// "Links In": how entities entering the group are sent on to its members (and to the ends of member stairs). It
// offers only the members chosen on the members page, and drops links to objects that are no longer members each
// time it is shown.
class CKivUIGroupLinksToPage : public CLinkingPropertyPage
{
public:
    explicit CKivUIGroupLinksToPage(CKivUIGroupPropertySheet* sheet = nullptr);
    ~CKivUIGroupLinksToPage() override;

    void SetMembersPage(CKivUIGroupDescriptionPage* page) { m_membersPage = page; }
    void SetGroup(Vantel::UI::Kivora::CGroup* group) { m_group = group; }
    BOOL OnSetActive() override;
    // The editor offers the members chosen now and keeps no link to anything else.
    void KeepToMembers();

    using Targets = std::unordered_set<const CGenericObject*>;
    // The members and the ends of member stairs that entities may enter them by.
    static Targets LinkTargetsOf(const std::vector<CModelObject*>& members);
    static void DropLinksOutside(CVantelUlvoLinkArray& links, const Targets& targets);

protected:
    BOOL OnInitDialog() override;

private:
    CKivUIGroupDescriptionPage* m_membersPage = nullptr;
    Vantel::UI::Kivora::CGroup* m_group = nullptr;
};

} // namespace Vantel::UI::KivoraUI
