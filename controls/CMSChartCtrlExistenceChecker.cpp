/*
 * Widens the chart window's own check, which handles only std::exception, to exceptions of any
 * type.
 */
#include "controls/CMSChartCtrlExistenceChecker.h"

#include "controls/CMSChartCtrl.h"

bool CMSChartCtrlExistenceChecker::IsChartLibraryInstalled()
{
    try {
        return CMSChartCtrl::IsChartLibraryInstalled();
    } catch (...) {
        return false;
    }
}
