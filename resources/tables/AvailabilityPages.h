#pragma once
// The node pages on when an object is available and how entities aim at it: the availability page with its
// condition restrictions, and the target parameters page.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_AVAILABILITY_PAGE = 29024;
constexpr UINT IDD_TARGET_PARAMETERS_PAGE = 29042;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_AVAILABILITY_PROFILE = 4767;
constexpr int IDC_AVAILABILITY_COMBINE = 4746;
constexpr int IDC_AVAILABILITY_USES_CONDITION = 4629;
constexpr int IDC_RESTRICTION_BEFORE_ACTION = 4603;
constexpr int IDC_RESTRICTION_MIN_ACTIVITY = 4611;
constexpr int IDC_RESTRICTION_MAX_ACTIVITY = 4612;
constexpr int IDC_RESTRICTION_BETWEEN_ACTIONS = 4613;
constexpr int IDC_RESTRICTION_GROUP = 4730;
// The restrictions' labels, then their "seconds", each in the order of the edits.
constexpr int IDC_RESTRICTION_LABEL_FIRST = 4630;
constexpr int IDC_RESTRICTION_UNIT_FIRST = 4634;
constexpr int IDC_RESTRICTION_UNIT_LAST = 4637;

constexpr int IDC_TARGET_FOCAL_POINT = 4861;

} // namespace Resources::Control
