#pragma once
// Message maps: each class lists the messages, commands and notifications it handles and chains to its base's list.
// An entry holds a small function made for its handler's exact signature, so a handler of the wrong shape does not
// compile and no member-pointer casts are needed. Window-message entries (ON_WM_...) are in WindowMessageMap.h.
//
//   BEGIN_MESSAGE_MAP(CMyPage, CPropertyPage)
//       ON_BN_CLICKED(IDC_ADD, &CMyPage::OnAdd)
//       ON_NOTIFY(NM_DBLCLK, IDC_TREE, &CMyPage::OnTreeDblClk)
//   END_MESSAGE_MAP()

#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinTypes.h"

#include <type_traits>

class CCmdTarget;
class CCmdUI;

#ifndef afx_msg
#define afx_msg
#endif

// The code a menu or accelerator command carries; a button's BN_CLICKED has the same value.
constexpr int CN_COMMAND = 0;
// The code OnCmdMsg is asked with for a command-update handler; pExtra is the CCmdUI.
constexpr int CN_UPDATE_COMMAND_UI = -1;

// The class library's own messages: what a modal loop sends its dialog when it runs out of messages, and the base
// that notifications offered back to the control that sent them are renumbered onto.
constexpr UINT WM_KICKIDLE = 0x036A;
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// What OnCmdMsg's pExtra points at for a WM_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled instead of calling the handler when OnCmdMsg is only asked whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

namespace Mfc::detail {

// What an entry's handler is called with; which fields count depends on the kind of entry.
struct HandlerCall
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;
    void* pExtra;
    LRESULT* pResult;
};

// Calls the handler; answers whether the message counts as handled (FALSE comes only from the _EX entries).
using HandlerThunk = BOOL (*)(CCmdTarget* target, const HandlerCall& call);

} // namespace Mfc::detail

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;           // the window message; WM_COMMAND or WM_NOTIFY (plus WM_REFLECT_BASE when reflected)
    UINT nCode;              // commands and notifications: the code, in the 16 bits the routing packs it into
    UINT nID;                // commands and notifications: the first control id of the entry
    UINT nLastID;            // and the last
    const UINT* pRegistered; // ON_REGISTERED_MESSAGE: the variable that holds the registered message's id
    Mfc::detail::HandlerThunk pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace Mfc::detail {

// The entry for a window message (registered ones included); nullptr when none.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message);
// The entry for a command or notification of a control id; nullptr when none.
const AFX_MSGMAP_ENTRY* FindCommandEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code, UINT id);

template <class Pointer> struct MemberOf;
template <class Class_, class Result, class... Args> struct MemberOf<Result (Class_::*)(Args...)>
{
    using Class = Class_;
    using Signature = Result(Args...);
};

template <auto Handler> auto* TargetOf(CCmdTarget* target)
{
    return static_cast<typename MemberOf<decltype(Handler)>::Class*>(target);
}

// Each kind of entry knows its handler's signature and how to call it from the message's parameters.
template <class Kind, auto Handler> BOOL Thunk(CCmdTarget* target, const HandlerCall& call)
{
    return Kind::template Call<Handler>(TargetOf<Handler>(target), call);
}

template <class This, class Kind, auto Handler>
constexpr AFX_MSGMAP_ENTRY Entry(UINT message, UINT code, UINT firstId, UINT lastId, const UINT* registered = nullptr)
{
    using Member = MemberOf<decltype(Handler)>;
    static_assert(std::is_base_of_v<typename Member::Class, This>,
                  "the handler must be a member of the class or of one of its bases");
    static_assert(std::is_same_v<typename Member::Signature, typename Kind::Signature>,
                  "the handler's signature does not fit this kind of entry");
    return AFX_MSGMAP_ENTRY{message, code & 0xFFFF, firstId, lastId, registered, &Thunk<Kind, Handler>};
}

struct CommandCall
{
    using Signature = void();
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall&)
    {
        (target->*Handler)();
        return TRUE;
    }
};

struct CommandCallEx
{
    using Signature = BOOL();
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall&) { return (target->*Handler)(); }
};

struct CommandRangeCall
{
    using Signature = void(UINT);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        (target->*Handler)(call.nID);
        return TRUE;
    }
};

struct UpdateCommandUICall
{
    using Signature = void(CCmdUI*);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        (target->*Handler)(static_cast<CCmdUI*>(call.pExtra));
        return TRUE;
    }
};

