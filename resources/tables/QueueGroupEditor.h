/*
 * Supplies the numbers that tie the queue-group page's template to code that loads the page or
 * looks up its controls, so both sides must use these constants.
 */
#pragma once
// The queue-group editor's parameters page: the members, the linking method, queue management and the closing
// scheme.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_QUEUE_GROUP_PAGE = 29006;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_QGROUP_NAME = 1008;
constexpr int IDC_QGROUP_AVAILABLE = 1106;
constexpr int IDC_QGROUP_MEMBERS = 1168;
constexpr int IDC_QGROUP_ADD = 4177;
constexpr int IDC_QGROUP_REMOVE = 4178;
constexpr int IDC_QGROUP_ADD_ALL = 4179;
constexpr int IDC_QGROUP_REMOVE_ALL = 4180;
// The routing editor uses 1400, 1401 and 4655 to 4658 as well. That causes no clash, since a
// control id has to be unique only within its own dialog.
constexpr int IDC_QGROUP_SHORTEST_DISTANCE = 1400;
constexpr int IDC_QGROUP_SHORTEST_QUEUE = 1401;
constexpr int IDC_QGROUP_LEADERS = 4655;
constexpr int IDC_QGROUP_FOLLOWERS = 4656;
constexpr int IDC_QGROUP_LEADERS_LABEL = 4657;
constexpr int IDC_QGROUP_FOLLOWERS_LABEL = 4658;
constexpr int IDC_QGROUP_MANAGEMENT = 4636;
constexpr int IDC_QGROUP_ROWS = 4596;
constexpr int IDC_QGROUP_CLOSING = 4635;
constexpr int IDC_QGROUP_THRESHOLD_LABEL = 1021;
constexpr int IDC_QGROUP_THRESHOLD = 1020;
constexpr int IDC_QGROUP_THRESHOLD_TEXT = 1022;
constexpr int IDC_QGROUP_REDIRECT = 4637;

} // namespace Resources::Control
