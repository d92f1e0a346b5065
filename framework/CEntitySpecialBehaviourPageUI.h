#pragma once
// The special behaviour of entities, a section that object pages share: a radio group None, Vehicle, Platform and
// two check boxes, Diffusing and Waiting, that apply to vehicles only. The page inherits the section beside its page
// base, names the controls of its own template, declares the section's fields in its own field table with the
// objects' access, and forwards its data exchange and the radio buttons' clicks.

#include "framework/CIndeterminateCheckbox.h"
#include "framework/CObjectFields.h"

class CEntitySpecialBehaviourPageUI
{
public:
    // The radio group's indexes.
    enum Behaviour : int
    {
        e_none = 0,
        e_vehicle = 1,
        e_platform = 2,
    };

    CEntitySpecialBehaviourPageUI(int firstRadioId, int firstCheckId, int secondCheckId);
    virtual ~CEntitySpecialBehaviourPageUI() = default;
    CEntitySpecialBehaviourPageUI(const CEntitySpecialBehaviourPageUI&) = delete;
    CEntitySpecialBehaviourPageUI& operator=(const CEntitySpecialBehaviourPageUI&) = delete;

    // The rows of the radio group (no button while the objects differ) and the two boxes.
    template <class Object, class BehaviourAccess, class First, class Second>
    void DeclareFields(CObjectFields<Object>& fields, BehaviourAccess behaviour, First first, Second second)
    {
        fields.Radio(m_firstRadioId, behaviour)
            .Check(m_firstCheckId, m_firstCheck, first)
            .Check(m_secondCheckId, m_secondCheck, second);
    }

    // The boxes are on while the objects differ on the behaviour or it is Vehicle.
    void EnableControls();
    // Part of the page's BN_CLICKED of each radio button.
    void OnRadioChanged();
    bool IsBehaviourChanged() const { return m_behaviourChanged; }

private:
    const int m_firstRadioId;
    const int m_firstCheckId;
    const int m_secondCheckId;
    bool m_behaviourChanged;
    CIndeterminateCheckbox m_firstCheck;
    CIndeterminateCheckbox m_secondCheck;
};
