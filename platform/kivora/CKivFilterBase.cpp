/*
 * Stores the choice between an own and a named filter, and declares it on behalf of whichever
 * class embeds it.
 */
#include "platform/kivora/CKivFilterBase.h"

#include "platform/kivora/CKivNamedFilter.h"

void CKivFilterBase::SetFilterString(const CString& filter, const CProjectDatabase*, bool)
{
    m_filterString = filter;
}

void CKivFilterBase::AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    // The owner's class comes in as an argument, since this class is no model object itself.
    fields.Add(owner, {{"UsingNamedFilter", &m_usingNamedFilter},
                       {"NamedFilter", &m_namedFilter},
                       {"FilterMethod", &m_filterMethod},
                       {"UseAdvancedFilter", &m_useAdvancedFilter},
                       {"FilterString", &m_filterString}});
}
