#pragma once
// The data-clones editor: the editor of every object of one class, with a type chooser, the list of objects, the
// command buttons and the area the class's property sheet is placed over.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DATA_CLONES = 4000;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_CLONES_COPY = 4100;
constexpr int IDC_CLONES_LIST = 4101;
constexpr int IDC_CLONES_DELETE = 4102;
constexpr int IDC_CLONES_NEW = 4103;
constexpr int IDC_CLONES_HINT = 4104;
constexpr int IDC_CLONES_RENAME = 4105;
constexpr int IDC_CLONES_SEPARATOR = 4165;
constexpr int IDC_CLONES_APPLY = 4248;
constexpr int IDC_CLONES_IMPORT = 4294;
constexpr int IDC_CLONES_EXPORT = 4295;
constexpr int IDC_CLONES_TYPE = 4547;
constexpr int IDC_CLONES_REMINDER = 5048;
// Commands of the context menu's conversion entries: a conversion record's command id names one of them.
constexpr int IDC_CLONES_CONVERT_FROM = 4136;
constexpr int IDC_CLONES_CONVERT_TO = 4137;

} // namespace Resources::Control
