#pragma once
// The script that kivora-host --demo runs on the built-in sample project: a round through what the host can do.

namespace KivoraHost {

struct DemoScript
{
    // Relative file names: the demo runs in a folder of its own.
    static constexpr const char* Text =
        R"(# The built-in sample project: a small station. Every command can be typed at the prompt as well.
help
classes
list "Entity Types"
show Tourist
show "Ticket Barriers"
show "Platform 1 Occupancy"
# The editors' round joins here once the host opens them: the data-clones editor on entity types (create, copy,
# rename), an object's property sheet (change values, try an invalid one and see the message, OK).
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
