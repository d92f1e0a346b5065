#pragma once
// The histogram profile page (a chart of percentage bins with its grid, Clear and Edit range) and the range dialog it
// opens.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_HISTOGRAM_PROFILE_PAGE = 29061;
constexpr UINT IDD_HISTOGRAM_RANGE = 9001;

} // namespace Resources::Dialog

namespace Resources::Control {

// Histogram profile page.
constexpr int IDC_HISTOGRAM_CHART = 4580;
constexpr int IDC_HISTOGRAM_CLEAR = 4742;
constexpr int IDC_HISTOGRAM_EDIT_RANGE = 4744;

// Range dialog.
constexpr int IDC_RANGE_LABEL_MINIMUM = 5356;
constexpr int IDC_RANGE_LABEL_MAXIMUM = 5357;
constexpr int IDC_RANGE_LABEL_BINS = 5358;
constexpr int IDC_RANGE_MAXIMUM = 5359;
constexpr int IDC_RANGE_MINIMUM = 5360;
constexpr int IDC_RANGE_BINS = 5361;

} // namespace Resources::Control
