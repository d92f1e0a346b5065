/*
 * Holds one of three states and derives the node's description and picture from it; the
 * description is rewritten at each SetCheck, the picture is worked out when asked for.
 */
#include "controls/CGenericObjectCheckable.h"

CGenericObjectCheckable::CGenericObjectCheckable(const CString& state0Text, const CString& state1Text,
                                                 const CString& state2Text, CheckState state)
    : CGenericObject(DefaultName, true), m_state0Text(state0Text), m_state1Text(state1Text), m_state2Text(state2Text),
      m_state(state)
{
    DescribeByState();
}

void CGenericObjectCheckable::SetCheck(CheckState state)
{
    // An item already in a tree keeps its old text and picture until the tree sets them anew, as
    // SetCategoryExclusion does.
    m_state = state;
    DescribeByState();
}

CGenericObjectCheckable::CheckState CGenericObjectCheckable::GetCheck() const
{
    return m_state;
}

void CGenericObjectCheckable::DescribeByState()
{
    switch (m_state) {
    case e_excluded:
        SetDescription(m_state0Text);
        break;
    case e_included:
        SetDescription(m_state1Text);
        break;
    case e_indeterminate:
        SetDescription(m_state2Text);
        break;
    default:
        // Reached only by a number cast to the enumeration from outside its three values; the
        // picture is then -1.
        SetDescription(" Unknown state");
        break;
    }
}

int CGenericObjectCheckable::GetLogicalId() const
{
    switch (m_state) {
    case e_excluded:
        return 79;
    case e_included:
        return 80;
    case e_indeterminate:
        return 81;
    default:
        return -1;
    }
}
