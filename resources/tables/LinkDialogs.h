#pragma once
// The routing editor's two modal dialogs: the link dialog, laid out by the routing method, and the question asked
// when a copied link's entity types are not all available at the node it is copied to.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ROUTE_LINK = 156;
constexpr UINT IDD_COPY_LINKS_TO_ERROR = 4556;

} // namespace Resources::Dialog

namespace Resources::Control {

// The link dialog.
constexpr int IDC_LINK_PERCENTAGE = 1000;
constexpr int IDC_LINK_PERCENTAGE_GROUP = 1069;
constexpr int IDC_LINK_SELECTED_TYPES_LABEL = 1070;
constexpr int IDC_LINK_AVAILABLE_TYPES_LABEL = 1071;
constexpr int IDC_LINK_TYPES_GROUP = 1072;
constexpr int IDC_LINK_PERCENTAGE_LABEL = 1073;
constexpr int IDC_LINK_AVAILABLE_TYPES = 1106;
constexpr int IDC_LINK_SELECTED_TYPES = 1168;
constexpr int IDC_LINK_LIMIT = 1225;
constexpr int IDC_LINK_FROM = 1235;
constexpr int IDC_LINK_TO = 1236;
constexpr int IDC_LINK_DESTINATIONS_GROUP = 4779;
constexpr int IDC_LINK_AVAILABLE_DESTINATIONS_LABEL = 4780;
constexpr int IDC_LINK_SELECTED_DESTINATIONS_LABEL = 4781;
constexpr int IDC_LINK_SELECT = 4782;
constexpr int IDC_LINK_DESELECT = 4783;
constexpr int IDC_LINK_SELECT_ALL = 4784;
constexpr int IDC_LINK_DESELECT_ALL = 4785;
constexpr int IDC_LINK_AVAILABLE_DESTINATIONS = 4786;
constexpr int IDC_LINK_SELECTED_DESTINATIONS = 4787;

// The copy-conflict dialog.
constexpr int IDC_COPY_ERROR_APPLY_TO_ALL = 1000;
constexpr int IDC_COPY_ERROR_RECEIVER = 1002;
constexpr int IDC_COPY_ERROR_MESSAGE = 1003;
constexpr int IDC_COPY_ERROR_TARGET = 1004;
constexpr int IDC_COPY_ERROR_EXACTLY = 1005;
constexpr int IDC_COPY_ERROR_WITHOUT_UNAVAILABLE = 1006;
constexpr int IDC_COPY_ERROR_DONT_COPY = 1007;
constexpr int IDC_COPY_ERROR_TYPES = 1008;
constexpr int IDC_COPY_ERROR_PROMPT = 1009;

} // namespace Resources::Control
