#pragma once
// The target rules page of the direction-modifier sheet: the entity-memory rule, the assessment method and the
// target list.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_TARGET_RULES = 29019;

} // namespace Resources::Dialog

namespace Resources::Control {

// The rule radios, in the order of the rule values they stand for.
constexpr int IDC_MEMORY_NOT_USED = 4624;
constexpr int IDC_MEMORY_VISIT_ONCE = 4612;
constexpr int IDC_MEMORY_SKIP_VISITORS = 4613;
constexpr int IDC_MEMORY_ONLY_VISITORS = 4614;
constexpr int IDC_MEMORY_AFFECT_ONCE = 4778;
constexpr int IDC_MEMORY_AFFECT_WHILE_INSIDE = 4779;
constexpr int IDC_MEMORY_ANY_TARGET = 4615;
constexpr int IDC_MEMORY_ALL_TARGETS = 4616;
constexpr int IDC_MEMORY_AVAILABLE = 4617;
constexpr int IDC_MEMORY_SELECTED = 4619;
constexpr int IDC_MEMORY_ADD = 4618;
constexpr int IDC_MEMORY_ADD_ALL = 4620;
constexpr int IDC_MEMORY_REMOVE = 4621;
constexpr int IDC_MEMORY_REMOVE_ALL = 4622;
constexpr int IDC_MEMORY_ASSESSMENT_LABEL = 4623;
constexpr int IDC_MEMORY_AVAILABLE_LABEL = 4625;
constexpr int IDC_MEMORY_SELECTED_LABEL = 4626;
constexpr int IDC_MEMORY_NOT_FILTERED = 5051;
constexpr int IDC_MEMORY_INACTIVE = 5047;

} // namespace Resources::Control
