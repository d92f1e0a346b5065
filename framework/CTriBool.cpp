/*
 * Holds a check box's state as false, true, indeterminate or undefined and converts it to and from
 * Win32 button states and bool. To merge several objects, a caller starts from one value and
 * passes the others to Combine, which goes indeterminate at the first difference. DDX moves the
 * state between this object and a dialog control. Reading a bool throws std::invalid_argument when
 * the state gives no answer, so test the state first or pick the AsBool overload that says how
 * indeterminate counts.
 */
#include "framework/CTriBool.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/win/WinTypes.h"

#include <stdexcept>

namespace {

const char* const UnknownStateText = "Cannot convert CTriBool 'unknown' state to bool true or false.";
// The wording is what callers have always caught and shown.
const char* const IndeterminateCastText = "CTriBool: Attempt to case indeterminate TriState as bool true or false.";

} // namespace

CTriBool::CTriBool(TriState state) : m_state(state) {}

CTriBool::CTriBool(bool value) : m_state(value ? e_true : e_false) {}

CTriBool::~CTriBool() = default;

CTriBool& CTriBool::operator=(bool value)
{
    m_state = value ? e_true : e_false;
    return *this;
}

CTriBool& CTriBool::FromBST(int buttonState)
{
    m_state = FromButtonState(buttonState);
    return *this;
}

CTriBool::TriState CTriBool::FromButtonState(int buttonState)
{
    switch (buttonState) {
    case BST_UNCHECKED:
        return e_false;
    case BST_CHECKED:
        return e_true;
    case BST_INDETERMINATE:
        return e_indeterminate;
    // An unexpected value is stored without an error here; it surfaces later, when a conversion to
    // bool throws.
    default:
        return e_undefined;
    }
}

CTriBool::TriState CTriBool::Set(bool value)
{
    const TriState previous = m_state;
    m_state = value ? e_true : e_false;
    return previous;
}

CTriBool::TriState CTriBool::Set(int buttonState)
{
    const TriState previous = m_state;
    m_state = FromButtonState(buttonState);
    return previous;
}

CTriBool::TriState CTriBool::Set(TriState state)
{
    const TriState previous = m_state;
    m_state = state;
    return previous;
}

int CTriBool::AsBST() const
{
    switch (m_state) {
    case e_false:
        return BST_UNCHECKED;
    case e_true:
        return BST_CHECKED;
    // Undefined shares the indeterminate display, so passing it through a button state and back
    // yields indeterminate.
    default:
        return BST_INDETERMINATE;
    }
}

bool CTriBool::AsBool(IndeterminateEquatesTrue) const
{
    switch (m_state) {
    case e_false:
        return false;
    case e_true:
    case e_indeterminate:
        return true;
    default:
        throw std::invalid_argument(UnknownStateText);
    }
}

bool CTriBool::AsBool(IndeterminateEquatesFalse) const
{
    switch (m_state) {
    case e_false:
    case e_indeterminate:
        return false;
    case e_true:
        return true;
    default:
        throw std::invalid_argument(UnknownStateText);
    }
}

CTriBool::operator bool() const
{
    switch (m_state) {
    case e_false:
        return false;
    case e_true:
        return true;
    default:
        throw std::invalid_argument(IndeterminateCastText);
    }
}

void CTriBool::Combine(const CTriBool& other)
{
    // These states are final: true, false, true ends indeterminate, because the last true cannot
    // undo the earlier difference.
    if (m_state == e_indeterminate || m_state == e_undefined) return;
    // An indeterminate or undefined other also counts as different.
    if (other.m_state != m_state) m_state = e_indeterminate;
}

void CTriBool::Combine(bool value)
{
    switch (m_state) {
    case e_false:
    case e_true:
        if (value != (m_state == e_true)) m_state = e_indeterminate;
        return;
    case e_indeterminate:
    case e_undefined:
        return;
    default:
        throw std::invalid_argument(UnknownStateText);
    }
}

void CTriBool::DDX(CDataExchange* pDX, int controlId)
{
    const bool intoControl = !pDX->m_bSaveAndValidate;
    int buttonState = intoControl ? AsBST() : BST_UNCHECKED;
    DDX_Check(pDX, controlId, buttonState);
    // Only on saving: after loading, this would turn an undefined state into indeterminate.
    if (!intoControl) FromBST(buttonState);
}
