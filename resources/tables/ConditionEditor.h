#pragma once
// The condition editor that condition pages and dialogs embed, the modal condition dialog around it, the condition
// page of the object sheets and the page of a named condition's own sheet.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_CONDITION_EDITOR = 4580;
constexpr UINT IDD_CONDITION_DIALOG = 29055;
constexpr UINT IDD_CONDITION_PAGE = 29018;
constexpr UINT IDD_NAMED_CONDITION_PAGE = 29054;

} // namespace Resources::Dialog

namespace Resources::Control {

// The editor.
constexpr int IDC_CONDITION_NAMES = 4589;
constexpr int IDC_CONDITION_ADD = 5070;
constexpr int IDC_CONDITION_SCRIPT = 4586;
constexpr int IDC_CONDITION_STATUS = 4587;
constexpr int IDC_CONDITION_NOTE = 5079;
constexpr int IDC_CONDITION_EXAMPLES = 5080;
constexpr int IDC_CONDITION_EXAMPLE_1 = 5074;
constexpr int IDC_CONDITION_EXAMPLE_5 = 5078;

// The dialog and the condition page; the named condition's page has the placeholder only.
constexpr int IDC_CONDITION_USE_NAMED = 5071;
constexpr int IDC_CONDITION_USE_LOCAL = 5072;
constexpr int IDC_CONDITION_NAMED_LIST = 5073;
constexpr int IDC_CONDITION_PLACEHOLDER = 5082;

} // namespace Resources::Control
