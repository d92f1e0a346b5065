/*
 * Supplies a block of dialog controls as a macro, so that a page can expand it in the middle of
 * its own constexpr control array. The page gives the top edge and the group box's width; the
 * other vertical positions are offsets from that top, and the horizontal ones stay fixed whatever
 * the width. The macro takes its label and edit styles from the namespace below and the ids of the
 * edits and the box from Resources::Control. It ends without a comma, which the page has to write.
 * Labels and units use the literal ids 4630 to 4637, so the page must leave those free.
 */
#pragma once
// The condition-restrictions section that the availability page and the direction modifier's parameters page share:
// four edits in seconds with their labels and units in a group box, placed from the group's top.

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/tables/AvailabilityPages.h"

namespace Resources::Section {

// The macro spells out the full path of this style because it expands inside other files, where a
// short name such as Label may be missing or mean another style. Rows are 18 units apart, and each
// 8-unit label starts 3 below its 14-unit edit, which centres it on the edit. With a top of 170
// the edits start at 184, 202, 220 and 238 and their labels at 187, 205, 223 and 241. The last
// edit ends at 252, inside the group box, which ends at 170 + 90 = 260.
constexpr DWORD RestrictionLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Only the edits are tab stops in the section, so Tab runs down them in the macro's order: before
// action, minimum, maximum, between actions. ES_AUTOHSCROLL lets the text grow past the 60-unit
// box instead of stopping at its edge. There is no ES_NUMBER, so the control accepts letters and
// signs too, and the code that reads the seconds has to deal with empty or non-numeric text. The
// units end at 196 + 40 = 236 and the box starts at 7, so a width below 229 would leave them
// sticking out.
constexpr DWORD RestrictionEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

} // namespace Resources::Section

// Thirteen DialogControl entries: the edits, the group box (as wide as given), the labels, the units.
#define KIVORA_CONDITION_RESTRICTIONS(top, width)                                                                        \
    {Resources::Control::IDC_RESTRICTION_BEFORE_ACTION,                                                                  \
     "Edit",                                                                                                             \
     "",                                                                                                                 \
     Resources::Section::RestrictionEdit,                                                                                \
     0,                                                                                                                  \
     {130, (top) + 14, 60, 14}},                                                                                         \
        {Resources::Control::IDC_RESTRICTION_MIN_ACTIVITY,                                                               \
         "Edit",                                                                                                         \
         "",                                                                                                             \
         Resources::Section::RestrictionEdit,                                                                            \
         0,                                                                                                              \
         {130, (top) + 32, 60, 14}},                                                                                     \
        {Resources::Control::IDC_RESTRICTION_MAX_ACTIVITY,                                                               \
         "Edit",                                                                                                         \
         "",                                                                                                             \
         Resources::Section::RestrictionEdit,                                                                            \
         0,                                                                                                              \
         {130, (top) + 50, 60, 14}},                                                                                     \
        {Resources::Control::IDC_RESTRICTION_BETWEEN_ACTIONS,                                                            \
         "Edit",                                                                                                         \
         "",                                                                                                             \
         Resources::Section::RestrictionEdit,                                                                            \
         0,                                                                                                              \
         {130, (top) + 68, 60, 14}},                                                                                     \
        {Resources::Control::IDC_RESTRICTION_GROUP, "Button", "Condition Restrictions",                                  \
         WS_CHILD | WS_VISIBLE | BS_GROUPBOX,       0,        {7, (top), (width), 90}},                                  \
        {4630, "Static", "Time before action:", Resources::Section::RestrictionLabel, 0, {15, (top) + 17, 110, 8}},      \
        {4631, "Static", "Minimum activity period:", Resources::Section::RestrictionLabel, 0, {15, (top) + 35, 110, 8}}, \
        {4632, "Static", "Maximum activity period:", Resources::Section::RestrictionLabel, 0, {15, (top) + 53, 110, 8}}, \
        {4633,                                                                                                           \
         "Static",                                                                                                       \
         "Minimum time between actions:",                                                                                \
         Resources::Section::RestrictionLabel,                                                                           \
         0,                                                                                                              \
         {15, (top) + 71, 110, 8}},                                                                                      \
        {4634, "Static", "seconds", Resources::Section::RestrictionLabel, 0, {196, (top) + 17, 40, 8}},                  \
        {4635, "Static", "seconds", Resources::Section::RestrictionLabel, 0, {196, (top) + 35, 40, 8}},                  \
        {4636, "Static", "seconds", Resources::Section::RestrictionLabel, 0, {196, (top) + 53, 40, 8}},                  \
    {                                                                                                                    \
        4637, "Static", "seconds", Resources::Section::RestrictionLabel, 0,                                              \
        {                                                                                                                \
            196, (top) + 71, 40, 8                                                                                       \
        }                                                                                                                \
    }
