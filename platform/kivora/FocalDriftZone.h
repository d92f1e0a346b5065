#pragma once
// A zone tied to a focal segment: it can act only on entities whose navigation passes through that segment, and it
// carries the entity filter, availability and condition of a model object.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CModelTargetsValue.h"

class FocalDriftZone : public CModelObject
{
    DECLARE_SMART_DYNCREATE(FocalDriftZone)

public:
    CModelTargets* GetFilter() override { return &m_filter.Get(); }

    // Read and written directly by the focal drift-zone editor.
    bool m_useNavigationFilter = false;
    // The simulator's own flag beside the navigation filter, shown by no editor; cleared whenever the filter is
    // switched on.
    bool m_navigationFlag = true;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CModelTargetsValue m_filter;
};
