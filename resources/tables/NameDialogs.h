#pragma once
// The two dialogs that ask for text to name objects: the rename dialog's one name, and the replace-name dialog's text,
// replacement and scope.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_RENAME = 4001;
constexpr UINT IDD_REPLACE_NAME = 4181;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_RENAME_NAME = 4106;
constexpr int IDC_REPLACE_TEXT = 4165;
constexpr int IDC_REPLACE_WITH = 4166;
constexpr int IDC_REPLACE_SCOPE_ALL = 4167;
constexpr int IDC_REPLACE_SCOPE_SELECTED = 4168;
constexpr int IDC_REPLACE_SCOPE_SEARCH_RESULTS = 4169;

} // namespace Resources::Control
