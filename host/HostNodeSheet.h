#pragma once
// The sheet the demo host opens on the network's nodes that have no sheet of their own in the library yet: the
// routing pages built so far, a links page, or for a stair one links page per end.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

class CNewStairObject;

namespace KivoraHost {

class HostNodeSheet : public CKivUIDataClonePropertySheet
{
public:
    enum class Ends
    {
        One,
        // A stair: a page for the links leaving its top after travelling up and one for those leaving its bottom,
        // each enabled when the stair is travelled that way.
        PerStairEnd,
    };

    explicit HostNodeSheet(Ends ends);

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // Several nodes share one links page; stairs are edited one at a time, end by end.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override;

    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }
    CLinkingPropertyPage& GetDownLinksPage() { return m_downLinksPage; }

private:
    void TransStairEnd(CLinkingPropertyPage& page, CNewStairObject& stair, bool up, int direction);

    Ends m_ends;
    CLinkingPropertyPage m_linksPage;
    CLinkingPropertyPage m_downLinksPage;
    // The nodes' shared values while they are edited together.
    std::unique_ptr<CGenericObject> m_common;
};

} // namespace KivoraHost
