#pragma once
// Which entities an analysis or a node counts or lets through: none, all, those of selected attributes (a filter
// string in the entity-filter language) or the tracked ones; the filter is the holder's own or a named filter of the
// project.

#include "platform/kivora/ModelReference.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/ObjectFieldList.h"

#include <cstdint>

class CKivNamedFilter;
class CProjectDatabase;

class CKivFilterBase
{
public:
    enum FilterModes : std::int32_t
    {
        e_filterNone = 0,
        e_filterAll = 1,
        e_filterSelectedAttributes = 2,
        e_filterTrackedEntities = 3,
    };

    bool IsUsingNamedFilter() const { return m_usingNamedFilter; }
    void SetUsingNamedFilter(bool use) { m_usingNamedFilter = use; }
    // Null while none is chosen or a reference read from a file awaits resolution.
    CKivNamedFilter* GetNamedFilter() const { return m_namedFilter.Get(); }
    void SetNamedFilter(CKivNamedFilter* filter) { m_namedFilter = filter; }
    FilterModes GetFilterMethod() const { return static_cast<FilterModes>(m_filterMethod); }
    void SetFilterMethod(FilterModes method) { m_filterMethod = method; }
    bool IsUsingAdvancedFilter() const { return m_useAdvancedFilter; }
    void SetUseAdvancedFilter(bool use) { m_useAdvancedFilter = use; }
    // The holder's own filter string, kept byte for byte as given.
    const CString& GetFilterString() const { return m_filterString; }
    // The project and the flag are what the filter page passes; the string is stored as given, whatever names it
    // uses, so a filter over objects removed later keeps its text.
    void SetFilterString(const CString& filter, const CProjectDatabase* database, bool validate);

    // The values, declared by the class that holds the filter.
    void AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

private:
    bool m_usingNamedFilter = false;
    ModelReference<CKivNamedFilter> m_namedFilter;
    std::int32_t m_filterMethod = e_filterAll;
    bool m_useAdvancedFilter = false;
    CString m_filterString;
};
