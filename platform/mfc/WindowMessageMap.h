/*
 * Turns raw window messages into typed member calls. An ON_WM_ macro pairs a message number and a
 * fixed handler name with a message kind, a small struct whose Call unpacks wParam and lParam and
 * passes them to CallWith. CallWith runs the handler on the target and stores its answer in the
 * call's pResult. The kinds are stamped out by a macro that lives only inside the namespace, so a
 * new message with a new parameter layout needs a kind there and an entry macro below.
 */
#pragma once
// The message-map entries for window messages, ON_WM_...(): each calls the handler of the fixed name the class
// library gives it (OnCreate, OnTimer, ...) with the message's parameters unpacked.

#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"

namespace Mfc::detail {

// A window handle carried in a message parameter.
inline CWnd* WindowOf(std::uintptr_t handle)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(handle));
}

// Zero-extends the low 16 bits, so the result lies between 0 and 65535 and a negative coordinate
// would not survive. The mouse kinds hand the whole lParam to CPoint instead.
inline UINT Low(std::uintmax_t value)
{
    return LOWORD(value);
}

inline UINT High(std::uintmax_t value)
{
    return HIWORD(value);
}

// A handler's answer becomes the message's result; a void handler's result is 0.
template <class Result, auto Handler, class T, class... Args>
BOOL CallWith(T* target, const HandlerCall& call, Args... args)
{
    // The branch is chosen at compile time because a void call has no value to store, and a
    // pointer answer such as an HBRUSH converts to LRESULT only by reinterpret_cast.
    if constexpr (std::is_void_v<Result>) {
        (target->*Handler)(args...);
        *call.pResult = 0;
    } else if constexpr (std::is_pointer_v<Result>) {
        *call.pResult = reinterpret_cast<LRESULT>((target->*Handler)(args...));
    } else {
        *call.pResult = static_cast<LRESULT>((target->*Handler)(args...));
    }
    // TRUE whatever the handler answered: an OnEraseBkgnd that returns FALSE stores 0 in pResult
    // and this still returns TRUE.
    return TRUE;
}

// The trailing arguments are expressions expanded inside Call, so they may use wParam, lParam and
// call by name. Their order and types must suit the handler's parameter list. __VA_OPT__ drops the
// comma for a kind without arguments, and maybe_unused quiets the parameters such a kind ignores.
#define KIVORA_WINDOW_MESSAGE_KIND(name, result, parameters, ...)                                                      \
    struct name                                                                                                        \
    {                                                                                                                  \
        using Signature = result parameters;                                                                           \
        template <auto Handler, class T> static BOOL Call(T* target, const HandlerCall& call)                          \
        {                                                                                                              \
            [[maybe_unused]] const WPARAM wParam = call.wParam;                                                        \
            [[maybe_unused]] const LPARAM lParam = call.lParam;                                                        \
            return CallWith<result, Handler>(target, call __VA_OPT__(, ) __VA_ARGS__);                                 \
        }                                                                                                              \
    };