struct NotifyCall
{
    using Signature = void(NMHDR*, LRESULT*);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        const auto* notify = static_cast<const AFX_NOTIFY*>(call.pExtra);
        (target->*Handler)(notify->pNMHDR, notify->pResult);
        return TRUE;
    }
};

struct NotifyCallEx
{
    using Signature = BOOL(NMHDR*, LRESULT*);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        const auto* notify = static_cast<const AFX_NOTIFY*>(call.pExtra);
        return (target->*Handler)(notify->pNMHDR, notify->pResult);
    }
};

struct NotifyRangeCall
{
    using Signature = void(UINT, NMHDR*, LRESULT*);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        const auto* notify = static_cast<const AFX_NOTIFY*>(call.pExtra);
        (target->*Handler)(call.nID, notify->pNMHDR, notify->pResult);
        return TRUE;
    }
};

struct MessageCall
{
    using Signature = LRESULT(WPARAM, LPARAM);
    template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)
    {
        *call.pResult = (target->*Handler)(call.wParam, call.lParam);
        return TRUE;
    }
};

} // namespace Mfc::detail

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static constexpr AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
            AFX_MSGMAP_ENTRY{0, 0, 0, 0, nullptr, nullptr}};                                                           \
        static constexpr AFX_MSGMAP messageMap{&TheBaseClass::GetThisMessageMap, &messageEntries[0]};                  \
        return &messageMap;                                                                                            \
    }
// clang-format on

#define KIVORA_MAP_ENTRY(kind, memberFxn, message, code, firstId, lastId)                                              \
    ::Mfc::detail::Entry<ThisClass, ::Mfc::detail::kind, memberFxn>(message, code, firstId, lastId),

// Commands: menu and accelerator commands, and every control notification carrying CN_COMMAND (a click).
#define ON_COMMAND(id, memberFxn) KIVORA_MAP_ENTRY(CommandCall, memberFxn, WM_COMMAND, CN_COMMAND, id, id)
#define ON_COMMAND_EX(id, memberFxn) KIVORA_MAP_ENTRY(CommandCallEx, memberFxn, WM_COMMAND, CN_COMMAND, id, id)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn)                                                                   \
    KIVORA_MAP_ENTRY(CommandRangeCall, memberFxn, WM_COMMAND, CN_COMMAND, firstId, lastId)

// The control's or command's state, asked while the window is idle (CWnd::UpdateDialogControls).
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    KIVORA_MAP_ENTRY(UpdateCommandUICall, memberFxn, WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id)
// WM_COMMAND notifications from controls.
#define ON_CONTROL(code, id, memberFxn) KIVORA_MAP_ENTRY(CommandCall, memberFxn, WM_COMMAND, code, id, id)
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                                             \
    KIVORA_MAP_ENTRY(CommandRangeCall, memberFxn, WM_COMMAND, code, firstId, lastId)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// WM_NOTIFY from controls.
#define ON_NOTIFY(code, id, memberFxn) KIVORA_MAP_ENTRY(NotifyCall, memberFxn, WM_NOTIFY, code, id, id)
#define ON_NOTIFY_RANGE(code, firstId, lastId, memberFxn)                                                              \
    KIVORA_MAP_ENTRY(NotifyRangeCall, memberFxn, WM_NOTIFY, code, firstId, lastId)

// Handled by the control that sent them. The plain forms keep the notification from the parent; the _EX forms pass
// it on to the parent too when the handler answers FALSE.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                            \
    KIVORA_MAP_ENTRY(CommandCall, memberFxn, WM_REFLECT_BASE + WM_COMMAND, code, 0, 0)
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                                         \
    KIVORA_MAP_ENTRY(CommandCallEx, memberFxn, WM_REFLECT_BASE + WM_COMMAND, code, 0, 0)
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                             \
    KIVORA_MAP_ENTRY(NotifyCall, memberFxn, WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0)
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                          \
    KIVORA_MAP_ENTRY(NotifyCallEx, memberFxn, WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0)

// Any window message by number, and messages registered at run time by name (the variable is read when the message
// arrives, so it may be set by RegisterWindowMessage during static initialisation).
#define ON_MESSAGE(message, memberFxn) KIVORA_MAP_ENTRY(MessageCall, memberFxn, message, 0, 0, 0)
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn)                                                              \
    ::Mfc::detail::Entry<ThisClass, ::Mfc::detail::MessageCall, memberFxn>(0, 0, 0, 0, &(messageVariable)),
