#pragma once
// The check node of a category: whether the category's objects are included, excluded or mixed, shown as text and
// picture.

#include "platform/pellix/CGenericObject.h"

#include <cstdint>

class CGenericObjectCheckable : public CGenericObject
{
public:
    enum CheckState : std::int32_t
    {
        e_excluded = 0,
        e_included = 1,
        e_indeterminate = 2,
    };

    CGenericObjectCheckable(const CString& state0Text, const CString& state1Text, const CString& state2Text,
                            CheckState state);
    CGenericObjectCheckable(const CGenericObjectCheckable& other) = default;
    CGenericObjectCheckable& operator=(const CGenericObjectCheckable& other) = default;

    void SetCheck(CheckState state);
    CheckState GetCheck() const;
    void DescribeByState();
    int GetLogicalId() const override;

private:
    CString m_state0Text;
    CString m_state1Text;
    CString m_state2Text;
    CheckState m_state;
};
