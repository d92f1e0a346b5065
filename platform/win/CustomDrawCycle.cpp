/*
 * Sends the control's parent a WM_NOTIFY at each drawing stage and lets the answers steer the
 * later ones. The answer to Begin decides whether items are announced and whether End notifies,
 * while that to BeginItem decides for its EndItem. Every stage reuses m_draw, so items cannot be
 * nested.
 */
#include "platform/win/CustomDrawCycle.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

namespace Headless {

CustomDrawCycle::CustomDrawCycle(HWND control, HDC dc, const RECT& rect) : m_control(control), m_rect(rect)
{
    m_draw.hdr = {control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), NM_CUSTOMDRAW};
    m_draw.hdc = dc;
}

LRESULT CustomDrawCycle::Ask(DWORD stage, const RECT& rect, DWORD_PTR item, UINT state, LPARAM itemData)
{
    m_draw.dwDrawStage = stage;
    m_draw.rc = rect;
    m_draw.dwItemSpec = item;
    m_draw.uItemState = state;
    m_draw.lItemlParam = itemData;
    return SendMessage(GetParent(m_control), WM_NOTIFY, m_draw.hdr.idFrom, reinterpret_cast<LPARAM>(&m_draw));
}

bool CustomDrawCycle::Begin()
{
    m_paintAnswer = Ask(CDDS_PREPAINT, m_rect);
    return (m_paintAnswer & CDRF_SKIPDEFAULT) == 0;
}

bool CustomDrawCycle::BeginItem(DWORD_PTR item, const RECT& rect, UINT state, LPARAM itemData)
{
    // Reset first, so an item that is not announced cannot inherit the previous item's answer.
    m_itemAnswer = CDRF_DODEFAULT;
    if ((m_paintAnswer & CDRF_NOTIFYITEMDRAW) == 0) return true;
    m_itemAnswer = Ask(CDDS_ITEMPREPAINT, rect, item, state, itemData);
    return (m_itemAnswer & CDRF_SKIPDEFAULT) == 0;
}

void CustomDrawCycle::EndItem()
{
    // m_draw still holds what BeginItem sent, so the same item is reported again.
    if (m_itemAnswer & CDRF_NOTIFYPOSTPAINT)
        Ask(CDDS_ITEMPOSTPAINT, m_draw.rc, m_draw.dwItemSpec, m_draw.uItemState, m_draw.lItemlParam);
    m_itemAnswer = CDRF_DODEFAULT;
}

void CustomDrawCycle::End()
{
    // Sent even when Begin returned false, if the parent's answer combined both flags.
    if (m_paintAnswer & CDRF_NOTIFYPOSTPAINT) Ask(CDDS_POSTPAINT, m_rect);
}

} // namespace Headless