KIVORA_WINDOW_MESSAGE_KIND(NoArguments, void, ())
KIVORA_WINDOW_MESSAGE_KIND(EraseMessage, BOOL, (CDC*), CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
KIVORA_WINDOW_MESSAGE_KIND(CreateMessage, int, (LPCREATESTRUCT), reinterpret_cast<LPCREATESTRUCT>(lParam))
KIVORA_WINDOW_MESSAGE_KIND(FocusMessage, void, (CWnd*), WindowOf(wParam))
KIVORA_WINDOW_MESSAGE_KIND(EnableMessage, void, (BOOL), static_cast<BOOL>(wParam))
KIVORA_WINDOW_MESSAGE_KIND(ShowWindowMessage, void, (BOOL, UINT), static_cast<BOOL>(wParam), static_cast<UINT>(lParam))
KIVORA_WINDOW_MESSAGE_KIND(ActivateMessage, void, (UINT, CWnd*, BOOL), Low(wParam),
                           WindowOf(static_cast<std::uintptr_t>(lParam)), static_cast<BOOL>(High(wParam)))
KIVORA_WINDOW_MESSAGE_KIND(SizeMessage, void, (UINT, int, int), static_cast<UINT>(wParam),
                           static_cast<int>(Low(lParam)), static_cast<int>(High(lParam)))
KIVORA_WINDOW_MESSAGE_KIND(TimerMessage, void, (UINT_PTR), static_cast<UINT_PTR>(wParam))
KIVORA_WINDOW_MESSAGE_KIND(MouseMessage, void, (UINT, CPoint), static_cast<UINT>(wParam), CPoint(lParam))
// As in the class library, the sender arrives typed as a scroll bar whatever its class: compare it, do not call
// through it.
KIVORA_WINDOW_MESSAGE_KIND(ScrollMessage, void, (UINT, UINT, CScrollBar*), Low(wParam), High(wParam),
                           reinterpret_cast<CScrollBar*>(WindowOf(static_cast<std::uintptr_t>(lParam))))
KIVORA_WINDOW_MESSAGE_KIND(ReflectedScrollMessage, void, (UINT, UINT), Low(wParam), High(wParam))
KIVORA_WINDOW_MESSAGE_KIND(KeyMessage, void, (UINT, UINT, UINT), static_cast<UINT>(wParam), Low(lParam), High(lParam))
KIVORA_WINDOW_MESSAGE_KIND(DialogCodeMessage, UINT, ())
KIVORA_WINDOW_MESSAGE_KIND(ContextMenuMessage, void, (CWnd*, CPoint), WindowOf(wParam), CPoint(lParam))
// Every WM_CTLCOLOR... message reaches the one WM_CTLCOLOR entry; the kind of control comes from the message.
KIVORA_WINDOW_MESSAGE_KIND(CtlColorMessage, HBRUSH, (CDC*, CWnd*, UINT), CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                           WindowOf(static_cast<std::uintptr_t>(lParam)), call.message - WM_CTLCOLORMSGBOX)
KIVORA_WINDOW_MESSAGE_KIND(ReflectedCtlColorMessage, HBRUSH, (CDC*, UINT),
                           CDC::FromHandle(reinterpret_cast<HDC>(wParam)), call.message - WM_CTLCOLORMSGBOX)
KIVORA_WINDOW_MESSAGE_KIND(SetCursorMessage, BOOL, (CWnd*, UINT, UINT), WindowOf(wParam), Low(lParam), High(lParam))

#undef KIVORA_WINDOW_MESSAGE_KIND

} // namespace Mfc::detail

// Takes the handler's address through ThisClass, which must therefore be defined where the entry
// stands; a class that neither declares nor inherits the handler does not compile.
#define KIVORA_WM_ENTRY(kind, message, handler) KIVORA_MAP_ENTRY(kind, &ThisClass::handler, message, 0, 0, 0)

