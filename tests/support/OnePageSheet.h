#pragma once
// An object sheet of one page, for pages whose own sheets come later: the sheet harness runs it like any editor. The
// Transfer says how the page takes one object (One) and several edited together (Many), in the page's typed
// direction.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/pellix/CGenericObjectArray.h"

namespace KivoraTest {

template <class Page, class Transfer> class OnePageSheet : public CKivUIDataClonePropertySheet
{
public:
    explicit OnePageSheet(UINT nIDCaption) : CKivUIDataClonePropertySheet(nIDCaption) { AddPage(&m_page); }
    explicit OnePageSheet(LPCTSTR pszCaption) : CKivUIDataClonePropertySheet(pszCaption) { AddPage(&m_page); }
    OnePageSheet() { AddPage(&m_page); }

    CPropertyPage* GetPropertyPage(PageIndex index) override { return index == e_main ? &m_page : nullptr; }
    int TransObjectData(CGenericObject* object, int direction) override
    {
        return Transfer::One(m_page, object, PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        m_page.SetGroupEdit(true);
        return Transfer::Many(m_page, objects, PageTransferDirection(direction));
    }
    bool CanGroupEdit() override { return true; }

    Page m_page;
};

// For pages with typed transfers of their own class.
template <class Object> struct TypedPageTransfer
{
    template <class Page> static int One(Page& page, CGenericObject* object, UIObjectTransferDirection direction)
    {
        return page.TransObjectData(dynamic_cast<Object*>(object), direction);
    }
    template <class Page> static int Many(Page& page, CGenericObjectArray* objects, UIObjectTransferDirection direction)
    {
        return page.TransObjectArrayData(objects, direction);
    }
};

} // namespace KivoraTest
