#pragma once
// The numeric formats of the chart's axis labels and the grid's cells: "F<n>" fixed with n (up to 15) decimals, "N<n>"
// the same with thousands separated by ",", an empty format or "G" the shortest round-trip text. Invariant culture: the
// decimal point is ".". Without a digit count two decimals are shown, as the chart library does.

#include <optional>
#include <string>
#include <string_view>

namespace HostedNumberFormat {

// std::nullopt for a format it does not know.
std::optional<std::string> Format(double value, std::string_view format);
// The whole text (surrounding spaces allowed) as a number; "," thousands separators are taken.
std::optional<double> Parse(std::string_view text);

} // namespace HostedNumberFormat
