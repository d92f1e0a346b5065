#pragma once
// Protection is not a value: Copy leaves it. A working copy an editor shows must carry it as its original has it, so
// that the pages show a protected object as protected.

class CGenericObject;

// The read-only and system-immutable settings of from, given to to; nothing when either is not a database object.
void CopyObjectProtection(const CGenericObject& from, CGenericObject& to);
