#pragma once
// The routing editor's two templates (a node's links; final destinations, as a page or in a dialog), and the links
// page and the final-destination dialog that embed it over a placeholder.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ROUTE_TYPE = 159;
constexpr UINT IDD_ROUTE_TYPE_FINAL_DESTINATIONS = 29026;
constexpr UINT IDD_LINKING_PAGE = 29030;
constexpr UINT IDD_FINAL_DESTINATION_DIALOG = 29031;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_ROUTE_PLACEHOLDER = 1023;
constexpr int IDC_ROUTE_WARNING = 1055;
constexpr int IDC_ROUTE_PERCENTAGE = 1085;
constexpr int IDC_ROUTE_TYPE = 1086;
constexpr int IDC_ROUTE_CHOICE = 1087;
constexpr int IDC_ROUTE_ADD_LINK = 1120;
constexpr int IDC_ROUTE_ENTITY_HINT = 1121;
constexpr int IDC_ROUTE_DELETE_LINK = 1122;
constexpr int IDC_ROUTE_DECISION_GROUP = 1123;
constexpr int IDC_ROUTE_GRAPH_PLACE = 1158;
constexpr int IDC_ROUTE_ENTITY_LIST = 1162;
constexpr int IDC_ROUTE_COPY_FROM = 1236;
constexpr int IDC_ROUTE_UNIFORM = 1237;
constexpr int IDC_ROUTE_COPY_TO = 1238;
constexpr int IDC_ROUTE_SHORTEST_DISTANCE = 1400;
constexpr int IDC_ROUTE_FEWEST_OCCUPANTS = 1401;
constexpr int IDC_ROUTE_COPY_GROUP = 4269;
constexpr int IDC_ROUTE_COPY_NOTE = 4270;
constexpr int IDC_ROUTE_AVAILABILITY_GROUP = 4271;
constexpr int IDC_ROUTE_LEADERS = 4655;
constexpr int IDC_ROUTE_FOLLOWERS = 4656;
constexpr int IDC_ROUTE_LEADERS_LABEL = 4657;
constexpr int IDC_ROUTE_FOLLOWERS_LABEL = 4658;
constexpr int IDC_ROUTE_TARGET_LIST = 4729;
constexpr int IDC_ROUTE_FINAL_DESTINATION_LIST = 4788;
constexpr int IDC_ROUTE_FINAL_DESTINATION = 4789;
constexpr int IDC_ROUTE_FINAL_DESTINATION_HINT = 4790;
constexpr int IDC_ROUTE_USE_TARGET_AVAILABILITY = 4825;

} // namespace Resources::Control
