#pragma once
// The categorised entity-filter page: with or without the named-filter choice on top, the filter method and the
// logic, and the available and selected trees of targets, entity types, activities, origins and final destinations.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_CATEGORISED_FILTER_NAMED = 29035;
constexpr UINT IDD_CATEGORISED_FILTER = 29053;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_CATFILTER_NAMED = 5071;
constexpr int IDC_CATFILTER_USER_DEFINED = 5072;
constexpr int IDC_CATFILTER_NAMED_COMBO = 5073;
constexpr int IDC_CATFILTER_METHOD_LABEL = 5076;
constexpr int IDC_CATFILTER_METHOD = 4797;
constexpr int IDC_CATFILTER_LOGIC_LABEL = 4803;
constexpr int IDC_CATFILTER_LOGIC = 4802;
constexpr int IDC_CATFILTER_ADVANCED = 4742;
constexpr int IDC_CATFILTER_SELECTION_GROUP = 4798;
constexpr int IDC_CATFILTER_AVAILABLE_LABEL = 4799;
constexpr int IDC_CATFILTER_SELECTED_LABEL = 4800;
constexpr int IDC_CATFILTER_AVAILABLE = 4791;
constexpr int IDC_CATFILTER_SELECTED = 4792;
constexpr int IDC_CATFILTER_ADD = 4793;
constexpr int IDC_CATFILTER_REMOVE = 4794;
constexpr int IDC_CATFILTER_ADD_ALL = 4795;
constexpr int IDC_CATFILTER_REMOVE_ALL = 4796;

} // namespace Resources::Control
