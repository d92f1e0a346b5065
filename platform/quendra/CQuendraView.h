#pragma once
// A view of the model the user works in. Editors hand it objects to open in the host's own editors; what it does
// with them is the host's, and each request is kept so callers can be checked.

#include "platform/mfc/CWnd.h"

#include <functional>
#include <vector>

class CGenericObject;
class CGenericObjectArray;

class CQuendraView : public CWnd
{
public:
    struct EditRequest
    {
        int mode;
        std::vector<CGenericObject*> objects;
    };
    using EditHandler = std::function<void(const EditRequest&)>;

    // mode 0 opens the objects' editor. The objects are the caller's.
    virtual void EditObjects(int mode, const CGenericObjectArray& objects);
    const std::vector<EditRequest>& GetEditRequests() const { return m_requests; }
    // Called after each request is kept.
    void SetEditHandler(EditHandler handler);

private:
    std::vector<EditRequest> m_requests;
    EditHandler m_handler;
};
