/*
 * Supplies only the run-time class information and a default constructor.
 */
#include "platform/halvix/CCustomDisableComboBox.h"

IMPLEMENT_DYNAMIC(CCustomDisableComboBox, CComboBox)

CCustomDisableComboBox::CCustomDisableComboBox() = default;
