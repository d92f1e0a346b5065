/*
 * Enables the two check boxes to match the radio button shown and remembers that the user clicked
 * one.
 */
#include "framework/CEntitySpecialBehaviourPageUI.h"

CEntitySpecialBehaviourPageUI::CEntitySpecialBehaviourPageUI(int firstRadioId, int firstCheckId, int secondCheckId)
    : m_firstRadioId(firstRadioId), m_firstCheckId(firstCheckId), m_secondCheckId(secondCheckId),
      m_behaviourChanged(false)
{
}

void CEntitySpecialBehaviourPageUI::EnableControls()
{
    // Until the box has a window there is no parent to look for the radio buttons in.
    if (m_firstCheck.GetSafeHwnd() == nullptr) return;
    // No button checked: the objects differ on the behaviour.
    const int shown = ObjectFieldsDetail::ShownRadio(m_firstCheck.GetParent(), m_firstRadioId, -1);
    const BOOL enable = shown < 0 || shown == e_vehicle ? TRUE : FALSE;
    m_firstCheck.EnableWindow(enable);
    if (m_secondCheck.GetSafeHwnd() != nullptr) m_secondCheck.EnableWindow(enable);
}

// The mark stays set, even when the user returns to the first choice.
void CEntitySpecialBehaviourPageUI::OnRadioChanged()
{
    m_behaviourChanged = true;
    EnableControls();
}
