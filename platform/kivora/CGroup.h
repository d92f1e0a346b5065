#pragma once
// A group of model objects treated as one node: links lead into it from its sources and out of it by its own
// routing, and it may be a final destination.

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/kivora/ObjectPicture.h"

#include <vector>

namespace Vantel::UI::Kivora {

class CGroup : public CAbstractNode
{
    DECLARE_SMART_DYNCREATE(CGroup)

public:
    int GetLogicalId() const override { return e_pictureGroup; }

    std::vector<CModelObject*> GetObjects() const { return m_objects.GetObjects(); }
    void SetObjects(const std::vector<CModelObject*>& objects);
    bool HasObject(const CGenericObject* object) const { return m_objects.Contains(object); }
    // The links from the group's sources into it.
    CLinking* GetLinksFromSources() { return &m_linksFromSources; }
    // which nonzero: the links into the group.
    CLinking* GetLinking(bool primary, int which = 0) override;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReferenceList<CModelObject> m_objects{"Object"};
    CLinking m_linksFromSources;
};

} // namespace Vantel::UI::Kivora
