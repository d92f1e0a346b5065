/*
 * Stores each edit request, then passes the stored entry to the handler if one is set; the request
 * holds the object pointers, not copies of the objects.
 */
#include "platform/quendra/CQuendraView.h"

#include "platform/pellix/CGenericObjectArray.h"

#include <utility>

void CQuendraView::EditObjects(int mode, const CGenericObjectArray& objects)
{
    EditRequest& request = m_requests.emplace_back();
    request.mode = mode;
    for (CGenericObject* object : objects)
        request.objects.push_back(object);
    if (m_handler) m_handler(request);
}

void CQuendraView::SetEditHandler(EditHandler handler)
{
    m_handler = std::move(handler);
}
