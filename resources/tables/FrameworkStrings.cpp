// The data-exchange prompts: a text that is no number, and a number or a text outside its limits (%1 and %2 are the
// limits as the exchange formats them).

#include "resources/tables/FrameworkStrings.h"

#include "resources/ResourceTable.h"

namespace {

constexpr Resources::StringEntry kStrings[] = {
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
};

const Resources::ResourceTable kTable{"framework strings", {}, kStrings, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
