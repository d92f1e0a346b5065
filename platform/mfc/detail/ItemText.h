#pragma once
// How the item controls compare item texts: ignoring ASCII case, as the sorted lists and the searches of combo
// boxes, list boxes, list views and tree views do; other bytes of UTF-8 text compare as they are.

#include <string>
#include <string_view>

namespace Mfc::detail {

// Negative, zero or positive as a sorts before, with or after b.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// Copies text into a caller's buffer of capacity bytes (a terminator included, cutting the text to fit); answers
// the bytes copied. A null buffer or no capacity copies nothing.
int CopyText(const std::string& text, char* buffer, int capacity);

} // namespace Mfc::detail
