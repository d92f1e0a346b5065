/*
 * Decides whether a window takes a set of dragged objects. The allow flag is tested first and then
 * each object against the listed classes, so a window that never calls SetAllowDrop refuses drops
 * whatever classes it has added.
 */
#include "platform/quendra/CGenericDragDropWnd.h"

#include "platform/pellix/CGenericObjectArray.h"

#include <algorithm>

CGenericDragDropWnd::CGenericDragDropWnd() = default;

CGenericDragDropWnd::~CGenericDragDropWnd() = default;

void CGenericDragDropWnd::SetAllowDrop(bool allow)
{
    m_allowDrop = allow;
}

bool CGenericDragDropWnd::QueryAllowDrop() const
{
    return m_allowDrop;
}

void CGenericDragDropWnd::AddDropClass(const CSmartTimeClass* objectClass, int role)
{
    m_dropClasses.emplace_back(objectClass, role);
}

bool CGenericDragDropWnd::AcceptsDrop(const CGenericObjectArray& objects) const
{
    if (!m_allowDrop) return false;
    if (m_dropClasses.empty()) return true;
    const auto matches = [](const CGenericObject* object, const std::pair<const CSmartTimeClass*, int>& dropClass) {
        return dropClass.second == e_dropClassOnly ? object->IsSmartClass(dropClass.first)
                                                   : object->IsSmartKindOf(dropClass.first);
    };
    // One object without a match refuses the whole array. An empty array passes, since all_of over
    // nothing is true.
    return std::all_of(objects.begin(), objects.end(), [&](const CGenericObject* object) {
        return std::any_of(m_dropClasses.begin(), m_dropClasses.end(),
                           [&](const auto& dropClass) { return matches(object, dropClass); });
    });
}
