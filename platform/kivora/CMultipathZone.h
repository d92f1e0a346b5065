#pragma once
// An area in which entities choose between alternative paths by the zone's multipath parameters; it may carry an
// entity filter naming the entities it applies to.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/CMultiPathParameterSet.h"

class CMultipathZone : public CModelObject
{
    DECLARE_SMART_DYNCREATE(CMultipathZone)

public:
    CMultiPathParameterSet& GetParameterSet() { return m_parameters; }
    const CMultiPathParameterSet& GetParameterSet() const { return m_parameters; }

    bool HasFilter() const override { return m_hasFilter; }
    void SetHasFilter(bool hasFilter) { m_hasFilter = hasFilter; }
    // The entity filter while the zone carries one; null otherwise.
    CModelTargets* GetFilter() override { return m_hasFilter ? &m_filter.Get() : nullptr; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CMultiPathParameterSet m_parameters;
    bool m_hasFilter = false;
    CModelTargetsValue m_filter;
};
