#pragma once
// What an editor asks before it offers a chart: whether the chart library is installed here.

class CMSChartCtrlExistenceChecker
{
public:
    // False on any failure of the check.
    static bool IsChartLibraryInstalled();
};
