#pragma once
// An entity filter of the project that many analyses and nodes share by name. Its own filter never uses another
// named filter.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CKivFilterBase.h"

class CKivNamedFilter : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CKivNamedFilter)

public:
    CKivFilterBase& GetFilter() { return m_filter; }
    const CKivFilterBase& GetFilter() const { return m_filter; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CKivFilterBase m_filter;
};