// The handler's int becomes the message's result; under Windows' rules 0 lets creation go on and
// -1 gives the window up.
#define ON_WM_CREATE() KIVORA_WM_ENTRY(CreateMessage, WM_CREATE, OnCreate)
#define ON_WM_DESTROY() KIVORA_WM_ENTRY(NoArguments, WM_DESTROY, OnDestroy)
// Windows sends this after WM_DESTROY, as the last message of a window's life.
#define ON_WM_NCDESTROY() KIVORA_WM_ENTRY(NoArguments, WM_NCDESTROY, OnNcDestroy)
#define ON_WM_CLOSE() KIVORA_WM_ENTRY(NoArguments, WM_CLOSE, OnClose)
#define ON_WM_PAINT() KIVORA_WM_ENTRY(NoArguments, WM_PAINT, OnPaint)
// A nonzero answer tells the sender that the background has been erased.
#define ON_WM_ERASEBKGND() KIVORA_WM_ENTRY(EraseMessage, WM_ERASEBKGND, OnEraseBkgnd)
// The window passed is the one losing the focus here, but the one gaining it in OnKillFocus.
#define ON_WM_SETFOCUS() KIVORA_WM_ENTRY(FocusMessage, WM_SETFOCUS, OnSetFocus)
#define ON_WM_KILLFOCUS() KIVORA_WM_ENTRY(FocusMessage, WM_KILLFOCUS, OnKillFocus)
#define ON_WM_ENABLE() KIVORA_WM_ENTRY(EnableMessage, WM_ENABLE, OnEnable)
#define ON_WM_SHOWWINDOW() KIVORA_WM_ENTRY(ShowWindowMessage, WM_SHOWWINDOW, OnShowWindow)
// wParam is split: the low word is the activation state, the high word the minimised flag. The
// window is the other one involved.
#define ON_WM_ACTIVATE() KIVORA_WM_ENTRY(ActivateMessage, WM_ACTIVATE, OnActivate)
// An lParam of 0x00C80140 arrives as width 320 (0x0140) and height 200 (0x00C8).
#define ON_WM_SIZE() KIVORA_WM_ENTRY(SizeMessage, WM_SIZE, OnSize)
#define ON_WM_TIMER() KIVORA_WM_ENTRY(TimerMessage, WM_TIMER, OnTimer)
#define ON_WM_LBUTTONDOWN() KIVORA_WM_ENTRY(MouseMessage, WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() KIVORA_WM_ENTRY(MouseMessage, WM_LBUTTONUP, OnLButtonUp)
// Windows sends this in place of the second WM_LBUTTONDOWN, so a handler that must see each press
// needs both entries.
#define ON_WM_LBUTTONDBLCLK() KIVORA_WM_ENTRY(MouseMessage, WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() KIVORA_WM_ENTRY(MouseMessage, WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() KIVORA_WM_ENTRY(MouseMessage, WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() KIVORA_WM_ENTRY(MouseMessage, WM_MOUSEMOVE, OnMouseMove)
// The low word of wParam is the scroll code and the high word the position, which is thus limited
// to 16 bits.
#define ON_WM_HSCROLL() KIVORA_WM_ENTRY(ScrollMessage, WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() KIVORA_WM_ENTRY(ScrollMessage, WM_VSCROLL, OnVScroll)
// The first argument is a virtual key here and in OnKeyUp but a character code in OnChar; the
// repeat count and the key flags follow.
#define ON_WM_KEYDOWN() KIVORA_WM_ENTRY(KeyMessage, WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() KIVORA_WM_ENTRY(KeyMessage, WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() KIVORA_WM_ENTRY(KeyMessage, WM_CHAR, OnChar)
#define ON_WM_GETDLGCODE() KIVORA_WM_ENTRY(DialogCodeMessage, WM_GETDLGCODE, OnGetDlgCode)
// The point is in screen coordinates, unlike that of the mouse entries, and is (-1, -1) when the
// keyboard asked for the menu.
#define ON_WM_CONTEXTMENU() KIVORA_WM_ENTRY(ContextMenuMessage, WM_CONTEXTMENU, OnContextMenu)
#define ON_WM_SETCURSOR() KIVORA_WM_ENTRY(SetCursorMessage, WM_SETCURSOR, OnSetCursor)
// WM_CTLCOLORSTATIC (0x0138) less WM_CTLCOLORMSGBOX (0x0132) reaches OnCtlColor as kind 6.
#define ON_WM_CTLCOLOR() KIVORA_WM_ENTRY(CtlColorMessage, WM_CTLCOLOR, OnCtlColor)

// A scroll bar's or slider's own handling of the scroll messages it sends its parent.
#define ON_WM_HSCROLL_REFLECT() KIVORA_WM_ENTRY(ReflectedScrollMessage, WM_REFLECT_BASE + WM_HSCROLL, HScroll)
// The offset keeps a control's own handling apart from a WM_VSCROLL sent to it as a parent. No
// sender is passed, since the target is the sender.
#define ON_WM_VSCROLL_REFLECT() KIVORA_WM_ENTRY(ReflectedScrollMessage, WM_REFLECT_BASE + WM_VSCROLL, VScroll)
// A control choosing its own colours; a null brush leaves the choice to its parent's default.
#define ON_WM_CTLCOLOR_REFLECT() KIVORA_WM_ENTRY(ReflectedCtlColorMessage, WM_REFLECT_BASE + WM_CTLCOLOR, CtlColor)
