#pragma once
// Values are stored in metric units and shown in the user's unit system; this converts between the two by unit name
// and turns values into display text and back.

#include "platform/mfc/CString.h"

namespace Vantel::Utility {

class CUnitConversion
{
public:
    enum UnitSystem
    {
        e_metric = 0,
        e_imperial = 1,
    };
    // The user's unit system; any value other than 0 and 1 makes conversions throw "Units System Not Set.".
    static int m_unitSystem;

    // Converts *value (may be null) from the named metric unit into the current system; answers the unit shown.
    static CString ConvertToCurrentUnitSystem(LPCTSTR metricUnit, double* value);
    // Converts *value from the current system back to metric; the name may be the metric or the shown unit's.
    static void ConvertFromCurrentUnitSystem(LPCTSTR unit, double* value);

    // A value already in the current system as display text. The key "feet" shows imperial lengths as feet and
    // inches (5' 6.0"); every other unit shows two decimals.
    static CString GetFormattedValueString(LPCTSTR unit, double value);
    // Reads a display text back; false when the text is no value (value is then unchanged).
    static bool GetValueFromFormattedValueString(LPCTSTR unit, LPCTSTR text, double& value);
};

} // namespace Vantel::Utility
