#pragma once
// The fonts the hosted controls are given, as numbers every control of the process knows. Font 0 is the controls'
// own ("Microsoft Sans Serif", 8.25 points).

#include "platform/win/WinGdi.h"

#include <string>

namespace HostedFontTable {

// A new number for the face, size in points and style (FontStyleBold or regular); -1 for an empty face or a size
// that is not positive.
LONG Create(const std::string& face, float size, LONG style);
bool Exists(LONG font);
// A GDI font for drawing; the caller deletes it.
HFONT CreateGdiFont(LONG font);
// Width of the text in pixels in the font.
LONG MeasureText(const std::string& text, LONG font);
// "Arial 10 bold", for dumps.
std::string Describe(LONG font);

} // namespace HostedFontTable
