// The entity-type editor's two page templates. A radio group ends at the next control that starts a group, so the
// control after each group carries WS_GROUP.

#include "resources/tables/EntityTypeEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinUpDown.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;

// DS_CONTROL lets the Tab key pass between the page and the window that holds it. WS_CAPTION goes
// with the title in the template, which a property sheet uses as the text of the page's tab.
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Without ES_NUMBER the edit accepts any text, so the code that reads it has to check for a valid
// number and range.
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT is set, so the spin control does not attach itself to
// an edit or write numbers into it. Code must attach it for UDS_ALIGNRIGHT and UDS_ARROWKEYS to
// have an effect, and must update the text.
constexpr DWORD Spin = WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// Equal in value to Combo but used with the WC_COMBOBOXEX class, whose items are inserted with
// messages of its own and can carry images. Code that fills one kind cannot be used unchanged for
// the other.
constexpr DWORD ObjectCombo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD Combo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

// The size and luggage choices are separate radio groups: the Males label ends the first and the
// luggage combo box the second, each by an added WS_GROUP. Each spin control starts at 100, where
// its edit ends (60 + 40). The percentages are two independent edits, so nothing in the template
// makes them add up to 100. The combo boxes' height of 100 covers the dropped list.
constexpr DialogControl kAppearanceControls[] = {
    {-1, "Button", "Colour", Group, 0, {7, 7, 236, 30}},
    {IDC_ENTITY_COLOUR, "Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {15, 17, 50, 14}},
    {-1, "Button", "Gender Ratio", Group, 0, {7, 42, 236, 46}},
    {-1, "Static", "Males:", Label, 0, {15, 56, 40, 8}},
    {IDC_RATIO_MALES, "Edit", "", Number, WS_EX_CLIENTEDGE, {60, 54, 40, 14}},
    {IDC_SPIN_RATIO_MALES, UPDOWN_CLASS, "", Spin, 0, {100, 54, 10, 14}},
    {-1, "Static", "%", Label, 0, {113, 56, 10, 8}},
    {-1, "Static", "Females:", Label, 0, {15, 72, 40, 8}},
    {IDC_RATIO_FEMALES, "Edit", "", Number, WS_EX_CLIENTEDGE, {60, 70, 40, 14}},
    {IDC_SPIN_RATIO_FEMALES, UPDOWN_CLASS, "", Spin, 0, {100, 70, 10, 14}},
    {-1, "Static", "%", Label, 0, {113, 72, 10, 8}},
    {-1, "Button", "Entity Sizes", Group, 0, {7, 93, 236, 68}},
    {IDC_RADIO_ENTITY_SIZE_SYSTEM, "Button", "System defined", FirstRadio, 0, {15, 104, 100, 10}},
    {IDC_RADIO_ENTITY_SIZE_PROFILE, "Button", "Size profiles:", Radio, 0, {15, 116, 100, 10}},
    {IDC_LABEL_SIZE_MALES, "Static", "Males:", Label | WS_GROUP, 0, {27, 131, 40, 8}},
    {IDC_SIZE_PROFILE_MALES, WC_COMBOBOXEX, "", ObjectCombo, 0, {70, 129, 165, 100}},
    {IDC_LABEL_SIZE_FEMALES, "Static", "Females:", Label, 0, {27, 147, 40, 8}},
    {IDC_SIZE_PROFILE_FEMALES, WC_COMBOBOXEX, "", ObjectCombo, 0, {70, 145, 165, 100}},
    {-1, "Button", "Luggage Size", Group, 0, {7, 166, 236, 56}},
    {IDC_RADIO_NO_LUGGAGE, "Button", "No luggage", FirstRadio, 0, {15, 177, 100, 10}},
    {IDC_RADIO_RANDOM_LUGGAGE,
     "Button",
     "System random (none, or pick from small, medium, large ranges)",
     Radio,
     0,
     {15, 189, 222, 10}},
    {IDC_RADIO_LUGGAGE_PROFILE, "Button", "Size profile:", Radio, 0, {15, 204, 60, 10}},
    {IDC_LUGGAGE_PROFILE, WC_COMBOBOXEX, "", ObjectCombo | WS_GROUP, 0, {80, 202, 155, 100}},
    {-1, "Button", "Mobility", Group, 0, {7, 227, 236, 36}},
    {IDC_PRM,
     "Button",
     "This Entity Type presents Persons with Reduced/Restricted Mobility (PRM)",
     Check | WS_GROUP,
     0,
     {15, 238, 224, 10}},
    {IDC_ALWAYS_STAND_ON_ESCALATORS,
     "Button",
     "Entities of this type always stand on escalators",
     Check,
     0,
     {15, 250, 224, 10}},
};

// Two layouts share the row below the radios: the Speed profile combo box spans 90 to 235 at
// height 82, and the Flat ground one spans 95 to 235 at the same height. Both are created visible,
// so code must hide one set when it shows the other. In the four rows below, 18 units apart, the
// check box is only 10 wide and its text is a separate static, so a click on the text does not
// toggle it.
constexpr DialogControl kProfileControls[] = {
    {-1, "Button", "Entity Category", Group, 0, {7, 7, 236, 30}},
    {-1, "Static", "Entity profile:", Label, 0, {15, 20, 60, 8}},
    {IDC_ENTITY_PROFILE, "ComboBox", "", Combo, 0, {80, 18, 155, 100}},
    {-1, "Button", "Speed Profile", Group, 0, {7, 42, 236, 150}},
    {IDC_PROFILE_USER, "Button", "User defined speed profile", FirstRadio, 0, {15, 54, 150, 10}},
    {IDC_PROFILE_SYSTEM, "Button", "System defined speed profile", Radio, 0, {15, 66, 150, 10}},
    {IDC_LABEL_SPEED_PROFILE, "Static", "Speed profile:", Label | WS_GROUP, 0, {27, 84, 55, 8}},
    {IDC_SYSTEM_SPEED_PROFILE, "ComboBox", "", Combo, 0, {90, 82, 145, 100}},
    {IDC_LABEL_FLAT_GROUND, "Static", "Flat ground:", Label, 0, {39, 84, 50, 8}},
    {IDC_FLAT_GROUND_PROFILE, "ComboBox", "", Combo, 0, {95, 82, 140, 100}},
    {IDC_SPECIFY_STAIRS_UP, "Button", "", Check, 0, {27, 102, 10, 10}},
    {IDC_LABEL_STAIRS_UP, "Static", "Stairs up:", Label, 0, {39, 103, 50, 8}},
    {IDC_STAIRS_UP_PROFILE, "ComboBox", "", Combo, 0, {95, 101, 140, 100}},
    {IDC_SPECIFY_STAIRS_DOWN, "Button", "", Check, 0, {27, 120, 10, 10}},
    {IDC_LABEL_STAIRS_DOWN, "Static", "Stairs down:", Label, 0, {39, 121, 50, 8}},
    {IDC_STAIRS_DOWN_PROFILE, "ComboBox", "", Combo, 0, {95, 119, 140, 100}},
    {IDC_SPECIFY_ESCALATORS_UP, "Button", "", Check, 0, {27, 138, 10, 10}},
    {IDC_LABEL_ESCALATORS_UP, "Static", "Escalators up:", Label, 0, {39, 139, 50, 8}},
    {IDC_ESCALATORS_UP_PROFILE, "ComboBox", "", Combo, 0, {95, 137, 140, 100}},
    {IDC_SPECIFY_ESCALATORS_DOWN, "Button", "", Check, 0, {27, 156, 10, 10}},
    {IDC_LABEL_ESCALATORS_DOWN, "Static", "Escalators down:", Label, 0, {39, 157, 55, 8}},
    {IDC_ESCALATORS_DOWN_PROFILE, "ComboBox", "", Combo, 0, {95, 155, 140, 100}},
};

// Both pages have the same size, so switching between them needs no resizing. The width of 250 is
// the frames' right edge, 7 + 236 = 243, plus 7, and the height of 270 is the end of the Mobility
// frame, 227 + 36 = 263, plus 7. A control added below that frame needs a larger page.
constexpr Resources::DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ENTITY_TYPE,
     "Appearance",
     PageStyle,
     0,
     {0, 0, 250, 270},
     {8, "MS Shell Dlg"},
     kAppearanceControls},
    {Resources::Dialog::IDD_ENTITY_TYPE_ADVANCED,
     "Profile",
     PageStyle,
     0,
     {0, 0, 250, 270},
     {8, "MS Shell Dlg"},
     kProfileControls},
};

// Private to this file through the unnamed namespace, so the same name in other resource files
// does not collide at link time.
const Resources::ResourceTable kTable{"entity-type editor", kDialogs, {}, {}, nullptr};
// Keep this below kTable: it receives the table in its constructor, and the table has to be
// initialised by then.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
