/*
 * Holds one script as a string constant, to be run from top to bottom on a single project. Its
 * steps build on each other: load reads the file that save wrote, the renames expect the numbered
 * names that New and Copy have just given, and readonly off has to follow the load, which brings
 * the switch back on. As a script stops at its first error, a step that fails ends the whole
 * round. Lines starting with # are echoed, so they are the demo's narration as well as comments.
 */
#pragma once
// The script that kivora-host --demo runs on the built-in sample project: a round through what the host can do.

namespace KivoraHost {

// The raw string needs no escapes for its quotes, but it ends at the first closing parenthesis
// followed directly by a double quote, so no script line may contain that pair. Where ok stands
// twice after type 4998 150, the first is refused with a message box and the second answers it;
// the sheet takes no other command in between.
struct DemoScript
{
    // Relative file names: the demo runs in a folder of its own (kivora-host --demo FOLDER keeps what it writes).
    static constexpr const char* Text =
        R"(# The built-in sample project: a small station. Every command can be typed at the prompt as well.
help
classes
list "Entity Types"
show Tourist
show "Ticket Barriers"
# A node of the network prints its routing: the method, then each link with its target and share.
show "Main Stair"
show "Platform 1 Occupancy"
# An entity type's sheet, the host playing its user: each step prints the dialog as it is then. Controls are named
# by id, text or label.
edit "Entity Type" Tourist
# A picture of the sheet as a person sees it (snapshot --screen takes the whole screen, open popups too).
snapshot entity-type-sheet.png
# The controls the sheet shows, by the names the commands know them by: a label the page shows twice is named with
# its group box.
controls
tab Profile
select "Flat ground:" "Brisk Walkers"
tab Appearance
# A spin's arrow moves the share a hundredth at a time, the females' share following (held down with hold, its steps
# grow).
spin "Gender Ratio/Males" up 5
# A share of males above 100% is refused with a message, and the sheet stays open for a better value.
type 4998 150
ok
ok
type 4998 70
check 5105
click "No luggage"
ok
# Only the OK wrote into the project; the females' share followed the males'.
changes
# A node's links page: the routing editor. The bars are the links' shares, dragged or typed and held to 100 in all;
# the method decides what the page shows. A stair's editor has a links page per way of travel.
edit "Delay Point" "Information Desk"
tab Links
bar PercentageGraph 1 50
barvalue PercentageGraph 0 50
click "Link by entity choice"
click "Fewest occupants"
ok
changes
# The editor of every entity type: it works on copies of them all, the selected one's sheet beside the list, and
# writes nothing before Apply or OK. New and Copy number their names; a name is changed in place in the list.
clones "Entity Type"
click New
rename List1 "Entity Type #001" "Day Tripper"
select List1 Tourist
click Copy
rename List1 "Tourist #001" "Coach Tourist"
tab Appearance
# A value the sheet refuses keeps the selection where it is until it is mended.
type 4998 150
select List1 Commuter
ok
type 4998 60
select List1 "Wheelchair User"
click Delete
ok
changes
# A read-only project refuses every change; the switch is a setting of the project.
readonly on
changes
# Saved and loaded again, the project comes back as it was saved, the switch included.
save station.kvproject
load station.kvproject
changes
readonly off
changes
)";
};

} // namespace KivoraHost
